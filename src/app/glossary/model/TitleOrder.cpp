/*
 * Orders terms by title and files each title under # or one of the letters A to Z, comparing
 * through a case-insensitive collator. A list is ordered as a whole by Sort; after that Insert can
 * add single terms by binary search, which relies on that order.
 */
#include "app/glossary/model/TitleOrder.h"

namespace OZEL::Meta {

using ViewModels::DefinitionList;
using ViewModels::DefinitionViewModelPtr;

// English adds no rules of its own to Unicode's default order.
TitleOrder::TitleOrder() : _collator(QLocale(QLocale::English))
{
    _collator.setCaseSensitivity(Qt::CaseInsensitive);
}

void TitleOrder::Sort(DefinitionList& terms) const
{
    // The sort key is computed once per title, so the comparisons of the sort work on ready keys.
    // The terms are moved out and back, which leaves the list at the same length.
    std::vector<std::pair<QCollatorSortKey, DefinitionViewModelPtr>> keyed;
    keyed.reserve(terms.size());
    for (DefinitionViewModelPtr& term : terms) {
        QCollatorSortKey key = _collator.sortKey(term->Definition()->title);
        keyed.emplace_back(std::move(key), std::move(term));
    }
    std::ranges::stable_sort(keyed, [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ranges::move(keyed | std::views::values, terms.begin());
}

void TitleOrder::Insert(DefinitionList& terms, const DefinitionViewModelPtr& term) const
{
    const auto place = std::ranges::partition_point(terms, [&](const DefinitionViewModelPtr& other) {
        return _collator.compare(other->Definition()->title, term->Definition()->title) <= 0;
    });
    terms.insert(place, term);
}

int TitleOrder::BucketOf(const QString& title) const
{
    if (title.isEmpty() || !title.front().isLetter())
        return 0;
    if (title.front().unicode() < 0x80)
        return int(ALPHABETICAL_SORT_COLLECTIONS.indexOf(title.front().toUpper()));

    // Only the accented forms of a letter sort between the letter and the letter followed by a blank.
    const QString first = title.first(1);
    // Starts behind the #. For É, E compares lower or equal and E with a blank higher, so the
    // result is 5.
    for (int bucket = 1; bucket < ALPHABETICAL_SORT_COLLECTIONS.size(); ++bucket) {
        const QString letter(ALPHABETICAL_SORT_COLLECTIONS[bucket]);
        if (_collator.compare(letter, first) <= 0 && _collator.compare(first, letter + ' ') < 0)
            return bucket;
    }
    return 0;
}

} // namespace OZEL::Meta
