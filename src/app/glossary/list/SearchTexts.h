#pragma once

#include "app/glossary/model/DefinitionViewModel.h"

#include <QHash>

namespace OZEL::Views {

/// What a search compares: titles and tag-free descriptions without accents and in small letters, whatever the
/// system's locale. They are worked out once per term and text, so a keystroke only compares.
class SearchTexts {
public:
    /// Übung becomes Ubung.
    static QString RemoveAllDiacriticalCharacters(const QString& text);
    /// The text as the search compares it.
    static QString Folded(const QString& text);
    /// The words of what the reader typed, folded. An empty input gives one empty word, which every text contains.
    static QStringList Words(const QString& input);

    /// A title that holds every word, or else a description that does. The first call for a term works its texts out.
    bool Matches(const ViewModels::DefinitionViewModel& term, const QStringList& words);
    /// When the terms it knows are gone.
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        QString title;
        QString description;
        QString foldedTitle;
        QString foldedDescription;
    };

    const Entry& Of(const ViewModels::DefinitionViewModel& term);

    QHash<const ViewModels::DefinitionViewModel*, Entry> _entries;
};

} // namespace OZEL::Views
