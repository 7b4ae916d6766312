/*
 * Copies a book's title and cover from its view model into properties that QML shows. The
 * inherited redrawn signal tells the bindings about new values.
 */
#pragma once

#include "app/content/state/PublicationViewModel.h"
#include "framework/mvvm/ViewBase.h"
#include "platform/ui/Sprite.h"

namespace OZEL::Views {

/// One book of the similar-books sub-menu: its title and cover.
class SimilarBookButtonView : public VONK::Library::MVVM::ViewBase<ViewModels::PublicationViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER _titleText NOTIFY redrawn)
    Q_PROPERTY(Platform::Sprite icon MEMBER _icon NOTIFY redrawn)

private:
    void ViewModelUpdated() override
    {
        // Needs both a view model and its publication; neither is checked for null.
        _titleText = ViewModel()->Publication()->title;
        _icon = {.texture = ViewModel()->Image()};
    }

    QString _titleText;
    Platform::Sprite _icon;
};

} // namespace OZEL::Views
