/*
 * Exposes one book to QML as read-only properties that are worked out from the view model at each
 * read. They share the redrawn signal, so one redraw refreshes texts, cover and buttons together.
 * The five button flags come from a single decision, ShownButtons, which keeps them consistent
 * with each other.
 */
#pragma once

#include "app/content/state/PublicationViewModel.h"
#include "framework/mvvm/ViewBase.h"
#include "platform/ui/Sprite.h"

namespace OZEL::Views {

/// One book of the catalogue: its cover, its two lines, and the buttons that its content state allows.
class PublicationCoverButtonView : public VONK::Library::MVVM::ViewBase<ViewModels::PublicationViewModel> {
    Q_OBJECT
    QML_ELEMENT
    /// The book's directory, which names its object: "Cover_bio1".
    Q_PROPERTY(QString directory READ Directory NOTIFY redrawn)
    Q_PROPERTY(QString title READ Title NOTIFY redrawn)
    Q_PROPERTY(QString shortInfo READ ShortInfo NOTIFY redrawn)
    Q_PROPERTY(QColor color READ Color NOTIFY redrawn)
    Q_PROPERTY(Platform::Sprite cover READ Cover NOTIFY redrawn)
    Q_PROPERTY(bool loadShown READ LoadShown NOTIFY redrawn)
    Q_PROPERTY(bool continueShown READ ContinueShown NOTIFY redrawn)
    Q_PROPERTY(bool showShown READ ShowShown NOTIFY redrawn)
    Q_PROPERTY(bool updateShown READ UpdateShown NOTIFY redrawn)
    Q_PROPERTY(bool contextMenuShown READ ContextMenuShown NOTIFY redrawn)

public:
    // Empty while the view model has no publication.
    QString Directory() const { return ViewModel()->Publication() ? ViewModel()->Publication()->directory : ""; }
    QString Title() const;
    QString ShortInfo() const;
    QColor Color() const { return ViewModel()->Color(); }
    // Wraps the view model's present image, which may still be null: PublicationSeriesView starts
    // loading it in the background when it assigns the book.
    Platform::Sprite Cover() const { return {.texture = ViewModel()->Image()}; }
    bool LoadShown() const { return ShownButtons().load; }
    bool ContinueShown() const { return ShownButtons().continueLoading; }
    bool ShowShown() const { return ShownButtons().show; }
    bool UpdateShown() const { return ShownButtons().update; }
    bool ContextMenuShown() const { return ShownButtons().contextMenu; }

private:
    // Everything is hidden by default, so a state names only what it shows: {.show = true,
    // .contextMenu = true} leaves load, continue and update hidden.
    struct Buttons {
        bool load = false;
        bool continueLoading = false;
        bool show = false;
        bool update = false;
        bool contextMenu = false;
    };

    Buttons ShownButtons() const;
};

} // namespace OZEL::Views
