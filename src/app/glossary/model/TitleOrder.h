#pragma once

#include "app/glossary/model/DefinitionViewModel.h"

#include <QCollator>

namespace OZEL::Meta {

/// The order of terms and the letter each is filed under. Neither depends on the system's locale or on letter case.
class TitleOrder {
public:
    /// The titles of the letter buckets, one character each.
    static constexpr QLatin1String ALPHABETICAL_SORT_COLLECTIONS{"#ABCDEFGHIJKLMNOPQRSTUVWXYZ"};

    TitleOrder();

    void Sort(ViewModels::DefinitionList& terms) const;
    /// Into a sorted list, behind the terms with an equal title.
    void Insert(ViewModels::DefinitionList& terms, const ViewModels::DefinitionViewModelPtr& term) const;

    /// The position of the bucket for the first character, whatever accent that has; 0 unless it is one of A to Z.
    int BucketOf(const QString& title) const;

private:
    QCollator _collator;
};

} // namespace OZEL::Meta
