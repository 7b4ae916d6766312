#pragma once

#include "framework/panels/Panel.h"
#include "platform/scene/Timeline.h"
#include "widgets/carousel/Pager.h"
#include "widgets/carousel/ScrollRectGrid.h"

namespace OZEL::Controllers {

/// The onboarding's pages: the one in view plays its timeline, and the last brings the start button.
class OnBoardingOverlayAnimationController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Pager* pager MEMBER _pager)
    Q_PROPERTY(ScrollRectGrid* scrollRectGrid MEMBER _scrollRectGrid)
    /// Its children are the pages.
    Q_PROPERTY(Platform::SceneObject* pagesHolder MEMBER _pagesHolder)
    Q_PROPERTY(VONK::Library::Navigation::Panel* onBoardingPanel MEMBER _onBoardingPanel)
    Q_PROPERTY(VONK::Library::Navigation::Panel* buttonLetsStartPanel MEMBER _buttonLetsStartPanel)

public:
    bool IsOpen() const { return _onBoardingPanel->IsOpen(); }
    Q_INVOKABLE void OnClickButtonStart();

signals:
    /// The overlay has faded out.
    void onBoardingFinished();

private:
    void Start() override;
    void OnSnapFinished(int index);
    Platform::Timeline* TimelineOfPage(int index) const;

    QPointer<Pager> _pager;
    QPointer<ScrollRectGrid> _scrollRectGrid;
    QPointer<Platform::SceneObject> _pagesHolder;
    QPointer<VONK::Library::Navigation::Panel> _onBoardingPanel;
    QPointer<VONK::Library::Navigation::Panel> _buttonLetsStartPanel;
    QPointer<Platform::Timeline> _currentPlayableDirector;
};

} // namespace OZEL::Controllers
