#pragma once

#include "app/content/state/PublicationSeriesViewModel.h"
#include "support/app/Journey.h"

namespace Testing {

/// The whole app with a series of two downloaded books that have a glossary and nothing else. The books are opened as
/// the catalogue would open them.
struct GlossaryApp : OnPhoneAndTablet {
    GlossaryApp();

    /// Starts the app, or starts it again, and opens the first book with its series.
    void StartWithBook();
    /// The reader's own terms of a book, as stored.
    QStringList StoredOwnTitles(const QString& directory) const;
    /// Where a tap hits the start of a label's text.
    QPointF StartOf(const Target& label);
    /// Scrolls the list with the wheel, as far as needed, and taps the row.
    void TapRow(const QString& text, const QString& screen = "DefinitionsScreen");
    /// Taps the header's button of a book screen: "Glossary" or "Favorites".
    void ShowScreen(const QString& button);

    OZEL::ViewModels::PublicationSeriesViewModelPtr series;
};

} // namespace Testing
