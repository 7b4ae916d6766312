/*
 * Copies the text of an id into a child item at startup, on a new id and after each textsLoaded
 * signal. These paths all end in SetText, which also records that a text has arrived, so that
 * Awake does not set it a second time.
 */
#include "app/content/language/MultiLanguageTextObject.h"

#include "app/content/language/Language.h"

namespace VONK::Localization {

MultiLanguageTextObject::MultiLanguageTextObject()
{
    connect(&Language::Events(), &LanguageEvents::textsLoaded, this, &MultiLanguageTextObject::Refresh);
}

void MultiLanguageTextObject::SetId(const QString& newId, bool updateText)
{
    _id = newId;
    if (updateText)
        SetText(Language::GetText(_id));
}

void MultiLanguageTextObject::SetText(const QString& text, bool triggerTextUpdatedEvent)
{
    // Without an object there are no children to search, so the text is dropped and _initialized
    // stays as it was.
    if (text.isNull() || !Object())
        return;
    _initialized = true;

    const auto items = Object()->childItems();
    // An item that lacks the property gives an invalid QVariant, whereas one whose text is merely
    // empty still matches.
    const auto showsText = [](const QQuickItem* item) { return item->property("text").isValid(); };
    if (const auto item = std::ranges::find_if(items, showsText); item != items.end())
        (*item)->setProperty("text", text);
    if (triggerTextUpdatedEvent)
        emit textUpdated(text);
}

void MultiLanguageTextObject::Awake()
{
    if (_id.isEmpty())
        return;
    // Initialising the language refreshes this text already.
    const QString text = Language::GetText(_id);
    if (!_initialized)
        SetText(text);
}

void MultiLanguageTextObject::Refresh()
{
    // An id that the loaded texts lack leaves the shown text as it is.
    if (Language::PeekTexts().contains(_id))
        SetText(Language::PeekTexts()[_id]);
}

} // namespace VONK::Localization
