/*
 * Answers questions about one book: its series values, with fallbacks, and which of its files are
 * on disk. The disk checks build their paths with IOConfig from the book's directory. They look
 * again on each call and keep no result, so the answers follow downloads and deletions.
 */
#include "app/content/model/Publication.h"

#include "app/content/io/IOConfig.h"
#include "platform/storage/Files.h"

#include <QFileInfo>

namespace OZEL::Meta {

using IO::IOConfig;

namespace {

using PathOfBook = QString (*)(const QString&);

// Takes a path function and not a finished path, so that the directory name is checked before a
// path is built from it. A book whose name fails the check counts as having no file.
bool HasFile(const Publication& book, PathOfBook path)
{
    return Platform::IsPlainName(book.directory) && QFileInfo(path(book.directory)).isFile();
}

bool HasFolder(const Publication& book, PathOfBook path)
{
    return Platform::IsPlainName(book.directory) && QFileInfo(path(book.directory)).isDir();
}

} // namespace

QString Publication::GetSeriesId() const
{
    return seriesInfo ? seriesInfo->seriesId : "";
}

QString Publication::GetSeriesColor() const
{
    return seriesInfo ? seriesInfo->color : "";
}

QString Publication::GetTitleInSeries() const
{
    return seriesInfo && !seriesInfo->publicationTitle.isEmpty() ? seriesInfo->publicationTitle : title;
}

bool Publication::DefinitionsExist() const
{
    return HasFile(*this, IOConfig::GetPublicationDefinitionsFilePath);
}

bool Publication::ContentExists() const
{
    // The list alone is not enough: one of the two media folders must be there as well. Only the
    // folder's existence counts, not what is in it.
    return HasFile(*this, IOConfig::GetPublicationContentDataFilePath)
           && (HasFolder(*this, IOConfig::GetPublicationMediaContentPath)
               || HasFolder(*this, IOConfig::GetPublicationMediaContentPathUnzipped));
}

bool Publication::ImageTargetsExist() const
{
    return HasFile(*this, IOConfig::GetPublicationImageTargetsMappingPath)
           && (HasFile(*this, IOConfig::GetPublicationImageTargetsJsonPath)
               || HasFile(*this, IOConfig::GetPublicationImageTargetsJsonPathUnzipped));
}

bool Publication::IsRequiredContentAvailable() const
{
    // A book that requires neither part is available without a look at the disk. Image targets
    // play no part in this.
    return (!definitionsRequired || DefinitionsExist()) && (!mediaContentRequired || ContentExists());
}

} // namespace OZEL::Meta
