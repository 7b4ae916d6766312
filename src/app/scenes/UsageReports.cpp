/*
 * Connects the app's controllers to usage tracking, all in Start. The signals for opened,
 * downloaded and updated books go straight to the tracker. Those of the glossary and the learning
 * screen go through small static slots, which look up the selected book when the signal arrives.
 */
#include "app/scenes/UsageReports.h"

#include "app/analytics/OzelAnalytics.h"
#include "app/content/state/AppValues.h"

using OZEL::Analytics::OzelAnalytics;
namespace AppValues = OZEL::Meta::AppValues;

namespace OZEL {

// Static, as it needs no member. The connection in Start still names this component as its
// context, so it ends when the component is destroyed.
void UsageReports::DefinitionShown()
{
    OzelAnalytics::TrackBookDefinitionShown(AppValues::CURRENT_SELECTED_PUBLICATION());
}

void UsageReports::LearningStarted()
{
    OzelAnalytics::TrackBookLearningStarted(AppValues::CURRENT_SELECTED_PUBLICATION());
}

void UsageReports::LearningContinued()
{
    OzelAnalytics::TrackBookLearningContinued(AppValues::CURRENT_SELECTED_PUBLICATION());
}

void UsageReports::LearningFinished()
{
    OzelAnalytics::TrackBookLearningFinished(AppValues::CURRENT_SELECTED_PUBLICATION());
}

// In Start, when every controller of the scene is awake and the glossary's own is known.
void UsageReports::Start()
{
    // Each link is checked on its own, so an unset controller costs only its own reports.
    if (_appMode)
        connect(_appMode, &Controllers::AppModeController::bookOpened, this, &OzelAnalytics::TrackBookOpened);
    if (_downloads) {
        using Controllers::PublicationDownloadController;
        connect(_downloads, &PublicationDownloadController::bookDownloadFinished, this,
                &OzelAnalytics::TrackBookDownloadFinished);
        connect(_downloads, &PublicationDownloadController::bookUpdateFinished, this,
                &OzelAnalytics::TrackBookUpdateFinished);
    }
    // A glossary set by the scene wins over the shared instance. Instance() may have none to give,
    // hence the second check below.
    if (!_glossary)
        _glossary = Controllers::GlossaryController::Instance();
    if (_glossary)
        connect(_glossary, &Controllers::GlossaryController::definitionShown, this, &UsageReports::DefinitionShown);
    if (_learning) {
        using Controllers::LearningCardsSelectionScreenController;
        connect(_learning, &LearningCardsSelectionScreenController::learningStarted, this,
                &UsageReports::LearningStarted);
        connect(_learning, &LearningCardsSelectionScreenController::learningContinued, this,
                &UsageReports::LearningContinued);
        connect(_learning, &LearningCardsSelectionScreenController::learningFinished, this,
                &UsageReports::LearningFinished);
    }
}

} // namespace OZEL
