#pragma once

#include "app/content/ContentController.h"
#include "app/media/list/MediaListController.h"
#include "framework/navigation/NavigationScreen.h"
#include "framework/panels/Panel.h"
#include "platform/ui/ScrollRect.h"

namespace OZEL::Controllers {

/// The screen with every media item of the opened book or series.
class MediaScreenController : public Platform::Component, public VONK::Library::Navigation::INavigationAware {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(OZEL::Controllers::MediaListController* mediaListController MEMBER _mediaListController)
    Q_PROPERTY(Platform::ScrollRect* scrollRect MEMBER _scrollRect)
    /// Each book it opens hands its media over, unless it has none.
    Q_PROPERTY(OZEL::Controllers::ContentController* contentController MEMBER _contentController)

public:
    bool IsOpen() const { return _panel->IsOpen(); }

    /// Builds the lists; their layout waits until the screen is navigated to.
    void SetContent(Meta::MediaCollectionViewModels collections);
    /// Builds them again, and lays them out at the end of the frame.
    void UpdateContentImmediately();

    void OnBackPressed();
    void OnNavigatedTo(VONK::Library::Navigation::NavigationParameters& parameters) override;
    void OnNavigatedFrom(VONK::Library::Navigation::NavigationParameters& parameters) override;

private:
    void Awake() override;
    void OnBookContentLoaded();
    Platform::Routine UpdateLayoutDelayed();

    QPointer<VONK::Library::Navigation::Panel> _panel;
    QPointer<MediaListController> _mediaListController;
    QPointer<Platform::ScrollRect> _scrollRect;
    QPointer<ContentController> _contentController;
    Meta::MediaCollectionViewModels _collections;
};

} // namespace OZEL::Controllers
