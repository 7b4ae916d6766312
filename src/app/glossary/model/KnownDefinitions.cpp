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
        const QJsonObject object = QJsonDocument::fromJson(stored.toUtf8()).object();
        for (auto entry = object.begin(); entry != object.end(); ++entry) {
            if (const int count = entry->toInt(-1); count >= 0)
                counts.insert(entry.key(), count);
        }
    }

    QHash<QString, int> counts;
};

} // namespace

const QHash<QString, int>& KnownDefinitions::GetKnownDefinitions()
{
    return Platform::PerRun<Store>().counts;
}

} // namespace OZEL::Meta
