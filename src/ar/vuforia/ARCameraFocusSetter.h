#pragma once

#include "ar/vuforia/ARController_Vuforia.h"

namespace VONK::AR::Vuforia {

/// Android cameras forget continuous autofocus when they restart, so this asks for it again. Elsewhere it destroys its
/// own object.
class ARCameraFocusSetter : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::AR::Vuforia::ARController_Vuforia* arController MEMBER _arController)
    Q_PROPERTY(Vision::RenderCamera* cameraAR MEMBER _cameraAR)
    Q_PROPERTY(double setFocusInvocationTime MEMBER _setFocusInvocationTime)

public:
    void Reset();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void Update() override;
    bool IsScanning() const;
    void TryContinuousAutofocus();
    void ScheduleFocusAttempt();

    QPointer<ARController_Vuforia> _arController;
    QPointer<Vision::RenderCamera> _cameraAR;
    double _setFocusInvocationTime = 0.5;
    double timeLastFocusRequest = 0;
    bool _triedContinuousAutofocus = false;
    bool _canUseContinuousFocus = false;
    Platform::RoutineHandle _attempt;
};

} // namespace VONK::AR::Vuforia
