#pragma once

#include "app/content/model/PublicationSeries.h"
#include "app/glossary/model/DefinitionCollectionViewModels.h"

namespace OZEL::Meta {

/// Arranges the chapters of a series into the sections of the chapter list, and knows where each term belongs.
///
/// Prepended or appended chapters of the same title merge into one section. Those stand first or last, under a headline
/// of their own; in between comes each book, under its headline if it is part of a series.
class ChapterSections {
public:
    /// Refills the pool with sections that hold no terms yet.
    void Arrange(const PublicationSeries& series, DefinitionCollectionViewModels& pool);

    /// Each section once. A chapter index that the term's book lacks is passed over.
    std::vector<Views::ChapterDefinitionsViewModel*> SectionsOf(const Definition& term) const;

private:
    using Section = Views::ChapterDefinitionsViewModelPtr;
    using Sections = std::vector<Section>;

    void AddChapter(Sections& sections, const BookDefinitionChapter& chapter, DefinitionChapterType type);

    /// By book, kind of chapter and index.
    std::map<std::tuple<QString, DefinitionChapterType, int>, Section> _sectionOfChapter;
};

} // namespace OZEL::Meta
