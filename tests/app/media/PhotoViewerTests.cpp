/*
 * Opens the photo viewer on pictures painted for the test and checks which of its two containers
 * holds what. Painted writes PNG files into a temporary folder, Open hands a PictureSet to the
 * screen, and Loaded returns the width of the texture in a container. That width is how the tests
 * tell pictures apart, and a preview from its full picture, so the widths within a set of readable
 * pictures differ.
 */
#include "ScreenScene.h"
#include "app/media/photos/PhotoViewerController.h"
#include "platform/storage/Files.h"

using namespace Platform;
using namespace Testing;
using namespace VONK::Library::Media;
using namespace VONK::Library::Navigation;
using PictureViewer::Picture;
using PictureViewer::PictureSet;

namespace {

struct PhotoViewer : ScreenScene {
    PhotoViewer() : ScreenScene("PhotoViewerScreen") {}

    /// A picture of this size with a preview a tenth as large, or without one.
    Picture Painted(const QString& name, QSize size, bool withPreview = true)
    {
        // Writes one file and returns its path. The hue, from 0 to 359, comes from the picture's
        // name and not from the file's, so a picture and its preview look alike.
        const auto paint = [&](const QString& file, QSize pixels) {
            QImage image(pixels, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(int(qHash(name) % 360), 200, 200));
            image.save(_folder.filePath(file));
            return _folder.filePath(file);
        };
        // A picture of 800 by 600 gets a preview of 80 by 60. "Blatt" alone goes without a
        // subtitle, for the check that an empty one is hidden.
        return {.imageFilepath = paint(name + ".png", size),
                .previewImageFilepath = withPreview ? paint(name + "-preview.png", size / 10) : QString(),
                .title = name,
                .subtitle = name == "Blatt" ? QString() : "Bild " + name};
    }

    void Open(const std::optional<PictureSet>& set) { ScreenScene::Open("PhotoViewerScreen", set); }

    PanelPhotoViewerController& Gallery() const { return *Get<PanelPhotoViewerController>(); }
    PhotoContainerController& Container(const char* name) const { return *Get<PhotoContainerController>(name); }
    QString Shown(const char* label) const
    {
        return Items(QString("PhotoViewerScreen/") + label).first()->property("text").toString();
    }

    /// Width of the picture that a container holds; 0 for none.
    int Loaded(const char* name) const
    {
        return Items(QString(name) + "/Picture").first()->property("sprite").value<Sprite>().texture.width();
    }

    // Keeps the painted files while the fixture lives and deletes them with it.
    QTemporaryDir _folder;
};

} // namespace

TEST_F(PhotoViewer, TwoContainersPageThroughASetAndTheFullPictureFollowsItsPreview)
{
    Open(PictureSet{"Zellen",
                    {Painted("Zelle", {800, 600}), Painted("Blatt", {600, 900}), Painted("Kern", {1000, 500})}});
    EXPECT_EQ(Shown("Title"), "Zellen");
    EXPECT_EQ(Shown("PictureTitle"), "Zelle");
    EXPECT_TRUE(Sees("PhotoViewerScreen/PageDots"));
    EXPECT_EQ(Loaded("PhotoA"), 800) << "the full picture, a fifth of a second after the preview";
    // The second container already stands on page 1 but has not been given a picture yet.
    EXPECT_EQ(Container("PhotoB").currentPhotoIndex, -1);
    EXPECT_EQ(Container("PhotoB").currentCellIndex, 1);
    Screenshot("photo-viewer");

    const qreal width = Gallery().CellWidth();
    // Dragging left by 0.7 of a page is enough to turn to the next one, and the second after it
    // lets the gallery settle.
    Drag("PhotoViewerScreen/Gallery", {-0.7 * width, 0}, 0.5);
    Advance(1);
    EXPECT_EQ(Gallery().CurrentCellIndex(), 1);
    EXPECT_EQ(Gallery().ContainerOnScreen(), &Container("PhotoB"));
    EXPECT_EQ(Loaded("PhotoB"), 600);
    EXPECT_EQ(Shown("PictureTitle"), "Blatt");
    EXPECT_FALSE(Sees("PhotoViewerScreen/PictureSubtitle")) << "an empty subtitle is hidden";

    Drag("PhotoViewerScreen/Gallery", {-0.7 * width, 0}, 0.5);
    Advance(1);
    EXPECT_EQ(Gallery().CurrentCellIndex(), 2);
    // The containers take turns: PhotoA held page 0 and now holds page 2, while PhotoB keeps page
    // 1. A fourth page would go to PhotoB.
    EXPECT_EQ(Loaded("PhotoA"), 1000);
    EXPECT_DOUBLE_EQ(Container("PhotoA").AspectRatio(), 2);
    EXPECT_EQ(Container("PhotoB").currentCellIndex, 1) << "the other one waits on the page before";

    Tap("PhotoViewerScreen/CloseButton");
    Advance(1);
    EXPECT_EQ(CurrentScreen(), "List");
    // Widths are never negative, so a sum of 0 means that closing has emptied both.
    EXPECT_EQ(Loaded("PhotoA") + Loaded("PhotoB"), 0);
}

