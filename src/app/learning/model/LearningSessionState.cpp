#include "app/learning/model/LearningSessionState.h"

#include "app/content/state/AppValues.h"
#include "platform/storage/Preferences.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace OZEL::Meta {

using Platform::Preferences;

namespace {

QString SessionId()
{
    const QString series = AppValues::CURRENT_USED_BOOK_SERIES_ID();
    return series.isEmpty() ? AppValues::CURRENT_USED_BOOK_ID() : series;
}

} // namespace

QString LearningSessionState::PreferenceKeyDefinitionIdsToLearn(bool write)
{
    return AppValues::GetPPKeyBookSeriesForKeyPostPart("DefinitionsToLearn", write);
}

void LearningSessionState::Save(const LearningDefinitionsSet& set)
{
    Preferences& preferences = Preferences::Current();
    const bool cardsLeft = !set.DefinitionsToCheck().empty();
    preferences.SetInt(GetPreferenceKeySessionIsActive(SessionId()), cardsLeft ? 1 : 0);
    if (!cardsLeft) {
        preferences.DeleteKey(PreferenceKeyDefinitionIdsToLearn(false));
        preferences.DeleteKey(PreferenceKeyDefinitionIdsToLearn(true));
        return;
    }
    QJsonArray ids;
    for (const auto& card : set.DefinitionsToCheck())
        ids.append(card->Definition()->id);
    preferences.SetString(PreferenceKeyDefinitionIdsToLearn(true), QJsonDocument(ids).toJson(QJsonDocument::Compact));
}

bool LearningSessionState::SessionIsActive()
{
    const Preferences& preferences = Preferences::Current();
    const QString series = AppValues::CURRENT_USED_BOOK_SERIES_ID();
    if (!series.isEmpty() && preferences.HasKey(GetPreferenceKeySessionIsActive(series)))
        return preferences.GetInt(GetPreferenceKeySessionIsActive(series)) == 1;
    return preferences.GetInt(GetPreferenceKeySessionIsActive(AppValues::CURRENT_USED_BOOK_ID())) == 1;
}

std::optional<QStringList> LearningSessionState::GetOpenDefinitionIdsToLearn()
{
    const QString stored = Preferences::Current().GetString(PreferenceKeyDefinitionIdsToLearn(false));
    const QJsonDocument document = QJsonDocument::fromJson(stored.toUtf8());
    if (stored.isEmpty() || !document.isArray())
        return std::nullopt;
    QStringList ids;
    for (const QJsonValue& id : document.array()) {
        if (!id.isString())
            return std::nullopt;
        ids << id.toString();
    }
    return ids;
}

} // namespace OZEL::Meta
