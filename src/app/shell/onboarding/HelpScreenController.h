#pragma once

#include "framework/panels/Panel.h"
#include "platform/ui/Image.h"
#include "widgets/carousel/Pager.h"
#include "widgets/carousel/ScrollRectGrid.h"

/// Pages through the numbered help pictures, which are in memory only while the help shows. A swipe past the last one
/// closes it.
class HelpScreenController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* helpScreenPanel MEMBER _helpScreenPanel)
    /// Its children are the pages, each with a Picture somewhere inside.
    Q_PROPERTY(Platform::SceneObject* pagesHolder MEMBER _pagesHolder)
    Q_PROPERTY(ScrollRectGrid* scrollRectGrid MEMBER _scrollRectGrid)
    Q_PROPERTY(Pager* pager MEMBER _pager)
    Q_PROPERTY(int imagesToLoadCount MEMBER _imagesToLoadCount)
    /// Followed by 1, 2, 3 and so on, it names the packaged pictures.
    Q_PROPERTY(QString resourcesHelpScreensPath MEMBER _resourcesHelpScreensPath)

private:
    void Awake() override;
    void OnShowStarted();
    void OnHideCompleted();
    void OnScrollRectGridSwitchToNextElement(int index);
    Platform::Routine LoadHelpPagesRoutine();
    std::vector<Platform::Image*> Pictures() const;

    QPointer<VONK::Library::Navigation::Panel> _helpScreenPanel;
    QPointer<Platform::SceneObject> _pagesHolder;
    QPointer<ScrollRectGrid> _scrollRectGrid;
    QPointer<Pager> _pager;
    int _imagesToLoadCount = 0;
    QString _resourcesHelpScreensPath;
};
