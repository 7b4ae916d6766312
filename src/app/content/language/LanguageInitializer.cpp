/*
 * Hands its settings to Language and then initialises it. The fallback and both paths come first,
 * because initialising already reads the file; an empty setting leaves Language's present value in
 * place.
 */
#include "app/content/language/LanguageInitializer.h"

#include "app/content/language/Language.h"

namespace VONK::Localization {

void LanguageInitializer::Awake()
{
    if (!_fallbackLanguage.isEmpty())
        Language::SetFallbackLanguage(_fallbackLanguage);
    if (!_languageXmlResourcesPath.isEmpty())
        Language::SetResourcesXmlPath(_languageXmlResourcesPath);
    if (!_languageXmlPersistentPath.isEmpty())
        Language::SetPersistantXmlPath(_languageXmlPersistentPath);
    if (!_defaultLanguage.isEmpty())
        Language::SetLanguage(_defaultLanguage);
    Language::Initialize();
}

} // namespace VONK::Localization
