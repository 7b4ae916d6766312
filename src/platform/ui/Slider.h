#pragma once

#include "platform/ui/Control.h"

namespace Platform {

/// A value picked along the width of its object.
class Slider : public Control, public IDragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double minValue MEMBER _minValue NOTIFY positionChanged)
    Q_PROPERTY(double maxValue MEMBER _maxValue NOTIFY positionChanged)
    Q_PROPERTY(double value READ Value WRITE SetValue NOTIFY positionChanged)
    Q_PROPERTY(double normalizedValue READ NormalizedValue NOTIFY positionChanged)

public:
    double Value() const { return _value; }
    void SetValue(double value);
    void SetValueWithoutNotify(double value);
    double NormalizedValue() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

signals:
    /// Whoever changed the value, unless without notifying.
    void valueChanged(double value);
    /// The reader has taken hold of the slider; the value follows after this.
    void grabbed();
    void released();
    void positionChanged();

private:
    void OnDisable() override;

    double _minValue = 0;
    double _maxValue = 1;
    double _value = 0;
};

} // namespace Platform