TEST_F(PhotoViewer, OnePictureNeedsNoDotsAndAnEmptyOrMissingSetOpensNothing)
{
    // Without a preview the full picture is the only one to load, and the second container has no
    // page to wait on.
    Open(PictureSet{"Eins", {Painted("Zelle", {400, 400}, false)}});
    EXPECT_FALSE(Sees("PhotoViewerScreen/PageDots"));
    EXPECT_FALSE(Container("PhotoB").Object()->IsActive());
    EXPECT_EQ(Loaded("PhotoA"), 400);
    Tap("PhotoViewerScreen/CloseButton");
    Advance(1);

    // Two different cases: a set that has a title but no pictures, and no set at all, which leaves
    // the title empty too.
    for (const std::optional<PictureSet>& set : {std::optional(PictureSet{"Leer", {}}), std::optional<PictureSet>()}) {
        Open(set);
        EXPECT_FALSE(Gallery().GalleryPanel()->IsOpen());
        EXPECT_EQ(Shown("Title"), set ? "Leer" : "");
        // The gallery's panel stayed closed but the screen itself was entered, so it has to be
        // left before the next round.
        Get<NavigationController>()->NavigateBack();
        Advance(1);
    }
}

TEST_F(PhotoViewer, APictureThatCannotBeReadLeavesItsPageEmpty)
{
    Picture broken = Painted("Zelle", {400, 400}, false);
    // Overwrites a good PNG with text, so the file exists but cannot be decoded. The second
    // picture of the set has no file at all.
    WriteFileAtomically(broken.imageFilepath, "no picture");
    Open(PictureSet{"Kaputt", {broken, Picture{.imageFilepath = "/nowhere/missing.png"}}});
    EXPECT_EQ(Loaded("PhotoA"), 0);
    EXPECT_TRUE(log.Contains("Photo could not be loaded : "));
    EXPECT_TRUE(Gallery().GalleryPanel()->IsOpen());
}

TEST_F(PhotoViewer, TheFullPictureWaitsForNoPictureThatHasGoneMeanwhile)
{
    Open(PictureSet{"Zellen", {Painted("Zelle", {800, 600}), Painted("Blatt", {600, 900})}});
    // No time passes between opening and closing, so whatever the opening began to load would
    // arrive at a gallery that is closed.
    Gallery().Open(false);
    Gallery().Close(true);
    Advance(1);
    EXPECT_EQ(Loaded("PhotoA"), 0) << "a closed gallery holds no picture";

    const Picture zelle = Painted("Zelle", {800, 600});
    Gallery().SetPhotoFiles({{zelle.imageFilepath, zelle.previewImageFilepath}}, 0, true);
    // Takes the set away before any time has passed, while the full picture is still due. If it
    // were put in place all the same, the width would be 800 and not the preview's 80.
    Gallery().SetPhotoFiles({}, 0, false);
    Advance(1);
    EXPECT_EQ(Loaded("PhotoA"), 80) << "the preview of a set that has gone stays as it was";
}
