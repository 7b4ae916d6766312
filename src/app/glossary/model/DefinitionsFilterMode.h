#pragma once

#include <QObject>

namespace OZEL {

// Only one header may give a namespace its meta-object, so the enumeration has one to itself.
namespace DefinitionsFilterModes {
Q_NAMESPACE

/// Which of a section's terms a list takes: all, the reader's favourites, or the reader's own.
enum class DefinitionsFilterMode { ShowAll, Favorites, UserDefined };
Q_ENUM_NS(DefinitionsFilterMode)

} // namespace DefinitionsFilterModes

using DefinitionsFilterModes::DefinitionsFilterMode;

} // namespace OZEL
