#pragma once

#include "app/catalogue/download/PublicationDownloadController.h"
#include "app/glossary/GlossaryController.h"
#include "app/learning/screens/LearningCardsSelectionScreenController.h"
#include "app/shell/AppModeController.h"

namespace OZEL {

/// Where the features' usage reports meet the tracking. The features below know nothing of it: each tells of what the
/// reader did by a signal, and one connection here passes it on. Features that have no book at hand are reported for
/// the selected book. A report never fails towards the feature.
class UsageReports : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Controllers::AppModeController* appMode MEMBER _appMode)
    Q_PROPERTY(OZEL::Controllers::PublicationDownloadController* downloads MEMBER _downloads)
    /// The scene's own, unless set.
    Q_PROPERTY(OZEL::Controllers::GlossaryController* glossary MEMBER _glossary)
    Q_PROPERTY(OZEL::Controllers::LearningCardsSelectionScreenController* learning MEMBER _learning)

private:
    void Start() override;

    static void DefinitionShown();
    static void LearningStarted();
    static void LearningContinued();
    static void LearningFinished();

    QPointer<Controllers::AppModeController> _appMode;
    QPointer<Controllers::PublicationDownloadController> _downloads;
    QPointer<Controllers::GlossaryController> _glossary;
    QPointer<Controllers::LearningCardsSelectionScreenController> _learning;
};

} // namespace OZEL
