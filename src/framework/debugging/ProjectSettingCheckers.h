#pragma once

#include "framework/debugging/ProjectSettingChecker.h"
#include "platform/device/Device.h"

namespace VONK::Library::Utils::Debugging {

class ProjectSettingCheckerFrameRate : public ProjectSettingChecker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int expectedValue MEMBER _expectedValue)

public:
    bool Check() const override;

private:
    int _expectedValue = 60;
};

class ProjectSettingCheckerSleepTimeout : public ProjectSettingChecker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int expectedValue MEMBER _expectedValue)

public:
    bool Check() const override;

private:
    int _expectedValue = Platform::SleepTimeouts::SYSTEM_SETTING;
};

class ProjectSettingCheckerMultiTouchEnabled : public ProjectFlagChecker {
    Q_OBJECT
    QML_ELEMENT

public:
    ProjectSettingCheckerMultiTouchEnabled() : ProjectFlagChecker(false) {}
    bool Check() const override;
};

/// Whether the loaded scenes have an AudioSessionSetter.
class ProjectSettingCheckerAudioSessionSetter : public ProjectFlagChecker {
    Q_OBJECT
    QML_ELEMENT

public:
    bool Check() const override;
};

/// Whether a QML module of ours (the assembly) has been imported and has a type of that name.
class ProjectSettingCheckerPackage : public ProjectFlagChecker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString className MEMBER _class)
    Q_PROPERTY(QString assembly MEMBER _assembly)

public:
    ProjectSettingCheckerPackage() : ProjectFlagChecker(false) {}
    bool Check() const override;

private:
    QString _class;
    QString _assembly;
};

/// Whether the editing tools' types, which are the meta types of a namespace "Editor", include one whose name contains
/// the text. It fails when there are none at all, as in the app.
class ProjectSettingCheckerEditorPostProcess : public ProjectFlagChecker {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString className MEMBER _class)

public:
    bool Check() const override;

private:
    QString _class;
};

/// Whether Plugins/Android/AndroidManifest.xml, beside the packaged assets, removes the permission READ_PHONE_STATE.
/// What stands in the way is logged.
class ProjectSettingCheckerAndroidManifestReadPhoneState : public ProjectFlagChecker {
    Q_OBJECT
    QML_ELEMENT

public:
    bool Check() const override;
};

} // namespace VONK::Library::Utils::Debugging
