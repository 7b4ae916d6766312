#pragma once

#include "widgets/gestures/PrimaryPointerListener.h"

/// Reports each press as inside or outside its object, typically to close a pop-up.
class RectTransformPressDownListener : public VONK::Library::Utils::PrimaryPointerListener {
    Q_OBJECT
    QML_ELEMENT

signals:
    void pressDownInside();
    void pressDownOutside();

private:
    void OnPressed(const Gesture& gesture) override;
};

/// Reports clicks and the beginnings of drags inside and outside its object. A press and a release on different sides
/// are no click.
class RectTransformInteractionListener : public VONK::Library::Utils::PrimaryPointerListener {
    Q_OBJECT
    QML_ELEMENT

signals:
    void clickInside();
    void clickOutside();
    void dragBeginInside();
    void dragBeginOutside();

protected:
    void OnDragBegan(const Gesture& gesture, QPointF way) override;
    void OnReleased(const Gesture& gesture, bool inside) override;
};

namespace VONK::Library::Utils {

/// Reports every other stage of a gesture as well. A drag belongs to the side of its press, and ends with a signal
/// only there.
class RectTransformInteractionListener : public ::RectTransformInteractionListener {
    Q_OBJECT
    QML_NAMED_ELEMENT(LibraryInteractionListener)

signals:
    void pointerDownInside();
    void pointerDownOutside();
    void pointerUpInside();
    void pointerUpOutside();
    /// With the way from the press to where the drag began.
    void swipeInside(QPointF way);
    void dragInSide();
    void dragOutside();
    void dragEndInSide();
    void dragEndOutside();

private:
    void OnPressed(const Gesture& gesture) override;
    void OnDragBegan(const Gesture& gesture, QPointF way) override;
    void OnDragged(const Gesture& gesture) override;
    void OnReleased(const Gesture& gesture, bool inside) override;
};

} // namespace VONK::Library::Utils
