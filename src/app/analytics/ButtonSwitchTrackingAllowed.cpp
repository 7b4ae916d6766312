/*
 * Ties a slider switch to the usage tracking setting. Awake connects the two slide events, each of
 * which stores the setting and then moves the highlight to its label. Start goes the other way and
 * brings switch and labels in line with the stored setting.
 */
#include "app/analytics/ButtonSwitchTrackingAllowed.h"

using OZEL::Buttons::ButtonSliderSwitch;

namespace {

// The label of the side that is off still reads at 4.5:1 on the card.
constexpr qreal FAINT = 0.6;

} // namespace

void ButtonSwitchTrackingAllowed::OnSliderSwitchLeft()
{
    _eventTracker->SetTrackingEnabled(false);
    HighlightLoggingDisabled();
}

void ButtonSwitchTrackingAllowed::OnSliderSwitchRight()
{
    _eventTracker->SetTrackingEnabled(true);
    HighlightLoggingEnabled();
}

void ButtonSwitchTrackingAllowed::HighlightLoggingEnabled()
{
    // Both labels are set each time, so the result does not depend on which was bright before.
    SetLabelAlpha(_labelYes, 1);
    SetLabelAlpha(_labelNo, FAINT);
}

void ButtonSwitchTrackingAllowed::HighlightLoggingDisabled()
{
    SetLabelAlpha(_labelYes, FAINT);
    SetLabelAlpha(_labelNo, 1);
}

void ButtonSwitchTrackingAllowed::Awake()
{
    connect(_buttonSliderSwitch, &ButtonSliderSwitch::switchToLeftEvent, this,
            &ButtonSwitchTrackingAllowed::OnSliderSwitchLeft);
    connect(_buttonSliderSwitch, &ButtonSliderSwitch::switchToRightEvent, this,
            &ButtonSwitchTrackingAllowed::OnSliderSwitchRight);
}

void ButtonSwitchTrackingAllowed::Start()
{
    // An event tracker that has no tracker behind it reads as off, so the switch then starts on
    // the left.
    if (_eventTracker->TrackingEnabled()) {
        _buttonSliderSwitch->SetGFXStateToRight();
        HighlightLoggingEnabled();
    } else {
        _buttonSliderSwitch->SetGFXStateToLeft();
        HighlightLoggingDisabled();
    }
}
