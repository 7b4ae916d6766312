#pragma once

#include "platform/scene/SceneObject.h"

/// The labels on an object are those in its decoration, not those of its children. Both kinds have the properties
/// "text" and "color".
namespace VONK::Library::Utils::Labels {

QQuickItem* FindRich(const Platform::SceneObject& object);
QQuickItem* FindPlain(const Platform::SceneObject& object);

} // namespace VONK::Library::Utils::Labels
