/*
 * Derives what a cover shows from its view model: the two lines of text and the set of buttons.
 * Nothing is stored here, so each call reflects the book's present content state.
 */
#include "app/catalogue/selection/PublicationCoverButtonView.h"

namespace OZEL::Views {

using ViewModels::DownloadState;

namespace {

// Turns an empty text into one space, so that neither line of the cover is ever an empty string.
QString OrSpace(const QString& text)
{
    return text.isEmpty() ? " " : text;
}

} // namespace

QString PublicationCoverButtonView::Title() const
{
    const auto& book = ViewModel()->Publication();
    return book ? OrSpace(book->GetTitleInSeries()) : " ";
}

QString PublicationCoverButtonView::ShortInfo() const
{
    const auto& book = ViewModel()->Publication();
    if (!book)
        return " ";
    // A subtitle from the series wins over the book's own short info, but only when it is filled;
    // an empty one falls back to shortInfo.
    const bool inSeries = book->seriesInfo && !book->seriesInfo->publicationSubtitle.isEmpty();
    return OrSpace(inSeries ? book->seriesInfo->publicationSubtitle : book->shortInfo);
}

PublicationCoverButtonView::Buttons PublicationCoverButtonView::ShownButtons() const
{
    const auto& book = ViewModel()->Publication();
    // An announcement gets no buttons, whatever its content state says.
    if (!book || book->announcement)
        return {};

    switch (ViewModel()->ContentState()) {
    case DownloadState::UNDEFINED:
        return {.load = true, .contextMenu = true};
    case DownloadState::NOTHING_LOADED:
        return {.load = true};
    case DownloadState::DOWNLOADING:
    // An invalid content is offered like an interrupted download: the reader can continue it.
    case DownloadState::INVALID:
        return {.continueLoading = true, .contextMenu = true};
    case DownloadState::DOWNLOADED:
        return {.show = true, .contextMenu = true};
    case DownloadState::UPDATE_AVAILABLE:
        return {.show = true, .update = true, .contextMenu = true};
    }
    return {};
}

} // namespace OZEL::Views
