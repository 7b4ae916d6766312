/*
 * Fills a row with one cover per book and reuses the covers when the row is given other books.
 * Awake empties the holder of its designer content; ViewModelUpdated then adds covers as needed.
 */
#include "app/catalogue/selection/PublicationSeriesView.h"

using namespace Platform;

namespace OZEL::Views {

void PublicationSeriesView::Awake()
{
    // What the template shows in the designer never reaches the screen.
    const auto children = _buttonsHolder->Children();
    for (SceneObject* child : children | std::views::reverse)
        child->Destroy();
}

void PublicationSeriesView::ViewModelUpdated()
{
    // Hides all covers first, so surplus ones stay hidden: going from five books to three leaves
    // two covers inactive but kept.
    for (const PublicationCoverButtonView* button : _coverButtons)
        button->Object()->SetActive(false);

    const auto& books = ViewModel()->PublicationVMs();
    for (size_t index = 0; index < books.size(); ++index) {
        if (index == _coverButtons.size()) {
            SceneObject* cover = SceneObject::Instantiate(_buttonTemplate, _buttonsHolder);
            // Stays inactive until it has its book, so that an unfilled cover does not show.
            cover->SetActive(false);
            _coverButtons.emplace_back(cover->GetComponent<PublicationCoverButtonView>());
        }
        PublicationCoverButtonView& button = *_coverButtons[index];
        button.SetViewModel(books[index]);
        if (books[index]->Image().isNull())
            books[index]->LoadImageInBackground();
        button.Object()->SetActive(true);
    }
}

} // namespace OZEL::Views
