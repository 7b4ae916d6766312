#pragma once

#include "app/analytics/OzelAnalytics.h"
#include "widgets/controls/ButtonSliderSwitch.h"

/// The reader's switch for usage tracking: left is off, right is on. The label of the other side is faint.
class ButtonSwitchTrackingAllowed : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* labelYes MEMBER _labelYes)
    Q_PROPERTY(QQuickItem* labelNo MEMBER _labelNo)
    Q_PROPERTY(OZEL::Buttons::ButtonSliderSwitch* buttonSliderSwitch MEMBER _buttonSliderSwitch)
    Q_PROPERTY(OZEL::Analytics::OzelAnalytics* eventTracker MEMBER _eventTracker)

public:
    void OnSliderSwitchLeft();
    void OnSliderSwitchRight();
    void HighlightLoggingEnabled();
    void HighlightLoggingDisabled();
    static void SetLabelAlpha(QQuickItem* label, qreal alpha) { label->setOpacity(alpha); }

private:
    void Awake() override;
    void Start() override;

    QPointer<QQuickItem> _labelYes;
    QPointer<QQuickItem> _labelNo;
    QPointer<OZEL::Buttons::ButtonSliderSwitch> _buttonSliderSwitch;
    QPointer<OZEL::Analytics::OzelAnalytics> _eventTracker;
};
