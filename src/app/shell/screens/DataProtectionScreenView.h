/*
 * Loads the text assets below the screen when it is entered and unloads them when the navigation
 * away is complete.
 */
#pragma once

#include "app/content/language/LoadTextAsset.h"
#include "framework/navigation/NavigationViewBase.h"

namespace OZEL::NavigationScreens {

/// Keeps the long texts below it in memory only while its screen shows.
class DataProtectionScreenView : public VONK::Library::Navigation::NavigationViewBase<> {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnNavigatedTo(VONK::Library::Navigation::NavigationParameters&) override
    {
        std::ranges::for_each(Texts(), &VONK::Utils::LoadTextAsset::LoadText);
    }

    void OnNavigatedFromComplete(VONK::Library::Navigation::NavigationParameters&) override
    {
        // Waits for the end of the navigation, so that the texts do not vanish while the screen is
        // still leaving.
        std::ranges::for_each(Texts(), &VONK::Utils::LoadTextAsset::UnloadText);
    }

private:
    std::vector<VONK::Utils::LoadTextAsset*> Texts() const
    {
        // Gathered anew on each call and with inactive children, so that a text hidden at the
        // moment is loaded and unloaded too.
        return Object()->GetComponentsInChildren<VONK::Utils::LoadTextAsset>(Platform::Inactive::Include);
    }
};

} // namespace OZEL::NavigationScreens
