#pragma once

#include "framework/panels/Panel.h"

namespace VONK::Library::AppVersionChecker {

/// Tells testers of a newer build: whenever the app loses the focus it asks the version server, until the dialog has
/// been closed on that day. In RELEASE it destroys its object; otherwise that object stays for the whole run.
///
/// The server is "versionServer.url" of the settings file. Without one, nothing is asked.
class AppVersionChecker : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* dialogPanel MEMBER _dialogPanel)
    Q_PROPERTY(QString appName MEMBER _appName)
    Q_PROPERTY(QString versionText READ VersionText NOTIFY versionTextChanged)

public:
    const QString& AppName() const { return _appName; }
    const QString& AppBranch() const { return _appBranch; }
    const QString& VersionText() const { return _versionText; }

    Q_INVOKABLE void OpenDialog();
    Q_INVOKABLE void CloseDialog();
    Q_INVOKABLE void DownloadNewVersion();

signals:
    void versionTextChanged();

private:
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    std::optional<QString> FindBranch() const;
    Platform::Routine CheckVersion();
    void CompareWith(const QString& latestVersion);
    QString LatestLink(const QString& service) const;

    QPointer<Navigation::Panel> _dialogPanel;
    QString _appName;
    QString _appBranch = "develop";
    QString _versionText;
};

} // namespace VONK::Library::AppVersionChecker
