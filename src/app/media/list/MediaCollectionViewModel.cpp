/*
 * Flattens a series into one ordered list of sections: for each book that has chapters, a headline
 * if the series holds several books, then one section per chapter. The order of the result is the
 * order of books and chapters in the series.
 */
#include "app/media/list/MediaCollectionViewModel.h"

namespace OZEL::ViewModels {

using namespace Meta;

MediaCollectionViewModel::MediaCollectionViewModel(QString title, const std::vector<ContentPtr>& contents,
                                                   int chapterNumber)
    : _title(std::move(title)), _chapterNumber(chapterNumber)
{
    for (const ContentPtr& content : contents)
        _contentViewModels.push_back(std::make_shared<ContentButtonViewModel>(content));
}

MediaCollectionViewModels CreateMediaCollectionVMs(const PublicationSeries& series)
{
    MediaCollectionViewModels collections;
    for (const PublicationData& book : series.Publications) {
        if (!book.bookContentData || book.bookContentData->chapters.empty())
            continue;

        // Books skipped above count as well: of two books where only one has chapters, that one
        // still gets a headline.
        if (series.Publications.size() > 1) {
            auto headline = std::make_shared<MediaCollectionViewModel>();
            headline->SetViewType(MediaCollectionViewModel::ModelType::Headline);
            headline->SetTitle(book.publication->GetTitleInSeries());
            headline->SetPublication(book.publication);
            collections.AddCollection(std::move(headline));
        }

        // Starts anew for each book, so books with 2 and 3 chapters give headline, 1, 2, headline,
        // 1, 2, 3. A chapter without contents takes a number too.
        int number = 0;
        for (const ChapterContent& chapter : book.bookContentData->chapters) {
            auto list = std::make_shared<MediaCollectionViewModel>(
                chapter.chaptername, book.bookContentData->GetContentsByIds(chapter.contentIds), ++number);
            list->SetPublication(book.publication);
            collections.AddCollection(std::move(list));
        }
    }
    return collections;
}

} // namespace OZEL::ViewModels
