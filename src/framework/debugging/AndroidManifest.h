#pragma once

#include <QString>

namespace VONK::Library::Utils::Debugging::AndroidManifest {

/// Whether the manifest tells Android's build tools to take the permission out, whichever library asks for it. If it
/// does not, one error in the log says why.
bool RemovesPermission(const QString& path, const QString& permission);

} // namespace VONK::Library::Utils::Debugging::AndroidManifest
