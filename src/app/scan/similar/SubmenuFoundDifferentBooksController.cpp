/*
 * Fills and opens the sub-menu of similar books and reports when it has been shown or hidden.
 * ShowSimilarBooks looks up the books, assigns them to pooled buttons and opens the blocker and
 * the panel. The ids it keeps are what SetTextCountSimilarBooksFound counts, so that call belongs
 * after it.
 */
#include "app/scan/similar/SubmenuFoundDifferentBooksController.h"

#include "app/content/state/AppValues.h"
#include "app/scan/similar/SimilarBookButtonController.h"

using namespace Platform;
namespace AppValues = OZEL::Meta::AppValues;
using VONK::Library::Navigation::Panel;

namespace OZEL::Controllers {

void SubmenuFoundDifferentBooksController::Awake()
{
    connect(_panel, &Panel::showCompleted, this, &SubmenuFoundDifferentBooksController::showCompleted);
}

void SubmenuFoundDifferentBooksController::ShowSimilarBooks(const QStringList& coverIds, const QImage& preview)
{
    _coverIds.clear();
    std::vector<ViewModels::PublicationViewModelPtr> books;
    for (const QString& id : coverIds) {
        if (auto book = GetPublication(id)) {
            // Only books found in the catalogue are kept: of three ids with one unknown, two
            // buttons appear and "XX" becomes 2.
            _coverIds << id;
            books.push_back(std::move(book));
        }
    }
    _similarBookButtonsPool->Populate(int(books.size()), "SimilarBook_", [&](SceneObject& button, int index) {
        button.GetComponent<VONK::Lumra::SimilarBookButtonController>()->View()->SetViewModel(books[index]);
    });

    _previewImage = {.texture = preview};
    emit contentChanged();
    _backgroundBlockerPanel->Show(true);
    _panel->Show(true);
}

void SubmenuFoundDifferentBooksController::SetTextCountSimilarBooksFound(const QString& text)
{
    // replace changes the string it is called on, hence the copy.
    _multiLanguageSimilarBooks->SetText(QString(text).replace("XX", QString::number(_coverIds.size())));
}

void SubmenuFoundDifferentBooksController::Close(bool animated)
{
    _backgroundBlockerPanel->Hide(animated);
    disconnect(_backgroundBlockerPanel, &Panel::hideCompleted, this, &SubmenuFoundDifferentBooksController::OnHidden);
    // Drops the connection of a Close whose hiding has not finished, so that closing twice does
    // not emit hideCompleted twice.
    disconnect(_panel, &Panel::hideCompleted, this, &SubmenuFoundDifferentBooksController::OnHidden);
    // Connected before Hide, so the signal is not missed if the panel hides at once.
    connect(_panel, &Panel::hideCompleted, this, &SubmenuFoundDifferentBooksController::OnHidden,
            Qt::SingleShotConnection);
    _panel->Hide(animated);
}

void SubmenuFoundDifferentBooksController::OnHidden()
{
    emit hideCompleted();
}

ViewModels::PublicationViewModelPtr SubmenuFoundDifferentBooksController::GetPublication(const QString& coverId)
{
    return ViewModels::FindByDirectory(AppValues::PublicationViewModels(), coverId);
}

} // namespace OZEL::Controllers
