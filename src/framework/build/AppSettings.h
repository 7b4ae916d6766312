#pragma once

#include "platform/Log.h"
#include "platform/scene/Component.h"

#include <QQmlListProperty>

namespace VONK::Library::Build {

class BuildModeLogLevel;

/// Holds the build mode for the whole run, and applies the start-up settings: multitouch, frame rate, log filter.
///
/// The first one to wake takes its object out of the scene and stays; a later one destroys its object. So give it an
/// object of its own, above everything that reads the mode while waking. The settings file's "buildMode", when there
/// is one, takes the place of the scene's `runtimeBuildMode`.
class AppSettings : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_LIST_PROPERTY_ASSIGN_BEHAVIOR_REPLACE
    Q_PROPERTY(bool useMultiTouchDefaultValue MEMBER _useMultiTouchDefaultValue)
    Q_PROPERTY(int targetFrameRate MEMBER _targetFrameRate)
    Q_PROPERTY(bool useNativeFrameRate MEMBER _useNativeFrameRate)
    Q_PROPERTY(BuildMode runtimeBuildMode READ EditorInstanceBuildMode WRITE SetRuntimeBuildMode)
    Q_PROPERTY(bool useOverrideRuntimeBuildMode MEMBER _useOverrideRuntimeBuildMode)
    Q_PROPERTY(BuildMode overrideRuntimeBuildMode MEMBER _overrideRuntimeBuildMode)
    /// Unless set, RELEASE drops plain messages and the other modes drop nothing.
    Q_PROPERTY(QQmlListProperty<VONK::Library::Build::BuildModeLogLevel> buildModeLogLevels READ BuildModeLogLevels)

public:
    enum class BuildMode { RELEASE, DEVELOPMENT, TEST, PREVIEW, DEBUG, IAP };
    Q_ENUM(BuildMode)

    AppSettings();

    /// The mode in force. Like the next, it is RELEASE until an instance has woken.
    static BuildMode RuntimeBuildMode();
    /// The configured mode, whatever overrides it.
    static BuildMode SerializedRuntimeBuildMode();
    /// For developers' devices; these two take effect at the next start.
    static void SetOverrideRuntimeBuildMode(BuildMode buildMode);
    static void DeleteOverrideRuntimeBuildMode();
    static void ResetToDefaultFrameRate();

    BuildMode EditorInstanceBuildMode() const { return _runtimeBuildMode; }
    void SetRuntimeBuildMode(BuildMode buildMode);
    QQmlListProperty<BuildModeLogLevel> BuildModeLogLevels() { return {this, &_buildModeLogLevels}; }

signals:
    void initialized();
    /// The configured mode was changed.
    void runtimeBuildModeChanged(const QString& name);

private:
    void Awake() override;
    void ReadConfiguredBuildMode();
    void OverrideRuntimeBuildModeIfPossible();
    void SetLogLevel() const;

    bool _useMultiTouchDefaultValue = false;
    int _targetFrameRate = 60;
    bool _useNativeFrameRate = true;
    BuildMode _runtimeBuildMode = BuildMode::RELEASE;
    bool _useOverrideRuntimeBuildMode = false;
    BuildMode _overrideRuntimeBuildMode = BuildMode::RELEASE;
    QString _buildModeLastSet;
    QList<BuildModeLogLevel*> _buildModeLogLevels;
};

/// The log filter of one build mode: `BuildModeLogLevel { buildMode: AppSettings.TEST; logType: "Warning" }`.
class BuildModeLogLevel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Build::AppSettings::BuildMode buildMode MEMBER buildMode)
    Q_PROPERTY(Platform::Log::Type logType MEMBER logType)

public:
    using QObject::QObject;

    AppSettings::BuildMode buildMode = AppSettings::BuildMode::PREVIEW;
    Platform::Log::Type logType = Platform::Log::Type::Log;
};

} // namespace VONK::Library::Build
