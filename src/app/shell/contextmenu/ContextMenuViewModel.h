/*
 * Holds the data of a context menu: a list of shared entries, each with a colour, an icon, a title
 * and a text id, plus a colour of the menu's own. Every setter goes through SetProperty with the
 * property's name as a string, which the compiler cannot check against the getter. Clicks travel
 * the other way, as a signal from the entry.
 */
#pragma once

#include "framework/mvvm/ViewModelBase.h"
#include "platform/ui/Sprite.h"

namespace VONK::Lumra {

class ContextMenuButtonViewModel : public Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    QColor IconAndTextColor() const { return _iconAndTextColor; }
    void SetIconAndTextColor(const QColor& color) { SetProperty(_iconAndTextColor, color, "IconAndTextColor"); }
    const Platform::Sprite& Icon() const { return _icon; }
    void SetIcon(const Platform::Sprite& icon) { SetProperty(_icon, icon, "Icon"); }
    /// Shown when the text id gives no text.
    const QString& Title() const { return _title; }
    void SetTitle(const QString& title) { SetProperty(_title, title, "Title"); }
    const QString& MultiLanguageTextId() const { return _multiLanguageTextId; }
    void SetMultiLanguageTextId(const QString& id) { SetProperty(_multiLanguageTextId, id, "MultiLanguageTextId"); }

    // Does nothing visible unless something is connected to the signal.
    void OnButtonClicked() { emit buttonClickedEvent(); }

signals:
    void buttonClickedEvent();

private:
    QColor _iconAndTextColor = Qt::black;
    Platform::Sprite _icon;
    QString _title;
    QString _multiLanguageTextId;
};

class ContextMenuViewModel : public Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    using Entries = std::vector<std::shared_ptr<ContextMenuButtonViewModel>>;

    QColor IconAndTextColor() const { return _iconAndTextColor; }
    void SetIconAndTextColor(const QColor& color) { SetProperty(_iconAndTextColor, color, "IconAndTextColor"); }
    const Entries& ButtonViewModels() const { return _buttonViewModels; }
    // Taken by value so that a caller can move its list in. A copied list still refers to the same
    // entry objects.
    void SetButtonViewModels(Entries entries)
    {
        SetProperty(_buttonViewModels, std::move(entries), "ButtonViewModels");
    }

private:
    QColor _iconAndTextColor = Qt::black;
    Entries _buttonViewModels;
};

} // namespace VONK::Lumra
