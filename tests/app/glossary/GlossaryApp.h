#pragma once

#include "support/app/Journey.h"

namespace Testing {

/// The whole app with the sample series "Natur entdecken", whose first book is downloaded from the catalogue.
struct GlossaryApp : OnPhoneAndTablet {
    /// Starts the app, or starts it again, with the first book open on its glossary. The first start downloads it; a
    /// restart finds it open again.
    void StartWithBook();
    /// The reader's own terms of a book, as stored.
    QStringList StoredOwnTitles(const QString& directory) const;
    /// Where a tap hits the start of a label's text.
    QPointF StartOf(const Target& label);
    /// Scrolls the list down with the wheel until the row can be seen; false when it never can.
    bool ScrollToRow(const QString& text, const QString& screen = "DefinitionsScreen");
    /// Counts the term pages that open from now on, in pagesShown.
    void CountPagesShown();
    int pagesShown = 0;
    /// Scrolls as far as needed, and gives where a tap opens the row.
    QPointF ReachRow(const QString& text, const QString& screen = "DefinitionsScreen");
    /// Scrolls as far as needed, and taps the row.
    void TapRow(const QString& text, const QString& screen = "DefinitionsScreen");
    /// Opens the editor of a new own term from the glossary and types its title.
    void BeginOwnTerm(const QString& title);
    /// Adds an own term with only a title, and waits until the editor has gone.
    void AddOwnTerm(const QString& title);
    /// Taps the header's button of a book screen: "Glossary" or "Favorites".
    void ShowScreen(const QString& button);

private:
    bool _downloaded = false;
};

} // namespace Testing
