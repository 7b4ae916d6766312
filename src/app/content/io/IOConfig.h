#pragma once

#include "framework/build/AppSettings.h"

#include <QString>

#include <optional>

namespace OZEL::IO {

/// Where the app keeps its files, and which file-sync server it talks to.
///
/// The store mirrors the server's tree, and has a twin of that tree for what was extracted from zip files.
class IOConfig {
public:
    static QString STORAGE_PATH();
    static QString FILES_PATH();
    static QString Unzipped_PATH();
    static QString ROOT_FOLDER() { return FILES_PATH(); }
    static QString ROOT_FOLDER_UNZIPPED() { return Unzipped_PATH(); }
    static QString META_PATH() { return ROOT_FOLDER() + "/meta"; }
    static QString META_JSON_PATH() { return META_PATH() + "/meta.json"; }
    static QString PUBLICATIONS_PATH() { return ROOT_FOLDER() + "/publications"; }
    static QString PUBLICATIONS_PATH_UNZIPPED() { return ROOT_FOLDER_UNZIPPED() + "/publications"; }

    /// These throw FileError unless the book's directory is one plain path segment.
    static QString GetPublicationPath(const QString& directory);
    static QString GetPublicationPathUnzipped(const QString& directory);
    static QString GetPublicationRequiredContentPath(const QString& directory);
    static QString GetPublicationRequiredContentPathUnzipped(const QString& directory);
    static QString GetPublicationDefinitionsFilePath(const QString& directory);
    static QString GetPublicationContentDataFilePath(const QString& directory);
    static QString GetPublicationMediaContentPath(const QString& directory);
    static QString GetPublicationMediaContentPathUnzipped(const QString& directory);
    static QString GetPublicationImageTargetsPath(const QString& directory);
    static QString GetPublicationImageTargetsPathUnzipped(const QString& directory);
    static QString GetPublicationImageTargetsJsonPath(const QString& directory);
    static QString GetPublicationImageTargetsJsonPathUnzipped(const QString& directory);
    static QString GetPublicationImageTargetsMappingPath(const QString& directory);
    /// The folder that a download of the book synchronises, below the server's root.
    static QString GetPublicationServerFolder(const QString& directory);

    /// The own terms lie outside the store, so deleting a book keeps them.
    static QString GetUserDefinedDefinitionsFolderPath();
    static QString GetUserDefinedDefinitionsFilePath(const QString& directory);

    /// Nothing when the name leads out of the book's folder in the catalogue.
    static std::optional<QString> GetCoverPath(const QString& directory, const QString& imageFileName);

    /// The file in the book's media folder if it is there, else its path in the unzipped twin, whether that exists or
    /// not. Nothing when the name leads out of these folders.
    static std::optional<QString> FindMediaFile(const QString& directory, const QString& filename);

    struct Server {
        QString uri;
        /// Forty hexadecimal digits.
        QString apiKey;
    };

    /// From "fileSync.development", "fileSync.test" or "fileSync.release" of the settings; empty texts when unset.
    static Server ServerFor(VONK::Library::Build::AppSettings::BuildMode mode);
};

} // namespace OZEL::IO
