/*
 * Update advances the exact angles in _angles, and Apply shows a rounded copy of them on the
 * transform. Because the rounding never flows back into _angles, frame steps far smaller than a
 * visible step still add up.
 */
#include "widgets/motion/Spinner.h"

#include "platform/scene/Time.h"

#include <cmath>

namespace VONK::Utils {

void Spinner::Start()
{
    Spun();
}

Platform::Transform3D& Spinner::Spun()
{
    if (!_spinningTransform)
        _spinningTransform = Object()->RequireComponent<Platform::Transform3D>();
    return *_spinningTransform;
}

void Spinner::Update()
{
    if (!_isSpinning)
        return;
    _angles += _degreesPerAxisPerSecond * float(Platform::Time::Delta());
    Apply();
}

void Spinner::EnableSpinning()
{
    if (_isSpinning)
        return;
    _angles = Spun().LocalEulerAngles();
    _isSpinning = true;
}

void Spinner::SetRotation(QVector3D angles)
{
    _angles = angles;
    Apply();
}

void Spinner::Apply()
{
    QVector3D shown;
    for (int axis = 0; axis < 3; ++axis) {
        const float step = _stepSizePerAxis[axis];
        // Rounds downwards: with a step of 30, an angle of 95 shows as 90 and one of -10 as -30.
        shown[axis] = step != 0 ? step * std::floor(_angles[axis] / step) : _angles[axis];
        if (_angles[axis] >= 360)
            _angles[axis] -= 360;
        else if (_angles[axis] <= -360)
            _angles[axis] += 360;
    }
    Spun().SetLocalEulerAngles(shown);
}

} // namespace VONK::Utils
