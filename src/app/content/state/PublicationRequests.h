#pragma once

#include "app/content/state/PublicationViewModel.h"
#include "platform/RunState.h"

namespace OZEL::ViewModels {

/// What a book's view model asks of the controllers in the layers above, each of which connects to its own signals. A
/// request that nobody listens to does nothing.
class PublicationRequests : public QObject {
    Q_OBJECT

public:
    static PublicationRequests& Current() { return Platform::PerRun<PublicationRequests>(); }

signals:
    void showBookContent(const OZEL::ViewModels::PublicationViewModelPtr& book, bool blendSoftToLoadingScreen);

    /// Download it, set its ContentState along the way, and call `onFinished` after a success.
    void makeUpdate(const OZEL::ViewModels::PublicationViewModelPtr& book, const std::function<void()>& onFinished,
                    bool isBookUpdate);

    /// Ask the server, and call the book's OnUpdateFound if it has a newer version.
    void checkForUpdate(const OZEL::ViewModels::PublicationViewModelPtr& book);

    /// Ask the reader, and on a yes set the book to NOTHING_LOADED and delete its folders.
    void deleteContent(const OZEL::ViewModels::PublicationViewModelPtr& book);
};

} // namespace OZEL::ViewModels
