#pragma once

#include "app/learning/model/LearningDefinitionsSet.h"

namespace OZEL::Meta {

/// The reader's last choice of cards, per book or, in a series, per series. A value that is absent or does not parse
/// gives its default.
///
/// Besides mode, chapter index, book and known count it keeps the chapter's name, kind and scope, so that a chapter
/// that is prepended, appended or shared by a series is found again.
namespace LearningSettings {

void Store(const LearningDefinitionsSet& set);

LearningDefinitionsMetaHelper GetLastChoice();
LearningMode GetLastLearningMode();
int GetLastUsedKnownCount();

QString PPKeyLastContentSelectionMode(bool write);
QString PPKeyLastLearningMode(bool write);
QString PPKeyLastSortByChapter(bool write);
QString PPKeyLastUsedKnownCount(bool write);
QString PPKeyLastChapterName(bool write);
QString PPKeyLastChapterType(bool write);
QString PPKeyLastSeriesCollectionType(bool write);
/// Only while a series is current.
QString PPKeyLastSelectedLearningPublicationId();

} // namespace LearningSettings

} // namespace OZEL::Meta
