/*
 * Brings up the app against a local server over a copied folder of sample books. The order of the
 * base classes matters: Publisher makes the server, Stage gets settings with its address and key,
 * and Reader gets the Stage.
 */
#include "support/app/Journey.h"

#include "app/scenes/App.h"
#include "app/shell/onboarding/OnBoardingOverlayController.h"
#include "support/Paths.h"

namespace Testing {

namespace {

QString FilledWithSampleBooks(const QTemporaryDir& folder)
{
    std::filesystem::copy(BuildPath("sample/server").toStdString(), folder.path().toStdString(),
                          std::filesystem::copy_options::recursive);
    return folder.path();
}

Platform::Json SettingsFor(const Sample::FileSyncServer& server)
{
    Platform::Json settings;
    settings["buildMode"] = "RELEASE";
    settings["fileSync"]["release"]["uri"] = server.Uri().toString().toStdString();
    settings["fileSync"]["release"]["apiKey"] = server.ApiKeyHex().toStdString();
    return settings;
}

} // namespace

// `_books` is declared before `server`, so the folder exists to be filled and handed over.
Publisher::Publisher() : server(FilledWithSampleBooks(_books)) {}

// Without the cast, Reader's copy constructor would match as well.
Journey::Journey(ScreenFormat screen) : Stage({screen, SettingsFor(server)}), Reader(static_cast<Stage&>(*this)) {}

void Journey::Start()
{
    // The new runtime takes up changed `options`. The preference is written after it and before
    // the app starts.
    Restart();
    if (skipsOnBoarding)
        Platform::Preferences::Current().SetInt(OZEL::Controllers::OnBoardingOverlayController::OnBoardingWasShownPPKey,
                                                1);
    OZEL::StartApp();
    if (!StepUntil([] { return Platform::SceneManager::Current().ActiveSceneName() == "Main"; }))
        throw std::runtime_error("The app did not reach its Main scene");
}

} // namespace Testing
