#include "framework/helpers/NavigationScreenScrollRectPositionResetter.h"
#include "framework/helpers/SimpleSceneObjectPool.h"
#include "framework/helpers/SpritesContainer.h"
#include "framework/util/RectTransformExtensions.h"
#include "framework/util/TextureUtil.h"
#include "platform/scene/AudioListener.h"
#include "platform/storage/Files.h"
#include "platform/ui/EventSystem.h"
#include "support/Reader.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace Testing;
using namespace VONK::Utils;
using namespace VONK::Library;

namespace {

struct Helpers : testing::Test {
    SceneObject* Load(const QByteArray& content)
    {
        return stage.Load("import Ozel.Framework; SceneObject { " + content + " }");
    }

    /// Two pixels wide: red above blue.
    QString SavePicture()
    {
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.setPixelColor(0, 1, Qt::blue);
        picture.save(folder.filePath("picture.png"));
        return folder.filePath("picture.png");
    }

    QTemporaryDir folder;
    Stage stage;
    Reader reader{stage};
};

} // namespace

TEST_F(Helpers, APoolReusesItsInstancesAndTakesThemToANewParent)
{
    Load(
        R"(SceneObject { objectName: "List"; active: false; SimpleSceneObjectPool { objectTemplate: Component { SceneObject {} } } }
            SceneObject { objectName: "Other"; x: 50 })");
    auto* pool = stage.Get<SimpleSceneObjectPool>();
    QStringList bound;
    const auto bind = [&](SceneObject& row, int index) { bound << row.objectName() + '=' + QString::number(index); };

    pool->Populate(2, "Row_", bind);
    const auto rows = pool->Instances();
    pool->Populate(1, "Again_", bind);
    EXPECT_EQ(bound.join(' '), "Row_1=0 Row_2=1 Again_1=0");
    EXPECT_TRUE(rows.at(0)->IsActive() && !rows.at(1)->IsActive());
    EXPECT_THROW(pool->GetInstanceAtIndex(2), std::out_of_range);

    pool->SetParentTransform(stage.Object("Other"));
    EXPECT_EQ(stage.Object("Other")->Children(), rows);
    EXPECT_EQ(rows[0]->x(), -50);
    pool->DeactivateAll();
    EXPECT_FALSE(rows[0]->IsActive());
}

TEST_F(Helpers, PicturesComeFromFilesAndAreFoundById)
{
    const QString path = SavePicture();
    const QImage texture = TextureUtil::LoadTexture2DFromPath(path);
    EXPECT_EQ(texture.format(), QImage::Format_RGBA8888);
    EXPECT_EQ(TextureUtil::GetSpriteFromTexture(texture, 1, 1).texture.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(TextureUtil::LoadSpriteFromPath(path + ".missing").IsNull());
    EXPECT_FALSE(TextureUtil::GetTexture2DFromBytes("no picture").isNull());

    EXPECT_TRUE(SpritesContainer::GetSpriteFromContainerInstance("Video").IsNull());
    Load("SpritesContainer { SpriteLink { spriteId: 'Video'; source: 'file://" + path.toUtf8()
         + "' } SpriteLink { spriteId: 'Video'; glyph: 'V' } SpriteLink { spriteId: 'Bar'; glyph: 'I' } }");
    EXPECT_EQ(SpritesContainer::GetSpriteFromContainerInstance("Video").texture.size(), QSize(2, 2));
    EXPECT_EQ(SpritesContainer::GetSpriteFromContainerInstance("Bar").texture.pixelColor(64, 64), QColor(Qt::white));
    EXPECT_TRUE(SpritesContainer::GetSpriteFromContainerInstance("video").IsNull());
}

TEST_F(Helpers, ListsScrollToTheTopOnlyOnTheWayForward)
{
    Load(R"(NavigationScreenScrollRectPositionResetter { scrollRects: [list] }
            ScrollRect { id: list; content: rows } SceneObject { id: rows; width: 400; height: 3000 })");
    auto* list = stage.Get<ScrollRect>();
    list->SetVerticalNormalizedPosition(0.25);
    for (const auto& [direction, position] : {std::pair(Navigation::NavigationDirection::Back, 0.25),
                                              std::pair(Navigation::NavigationDirection::Forward, 1.0)}) {
        Navigation::NavigationParameters parameters;
        parameters.direction = direction;
        stage.Get<Navigation::INavigationAware>()->OnNavigatedTo(parameters);
        EXPECT_NEAR(list->NormalizedPosition().y(), position, 1e-6);
    }
}

TEST_F(Helpers, AScaledRectangleFollowsTheEdgesOfItsParent)
{
    using namespace Extensions::RectTransformExtensions;
    Load(R"(SceneObject { objectName: "Frame"; placement: SceneObject.Fill
                SceneObject { objectName: "Page"; width: 200; height: 10; RectTransformToParentSizeScaler {} } })");
    EXPECT_EQ(stage.Object("Page")->LocalScale(), QPointF(2, 2));

    SceneObject& frame = *stage.Object("Frame");
    SetLeft(frame, 30);
    SetRight(frame, 70);
    SetTop(frame, 10);
    SetBottom(frame, 30);
    stage.Step();
    EXPECT_EQ(QRectF(frame.position(), frame.size()), QRectF(30, 10, 300, 800));
    EXPECT_EQ(stage.Object("Page")->LocalScale(), QPointF(1.5, 1.5));
}

TEST_F(Helpers, ASceneLoadedTwiceKeepsOneListenerAndOneWorkingEventSystem)
{
    const QByteArray scene = R"(
        SceneObject { objectName: "Ears"; AudioListener {} AudioListenerRemover {} }
        SceneObject { EventSystem { id: events; enabled: false } StandaloneInputModule { id: mouse; enabled: false }
            EventSystemRemover { eventSystem: events; standaloneInputModule: mouse } }
        SceneObject { objectName: "Link"; width: 50; height: 50; OnClickLogger { id: logger } OpenExternalLink { id: link }
            Button { onClicked: { logger.OnClick(); link.OpenLink("https://example.org/") } } })";
    Load(scene);
    Load(scene);
    EXPECT_EQ(SceneManager::Current().FindComponents<AudioListener>().size(), 1u);
    EXPECT_EQ(stage.Items("Ears").size(), 2);
    EXPECT_EQ(SceneManager::Current().FindComponents<EventSystem>().size(), 1u);

    reader.TapAt({10, 10});
    stage.Get<EventSystem>()->SetEnabled(false);
    reader.TapAt({10, 10});
    EXPECT_EQ(stage.log.Count("OnClick : Link"), 1);
    EXPECT_THAT(stage.device.openedUrls, testing::ElementsAre(QUrl("https://example.org/")));
}
