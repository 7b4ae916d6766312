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
        Wrapper().CheckIfUpdateAvailable(folders, std::move(callback));
    }
    void CheckForUpdate(const QString& folder, Sync::OnChecked callback)
    {
        Wrapper().CheckIfUpdateAvailable(folder, std::move(callback));
    }
    void MakeUpdate(const QString& folder, Sync::OnProgress onProgressChanged, Sync::OnProgress onFinished,
                    Sync::OnError onError, Sync::OnCanceled onCanceled)
    {
        Wrapper().UpdateFolder(folder, std::move(onProgressChanged), std::move(onFinished), std::move(onError),
                               std::move(onCanceled));
    }
    void MakeUpdate(const QStringList& folders, Sync::OnProgress onProgressChanged, Sync::OnProgress onFinished,
                    Sync::OnError onError, Sync::OnCanceled onCanceled)
    {
        Wrapper().UpdateFolders(folders, std::move(onProgressChanged), std::move(onFinished), std::move(onError),
                                std::move(onCanceled));
    }
    void GetDownloadInfos(const QString& folder, std::function<void(const Sync::UpdateInfo&)> onFinished,
                          Sync::OnError onError, Sync::OnCanceled onCanceled)
    {
        Wrapper().GetDownloadInfos(folder, std::move(onFinished), std::move(onError), std::move(onCanceled));
    }
    void CancelUpdate() { Wrapper().CancelDownload(); }

    IO::FileSyncWrapper& Wrapper() const;

private:
    QPointer<IO::FileSyncWrapper> _fileSyncWrapper;
};

} // namespace OZEL::Controllers
