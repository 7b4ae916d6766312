#pragma once

#include "app/learning/model/LearningDefinitionsSet.h"

namespace OZEL::Meta {

/// The reader's last choice of cards, per book or, in a series, per series. A value that is absent or does not parse
/// gives its default.
///
/// Besides mode, chapter index, book and known count it keeps the chapter's name, kind and scope, so that a chapter
/// that is prepended, appended or shared by a series is found again.
class LearningSettings {
public:
    static void Store(const LearningDefinitionsSet& set);

    static LearningDefinitionsMetaHelper GetLastChoice();
    static LearningMode GetLastLearningMode();
    static int GetLastUsedKnownCount();

    static QString PPKeyLastContentSelectionMode(bool write);
    static QString PPKeyLastLearningMode(bool write);
    static QString PPKeyLastSortByChapter(bool write);
    static QString PPKeyLastUsedKnownCount(bool write);
    static QString PPKeyLastChapterName(bool write);
    static QString PPKeyLastChapterType(bool write);
    static QString PPKeyLastSeriesCollectionType(bool write);
    /// Only while a series is current.
    static QString PPKeyLastSelectedLearningPublicationId();
};

} // namespace OZEL::Meta
