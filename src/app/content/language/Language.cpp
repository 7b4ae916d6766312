/*
 * Holds the language state of the run and fills its text table from a language file. A question
 * such as GetText initialises first; that chooses an id and hands it to SetLanguage, which stores
 * it and lets Update read the file and swap the table. On that path textsLoaded goes out first,
 * then languageChanged, then languageInitialized. New paths or a new fallback have an effect only
 * at the next read.
 */
#include "app/content/language/Language.h"

#include "platform/RunState.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"

namespace VONK::Localization {

using namespace Platform;

namespace {

constexpr auto LANGUAGE_KEY = "LanguageSetByUser";

struct LanguageState {
    QString persistentPath;
    QString resourcesPath = "language";
    QString fallback = "de";
    QString selected;
    bool initialized = false;
    std::vector<LanguageInfo> available;
    TextTable texts;
};

LanguageState& State()
{
    return PerRun<LanguageState>();
}

QString FirstChoice()
{
    const bool german = Device::Current().Traits().locale.language() == QLocale::German;
    // A device language other than German leads to English, and a stored choice outranks both.
    return Preferences::Current().GetString(LANGUAGE_KEY, german ? "de" : "en");
}

std::optional<std::vector<LanguageInfo>> ReadLanguages()
{
    if (const auto xml = ReadFile(State().persistentPath); xml && !xml->isEmpty()) {
        if (auto languages = ParseLanguageFile(*xml))
            return languages;
    }
    const auto packaged = Resources::Read(State().resourcesPath);
    return packaged ? ParseLanguageFile(*packaged) : std::nullopt;
}

} // namespace

QString Language::GetText(const QString& id)
{
    Initialize();
    return State().texts.isEmpty() ? QString() : State().texts.value(id, "");
}

QString Language::GetSelectedLanguage()
{
    Initialize();
    return State().selected;
}

const std::vector<LanguageInfo>& Language::GetAvailableLanguages()
{
    Initialize();
    return State().available;
}

void Language::SetLanguage(const QString& languageId)
{
    if (!State().initialized) {
        Initialize();
    } else if (languageId != State().selected) {
        Preferences::Current().SetString(LANGUAGE_KEY, languageId);
        Preferences::Current().Save();
        Update(languageId);
        emit Events().languageChanged();
    }
}

void Language::Initialize()
{
    // The flag goes up before the work, because SetLanguage calls back into Initialize while it is
    // down, and the two would recurse without end.
    if (std::exchange(State().initialized, true))
        return;
    // PeekTexts may have selected the same id already. Without the clearing, SetLanguage would
    // find "de" equal to "de" and neither store it nor emit.
    State().selected.clear();
    const QString choice = FirstChoice();
    SetLanguage(choice.isEmpty() ? State().fallback : choice);
    emit Events().languageInitialized();
}

QString Language::FallbackLanguage()
{
    return State().fallback;
}

void Language::SetFallbackLanguage(const QString& languageId)
{
    State().fallback = languageId;
}

void Language::SetResourcesXmlPath(const QString& name)
{
    State().resourcesPath = name;
}

void Language::SetPersistantXmlPath(const QString& path)
{
    State().persistentPath = path;
}

LanguageEvents& Language::Events()
{
    return PerRun<LanguageEvents>();
}

const TextTable& Language::PeekTexts()
{
    // Leaves the flag down, so the real initialisation still runs later and reads the file again.
    if (!State().initialized && State().texts.isEmpty())
        Update(FirstChoice());
    return State().texts;
}

void Language::Update(const QString& languageId)
{
    LanguageState& state = State();
    state.selected = languageId;
    auto languages = ReadLanguages();
    if (!languages)
        return;
    state.available = std::move(*languages);

    const auto find = [&] { return std::ranges::find(state.available, state.selected, &LanguageInfo::id); };
    // With only "de" and "en" in the file, a selected "fr" becomes the fallback "de". The stored
    // preference is not touched.
    if (find() == state.available.end())
        state.selected = state.fallback;
    // Searches anew, as the id may have changed above. If the fallback is missing too, or has no
    // texts, the old table stays.
    if (const auto language = find(); language != state.available.end() && !language->texts.isEmpty()) {
        state.texts = language->texts;
        emit Events().textsLoaded();
    }
}

} // namespace VONK::Localization
