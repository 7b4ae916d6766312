#pragma once

#include "platform/storage/Json.h"

namespace OZEL {

/// Throws Platform::UsageError for a value of the settings file that the app could not use.
void CheckSettings(const Platform::Json& file);

/// Names the app's scenes to the running platform.
void RegisterScenes();

/// Registers the scenes and loads the first.
void StartApp();

} // namespace OZEL
