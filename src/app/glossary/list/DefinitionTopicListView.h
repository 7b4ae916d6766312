#pragma once

#include "app/glossary/model/ChapterDefinitionsViewModel.h"
#include "framework/mvvm/ViewBase.h"

#include <QColor>

namespace OZEL::Views {

/// The title of one section: a letter, a numbered chapter, or a headline over a book's chapters.
class DefinitionTopicListView : public VONK::Library::MVVM::ViewBase<DefinitionCollectionViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ Title NOTIFY redrawn)
    Q_PROPERTY(bool isHeadline READ IsHeadline NOTIFY redrawn)
    Q_PROPERTY(QColor highlightColor READ HighlightColor NOTIFY redrawn)

public:
    /// A book chapter is headed by its number.
    static QString TitleOf(const DefinitionCollectionViewModel& section);
    /// The colour of the section's book, unless it spans the series.
    static QColor HighlightColorOf(const DefinitionCollectionViewModel& section);
    /// The rank of its sticky title: a headline holds the titles of its chapters under it.
    static int StickyPriorityOf(const DefinitionCollectionViewModel& section) { return section.IsHeadline() ? 1 : 0; }

    const QString& Title() const { return _title; }
    bool IsHeadline() const { return _isHeadline; }
    QColor HighlightColor() const { return _highlightColor; }

private:
    void ViewModelUpdated() override;

    QString _title;
    bool _isHeadline = false;
    QColor _highlightColor;
};

} // namespace OZEL::Views
