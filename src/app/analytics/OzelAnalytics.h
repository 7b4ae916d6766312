/*
 * Offers a static call for each thing that can happen to a book, and one for an opened screen. The
 * book calls differ only in the action they pass on; the shared overload adds the category and
 * turns the book into an id. The tracking setting belongs to the instance and its tracker.
 */
#pragma once

#include "app/content/state/PublicationViewModel.h"
#include "tracking/piwik/Tracker.h"

namespace OZEL::Analytics {

/// The app's usage events. Each becomes one Piwik event, and none fails towards its caller.
class OzelAnalytics : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Tracking::Piwik::Tracker* tracker MEMBER _tracker)

public:
    // The names are what is sent.
    enum class Category { Undefined, Book, Screen };
    // Registers the names with Qt's meta-object system, which makes them available as text at run
    // time. Renaming an enumerator therefore changes the reported events.
    Q_ENUM(Category)

    enum class Action {
        // Spelled in lower case because the name goes out unchanged as the action.
        undefined,
        download,
        downloaded,
        update,
        updated,
        opened,
        viewed,
        definitionShown,
        learningStarted,
        learningContinued,
        learningFinished
    };
    Q_ENUM(Action)

    using Book = ViewModels::PublicationViewModelPtr;

    /// Off without a tracker.
    bool TrackingEnabled() const;
    void SetTrackingEnabled(bool enabled);

    // Begin and finish are separate events, "download" and "downloaded", and nothing here checks
    // that the second follows the first. Updates work the same way.
    static void TrackBookDownloadBegin(const Book& book) { TrackEvent(Category::Book, Action::download, book); }
    static void TrackBookDownloadFinished(const Book& book) { TrackEvent(Category::Book, Action::downloaded, book); }
    static void TrackBookUpdateBegin(const Book& book) { TrackEvent(Category::Book, Action::update, book); }
    static void TrackBookUpdateFinished(const Book& book) { TrackEvent(Category::Book, Action::updated, book); }
    static void TrackBookOpened(const Book& book) { TrackEvent(Category::Book, Action::opened, book); }
    // Reports the book in which a definition was shown, not the word that was looked up.
    static void TrackBookDefinitionShown(const Book& book)
    {
        TrackEvent(Category::Book, Action::definitionShown, book);
    }
    // The three learning events carry the same book id, so only the action tells them apart.
    static void TrackBookLearningStarted(const Book& book)
    {
        TrackEvent(Category::Book, Action::learningStarted, book);
    }
    static void TrackBookLearningContinued(const Book& book)
    {
        TrackEvent(Category::Book, Action::learningContinued, book);
    }
    static void TrackBookLearningFinished(const Book& book)
    {
        TrackEvent(Category::Book, Action::learningFinished, book);
    }
    static void TrackScreenOpened(const QString& screen);

    static void TrackEvent(Category category, Action action, const Book& book);
    static void TrackEvent(const QString& category, const QString& action, const QString& name);

    /// The tracking id, else the ISBN, else "undefined".
    static QString GetBookTrackingIdFromPublicationViewModel(const Book& book);

private:
    void Awake() override;

    // Becomes null when the tracker is destroyed, which is why each use checks it.
    QPointer<VONK::Tracking::Piwik::Tracker> _tracker;
};

} // namespace OZEL::Analytics
