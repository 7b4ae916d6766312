#pragma once

#include "app/glossary/list/RowHeights.h"
#include "app/glossary/list/SearchTexts.h"
#include "app/glossary/model/DefinitionCollectionViewModel.h"
#include "app/glossary/model/ScrollBarTopicsViewModel.h"

namespace OZEL::Views {

/// Where each title and row of a glossary list stands, for the sections and the words of the search. Nothing here is
/// an item: the list makes items only for what can be seen.
///
/// A section without a row that the search lets through is left out; so is a headline that no shown section follows
/// before the next headline.
class DefinitionsListLayout {
public:
    using Sections = std::vector<DefinitionCollectionViewModelPtr>;

    struct Entry {
        DefinitionCollectionViewModel* section;
        /// In the section's terms; -1 for the section's title.
        int termIndex;
        qreal y;
        qreal height;
        bool showsBottomLine;
        /// A row's height is a guess until it is measured.
        bool measured;
        /// The section's place among the sections in use (headlines and sections with terms), from 1.
        int sectionNumber;

        bool IsTitle() const { return termIndex < 0; }
        qreal Bottom() const { return y + height; }
    };

    /// A title held at the top while its section scrolls past, and where its top then stands in the viewport.
    struct Stuck {
        int entry = -1;
        qreal top = 0;
    };

    void Build(const Sections& sections, const QStringList& words, SearchTexts& search, RowHeights& heights,
               const RowMetrics& metrics);

    const std::vector<Entry>& Entries() const { return _entries; }
    bool HasGuesses() const { return _nextGuess < int(_entries.size()); }
    /// Measures the rows of this range whose height is a guess; true when a height changed.
    bool Measure(int first, int last, RowHeights& heights, const RowMetrics& metrics);
    /// Measures the next guessed rows for about this long. Answers how far that moved what stood above the line.
    qreal MeasureFor(double milliseconds, qreal line, RowHeights& heights, const RowMetrics& metrics);
    qreal Height() const { return _height; }
    int ShownRowCount() const { return _shownRows; }

    /// The entries that overlap this band, as a range of positions.
    std::pair<int, int> EntriesBetween(qreal top, qreal bottom) const;
    /// The headline, then the section title under it, for the list scrolled by this much. They follow the rules of
    /// every sticky header, with a headline of a higher rank than a section's title.
    std::pair<Stuck, Stuck> StuckTitles(qreal top) const;
    /// Where the section with that number begins; nothing when it is not shown.
    std::optional<qreal> TopOfSection(int sectionNumber) const;

    /// The search entry, then one for every section shown.
    std::vector<ViewModels::ScrollBarTopicMetaData> Topics() const;

private:
    void AddTitle(DefinitionCollectionViewModel* section, int number, const RowMetrics& metrics);
    /// True when the height changed.
    bool MeasureEntry(Entry& entry, RowHeights& heights, const RowMetrics& metrics);
    void Reposition();

    // Held, since the entries point into them.
    Sections _sections;
    std::vector<Entry> _entries;
    /// Headlines and section titles, from the top down.
    std::vector<int> _titles;
    qreal _height = 0;
    int _shownRows = 0;
    int _nextGuess = 0;
};

} // namespace OZEL::Views
