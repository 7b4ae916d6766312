#pragma once

#include <QObject>

namespace OZEL::ViewModels {

// Only one header may give a namespace its meta-object, so the enumeration has one to itself.
namespace DownloadStates {
Q_NAMESPACE

/// Stored by name. INVALID is a download that was cancelled or failed.
enum class DownloadState { UNDEFINED, NOTHING_LOADED, DOWNLOADING, DOWNLOADED, UPDATE_AVAILABLE, INVALID };
Q_ENUM_NS(DownloadState)

} // namespace DownloadStates

using DownloadStates::DownloadState;

} // namespace OZEL::ViewModels
