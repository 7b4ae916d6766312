/*
 * Ties a similar-book button to its view, through which SubmenuFoundDifferentBooksController hands
 * over the book.
 */
#pragma once

#include "app/scan/similar/SimilarBookButtonView.h"
#include "platform/Log.h"

namespace VONK::Lumra {

class SimilarBookButtonController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Views::SimilarBookButtonView* view MEMBER _view)

public:
    OZEL::Views::SimilarBookButtonView* View() const { return _view; }

    Q_INVOKABLE void OnButtonClicked() { Platform::Log::Info("SimilarBookButtonController OnButtonClicked"); }

private:
    // Not owned: turns null when the view is destroyed.
    QPointer<OZEL::Views::SimilarBookButtonView> _view;
};

} // namespace VONK::Lumra
