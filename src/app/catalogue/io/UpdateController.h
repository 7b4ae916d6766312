/*
 * Passes update checks, size queries, downloads and cancels on to the file-sync wrapper, and wraps
 * the callbacks so that they fall silent once this controller is destroyed. The wrapper is looked
 * up anew for each call, and without one the call throws before any job starts. A download of one
 * folder goes through the overload for lists, which adds the guards.
 */
#pragma once

#include "app/catalogue/io/FileSyncWrapper.h"

namespace OZEL::Controllers {

/// The way of the book download and of the catalogue's panel to the file-sync wrapper. Unless one is linked, it takes
/// the live one.
class UpdateController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::IO::FileSyncWrapper* fileSyncWrapper MEMBER _fileSyncWrapper)

public:
    using Sync = IO::FileSyncWrapper;

    void CheckForUpdate(const QStringList& folders, Sync::OnChecked callback)
    {
        Wrapper().CheckIfUpdateAvailable(folders, Guard(std::move(callback)));
    }
    void CheckForUpdate(const QString& folder, Sync::OnChecked callback)
    {
        Wrapper().CheckIfUpdateAvailable(folder, Guard(std::move(callback)));
    }
    void MakeUpdate(const QString& folder, Sync::OnProgress onProgressChanged, Sync::OnProgress onFinished,
                    Sync::OnError onError, Sync::OnCanceled onCanceled)
    {
        MakeUpdate(QStringList{folder}, std::move(onProgressChanged), std::move(onFinished), std::move(onError),
                   std::move(onCanceled));
    }
    void MakeUpdate(const QStringList& folders, Sync::OnProgress onProgressChanged, Sync::OnProgress onFinished,
                    Sync::OnError onError, Sync::OnCanceled onCanceled)
    {
        Wrapper().UpdateFolders(folders, Guard(std::move(onProgressChanged)), Guard(std::move(onFinished)),
                                Guard(std::move(onError)), Guard(std::move(onCanceled)));
    }
    void GetDownloadInfos(const QString& folder, std::function<void(const Sync::UpdateInfo&)> onFinished,
                          Sync::OnError onError, Sync::OnCanceled onCanceled)
    {
        Wrapper().GetDownloadInfos(folder, Guard(std::move(onFinished)), Guard(std::move(onError)),
                                   Guard(std::move(onCanceled)));
    }
    // The wrapper holds one cancellation handler, so this stops its current job even if another
    // controller started it.
    void CancelUpdate() { Wrapper().CancelDownload(); }

    IO::FileSyncWrapper& Wrapper() const;

private:
    /// The wrapper outlives the scenes; what it reports after this controller's scene has gone reaches nobody.
    template <typename... Args>
    std::function<void(Args...)> Guard(std::function<void(Args...)> callback) const
    {
        // An empty callback must stay empty: wrapped in a lambda it would pass the wrapper's tests
        // for null, and then throw std::bad_function_call when called.
        if (!callback)
            return {};
        return [self = QPointer(this), callback = std::move(callback)](Args... args) {
            if (self)
                callback(args...);
        };
    }

    // Turns null if the linked wrapper is destroyed, and Wrapper() then falls back to the live
    // one.
    QPointer<IO::FileSyncWrapper> _fileSyncWrapper;
};

} // namespace OZEL::Controllers
