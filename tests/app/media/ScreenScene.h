#pragma once

#include "framework/navigation/NavigationController.h"
#include "support/Reader.h"

#include <gmock/gmock.h>

/// A screen of its own, reached from an empty one named "List", and what else the test puts beside them.
class ScreenScene : public Testing::Stage, public Testing::Reader, public testing::Test {
protected:
    ScreenScene(const QByteArray& screen, const QByteArray& beside = {}) : Reader(static_cast<Stage&>(*this))
    {
        Load(R"(import Ozel.Framework; import Ozel.Media; import Ozel.Platform.Media; import Ozel.Theme
            SceneObject {
                ServiceRegistry { instances: [navigation] }
                SceneObject {
                    placement: SceneObject.Fill
                    NavigationController { id: navigation; startScreen: list.screen }
                    ScreenPage { id: list; objectName: "List" }
                    )"
             + screen + R"( {}
                }
                )"
             + beside + "}");
    }

    /// Navigates to the screen with this under "contentViewModel", or with nothing.
    template <class T>
    void Open(const QString& screen, const std::optional<T>& content)
    {
        using namespace VONK::Library::Navigation;
        Get<NavigationController>()->NavigateTo(Get<NavigationScreen>(screen),
                                                content ? MakeParameters("contentViewModel", *content)
                                                        : std::make_shared<NavigationParameters>());
        Advance(1);
    }

    QString CurrentScreen() const
    {
        return Get<VONK::Library::Navigation::NavigationController>()->CurrentScreen()->Name();
    }
};
