#pragma once

#include "app/glossary/model/DefinitionViewModel.h"

#include <QHash>
#include <QString>

namespace OZEL::Meta {

/// How often in a row the reader knew each term on its learning card, for all books, by the term's id.
///
/// Each change rewrites the whole table in the preferences, which store it by themselves within the second.
class KnownDefinitions {
public:
    /// -1 for a term that was never answered.
    static int GetKnownCount(const QString& id) { return GetKnownDefinitions().value(id, -1); }

    /// Read from the preferences once per run.
    static const QHash<QString, int>& GetKnownDefinitions();

    /// Also in the term's Definition. A count below 0 takes the entry out.
    static void SetKnownCount(ViewModels::DefinitionViewModel& term, int knownCount);
    static void IncreaseKnownCount(ViewModels::DefinitionViewModel& term);

    /// The terms count as never answered again, at once and after a restart. True when each had an entry.
    static bool Remove(const ViewModels::DefinitionList& terms);
};

} // namespace OZEL::Meta
