#include "app/catalogue/selection/PublicationCoverButtonView.h"

namespace OZEL::Views {

using ViewModels::DownloadState;

namespace {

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
    const bool inSeries = book->seriesInfo && !book->seriesInfo->publicationSubtitle.isEmpty();
    return OrSpace(inSeries ? book->seriesInfo->publicationSubtitle : book->shortInfo);
}

bool PublicationCoverButtonView::Shows(int button) const
{
    const auto& book = ViewModel()->Publication();
    if (!book || book->announcement)
        return false;

    // Load, continue, show, update, context menu.
    using Row = std::array<bool, 5>;
    switch (ViewModel()->ContentState()) {
    case DownloadState::UNDEFINED:
        return Row{true, false, false, false, true}[button];
    case DownloadState::NOTHING_LOADED:
        return Row{true, false, false, false, false}[button];
    case DownloadState::DOWNLOADING:
    case DownloadState::INVALID:
        return Row{false, true, false, false, true}[button];
    case DownloadState::DOWNLOADED:
        return Row{false, false, true, false, true}[button];
    case DownloadState::UPDATE_AVAILABLE:
        return Row{false, false, true, true, true}[button];
    }
    return false;
}

} // namespace OZEL::Views
