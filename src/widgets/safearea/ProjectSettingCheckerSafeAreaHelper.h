/*
 * Check passes when the presence of a SafeAreaHelper matches _expectedValue, so with an expected
 * value of false it passes only if none is found.
 */
#pragma once

#include "framework/debugging/ProjectSettingChecker.h"
#include "platform/scene/SceneManager.h"
#include "widgets/safearea/SafeAreaHelper.h"

namespace VONK::Library::Utils::Debugging {

/// Whether the loaded scenes have a SafeAreaHelper.
class ProjectSettingCheckerSafeAreaHelper : public ProjectFlagChecker {
    Q_OBJECT
    QML_ELEMENT

public:
    bool Check() const override
    {
        return (Platform::SceneManager::Current().FindComponent<UI::SafeAreaHelper>() != nullptr) == _expectedValue;
    }
};

} // namespace VONK::Library::Utils::Debugging
