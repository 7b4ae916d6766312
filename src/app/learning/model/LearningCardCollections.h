#pragma once

#include "app/glossary/model/DefinitionCollectionViewModels.h"
#include "app/learning/model/LearningDefinitionsMetaHelper.h"

namespace OZEL::Meta {

/// The card collections that the reader can learn, made from the chapter pool of the opened book or series. A
/// collection is new, its terms are the pool's own.
namespace LearningCardCollections {

using Collection = Views::DefinitionCollectionViewModelPtr;
using Section = Views::ChapterDefinitionsViewModel;

ViewModels::DefinitionList GetAllLearningCards(const Views::DefinitionCollectionViewModel& collection);
/// Without repeats, in the order drawn; all terms in their order when `count` reaches their number.
ViewModels::DefinitionList GetRandomViewModels(const Views::DefinitionCollectionViewModel& collection, int count);

/// Null when a chosen chapter is not in the pool.
Collection CreateLearningCardsDefinitionCollectionByMode(const DefinitionCollectionViewModels& pool,
                                                         const LearningDefinitionsMetaHelper& choice);
Collection CreateLearningCardsDefinitionCollectionForSharedChapter(const DefinitionCollectionViewModels& pool,
                                                                   DefinitionChapterType chapterType,
                                                                   const QString& chapterTitle);
Collection CreateLearningCardsDefinitionCollectionForAllSharedChapters(const DefinitionCollectionViewModels& pool,
                                                                       DefinitionChapterType chapterType,
                                                                       const QString& chapterTitle);

/// The collection of a choice as the card pool made it, including the chapters that books of a series share.
Collection CollectionOf(const DefinitionCollectionViewModels& pool, const LearningDefinitionsMetaHelper& choice);

/// Null when none matches.
std::shared_ptr<Section> GetChapterDefinitionsFromPool(const DefinitionCollectionViewModels& pool,
                                                       const LearningDefinitionsMetaHelper& choice);

/// Terms of one id share their stored count; this gives the term's count to its twins in the pool as well.
void ShareKnownCount(const DefinitionCollectionViewModels& pool, const ViewModels::DefinitionViewModel& term);

void ResetKnownCount(const Views::DefinitionCollectionViewModel& collection);
void ResetKnownCountAllCards(const DefinitionCollectionViewModels& pool);

} // namespace LearningCardCollections

} // namespace OZEL::Meta
