#pragma once

#include <QString>

/// Opens a folder, or shows a file in its folder, in a desktop's file manager. Where there is none, nothing happens.
namespace VONK::Library::Utils::OpenInFileBrowser {

bool IsInMacOS();
bool IsInWinOS();

/// On any other system it tries both.
void Open(const QString& path);
void OpenInMac(const QString& path);
void OpenInWin(const QString& path);

} // namespace VONK::Library::Utils::OpenInFileBrowser
