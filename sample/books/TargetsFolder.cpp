/*
 * Renders a book's pages as target pictures and writes the JSON that ties them to media and AR
 * objects. A page is known by its target id throughout: as picture name, in the target list and in
 * the mapping. Positions come from the same BlockArea() that the rendering uses, so the AR objects
 * cover the printed blocks. The mapping also depends on the media list having its chapters in the
 * order of the pages.
 */
#include "TargetsFolder.h"

#include "Files.h"
#include "PagePicture.h"

namespace Sample {
namespace {

/// AR objects are measured in page widths from the page's centre, with y pointing to its top.
Json ArObject(const QString& contentId, const char* type, const QRectF& area)
{
    // A figure at the top of the layout has its centre at y = 214 + 495 / 2 = 461.5, while the
    // page's centre is at 707. Its size becomes 0.88 by 0.495 and its position y = 0.2455,
    // positive because it lies above the centre.
    const qreal unit = PageSize.width();
    const QPointF offset = area.center() - QRectF(QPointF(), PageSize).center();
    return {{"contentId", contentId.toStdString()},
            {"objectType", type},
            {"size", {{"x", area.width() / unit}, {"y", area.height() / unit}}},
            {"position", {{"x", offset.x() / unit}, {"y", -offset.y() / unit}, {"z", 0}}}};
}

Json ArObjects(const Page& page)
{
    Json objects = Json::array();
    if (page.video && page.video->onPage)
        objects.push_back(ArObject(page.ContentId("video"), "Video", BlockArea(page, "figure")));
    // The link covers the middle 700 of the gallery's 880 units.
    if (page.link && page.link->onPage)
        objects.push_back(
            ArObject(page.ContentId("link"), "WebLink", BlockArea(page, "gallery").adjusted(90, 0, -90, 0)));
    return objects;
}

Json Mapping(const Page& page, const Json& mappedIds)
{
    return {{"targetIds", Json::array({page.TargetId().toStdString()})}, {"mappedIds", mappedIds}};
}

Json Mappings(const Book& book, const Json& mediaList)
{
    Json triggers = Json::array(), tracking = Json::array(), assets = Json::array();
    // Pages carry no reference to their chapter, so the counter must advance once per page, also
    // for pages without AR objects.
    for (size_t chapter = 0; const Page& page : book.pages) {
        triggers.push_back(Mapping(page, mediaList["chapters"][chapter++]["contentIds"]));
        // A page without AR objects still triggers its media but is not tracked. The shared id
        // connects the tracking entry to its objects.
        if (const Json objects = ArObjects(page); !objects.empty()) {
            const std::string id = page.ContentId("ar").toStdString();
            tracking.push_back(Mapping(page, Json::array({id})));
            assets.push_back({{"id", id}, {"arObjects", objects}});
        }
    }
    return {{"triggerTargets", triggers}, {"trackingTargets", tracking}, {"arContents", assets}};
}

} // namespace

void WriteTargets(const Book& book, const Json& mediaList, const QDir& folder, const QDir& pictures)
{
    Json targets;
    for (const Page& page : book.pages) {
        const QString name = page.TargetId() + ".jpg";
        WriteJpeg(pictures.filePath(name), RenderPage(book, page));
        // Copying the encoded bytes spares a second rendering and makes both pictures identical.
        WriteFile(folder.filePath(name), ReadFile(pictures.filePath(name)));
        // The height of 1.414 is measured in page widths, the same unit as the AR objects.
        targets.push_back({{"filename", name.toStdString()},
                           {"targetId", page.TargetId().toStdString()},
                           {"width", 1},
                           {"height", double(PageSize.height()) / PageSize.width()}});
    }
    WriteJson(folder.filePath("imageTargets.json"), {{"id", book.directory.toStdString()}, {"targets", targets}});
    // Zipping takes and deletes whatever files the folder holds, so the target list must be
    // written by now and the mapping must not.
    if (book.zipTargets)
        ZipInPlace(folder, "imageTargets.zip");

    // The app never looks for the mapping in the archive.
    WriteJson(folder.filePath("targetMapping.json"), Mappings(book, mediaList));
}

} // namespace Sample
