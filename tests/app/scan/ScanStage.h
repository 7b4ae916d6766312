#pragma once

#include "app/content/state/PublicationViewModel.h"
#include "app/scan/ScanScreenController.h"
#include "platform/vision/camera/PictureCamera.h"
#include "support/Reader.h"

#include <gmock/gmock.h>

/// The real scan screen with its camera, players and a second screen to leave for, and books of made-up pages in the
/// store. A page's picture is that of PrintedPage with its seed.
class ScanStage : public Testing::Stage, public Testing::Reader, public testing::Test {
protected:
    struct Page {
        QString id;
        int seed;
        QStringList media;
        QStringList assets = {};
    };

    explicit ScanStage(Testing::StageOptions options = {});

    /// Media of the ids given, each titled with its id; "video" ones are videos and "link" ones links.
    void PutBook(const QString& directory, const std::vector<Page>& pages, bool zippedTargets = false);
    void PutMapping(const QString& directory, const QByteArray& json);
    /// Opens the first of the books, with all of them as its series, and waits until their pages are loaded.
    void Open(const QStringList& series, bool waitForLoading = true);
    /// The screen loads at a higher frame rate.
    void WaitForLoading();
    /// With the first book, as at its opening.
    void ReturnToScan();
    void NavigateTo(const QString& screen);

    void HoldUp(int seed);
    /// Steps until the page is recognised, whatever the screen then shows of it.
    void WaitUntilFound(const QString& targetId);
    void PutAway();
    QStringList TargetIds() const;

    OZEL::Controllers::ScanScreenController& Screen() const { return *Get<OZEL::Controllers::ScanScreenController>(); }

    std::vector<OZEL::ViewModels::PublicationViewModelPtr> books;
    Vision::PictureCamera* camera = nullptr;
};
