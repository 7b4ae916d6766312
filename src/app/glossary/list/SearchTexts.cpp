#include "app/glossary/list/SearchTexts.h"

namespace OZEL::Views {

using ViewModels::DefinitionViewModel;

namespace {

bool ContainsAll(const QString& text, const QStringList& words)
{
    return !text.isEmpty()
           && std::ranges::all_of(words, [&](const QString& word) { return text.contains(word, Qt::CaseSensitive); });
}

} // namespace

QString SearchTexts::RemoveAllDiacriticalCharacters(const QString& text)
{
    const bool plain = std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
    if (plain)
        return text;
    QString stripped = text.normalized(QString::NormalizationForm_D);
    stripped.removeIf([](QChar c) {
        const auto category = c.category();
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
               || category == QChar::Mark_Enclosing;
    });
    return stripped;
}

QString SearchTexts::Folded(const QString& text)
{
    // QString's case mapping is the same under every locale, so a Turkish system folds I like any other.
    return RemoveAllDiacriticalCharacters(text).toLower();
}

QStringList SearchTexts::Words(const QString& input)
{
    static const QRegularExpression whiteSpace(R"(\s+)");
    QStringList words = Folded(input).split(whiteSpace, Qt::SkipEmptyParts);
    if (words.isEmpty())
        words.append(QString());
    return words;
}

bool SearchTexts::Matches(const DefinitionViewModel& term, const QStringList& words)
{
    // The texts are folded even when nothing is typed yet, so that the first keystroke only compares.
    const Entry& texts = Of(term);
    if (words.size() == 1 && words.front().isEmpty())
        return true;
    return ContainsAll(texts.foldedTitle, words) || ContainsAll(texts.foldedDescription, words);
}

const SearchTexts::Entry& SearchTexts::Of(const DefinitionViewModel& term)
{
    static const QRegularExpression tag("<.*?>");
    const Meta::Definition& definition = *term.Definition();
    Entry& entry = _entries[&term];
    // A new entry holds empty texts, which are right for a term without them.
    if (entry.title != definition.title) {
        entry.title = definition.title;
        entry.foldedTitle = Folded(definition.title);
    }
    if (entry.description != definition.description) {
        entry.description = definition.description;
        entry.foldedDescription = Folded(QString(definition.description).remove(tag));
    }
    return entry;
}

} // namespace OZEL::Views
