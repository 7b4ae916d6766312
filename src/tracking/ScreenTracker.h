#pragma once

#include "platform/scene/Component.h"

namespace VONK::Tracking {

/// Reports that the panel on its object is shown. What a report is, the subclass says.
class ScreenTracker : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The object's name unless set.
    Q_PROPERTY(QString trackingId MEMBER _id)
    Q_PROPERTY(bool listenForPanelShowStarted MEMBER _listenForPanelShowStarted)
    Q_PROPERTY(bool listenForPanelShowCompleted MEMBER _listenForPanelShowCompleted)
    Q_PROPERTY(bool listenForEnabled MEMBER _listenForEnabled)

public:
    QString Id() const { return _id.isEmpty() ? Name() : _id; }
    virtual void Track(bool /*wasLastScreenViewed*/) {}

    void OnPanelShowStarted() { Track(false); }
    void OnPanelShowCompleted() { Track(false); }

private:
    void Awake() override;
    void OnEnable() override;

    QString _id;
    bool _listenForPanelShowStarted = true;
    bool _listenForPanelShowCompleted = false;
    bool _listenForEnabled = false;
};

/// Reports the clicks of the button on its object. What a report is, the subclass says.
class ButtonTracker : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The object's name unless set.
    Q_PROPERTY(QString trackingId MEMBER _id)

public:
    QString Id() const { return _id.isEmpty() ? Name() : _id; }
    virtual void Track() {}

    void OnButtonClicked() { Track(); }

private:
    void Awake() override;

    QString _id;
};

} // namespace VONK::Tracking
