#pragma once

#include "platform/scene/Component.h"

// These read the build mode once, on their first frame.

namespace VONK::Library::Utils {

/// Deactivates its object in some build modes; it never activates anything.
class SceneObjectDisablerByBuildMode : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(DisableMode disableMode MEMBER _disableMode)
    /// Values of AppSettings::BuildMode.
    Q_PROPERTY(QList<int> selectedBuildModes MEMBER _selectedBuildModes)

public:
    enum class DisableMode { DisableOnSelectedBuildModes, EnableOnSelectedBuildModes };
    Q_ENUM(DisableMode)

private:
    void Start() override;

    DisableMode _disableMode = DisableMode::DisableOnSelectedBuildModes;
    QList<int> _selectedBuildModes;
};

/// Writes the mode in place of "#BUILDMODE#" in the rich-text label on its object.
class RuntimeBuildmodeInfoTextfield : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

    void Start() override;
};

/// Writes the mode in place of a marker in the plain and the rich-text label on its object.
class TextFieldBuildModeReplacer : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString buildModeReplaceString MEMBER _buildModeReplaceString)

    void Start() override;

    QString _buildModeReplaceString = "#buildMode#";
};

} // namespace VONK::Library::Utils

namespace VONK::Utils {

using Library::Utils::SceneObjectDisablerByBuildMode;

} // namespace VONK::Utils
