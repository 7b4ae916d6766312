#pragma once

#include "app/glossary/list/DefinitionButtonView.h"
#include "app/glossary/list/DefinitionTopicListView.h"
#include "app/glossary/list/DefinitionsListLayout.h"
#include "app/glossary/list/KeyedItems.h"
#include "app/glossary/list/ScrollBarTopicsView.h"
#include "app/glossary/model/DefinitionCollectionViewModels.h"
#include "framework/helpers/SimpleSceneObjectPool.h"
#include "platform/ui/ScrollRect.h"

namespace OZEL::Controllers {

/// The sections of one glossary screen as one long list with sticky titles, filtered by the search.
///
/// Only what can be seen has items: rows and titles come from two pools and move to where the list needs them as it
/// scrolls. Two more titles stand above the list, for the headline and the section that have scrolled past its top.
class DefinitionsListController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::ScrollRect* scrollRect MEMBER _scrollRect)
    Q_PROPERTY(VONK::Utils::SimpleSceneObjectPool* rowPool MEMBER _rowPool)
    Q_PROPERTY(VONK::Utils::SimpleSceneObjectPool* titlePool MEMBER _titlePool)
    Q_PROPERTY(OZEL::Views::DefinitionTopicListView* stickyHeadline MEMBER _stickyHeadline)
    Q_PROPERTY(OZEL::Views::DefinitionTopicListView* stickyTitle MEMBER _stickyTitle)
    Q_PROPERTY(OZEL::Views::ScrollBarTopicsView* scrollBarTopicsView MEMBER _scrollBarTopicsView)
    Q_PROPERTY(QFont titleFont MEMBER _titleFont)
    Q_PROPERTY(QFont descriptionFont MEMBER _descriptionFont)
    Q_PROPERTY(qreal lineHeight MEMBER _lineHeight)
    Q_PROPERTY(qreal rowPadding MEMBER _rowPadding)
    Q_PROPERTY(qreal rowSpacing MEMBER _rowSpacing)
    /// The row's width less its text's.
    Q_PROPERTY(qreal textInset MEMBER _textInset)
    Q_PROPERTY(qreal headlineHeight MEMBER _headlineHeight)
    Q_PROPERTY(qreal titleHeight MEMBER _titleHeight)
    /// Room below the last row, for a button that floats above the list.
    Q_PROPERTY(qreal bottomPadding MEMBER _bottomPadding)
    Q_PROPERTY(bool hasRows READ HasRows NOTIFY hasRowsChanged)

public:
    /// The list is laid out anew at the latest when it is next shown or scrolled.
    void SetupButtonsList(const Meta::DefinitionCollectionViewModelsPtr& collections);
    /// Filters at once. The input is what the reader typed.
    void ShowButtonsForSearchInput(const QString& input);
    /// Lays the list out again for the sections as they are now, and their terms.
    void UpdateLayout();
    /// After new collections, whose terms are other objects.
    void ForgetTerms();

    bool LayoutIsDirty() const { return _layoutIsDirty; }
    void MarkLayoutDirty(bool isDirty) { _layoutIsDirty = isDirty; }

    void OnScrollBarTopicSelected(int id);
    void ScrollToTop();

    bool HasRows() const { return _layout.ShownRowCount() > 0; }
    const Views::DefinitionsListLayout& Layout() const { return _layout; }
    /// How far the list is scrolled, in Qt's direction.
    qreal ScrollTop() const;
    Platform::ScrollRect* Scroller() const { return _scrollRect; }

signals:
    void hasRowsChanged();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    using Key = Views::KeyedItems::Key;

    /// The entries point into the sections' term lists, which may have changed since they were made. True when it laid
    /// the list out, which also placed what is in view.
    bool LayOutIfDirty();
    /// For a new width: the texts wrap anew, and the entry at the top stays at the top.
    void UpdateLayoutKeepingTheTop();
    Views::RowMetrics Metrics() const;
    qreal ViewportHeight() const { return _scrollRect->Viewport()->height(); }
    void ScrollTo(qreal top);
    void PlaceVisible();
    void PlaceStuckTitles(qreal top);
    void Show(const Views::DefinitionsListLayout::Entry& entry, Platform::SceneObject& object);

    QPointer<Platform::ScrollRect> _scrollRect;
    QPointer<VONK::Utils::SimpleSceneObjectPool> _rowPool;
    QPointer<VONK::Utils::SimpleSceneObjectPool> _titlePool;
    QPointer<Views::DefinitionTopicListView> _stickyHeadline;
    QPointer<Views::DefinitionTopicListView> _stickyTitle;
    QPointer<Views::ScrollBarTopicsView> _scrollBarTopicsView;
    QFont _titleFont;
    QFont _descriptionFont;
    qreal _lineHeight = 1;
    qreal _rowPadding = 12;
    qreal _rowSpacing = 4;
    qreal _textInset = 32;
    qreal _headlineHeight = 48;
    qreal _titleHeight = 32;
    qreal _bottomPadding = 0;

    Views::DefinitionsListLayout::Sections _sections;
    QStringList _words{QString()};
    Views::SearchTexts _searchTexts;
    Views::RowHeights _rowHeights;
    Views::DefinitionsListLayout _layout;
    bool _layoutIsDirty = false;
    qreal _laidOutWidth = -1;
    bool _busyThisFrame = false;
    bool _placementPending = false;

    Views::KeyedItems _rows;
    Views::KeyedItems _titles;
};

} // namespace OZEL::Controllers
