#pragma once

#include "platform/scene/Component.h"

/// Remembers the active scene for the SceneRestorer, also across runs.
class SceneSaver : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

    void Start() override;
};

namespace VONK::Library::SceneManagement {

/// Reopens the remembered scene, or the default one, once in a run.
class SceneRestorer : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultSceneName MEMBER _defaultSceneName)

    void Start() override;

    QString _defaultSceneName;
};

} // namespace VONK::Library::SceneManagement
