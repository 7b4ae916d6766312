/*
 * Gathers chapters and media across the books of a series, in the order of Publications. A book
 * whose files were not loaded is skipped, or stands as null where the position matters.
 * CreateAvailableDefinitionsChapters has to run before GetPublicationChapters, which reads only
 * its result.
 */
#include "app/content/model/PublicationSeries.h"

namespace OZEL::Meta {

void PublicationData::CreateAvailableDefinitionsChapters()
{
    for (const auto list : CHAPTER_LISTS) {
        auto& available = availableDefinitionsChapters.*list;
        // This is a copy, so later changes to the glossary show up only when this runs again.
        available = selectedBookDefinitions ? *selectedBookDefinitions.*list : std::nullopt;
        // If the glossary's list is empty and the reader's own has two chapters, those two are
        // shown. If the glossary's list is missing, the own one is not consulted and the result is
        // empty.
        if (available && available->empty() && userDefinedBookDefinitions)
            available = *userDefinedBookDefinitions.*list;
        if (!available)
            available.emplace();
    }
}

ContentPtr PublicationSeries::GetContentById(const QString& id) const
{
    // If several books have the id, the first book in the series wins.
    const std::vector<ContentPtr> found = GetContentsByIds({id});
    return found.empty() ? nullptr : found.front();
}

std::vector<ContentPtr> PublicationSeries::GetContentsByIds(const QStringList& ids,
                                                            const PublicationPtr& publication) const
{
    std::vector<ContentPtr> found;
    for (const PublicationData& book : Publications) {
        // Compares directories and not pointers, so a different Publication object for the same
        // book matches too. With a publication given, each book that has a media list needs a
        // publication of its own.
        if (book.bookContentData && (!publication || publication->directory == book.publication->directory))
            std::ranges::move(book.bookContentData->GetContentsByIds(ids), std::back_inserter(found));
    }
    return found;
}

std::vector<BookDefinitionChapter> PublicationSeries::GetPublicationChapters() const
{
    std::vector<BookDefinitionChapter> chapters;
    for (const PublicationData& book : Publications) {
        if (const auto& available = book.availableDefinitionsChapters.chapters)
            std::ranges::copy(*available, std::back_inserter(chapters));
    }
    return chapters;
}

std::vector<const BookContentData*> PublicationSeries::GetPubliationsContentData() const
{
    std::vector<const BookContentData*> data;
    // The null keeps entry i in step with Publications[i]. The pointers lead into that vector, so
    // they hold only as long as its elements stay in place.
    for (const PublicationData& book : Publications)
        data.push_back(book.bookContentData ? &*book.bookContentData : nullptr);
    return data;
}

bool PublicationSeries::HasContent() const
{
    return std::ranges::any_of(Publications, [](const PublicationData& book) {
        // A list that is present but empty counts as content as well.
        return book.bookContentData && book.bookContentData->contents;
    });
}

bool PublicationSeries::HasDefinitions() const
{
    return std::ranges::any_of(Publications, [](const PublicationData& book) {
        return book.selectedBookDefinitions || book.userDefinedBookDefinitions;
    });
}

} // namespace OZEL::Meta
