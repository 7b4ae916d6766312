/*
 * Builds the list of a data set's pictures, either from JSON or from the image files in a folder,
 * and finds the file behind an entry. The file variant reads the text, leaves parsing to the
 * string variant and then sets the folder. That folder must be right before FileOf is used, since
 * file names are resolved against it.
 */
#include "ar/ImageTargetDataCollection.h"

#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMapping.h"

using namespace Platform;

namespace VONK::AR {

std::optional<ImageTargetDataCollection> ImageTargetDataCollection::CreateFromJsonString(const QByteArray& text)
{
    // Returns without logging. A file that cannot be read arrives here as empty text, so it too
    // gives nothing without an error from this method.
    if (text.isEmpty())
        return {};
    try {
        auto collection = FromJson<ImageTargetDataCollection>(ParseJson(text));
        collection.CreateIdIfEmpty();
        return collection;
    } catch (const JsonError& error) {
        Log::Error("The list of image targets could not be read : " + QString::fromUtf8(error.what()));
        return {};
    }
}

std::optional<ImageTargetDataCollection> ImageTargetDataCollection::CreateFromJsonFile(const QString& filepath)
{
    std::optional collection = CreateFromJsonString(ReadFile(filepath).value_or(QByteArray()));
    // The list's own folder replaces any path given in the JSON: "/books/a/imageTargets.json"
    // gives "/books/a". This happens after the id was settled, so the id does not depend on it.
    if (collection)
        collection->path = QFileInfo(filepath).path();
    return collection;
}

ImageTargetDataCollection ImageTargetDataCollection::CreateFromImageFiles(const QString& folderpath)
{
    ImageTargetDataCollection collection{.path = folderpath};
    // A missing folder gives a collection without targets, not a failure.
    if (!QFileInfo(folderpath).isDir())
        return collection;
    // Sorted by name, so the targets do not depend on the order in which the file system lists
    // them. Subfolders are not searched.
    for (const QString& name : QDir(folderpath).entryList(QDir::Files, QDir::Name)) {
        // Only the last suffix is dropped for the id: "page.01.jpg" becomes "page.01". Width and
        // height keep their default of 1.
        if (FileIsImage(name))
            collection.targets.push_back({name, QFileInfo(name).completeBaseName()});
    }
    return collection;
}

bool ImageTargetDataCollection::FileIsImage(const QString& path)
{
    return path.endsWith(".jpg", Qt::CaseInsensitive) || path.endsWith(".png", Qt::CaseInsensitive);
}

void ImageTargetDataCollection::CreateIdIfEmpty()
{
    // An id that came with the data is never replaced.
    if (!id.isEmpty())
        return;
    id = path.isEmpty() ? "custom" : QFileInfo(path).path();
    Log::Info((path.isEmpty() ? "DataSetId by CUSTOM : " : "DataSetId by Path : ") + id);
}

std::optional<QString> ImageTargetDataCollection::FileOf(const ImageTargetData& target) const
{
    const std::optional file = PathInside(path, target.filename);
    // A directory of that name does not count as a picture.
    return file && QFileInfo(*file).isFile() ? file : std::nullopt;
}

} // namespace VONK::AR
