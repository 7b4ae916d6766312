/*
 * Shows a long list of section titles and term rows with objects only for the entries in view. New
 * sections mark the layout dirty, while a search lays it out at once; both end in PlaceVisible,
 * which scrolling calls too. Row heights may start as guesses and are measured when they come into
 * view or in quiet frames through LateUpdate. Layout positions grow downwards from 0, and the
 * content's anchored y is the scroll offset into them.
 */
#include "app/glossary/list/DefinitionsListController.h"

namespace OZEL::Controllers {

using Platform::SceneObject;
using Views::DefinitionsListLayout;

namespace {

// The time budget for measuring in one quiet frame; at 60 frames a second a whole frame lasts
// about 16.7 ms.
constexpr double MEASURING_MS_PER_FRAME = 3;

} // namespace

void DefinitionsListController::Awake()
{
    if (_scrollRect)
        connect(_scrollRect, &Platform::ScrollRect::scrolled, this, &DefinitionsListController::PlaceVisible);
    if (_scrollBarTopicsView) {
        connect(_scrollBarTopicsView, &Views::ScrollBarTopicsView::buttonSelected, this,
                &DefinitionsListController::OnScrollBarTopicSelected);
    }
}

void DefinitionsListController::LateUpdate()
{
    // A turned or resized screen wraps the texts anew.
    if (_laidOutWidth >= 0 && _scrollRect->Viewport()->width() != _laidOutWidth) {
        UpdateLayoutKeepingTheTop();
        return;
    }
    // A hidden list keeps its dirty and pending flags, so the work is done in the first update
    // after it is shown.
    if (!Object()->IsActiveInHierarchy())
        return;
    if (LayOutIfDirty())
        return;
    if (std::exchange(_placementPending, false)) {
        PlaceVisible();
        return;
    }
    // Frames in which the list has work of its own are left alone.
    if (std::exchange(_busyThisFrame, false) || !_layout.HasGuesses())
        return;
    // A little of each quiet frame measures the rows that have not been seen yet. What stands above the top moves the
    // list by as much, so that nothing in view jumps.
    const qreal top = ScrollTop();
    // If a row above the top was guessed at 40 and measures 60, the shift is 20 and a top of 500
    // becomes 520.
    const qreal shift = _layout.MeasureFor(MEASURING_MS_PER_FRAME, top, _rowHeights, Metrics());
    _scrollRect->Content()->SetHeight(_layout.Height() + _bottomPadding);
    if (shift != 0)
        _scrollRect->Content()->SetAnchoredY(top + shift);
    PlaceVisible();
    // PlaceVisible has just marked the frame as busy. Left set, the flag would make the next frame
    // skip measuring, and only every second quiet frame would be used.
    _busyThisFrame = false;
}

void DefinitionsListController::SetupButtonsList(const Meta::DefinitionCollectionViewModelsPtr& collections)
{
    _sections = collections ? collections->CollectionVMs() : DefinitionsListLayout::Sections();
    // Only marked here, so several changes before the next update cost a single layout.
    _layoutIsDirty = true;
}

void DefinitionsListController::ShowButtonsForSearchInput(const QString& input)
{
    _words = Views::SearchTexts::Words(input);
    UpdateLayout();
}

// Empties the caches without laying out anew; the entries on show stay until the next layout.
void DefinitionsListController::ForgetTerms()
{
    _searchTexts.Clear();
    _rowHeights.Clear();
}

void DefinitionsListController::UpdateLayout()
{
    const bool hadRows = HasRows();
    _busyThisFrame = true;
    const Views::RowMetrics metrics = Metrics();
    _layout.Build(_sections, _words, _searchTexts, _rowHeights, metrics);
    _laidOutWidth = _scrollRect->Viewport()->width();
    // Must be cleared before ScrollTo below: that reaches PlaceVisible, which would find the
    // layout still dirty and call UpdateLayout again without end.
    _layoutIsDirty = false;

    _scrollRect->Content()->SetHeight(_layout.Height() + _bottomPadding);
    if (_scrollBarTopicsView)
        _scrollBarTopicsView->ViewModel()->SetTopics(_layout.Topics());
    // Scrolling to the current position looks redundant, but it pulls the offset back into range
    // when the list became shorter, and it places the entries.
    ScrollTo(ScrollTop());
    if (hadRows != HasRows())
        emit hasRowsChanged();
}

void DefinitionsListController::UpdateLayoutKeepingTheTop()
{
    // The entry at the top stays there, as far into it as before, so that the reader keeps their place.
    const qreal top = std::max(0.0, ScrollTop());
    const auto& entries = _layout.Entries();
    const int first = _layout.EntriesBetween(top, top + 1).first;
    // Nothing stands at the top, as in an empty list, so there is no place to keep.
    if (first >= int(entries.size())) {
        UpdateLayout();
        return;
    }
    const auto& before = entries[first];
    // Key and fraction are copied now, because rebuilding the layout may invalidate the reference
    // to the old entry.
    const Key key{before.section, before.termIndex};
    // With the top at 325 in an entry at 300 of height 100, this is 0.25. If that entry is then at
    // 360 with height 200, the list scrolls to 410. The lower bound of 1 avoids dividing by zero.
    const qreal into = (top - before.y) / std::max(1.0, before.height);

    UpdateLayout();
    const auto& after = _layout.Entries();
    const auto found = std::ranges::find_if(after, [&](const DefinitionsListLayout::Entry& entry) {
        return Key{entry.section, entry.termIndex} == key;
    });
    if (found != after.end())
        ScrollTo(found->y + into * found->height);
}

bool DefinitionsListController::LayOutIfDirty()
{
    if (!_layoutIsDirty)
        return false;
    UpdateLayout();
    return true;
}

void DefinitionsListController::OnScrollBarTopicSelected(int id)
{
    if (id == 0) {
        ScrollToTop();
        return;
    }
    // Sections set since the last layout must be laid out first, or the id would be looked up
    // among old entries.
    LayOutIfDirty();
    const auto& entries = _layout.Entries();
    const auto title = std::ranges::find_if(entries, [&](const DefinitionsListLayout::Entry& entry) {
        return entry.IsTitle() && entry.sectionNumber == id;
    });
    if (title == entries.end())
        return;
    // A section's title comes to rest under its book's headline, which stays at the top.
    const bool underHeadline = !title->section->IsHeadline()
                               && std::any_of(entries.begin(), title, [](const DefinitionsListLayout::Entry& entry) {
                                      return entry.IsTitle() && entry.section->IsHeadline();
                                  });
    // A title at 900 under a headline 50 high scrolls to 850, which leaves room for the headline
    // above it.
    ScrollTo(title->y - (underHeadline ? _headlineHeight : 0));
}

void DefinitionsListController::ScrollToTop()
{
    ScrollTo(0);
}

qreal DefinitionsListController::ScrollTop() const
{
    return _scrollRect->Content()->AnchoredPosition().y();
}

Views::RowMetrics DefinitionsListController::Metrics() const
{
    // The text width stays at least 1, even when the viewport is narrower than the inset.
    return {.titleFont = _titleFont,
            .descriptionFont = _descriptionFont,
            .lineHeight = _lineHeight,
            .padding = _rowPadding,
            .spacing = _rowSpacing,
            .textWidth = std::max(1.0, _scrollRect->Viewport()->width() - _textInset),
            .headlineHeight = _headlineHeight,
            .headerHeight = _titleHeight};
}

void DefinitionsListController::ScrollTo(qreal top)
{
    // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not
    // allow. Content of 300 in a viewport of 600 therefore stays at 0.
    const qreal clamped = std::clamp(top, 0.0, std::max(0.0, _layout.Height() + _bottomPadding - ViewportHeight()));
    // Movement is stopped only when the position really changes, so placing entries during a
    // scroll does not halt it.
    if (clamped != top || top != ScrollTop()) {
        _scrollRect->StopMovement();
        _scrollRect->Content()->SetAnchoredY(clamped);
    }
    PlaceVisible();
}

void DefinitionsListController::PlaceVisible()
{
    // A hidden list is laid out when it is shown, since its sections may change meanwhile.
    if (!_rowPool || !_titlePool)
        return;
    if (!Object()->IsActiveInHierarchy()) {
        _placementPending = true;
        return;
    }
    // A new layout ends in ScrollTo, which calls this method again, so the entries have already
    // been placed.
    if (LayOutIfDirty())
        return;
    _busyThisFrame = true;
    // Whatever overlaps the viewport is shown, also a row taller than all of it.
    const qreal top = std::max(0.0, ScrollTop());
    auto [first, last] = _layout.EntriesBetween(top, top + ViewportHeight());
    // What comes into view is measured before it is shown.
    for (int round = 0; round < 3 && _layout.Measure(first, last, _rowHeights, Metrics()); ++round) {
        _scrollRect->Content()->SetHeight(_layout.Height() + _bottomPadding);
        std::tie(first, last) = _layout.EntriesBetween(top, top + ViewportHeight());
    }
    const auto& entries = _layout.Entries();
    const auto keyOf = [&](int position) { return Key{entries[position].section, entries[position].termIndex}; };
    const auto itemsOf = [&](int position) -> Views::KeyedItems& {
        return entries[position].IsTitle() ? _titles : _rows;
    };

    _rows.Begin();
    _titles.Begin();
    std::vector<SceneObject*> objects(last - first);
    // Entries that already have an object claim it first. In a single pass, a new entry could take
    // the object of one further down that is still in view.
    for (int position = first; position < last; ++position)
        objects[position - first] = itemsOf(position).Keep(keyOf(position));
    for (int position = first; position < last; ++position) {
        SceneObject*& object = objects[position - first];
        if (!object)
            object = itemsOf(position).Give(keyOf(position), entries[position].IsTitle() ? *_titlePool : *_rowPool);
        Show(entries[position], *object);
    }
    _rows.End();
    _titles.End();
    PlaceStuckTitles(top);
}

void DefinitionsListController::Show(const DefinitionsListLayout::Entry& entry, SceneObject& object)
{
    if (entry.IsTitle()) {
        auto* view = object.GetComponent<Views::DefinitionTopicListView>();
        // Placing happens on each scroll step, so the view model is set only when the section
        // differs.
        if (view->ViewModel().get() != entry.section)
            view->SetViewModel(entry.section->shared_from_this());
    } else {
        object.GetComponent<Views::DefinitionButtonView>()->Show(
            entry.section->DefinitionViewModels()[entry.termIndex], entry.showsBottomLine,
            Views::DefinitionTopicListView::HighlightColorOf(*entry.section));
    }
    // Layout positions grow downwards while anchored positions grow upwards, hence the minus sign.
    object.SetAnchoredY(-entry.y);
    object.SetHeight(entry.height);
    object.SetActive(true);
}

void DefinitionsListController::PlaceStuckTitles(qreal top)
{
    const auto [headline, title] = _layout.StuckTitles(top);
    for (const auto& [view, stuck] : {std::pair{_stickyHeadline, headline}, std::pair{_stickyTitle, title}}) {
        if (!view)
            continue;
        // A negative entry means that no title is stuck at this offset, so its view is hidden.
        view->Object()->SetActive(stuck.entry >= 0);
        if (stuck.entry < 0)
            continue;
        Views::DefinitionCollectionViewModel* section = _layout.Entries()[stuck.entry].section;
        if (view->ViewModel().get() != section)
            view->SetViewModel(section->shared_from_this());
        view->Object()->SetAnchoredY(-stuck.top);
    }
}

} // namespace OZEL::Controllers
