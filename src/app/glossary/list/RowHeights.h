#pragma once

#include "app/glossary/model/DefinitionViewModel.h"

#include <QFont>
#include <QHash>

namespace OZEL::Views {

/// How a row of a term list is measured: its title over its description, both wrapped.
struct RowMetrics {
    QFont titleFont;
    QFont descriptionFont;
    qreal lineHeight = 1;
    qreal padding = 12;
    qreal spacing = 4;
    qreal textWidth = 300;
    qreal headlineHeight = 48;
    qreal headerHeight = 32;

    bool operator==(const RowMetrics&) const = default;
};

/// The heights of rows, measured once for each term, text and width. Until a row is measured, its height is guessed
/// from the length of its texts, so a list of thousands lays out in a moment and is measured bit by bit.
class RowHeights {
public:
    /// Measures unless that was done.
    qreal Of(const ViewModels::DefinitionViewModel& term, const RowMetrics& metrics);
    /// The measured height, else a guess; `measured` tells which.
    qreal Guess(const ViewModels::DefinitionViewModel& term, const RowMetrics& metrics, bool& measured);
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        QString title;
        QString description;
        qreal textWidth = -1;
        qreal height = 0;
    };

    Entry* Valid(const ViewModels::DefinitionViewModel& term, const RowMetrics& metrics);

    QHash<const ViewModels::DefinitionViewModel*, Entry> _entries;
    RowMetrics _metrics;
    qreal _titleCharacter = 0;
    qreal _descriptionCharacter = 0;
    qreal _titleLine = 0;
    qreal _descriptionLine = 0;
};

} // namespace OZEL::Views
