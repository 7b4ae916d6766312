#pragma once

#include <QHash>
#include <QString>

namespace OZEL::Meta {

/// How often in a row the reader knew each term on its learning card, for all books, by the term's id.
class KnownDefinitions {
public:
    /// -1 for a term that was never answered.
    static int GetKnownCount(const QString& id) { return GetKnownDefinitions().value(id, -1); }

    /// Read from the preferences once per run.
    static const QHash<QString, int>& GetKnownDefinitions();
};

} // namespace OZEL::Meta
