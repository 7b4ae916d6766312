/*
 * Builds the paths of the app's files and picks the server settings. Longer paths are put together
 * from shorter ones, and the paths of one book pass its directory through a check on the way. The
 * downloaded tree and the unzipped one have parallel methods, so a folder sits at the same
 * relative place in both. A bad directory makes the path builders throw, whereas the two lookups
 * that also take a file name answer with nothing.
 */
#include "app/content/io/IOConfig.h"

#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "sync/syncer/FileSyncer.h"

#include <QFileInfo>

namespace OZEL::IO {

using BuildMode = VONK::Library::Build::AppSettings::BuildMode;
using VONK::FileSync::FileSyncer;

namespace {

// Callers delete these folders, so a hostile name must never yield a path, not even an empty one.
QString Checked(const QString& directory)
{
    if (!Platform::IsPlainName(directory))
        throw Platform::FileError("Not the directory of a book : " + directory);
    return directory;
}

// DEVELOPMENT and DEBUG share one server, and a mode without a case here falls to "release".
QString EnvironmentOf(BuildMode mode)
{
    switch (mode) {
    case BuildMode::DEVELOPMENT:
    case BuildMode::DEBUG:
        return "development";
    case BuildMode::TEST:
        return "test";
    default:
        return "release";
    }
}

} // namespace

QString IOConfig::STORAGE_PATH()
{
    return Platform::Settings::Current().DataDir() + "/data";
}

QString IOConfig::FILES_PATH()
{
    return STORAGE_PATH() + '/' + FileSyncer::FILES_SUBDIR;
}

QString IOConfig::Unzipped_PATH()
{
    return STORAGE_PATH() + '/' + FileSyncer::UNZIP_SUBDIR;
}

QString IOConfig::GetPublicationPath(const QString& directory)
{
    // The check sits here and in the unzipped twin, so the longer paths built on them need none of
    // their own.
    return PUBLICATIONS_PATH() + '/' + Checked(directory);
}

QString IOConfig::GetPublicationPathUnzipped(const QString& directory)
{
    return PUBLICATIONS_PATH_UNZIPPED() + '/' + Checked(directory);
}

QString IOConfig::GetPublicationRequiredContentPath(const QString& directory)
{
    // For the directory "atlas" this ends in "/publications/atlas/content/required".
    return GetPublicationPath(directory) + "/content/required";
}

QString IOConfig::GetPublicationRequiredContentPathUnzipped(const QString& directory)
{
    return GetPublicationPathUnzipped(directory) + "/content/required";
}

QString IOConfig::GetPublicationDefinitionsFilePath(const QString& directory)
{
    return GetPublicationRequiredContentPath(directory) + "/definitions.json";
}

QString IOConfig::GetPublicationContentDataFilePath(const QString& directory)
{
    return GetPublicationRequiredContentPath(directory) + "/content.json";
}

QString IOConfig::GetPublicationMediaContentPath(const QString& directory)
{
    // The second "content" lies inside "required", as in "atlas/content/required/content".
    return GetPublicationRequiredContentPath(directory) + "/content";
}

QString IOConfig::GetPublicationMediaContentPathUnzipped(const QString& directory)
{
    return GetPublicationRequiredContentPathUnzipped(directory) + "/content";
}

QString IOConfig::GetPublicationImageTargetsPath(const QString& directory)
{
    return GetPublicationRequiredContentPath(directory) + "/imageTargets";
}

QString IOConfig::GetPublicationImageTargetsPathUnzipped(const QString& directory)
{
    return GetPublicationRequiredContentPathUnzipped(directory) + "/imageTargets";
}

QString IOConfig::GetPublicationImageTargetsJsonPath(const QString& directory)
{
    return GetPublicationImageTargetsPath(directory) + "/imageTargets.json";
}

QString IOConfig::GetPublicationImageTargetsJsonPathUnzipped(const QString& directory)
{
    return GetPublicationImageTargetsPathUnzipped(directory) + "/imageTargets.json";
}

QString IOConfig::GetPublicationImageTargetsMappingPath(const QString& directory)
{
    return GetPublicationImageTargetsPath(directory) + "/targetMapping.json";
}

QString IOConfig::GetPublicationServerFolder(const QString& directory)
{
    // Relative and without a leading slash, since it names a folder on the server. It calls the
    // check itself because it is not built on the local paths.
    return "publications/" + Checked(directory) + "/content/required";
}

QString IOConfig::GetUserDefinedDefinitionsFolderPath()
{
    return Platform::Settings::Current().DataDir() + "/UserDefinedDefinitions";
}

QString IOConfig::GetUserDefinedDefinitionsFilePath(const QString& directory)
{
    // The directory becomes part of the file name, so "atlas" gives
    // "atlas_user_defined_definitions.json" and one folder holds the terms of several books.
    return GetUserDefinedDefinitionsFolderPath() + '/' + Checked(directory) + "_user_defined_definitions.json";
}

std::optional<QString> IOConfig::GetCoverPath(const QString& directory, const QString& imageFileName)
{
    // Tested here and not through Checked, so a bad directory yields nothing instead of throwing.
    if (!Platform::IsPlainName(directory))
        return std::nullopt;
    return Platform::PathInside(META_PATH() + '/' + directory, imageFileName);
}

std::optional<QString> IOConfig::FindMediaFile(const QString& directory, const QString& filename)
{
    // Has to come first: the path methods below would throw for such a directory.
    if (!Platform::IsPlainName(directory))
        return std::nullopt;
    const auto downloaded = Platform::PathInside(GetPublicationMediaContentPath(directory), filename);
    // A folder with that name does not count as the downloaded file.
    if (downloaded && QFileInfo(*downloaded).isFile())
        return downloaded;
    return Platform::PathInside(GetPublicationMediaContentPathUnzipped(directory), filename);
}

IOConfig::Server IOConfig::ServerFor(BuildMode mode)
{
    const auto& settings = Platform::Settings::Current();
    // For TEST the keys are "fileSync.test.uri" and "fileSync.test.apiKey".
    const QString section = "fileSync." + EnvironmentOf(mode);
    return {settings.Text(section + ".uri"), settings.Text(section + ".apiKey")};
}

} // namespace OZEL::IO
