#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::Utils::Debugging {

/// Says whether one fact about the app is as its developers expect.
class ProjectSettingChecker : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE virtual bool Check() const { return true; }
};

/// A checker of a fact that is true or false.
class ProjectFlagChecker : public ProjectSettingChecker {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool expectedValue MEMBER _expectedValue)

protected:
    explicit ProjectFlagChecker(bool expectedValue = true) : _expectedValue(expectedValue) {}

    bool _expectedValue;
};

/// Collects the checkers that are enabled on and below its object when it wakes. The app never runs them: that is left
/// to a developer's tool.
class ProjectSettingsChecker : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    const QList<QPointer<ProjectSettingChecker>>& Checkers() const { return _checkers; }

private:
    void Awake() override
    {
        for (ProjectSettingChecker* checker : Object()->GetComponentsInChildren<ProjectSettingChecker>()) {
            if (checker->IsEnabled())
                _checkers.append(checker);
        }
    }

    QList<QPointer<ProjectSettingChecker>> _checkers;
};

} // namespace VONK::Library::Utils::Debugging
