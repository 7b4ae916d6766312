/*
 * Moves one piece of shared content between the members that are in view. A found or lost report
 * updates the list of visible members first and then picks the carrier, and every change of
 * carrier goes through CheckForSettingAsCurrentTrackable. With the best-rated option on, Update
 * repeats the choice by rating.
 */
#include "ar/groups/ARTargetGroup.h"

#include "ar/groups/TrackableSharedContent.h"

namespace VONK::AR {

void ARTargetGroup::TrackableFound(TrackableSharedContent* member)
{
    const bool wasAvailable = SharedTrackableAvailable();
    if (!_foundTrackables.contains(member))
        _foundTrackables.append(member);
    CheckForSettingAsCurrentTrackable(member);
    if (!wasAvailable)
        emit arTrackableFoundEvent(this);
}

void ARTargetGroup::TrackableLost(TrackableSharedContent* member)
{
    _foundTrackables.removeOne(member);
    if (member == _currentUsedTrackable)
        UseNextAvailableFoundTrackableHandler();
    if (!SharedTrackableAvailable())
        emit arTrackableLostEvent(this);
}

void ARTargetGroup::Update()
{
    if (_useBestRatedTarget)
        UseBestRatedAvailableTrackableHandler();
}

void ARTargetGroup::UseNextAvailableFoundTrackableHandler()
{
    // value(0) is the earliest found of the members left, or null when the list is empty.
    CheckForSettingAsCurrentTrackable(_foundTrackables.value(0));
}

void ARTargetGroup::UseBestRatedAvailableTrackableHandler()
{
    if (_foundTrackables.size() < 2)
        return;

    TrackableSharedContent* candidate = _currentUsedTrackable;
    float best = 0;
    for (TrackableSharedContent* member : std::as_const(_foundTrackables)) {
        // A rating must exceed 0, and an equal one changes nothing: with 0.4, 0.7 and 0.7 the
        // second member wins, and with only -1 the current one stays.
        if (const float rating = member->GetTrackingRating(); rating > best) {
            best = rating;
            candidate = member;
        }
    }
    CheckForSettingAsCurrentTrackable(candidate);
}

void ARTargetGroup::CheckForSettingAsCurrentTrackable(TrackableSharedContent* member)
{
    if (member == _currentUsedTrackable)
        return;
    if (_currentUsedTrackable && _sharedContent)
        _currentUsedTrackable->SharedContentRemoved();

    _currentUsedTrackable = member;
    // With a null member the content keeps its last parent and active state.
    if (member && _sharedContent) {
        member->AssignContent(_sharedContent);
        _sharedContent->SetActive(true);
    }
}

} // namespace VONK::AR
