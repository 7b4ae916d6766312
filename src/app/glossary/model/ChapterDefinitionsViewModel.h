#pragma once

#include "app/glossary/model/DefinitionCollectionViewModel.h"

namespace OZEL::Views {

/// A chapter or a headline of the chapter list.
class ChapterDefinitionsViewModel : public DefinitionCollectionViewModel {
    Q_OBJECT

public:
    enum class DefinitionChapterType { BookChapter, PrependedChapter, AppendedChapter };
    Q_ENUM(DefinitionChapterType)

    using DefinitionCollectionViewModel::DefinitionCollectionViewModel;

    /// From 0 for a book chapter; -1 for the other kinds and for headlines, whose number is empty.
    int ChapterIndex() const { return _chapterIndex; }
    void SetChapterIndex(int index) { _chapterIndex = index; }

    const QString& ChapterNumber() const { return _chapterNumber; }
    void SetChapterNumber(const QString& number) { _chapterNumber = number; }

    DefinitionChapterType ChapterType = DefinitionChapterType::BookChapter;

private:
    int _chapterIndex = -1;
    QString _chapterNumber;
};

using ChapterDefinitionsViewModelPtr = std::shared_ptr<ChapterDefinitionsViewModel>;

} // namespace OZEL::Views

namespace OZEL {

using DefinitionChapterType = Views::ChapterDefinitionsViewModel::DefinitionChapterType;
using SeriesCollectionType = Views::DefinitionCollectionViewModel::SeriesCollectionType;

} // namespace OZEL
