/*
 * Turns the sections and the search words into one flat run of titles and rows, each with its top
 * and height. Build() makes the run with stored or guessed heights; Measure() and MeasureFor() put
 * measured heights in place of guesses and then restack the run, so that each top is again the sum
 * of the heights above it. The lookups for visible entries, stuck titles and topics read the
 * result, with the section number linking a topic to its title.
 */
#include "app/glossary/list/DefinitionsListLayout.h"

#include "app/glossary/list/DefinitionTopicListView.h"
#include "app/glossary/model/ChapterDefinitionsViewModel.h"
#include "widgets/lists/StickyHeaderRules.h"

#include <QElapsedTimer>

namespace OZEL::Views {

using ViewModels::ScrollBarTopicMetaData;
using VONK::Library::UI::StickyHeaderRules;

namespace {

// A title of one character stands for itself, and a section that is no chapter shows its number. A
// headline prefers the series' short form unless it spans the series; otherwise it gives its first
// letter, as does a chapter with a negative index, so "Appendix" becomes "A".
QString TopicTitle(const DefinitionCollectionViewModel& section, int number)
{
    if (section.Title().size() == 1)
        return section.Title();
    const auto* chapter = qobject_cast<const ChapterDefinitionsViewModel*>(&section);
    if (!chapter)
        return QString::number(number);
    if (chapter->IsHeadline()) {
        const auto book = chapter->Publication();
        if (book && book->seriesInfo && !book->seriesInfo->publicationScrollBarShortener.isEmpty()
            && !chapter->SpansSeries())
            return book->seriesInfo->publicationScrollBarShortener;
        return chapter->Title().left(1);
    }
    return chapter->ChapterIndex() < 0 ? chapter->Title().left(1) : chapter->ChapterNumber();
}

} // namespace

void DefinitionsListLayout::Build(const Sections& sections, const QStringList& words, SearchTexts& search,
                                  RowHeights& heights, const RowMetrics& metrics)
{
    _sections = sections;
    _entries.clear();
    _entries.reserve(std::max(_entries.capacity(), std::size_t(64)));
    _titles.clear();
    _height = 0;
    _shownRows = 0;
    _nextGuess = 0;

    int number = 0;
    std::pair<DefinitionCollectionViewModel*, int> pendingHeadline{nullptr, 0};
    std::vector<int> shown;
    for (const DefinitionCollectionViewModelPtr& section : _sections) {
        const auto& terms = section->DefinitionViewModels();
        if (section->IsHeadline()) {
            pendingHeadline = {section.get(), ++number};
            continue;
        }
        if (terms.empty())
            continue;
        // Counted before the search is applied, so a section keeps its number while the reader
        // types: after a headline 1 and a section 2, section 3 stays 3 even when nothing in 2
        // matches.
        ++number;
        shown.clear();
        for (int index = 0; index < int(terms.size()); ++index) {
            if (search.Matches(*terms[index], words))
                shown.push_back(index);
        }
        if (shown.empty())
            continue;

        // Emptied once used, so the headline stands only above the first shown section that
        // follows it.
        if (pendingHeadline.first)
            AddTitle(std::exchange(pendingHeadline.first, nullptr), pendingHeadline.second, metrics);
        AddTitle(section.get(), number, metrics);
        for (const int index : shown) {
            bool measured = false;
            const qreal height = heights.Guess(*terms[index], metrics, measured);
            _entries.push_back({section.get(), index, _height, height, true, measured, number});
            _height += height;
        }
        // The last row of a section has no line below it, except at the very end of the list,
        // where it is put back.
        _entries.back().showsBottomLine = false;
        _shownRows += int(shown.size());
    }
    if (!_entries.empty())
        _entries.back().showsBottomLine = true;
}

void DefinitionsListLayout::AddTitle(DefinitionCollectionViewModel* section, int number, const RowMetrics& metrics)
{
    _titles.push_back(int(_entries.size()));
    const qreal height = section->IsHeadline() ? metrics.headlineHeight : metrics.headerHeight;
    // A title counts as measured from the start, since the metrics give its height; this also
    // keeps its term index of -1 away from the term list.
    _entries.push_back({section, -1, _height, height, false, true, number});
    _height += height;
}

bool DefinitionsListLayout::MeasureEntry(Entry& entry, RowHeights& heights, const RowMetrics& metrics)
{
    // A measured entry keeps its height, so new metrics take effect only through a new Build().
    if (entry.measured)
        return false;
    entry.measured = true;
    const qreal height = heights.Of(*entry.section->DefinitionViewModels()[entry.termIndex], metrics);
    return std::exchange(entry.height, height) != height;
}

bool DefinitionsListLayout::Measure(int first, int last, RowHeights& heights, const RowMetrics& metrics)
{
    bool changed = false;
    // MeasureEntry() comes first in the condition, since the short circuit would otherwise skip
    // the remaining rows after the first change.
    for (int position = first; position < last; ++position)
        changed = MeasureEntry(_entries[position], heights, metrics) || changed;
    if (changed)
        Reposition();
    return changed;
}

qreal DefinitionsListLayout::MeasureFor(double milliseconds, qreal line, RowHeights& heights, const RowMetrics& metrics)
{
    QElapsedTimer timer;
    timer.start();
    qreal shift = 0;
    for (; _nextGuess < int(_entries.size()) && timer.nsecsElapsed() < milliseconds * 1e6; ++_nextGuess) {
        Entry& entry = _entries[_nextGuess];
        const qreal before = entry.height;
        // The tops are still those from before this call, so they compare with the line as the
        // caller knew it: a row at 100, guessed at 60 and measured at 76, adds 16 for a line at
        // 300.
        if (MeasureEntry(entry, heights, metrics) && entry.y < line)
            shift += entry.height - before;
    }
    Reposition();
    return shift;
}

void DefinitionsListLayout::Reposition()
{
    _height = 0;
    for (Entry& entry : _entries) {
        entry.y = _height;
        _height += entry.height;
    }
}

// Both searches rely on the entries running from the top down. Touching the band's edge is no
// overlap: with entries at 0, 32 and 92, the band from 32 to 92 gives {1, 2}, the second entry
// alone.
std::pair<int, int> DefinitionsListLayout::EntriesBetween(qreal top, qreal bottom) const
{
    const auto first =
        std::ranges::partition_point(_entries, [&](const Entry& entry) { return entry.Bottom() <= top; });
    const auto last = std::partition_point(first, _entries.end(), [&](const Entry& entry) { return entry.y < bottom; });
    return {int(first - _entries.begin()), int(last - _entries.begin())};
}

std::pair<DefinitionsListLayout::Stuck, DefinitionsListLayout::Stuck>
DefinitionsListLayout::StuckTitles(qreal top) const
{
    std::vector<StickyHeaderRules::Header> headers;
    headers.reserve(_titles.size());
    for (const int at : _titles) {
        const Entry& title = _entries[at];
        headers.push_back({.home = title.y,
                           .height = title.height,
                           .priority = DefinitionTopicListView::StickyPriorityOf(*title.section)});
    }
    // Of each rank the last one that sticks is in view; those before it have been pushed out above it.
    Stuck headline;
    Stuck section;
    const auto places = StickyHeaderRules::Places(headers, top);
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Turned from a place in the list into one in the viewport: a title pushed up to 490 in a
        // list scrolled to 500 stands at -10.
        if (places[i].stuck)
            (_entries[_titles[i]].section->IsHeadline() ? headline : section) = {_titles[i], places[i].top - top};
    }
    return {headline, section};
}

std::optional<qreal> DefinitionsListLayout::TopOfSection(int sectionNumber) const
{
    const auto found = std::ranges::find_if(
        _entries, [&](const Entry& entry) { return entry.IsTitle() && entry.sectionNumber == sectionNumber; });
    return found == _entries.end() ? std::nullopt : std::optional(found->y);
}

std::vector<ScrollBarTopicMetaData> DefinitionsListLayout::Topics() const
{
    std::vector<ScrollBarTopicMetaData> topics{{.id = 0, .title = {}, .icon = "magnify"}};
    for (const Entry& entry : _entries) {
        if (entry.IsTitle())
            topics.push_back({.id = entry.sectionNumber, .title = TopicTitle(*entry.section, entry.sectionNumber)});
    }
    return topics;
}

} // namespace OZEL::Views
