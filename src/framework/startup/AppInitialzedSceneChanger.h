#pragma once

#include "framework/startup/AppInitializeController.h"

namespace VONK::Kavo::Utils {

/// Leaves the start scene for the one that belongs to the chain's result, but not before a minimum time, so that the
/// start scene does not just flash. For a result without a scene, the start scene stays.
class AppInitialzedSceneChanger : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Kavo::Utils::AppInitializeController* appInitializeController MEMBER _appInitializeController)
    Q_PROPERTY(QString sceneToLoadAfterInitSuccess MEMBER _sceneToLoadAfterInitSuccess)
    Q_PROPERTY(QString sceneToLoadAfterInitFailedWithoutBreak MEMBER _sceneToLoadAfterInitFailedWithoutBreak)
    Q_PROPERTY(QString sceneToLoadAfterInitFailedWithBreak MEMBER _sceneToLoadAfterInitFailedWithBreak)
    Q_PROPERTY(double minWaitTimeUntilNextScene MEMBER _minWaitTimeUntilNextScene)

private:
    using InitResult = AppInitializeController::InitResult;

    void Awake() override;
    void Start() override { CountDown(); }
    void Update() override { CountDown(); }
    void CountDown();
    void ChangeSceneIfReady();
    QString SceneFor(InitResult result) const;

    QPointer<AppInitializeController> _appInitializeController;
    QString _sceneToLoadAfterInitSuccess;
    QString _sceneToLoadAfterInitFailedWithoutBreak;
    QString _sceneToLoadAfterInitFailedWithBreak;
    double _minWaitTimeUntilNextScene = 1;
    bool _minInitTimeGone = false;
    std::optional<InitResult> _result;
    bool _sceneChangeTriggered = false;
};

} // namespace VONK::Kavo::Utils
