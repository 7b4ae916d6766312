#pragma once

#include "app/glossary/model/ChapterDefinitionsViewModel.h"
#include "app/learning/model/LearningModes.h"

/// What the reader chose on the card pool, so that the same cards can be found again later, also after a restart.
struct LearningDefinitionsMetaHelper {
    OZEL::ContentSelectionMode contentSelectionMode = OZEL::ContentSelectionMode::AllChapters;
    int chapterIndex = -1;
    QString publicationId;
    QString chapterName;
    OZEL::DefinitionChapterType chapterType = OZEL::DefinitionChapterType::BookChapter;
    OZEL::SeriesCollectionType seriesCollectionType = OZEL::SeriesCollectionType::PublicationCollection;

    /// A chapter that several books of a series share, or all such chapters of one kind.
    bool IsSharedChapter() const
    {
        return seriesCollectionType == OZEL::SeriesCollectionType::SeriesCollection
               && chapterType != OZEL::DefinitionChapterType::BookChapter;
    }
};
