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

/// The heights of rows, measured once for each term, text and width; a list of thousands then lays out in a moment.
class RowHeights {
public:
    qreal Of(const ViewModels::DefinitionViewModel& term, const RowMetrics& metrics);
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        QString title;
        QString description;
        qreal textWidth = -1;
        qreal height = 0;
    };

    QHash<const ViewModels::DefinitionViewModel*, Entry> _entries;
    RowMetrics _metrics;
};

} // namespace OZEL::Views
