/*
 * Copies the loaded texts into the property map, once at construction and again after each
 * textsLoaded signal, so that QML bindings see new values.
 */
#include "app/content/language/Texts.h"

#include "app/content/language/Language.h"

namespace VONK::Localization {

Texts::Texts(QObject* parent) : QQmlPropertyMap(this, parent)
{
    // Covers texts that were loaded before this object could receive the signal.
    Refresh();
    connect(&Language::Events(), &LanguageEvents::textsLoaded, this, &Texts::Refresh);
}

void Texts::Refresh()
{
    QVariantHash values;
    for (const auto& [id, text] : Language::PeekTexts().asKeyValueRange())
        values.insert(id, text);
    insert(values);
}

} // namespace VONK::Localization
