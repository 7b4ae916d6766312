/*
 * Checks how the state of the book list and the mark for a waiting update are read back from the
 * preferences. The state is read through a controller loaded with a scene, the mark through static
 * functions that need no controller.
 */
#include "app/catalogue/update/UpdateBooksController.h"
#include "platform/storage/Preferences.h"
#include "support/Stage.h"

#include <gtest/gtest.h>

using OZEL::Controllers::UpdateBooksController;
using State = UpdateBooksController::UpdateState;
using Platform::Preferences;

TEST(UpdateBooksController, TheStoredStateOfTheListOfBooksReadsAsNoDataUnlessItIsANameOfAState)
{
    const std::pair<std::optional<QString>, State> cases[] = {
        {std::nullopt, State::NoDataExisting},
        {"Broken", State::NoDataExisting},
        {"UpdateInvalid", State::UpdateInvalid},
        {"UpdateValid", State::UpdateValid},
    };
    for (const auto& [stored, state] : cases) {
        // A fresh stage for each case. The value is stored before the scene loads, so the
        // controller finds it from the beginning; nullopt leaves the key unwritten.
        Testing::Stage stage;
        if (stored)
            Preferences::Current().SetString(UpdateBooksController::BOOKS_UPDATE_STATE_KEY, *stored);
        auto* controller = stage.Load("import Ozel.Catalogue; SceneObject { UpdateBooksController {} }")
                               ->GetComponent<UpdateBooksController>();
        EXPECT_EQ(controller->LastUpdateState(), state) << stored.value_or("none").toStdString();
    }
}

TEST(UpdateBooksController, AWaitingUpdateIsRememberedAsOne)
{
    Testing::Stage stage;
    EXPECT_FALSE(UpdateBooksController::BooksUpdateAvailable());
    // A number other than 1 does not count as a waiting update.
    Preferences::Current().SetInt(UpdateBooksController::BOOKS_UPDATE_AVAILABLE_KEY, 2);
    EXPECT_FALSE(UpdateBooksController::BooksUpdateAvailable());

    UpdateBooksController::SetBooksUpdateAvailable(true);
    EXPECT_EQ(Preferences::Current().GetInt(UpdateBooksController::BOOKS_UPDATE_AVAILABLE_KEY), 1);
    UpdateBooksController::SetBooksUpdateAvailable(false);
    // Taking the mark back removes the key instead of storing a 0.
    EXPECT_FALSE(Preferences::Current().HasKey(UpdateBooksController::BOOKS_UPDATE_AVAILABLE_KEY));
}
