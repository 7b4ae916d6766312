/*
 * Keeps the unfinished session in the preferences as an active flag and a JSON array of card ids.
 * Save writes both, or calls Drop when nothing is left to ask; DropIfItAsks reads the list back to
 * decide whether a reset ends the session. The flag is kept under the series id if there is one,
 * otherwise under the book id.
 */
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
    if (set.DefinitionsToCheck().empty())
        return Drop();
    Preferences& preferences = Preferences::Current();
    preferences.SetInt(GetPreferenceKeySessionIsActive(SessionId()), 1);
    QJsonArray ids;
    for (const auto& card : set.DefinitionsToCheck())
        ids.append(card->Definition()->id);
    preferences.SetString(PreferenceKeyDefinitionIdsToLearn(true), QJsonDocument(ids).toJson(QJsonDocument::Compact));
}

void LearningSessionState::Drop()
{
    Preferences& preferences = Preferences::Current();
    preferences.SetInt(GetPreferenceKeySessionIsActive(SessionId()), 0);
    // Reading uses the key made with false and saving the one made with true, so both are removed;
    // a list left under either could be found again.
    preferences.DeleteKey(PreferenceKeyDefinitionIdsToLearn(false));
    preferences.DeleteKey(PreferenceKeyDefinitionIdsToLearn(true));
}

// One match is enough to forget the whole session, including its other open cards.
void LearningSessionState::DropIfItAsks(const ViewModels::DefinitionList& reset)
{
    const std::optional<QStringList> open = GetOpenDefinitionIdsToLearn();
    if (!open)
        return;
    const bool asksOne = std::ranges::any_of(
        reset, [&](const ViewModels::DefinitionViewModelPtr& card) { return open->contains(card->Definition()->id); });
    if (asksOne)
        Drop();
}

bool LearningSessionState::SessionIsActive()
{
    const Preferences& preferences = Preferences::Current();
    const QString series = AppValues::CURRENT_USED_BOOK_SERIES_ID();
    // A flag stored for the series decides even when it is 0; the book's own flag counts only if
    // the series has none.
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
        // One entry that is no text discards the whole list, so a session is never continued with
        // part of it. A stored empty array gives an empty list, not nothing.
        if (!id.isString())
            return std::nullopt;
        ids << id.toString();
    }
    return ids;
}

} // namespace OZEL::Meta
