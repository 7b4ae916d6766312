/*
 * Turns one of two configured paths into a text and puts it into whichever display targets are
 * set. Enabling and disabling the component can trigger loading and clearing, and both can also be
 * called directly. The data folder is tried before the packaged resources, and if neither has the
 * file, the shown text becomes empty.
 */
#include "app/content/language/LoadTextAsset.h"

#include "app/content/language/Language.h"
#include "framework/util/RichTextUtils.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Settings.h"

namespace VONK::Utils {

using namespace Platform;

void LoadTextAsset::LoadText()
{
    const QString text = ReadText();
    Show(_useRichTextUtilsLinkReplace ? RichTextUtils::GetHighlightedLinks(text) : text);
}

QString LoadTextAsset::GetLocalizationPath(QString inputPath) const
{
    const QString language = Localization::Language::GetSelectedLanguage();
    // With "de" as the fallback and no language selected, "legal/##.txt" becomes "legal/de.txt"; a
    // path without ## comes back unchanged.
    return inputPath.replace("##", language.isEmpty() ? _fallbackLocalizationFolder : language);
}

void LoadTextAsset::OnEnable()
{
    if (_loadOnEnable)
        LoadText();
}

void LoadTextAsset::OnDisable()
{
    if (_unloadOnDisable)
        UnloadText();
}

QString LoadTextAsset::ReadText()
{
    if (const auto path = PathInside(Settings::Current().DataDir(), Resolve(_textAssetPersistentDataPath))) {
        // An empty file counts as missing, so the packaged text appears and not a blank one.
        if (const auto text = ReadFile(*path); text && !text->isEmpty())
            return QString::fromUtf8(*text);
    }
    if (const auto text = Resources::Read(Resolve(_textAssetResourcesPath)))
        return QString::fromUtf8(*text);
    Log::Warning("TextAsset in Resources is null for path : " + _textAssetResourcesPath);
    return "";
}

const QString& LoadTextAsset::Resolve(QString& path) const
{
    // The member itself is overwritten, so a later call finds no ## left to replace.
    if (_loadLocalized)
        path = GetLocalizationPath(path);
    return path;
}

void LoadTextAsset::Show(const QString& text)
{
    if (_textField)
        _textField->setProperty("text", text);
    if (_richTextUI)
        _richTextUI->SetText(text);
}

} // namespace VONK::Utils
