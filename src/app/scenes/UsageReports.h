#pragma once

#include "app/catalogue/download/PublicationDownloadController.h"
#include "app/glossary/GlossaryController.h"
#include "app/learning/screens/LearningCardsSelectionScreenController.h"
#include "app/shell/AppModeController.h"

namespace OZEL {

/// Where the features' usage reports meet the tracking. The features below know nothing of it: each tells of what the
/// reader did by a signal, and one line here, or one handler in the main scene, passes it on. A report never fails
/// towards the feature.
///
/// Reports about the selected book, for features that have no book at hand:
///
///     Connections { target: learning; function onSessionStarted() { usageReports.LearningStarted() } }
class UsageReports : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Controllers::AppModeController* appMode MEMBER _appMode)
    Q_PROPERTY(OZEL::Controllers::PublicationDownloadController* downloads MEMBER _downloads)
    /// The scene's own, unless set.
    Q_PROPERTY(OZEL::Controllers::GlossaryController* glossary MEMBER _glossary)
    Q_PROPERTY(OZEL::Controllers::LearningCardsSelectionScreenController* learning MEMBER _learning)

public:
    Q_INVOKABLE static void DefinitionShown();
    Q_INVOKABLE static void LearningStarted();
    Q_INVOKABLE static void LearningContinued();
    Q_INVOKABLE static void LearningFinished();

private:
    void Start() override;

    QPointer<Controllers::AppModeController> _appMode;
    QPointer<Controllers::PublicationDownloadController> _downloads;
    QPointer<Controllers::GlossaryController> _glossary;
    QPointer<Controllers::LearningCardsSelectionScreenController> _learning;
};

} // namespace OZEL
