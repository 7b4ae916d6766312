#pragma once

#include "app/glossary/model/ScrollBarTopicsViewModel.h"
#include "framework/mvvm/ViewBase.h"
#include "platform/ui/PointerEvent.h"

namespace OZEL::Views {

/// The side bar of topics. A finger that touches it or slides along it selects the entry beneath, which a bubble beside
/// the bar repeats until the finger lifts.
class ScrollBarTopicsView : public VONK::Library::MVVM::ViewBase<ViewModels::ScrollBarTopicsViewModel>,
                            public Platform::IPressHandler,
                            public Platform::IDragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList titles READ Titles NOTIFY redrawn)
    /// The name of an entry's picture, or nothing.
    Q_PROPERTY(QStringList icons MEMBER _icons NOTIFY redrawn)
    Q_PROPERTY(qreal maximumEntryHeight MEMBER _maximumEntryHeight)
    Q_PROPERTY(qreal bubbleSize MEMBER _bubbleSize)
    Q_PROPERTY(bool bubbleVisible READ BubbleVisible NOTIFY bubbleChanged)
    Q_PROPERTY(QString bubbleText READ BubbleText NOTIFY bubbleChanged)
    Q_PROPERTY(QString bubbleIcon READ BubbleIcon NOTIFY bubbleChanged)
    /// Measured from the bar's top, in Qt's direction.
    Q_PROPERTY(qreal bubbleY READ BubbleY NOTIFY bubbleChanged)

public:
    const QStringList& Titles() const { return _titles; }
    /// The same rule as the bar's decoration uses.
    Q_INVOKABLE qreal EntryHeight(qreal barHeight) const;

    bool BubbleVisible() const { return _isPointerDown && _current >= 0; }
    QString BubbleText() const { return _current >= 0 ? _titles.value(_current) : QString(); }
    QString BubbleIcon() const { return _current >= 0 ? _icons.value(_current) : QString(); }
    qreal BubbleY() const;

    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnPointerUp(const Platform::PointerEvent& event) override;
    // The move that starts a drag may already have crossed the whole bar.
    void OnBeginDrag(const Platform::PointerEvent& event) override { Select(EntryAt(event.position)); }
    void OnDrag(const Platform::PointerEvent& event) override { Select(EntryAt(event.position)); }
    void OnEndDrag(const Platform::PointerEvent& event) override { OnPointerUp(event); }

signals:
    /// With the entry's id.
    void buttonSelected(int id);
    void bubbleChanged();

private:
    void ViewModelUpdated() override;
    int EntryAt(QPointF screenPoint) const;
    void Select(int entry);

    QStringList _titles;
    QStringList _icons;
    std::vector<int> _ids;
    qreal _maximumEntryHeight = 24;
    qreal _bubbleSize = 56;
    bool _isPointerDown = false;
    int _current = -1;
};

} // namespace OZEL::Views
