/*
 * Builds the chapter list of a series, and a lookup from each book's chapter index to the section
 * that shows it. Arrange walks the books, and AddChapter either joins a chapter to an existing
 * section or appends a new one, then records it under book, kind and index. The pool is filled
 * only after that, with merged sections moved to the two ends. SectionsOf reads the lookup, so it
 * finds nothing until Arrange has run, and its raw pointers own nothing.
 */
#include "app/glossary/model/ChapterSections.h"

namespace OZEL::Meta {

using Views::ChapterDefinitionsViewModel;
using Views::ChapterDefinitionsViewModelPtr;
using enum DefinitionChapterType;

namespace {

struct ChapterKind {
    DefinitionChapterType type;
    // Member pointers let one loop serve every kind: this one picks the book's chapter list, the
    // next the term's index list.
    std::optional<BookDefinitionsData::Chapters> BookDefinitionsData::*chaptersOfBook;
    std::vector<int> Definition::*indicesOfTerm;
};

// This order decides how a book's sections follow each other, and the order of the results of
// SectionsOf.
constexpr std::array KINDS{
    ChapterKind{PrependedChapter, &BookDefinitionsData::prependedChapters, &Definition::prependedChapters},
    ChapterKind{BookChapter, &BookDefinitionsData::chapters, &Definition::chapters},
    ChapterKind{AppendedChapter, &BookDefinitionsData::appendedChapters, &Definition::appendedChapters}};

ChapterDefinitionsViewModelPtr MakeHeadline(const QString& title, DefinitionChapterType type)
{
    auto headline = std::make_shared<ChapterDefinitionsViewModel>(title);
    headline->SetViewType(ChapterDefinitionsViewModel::ModelType::Headline);
    headline->ChapterType = type;
    return headline;
}

void AddBookHeadline(std::vector<ChapterDefinitionsViewModelPtr>& sections, const PublicationPtr& book)
{
    const QString title = book->GetTitleInSeries();
    const auto isThatHeadline = [&](const auto& section) { return section->IsHeadline() && section->Title() == title; };
    // This runs before every new section, so the title check is what keeps a book to one headline.
    // A book without series information gets none.
    if (!book->seriesInfo || std::ranges::any_of(sections, isThatHeadline))
        return;
    sections.push_back(MakeHeadline(title, BookChapter));
    sections.back()->AddPublication(book);
}

void AddMergedChapters(DefinitionCollectionViewModels& pool,
                       const std::vector<ChapterDefinitionsViewModelPtr>& sections, DefinitionChapterType type,
                       const QString& headlineTitle)
{
    auto merged = sections | std::views::filter([type](const auto& section) {
                      return section->SpansSeries() && section->ChapterType == type;
                  });
    if (merged.empty())
        return;

    const auto headline = MakeHeadline(headlineTitle, type);
    headline->SetSeriesContentType(SeriesCollectionType::SeriesCollection);
    pool.AddCollection(headline);
    for (const auto& section : merged) {
        headline->AddPublication(section->Publication());
        pool.AddCollection(section);
    }
}

} // namespace

void ChapterSections::Arrange(const PublicationSeries& series, DefinitionCollectionViewModels& pool)
{
    _sectionOfChapter.clear();
    Sections sections;
    for (const PublicationData& book : series.Publications) {
        for (const ChapterKind& kind : KINDS) {
            const auto& chapters = book.availableDefinitionsChapters.*kind.chaptersOfBook;
            for (const BookDefinitionChapter& chapter : chapters.value_or(BookDefinitionsData::Chapters()))
                AddChapter(sections, chapter, kind.type);
        }
    }

    pool.Clear();
    AddMergedChapters(pool, sections, PrependedChapter, "Buchübergreifende Vorkapitel");
    // Merged sections are skipped because the calls around this loop place them; otherwise they
    // would be listed twice.
    for (const Section& section : sections) {
        if (!section->SpansSeries())
            pool.AddCollection(section);
    }
    AddMergedChapters(pool, sections, AppendedChapter, "Buchübergreifende Kapitel");
}

void ChapterSections::AddChapter(Sections& sections, const BookDefinitionChapter& chapter, DefinitionChapterType type)
{
    // Book chapters never merge, so two books can each keep an "Einleitung". Headlines in this
    // list carry the type BookChapter and so cannot be taken for a namesake either.
    const auto namesake = std::ranges::find_if(sections, [&](const Section& section) {
        return type != BookChapter && section->ChapterType == type && section->Title() == chapter.title;
    });

    Section section;
    if (namesake != sections.end()) {
        section = *namesake;
        section->SetSeriesContentType(SeriesCollectionType::SeriesCollection);
    } else {
        AddBookHeadline(sections, chapter.publication);
        section = sections.emplace_back(std::make_shared<ChapterDefinitionsViewModel>(chapter.title));
        section->ChapterType = type;
        // A section of another kind may stand for a different index in each book, so the index is
        // then kept just in the key below.
        if (type == BookChapter) {
            section->SetChapterIndex(chapter.index);
            section->SetChapterNumber(chapter.number);
        }
    }
    section->AddPublication(chapter.publication);
    // "Vorwort" as prepended chapter 0 of one book and 2 of another gives two keys that share one
    // section.
    _sectionOfChapter[{chapter.publication->directory, type, chapter.index}] = section;
}

std::vector<ChapterDefinitionsViewModel*> ChapterSections::SectionsOf(const Definition& term) const
{
    std::vector<ChapterDefinitionsViewModel*> sections;
    for (const ChapterKind& kind : KINDS) {
        for (const int index : term.*kind.indicesOfTerm) {
            const auto found = _sectionOfChapter.find({term.publicationId, kind.type, index});
            // Two indices of a term can lead to the same merged section, which must not receive
            // the term twice.
            if (found != _sectionOfChapter.end() && std::ranges::count(sections, found->second.get()) == 0)
                sections.push_back(found->second.get());
        }
    }
    return sections;
}

} // namespace OZEL::Meta
