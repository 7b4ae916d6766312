/*
 * Keeps one table of known counts in memory and mirrors it to the preferences as a JSON object. A
 * change goes into the table and into the term's Definition together, then Write replaces the
 * stored text.
 */
#include "app/glossary/model/KnownDefinitions.h"

#include "platform/RunState.h"
#include "platform/storage/Preferences.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace OZEL::Meta {

namespace {

constexpr auto DEFINITIONS_KNOWN_KEY = "DEFINITIONS_KNOWN_KEY";

struct Store {
    Store()
    {
        // Qt's parser, because the ordered one is quadratic in the number of members.
        const QString stored = Platform::Preferences::Current().GetString(DEFINITIONS_KNOWN_KEY);
        // Text that cannot be parsed gives an empty object, so the table starts empty.
        const QJsonObject object = QJsonDocument::fromJson(stored.toUtf8()).object();
        for (auto entry = object.begin(); entry != object.end(); ++entry) {
            // The default of -1 marks a value that is no whole number; such entries and negative
            // ones are skipped.
            if (const int count = entry->toInt(-1); count >= 0)
                counts.insert(entry.key(), count);
        }
    }

    void Write() const
    {
        QJsonObject object;
        for (auto entry = counts.begin(); entry != counts.end(); ++entry)
            object.insert(entry.key(), entry.value());
        Platform::Preferences::Current().SetString(DEFINITIONS_KNOWN_KEY,
                                                   QJsonDocument(object).toJson(QJsonDocument::Compact));
    }

    QHash<QString, int> counts;
};

Store& Known()
{
    return Platform::PerRun<Store>();
}

} // namespace

const QHash<QString, int>& KnownDefinitions::GetKnownDefinitions()
{
    return Known().counts;
}

void KnownDefinitions::SetKnownCount(ViewModels::DefinitionViewModel& term, int knownCount)
{
    // A count of -5 becomes -1 here, the same value that GetKnownCount gives for a missing entry.
    term.Definition()->knownCount = std::max(knownCount, -1);
    if (knownCount < 0)
        Known().counts.remove(term.Definition()->id);
    else
        Known().counts.insert(term.Definition()->id, knownCount);
    Known().Write();
}

void KnownDefinitions::IncreaseKnownCount(ViewModels::DefinitionViewModel& term)
{
    // From -1, the first call gives 0 and the next 1.
    SetKnownCount(term, term.Definition()->knownCount + 1);
}

bool KnownDefinitions::Remove(const ViewModels::DefinitionList& terms)
{
    Store& store = Known();
    bool allHadOne = true;
    for (const auto& term : terms) {
        // The &= still runs the removal after an earlier miss. An id that occurs twice in the list
        // has no entry left the second time, so the result is then false.
        allHadOne &= store.counts.remove(term->Definition()->id) > 0;
        term->Definition()->knownCount = -1;
    }
    store.Write();
    return allHadOne && !terms.empty();
}

} // namespace OZEL::Meta
