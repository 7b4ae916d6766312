/*
 * Loads the next scene once the start-up chain has a result and the minimum time is over. Either
 * can come last, so the signal handler and the countdown both call ChangeSceneIfReady(). A flag
 * keeps the load from being repeated.
 */
#include "framework/startup/AppInitialzedSceneChanger.h"

#include "framework/util/Errors.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"

using namespace Platform;

namespace VONK::Kavo::Utils {

void AppInitialzedSceneChanger::Awake()
{
    if (!_appInitializeController)
        throw Library::MissingReferenceError("No AppInitializeController is linked to " + Name());
    // Connected in Awake(), because a chain without collections finishes within the controller's
    // Start().
    connect(_appInitializeController, &AppInitializeController::initFinished, this, [this](InitResult result) {
        _result = result;
        ChangeSceneIfReady();
    });
}

void AppInitialzedSceneChanger::CountDown()
{
    if (_minInitTimeGone)
        return;
    // With a wait of 1 and deltas of 0.25, the fourth call, counting the one from Start(), brings
    // it to 0.
    _minWaitTimeUntilNextScene -= Time::UnscaledDelta();
    _minInitTimeGone = _minWaitTimeUntilNextScene <= Time::TOLERANCE;
    ChangeSceneIfReady();
}

void AppInitialzedSceneChanger::ChangeSceneIfReady()
{
    if (_sceneChangeTriggered || !_minInitTimeGone || !_result)
        return;
    if (const QString scene = SceneFor(*_result); !scene.isEmpty()) {
        // Set only when there is a scene, so a later result can still cause a change.
        _sceneChangeTriggered = true;
        SceneManager::Current().Load(scene);
    }
}

QString AppInitialzedSceneChanger::SceneFor(InitResult result) const
{
    switch (result) {
    case InitResult::FailAndContinue:
        return _sceneToLoadAfterInitFailedWithoutBreak;
    case InitResult::FailAndBreak:
        return _sceneToLoadAfterInitFailedWithBreak;
    default:
        return _sceneToLoadAfterInitSuccess;
    }
}

} // namespace VONK::Kavo::Utils
