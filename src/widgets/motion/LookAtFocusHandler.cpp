/*
 * Each frame, Update tests the targets against a cone around the seeker's look direction and keeps
 * those inside in _focusedObjects, in the order in which they entered. Entering emits focusFound
 * and leaving emits focusLost. The ratings use the same angle as the test, so they too need a
 * seeker. While checkFocus is off, the list and the focused flag stay as they were and Update
 * emits nothing.
 */
#include "widgets/motion/LookAtFocusHandler.h"

#include "platform/scene/SceneCamera.h"

#include <cmath>
#include <numbers>

using namespace Platform;

namespace VONK::Library::Utils {

namespace {

// A vector shorter than this counts as having no direction.
constexpr float NO_LENGTH = 1e-5F;

// Removes the part of the vector that runs along the normal: (1, 2, 3) with the normal (0, 1, 0)
// becomes (1, 0, 3).
QVector3D Projected(QVector3D vector, QVector3D normal)
{
    if (normal.lengthSquared() < NO_LENGTH * NO_LENGTH)
        return vector;
    normal.normalize();
    return vector - normal * QVector3D::dotProduct(vector, normal);
}

qreal DegreesBetween(QVector3D a, QVector3D b)
{
    // A target at the seeker's own position has no direction, and counts as straight ahead.
    if (a.length() < NO_LENGTH || b.length() < NO_LENGTH)
        return 0;
    // Rounding can push the product slightly past 1, for which acos would return NaN.
    const float cosine = std::clamp(QVector3D::dotProduct(a.normalized(), b.normalized()), -1.0F, 1.0F);
    return std::acos(cosine) * 180 / std::numbers::pi;
}

} // namespace

void LookAtFocusHandler::Awake()
{
    // The empty place gives the next step something to fill, so the first target is this object's
    // own transform when none was set.
    if (_targetTransforms.isEmpty())
        _targetTransforms.append(nullptr);
    if (!_targetTransforms.first())
        _targetTransforms.first() = Object()->RequireComponent<Transform3D>();
    emit focusLost(this, nullptr);
}

void LookAtFocusHandler::Update()
{
    // Cameras count once they are enabled, which may come after this wakes.
    if (const SceneCamera* camera = SceneCamera::Main(); !_focusSeekerTransform && camera)
        _focusSeekerTransform = &camera->Transform();
    if (!_checkFocus || !_focusSeekerTransform)
        return;
    for (Transform3D* target : std::as_const(_targetTransforms)) {
        if (!target)
            continue;
        const bool listed = _focusedObjects.contains(target);
        if (IsInFocus(*target) && !listed) {
            _focusedObjects.append(target);
            emit focusFound(this, target);
        } else if (!IsInFocus(*target) && listed) {
            _focusedObjects.removeAll(target);
            emit focusLost(this, target);
        }
    }
    // Set after the loop, so a receiver of the signals above still reads the previous frame's
    // flag, although the list has already changed.
    _isFocused = !_focusedObjects.isEmpty();
}

QVector3D LookAtFocusHandler::LookDirection() const
{
    const QQuaternion rotation = _focusSeekerTransform->Rotation();
    switch (_directionAxis) {
    case LookAtDirection::Up:
        return rotation.rotatedVector({0, 1, 0});
    case LookAtDirection::Right:
        return rotation.rotatedVector({1, 0, 0});
    case LookAtDirection::Back:
        return rotation.rotatedVector({0, 0, -1});
    case LookAtDirection::Down:
        return rotation.rotatedVector({0, -1, 0});
    case LookAtDirection::Left:
        return rotation.rotatedVector({-1, 0, 0});
    case LookAtDirection::Forward:
        break;
    }
    return rotation.rotatedVector({0, 0, 1});
}

qreal LookAtFocusHandler::AngleTo(const Transform3D& target) const
{
    QVector3D towards = target.Position() - _focusSeekerTransform->Position();
    QVector3D look = LookDirection();
    const QQuaternion seeker = _focusSeekerTransform->Rotation();
    // X and Z are the seeker's own axes, but Y is the world's vertical, so that fixing Y ignores
    // differences in height however the seeker is tilted.
    const std::optional<QVector3D> normal = _fixedFocusAxis == FixedFocusDirection::X ? seeker.rotatedVector({1, 0, 0})
                                            : _fixedFocusAxis == FixedFocusDirection::Y ? QVector3D(0, 1, 0)
                                            : _fixedFocusAxis == FixedFocusDirection::Z
                                                ? std::optional(seeker.rotatedVector({0, 0, 1}))
                                                : std::nullopt;
    if (normal) {
        towards = Projected(towards, *normal);
        look = Projected(look, *normal);
    }
    return DegreesBetween(towards, look);
}

bool LookAtFocusHandler::IsInFocus(const Transform3D& target) const
{
    const qreal distance = (target.Position() - _focusSeekerTransform->Position()).length();
    // Despite its name, this is the farthest distance at which a target can be in focus.
    if (_minFocusDistance != 0 && distance > _minFocusDistance)
        return false;
    // With an angle of 60 and a basic distance of 1, the target may be 30 degrees off at distance
    // 1, 15 at distance 2 and 60 at distance 0.5.
    const qreal share = _minFocusValueBasicDistance != 0 && distance != 0 ? _minFocusValueBasicDistance / distance : 1;
    return AngleTo(target) <= _minFocusAngle / 2 * share;
}

qreal LookAtFocusHandler::GetFocusRating(const Transform3D& target) const
{
    return (90 - AngleTo(target)) / 90;
}

SceneObject* LookAtFocusHandler::LastFocusedObject() const
{
    return !_focusedObjects.isEmpty() && _focusedObjects.last() ? _focusedObjects.last()->Object() : nullptr;
}

SceneObject* LookAtFocusHandler::BestRatedFocusedObject() const
{
    const Transform3D* best = nullptr;
    for (const auto& target : _focusedObjects) {
        // An entry turns null when its target is destroyed, and is passed over.
        if (target && (!best || GetFocusRating(*target) > GetFocusRating(*best)))
            best = target;
    }
    return best ? best->Object() : nullptr;
}

} // namespace VONK::Library::Utils
