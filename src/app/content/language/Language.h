#pragma once

#include "app/content/language/LanguageFile.h"

#include <QObject>

namespace VONK::Localization {

class LanguageEvents : public QObject {
    Q_OBJECT

signals:
    void languageInitialized();
    void languageChanged();
    /// There is a new table: whatever shows a text by its id refreshes.
    void textsLoaded();
};

/// The app's texts by id, in the language that is stored, else the device's, else the fallback. Unless told otherwise
/// it reads the packaged language.xml and falls back to German. The first question initialises it.
class Language {
public:
    /// Empty for an unknown id, and a null text while there is no table.
    static QString GetText(const QString& id);

    static QString GetSelectedLanguage();
    static const std::vector<LanguageInfo>& GetAvailableLanguages();

    /// Before the initialisation, this only initialises.
    static void SetLanguage(const QString& languageId);
    static void Initialize();

    static QString FallbackLanguage();
    static void SetFallbackLanguage(const QString& languageId);
    static void SetResourcesXmlPath(const QString& name);
    /// A file that is read in place of the packaged one, if it exists and can be understood.
    static void SetPersistantXmlPath(const QString& path);

    static LanguageEvents& Events();

    /// The table, without initialising: QML asks for texts before the scene's LanguageInitializer wakes.
    static const TextTable& PeekTexts();

private:
    static void Update(const QString& languageId);
};

} // namespace VONK::Localization
