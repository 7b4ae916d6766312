#pragma once

#include "app/content/model/PublicationSeries.h"

/// Reads and writes the content files. The readers yield nothing for a missing file, and for one that cannot be
/// understood, which they log.
namespace OZEL::IO {

/// The catalogue with its colours parsed, and without the books whose directory is no plain name. Only if
/// `publications` is there has a list really been read.
std::optional<Meta::PublicationCollection> ReadCatalogueFile(const QString& filePath);

std::optional<Meta::BookDefinitionsData> ReadBookDefinitionsFile(const QString& filePath);
std::optional<Meta::BookContentData> ReadBookContentsFile(const QString& filePath);

/// Replaces the book's own terms, on disk in one atomic step and only then in `book`. A file that could not be read
/// when the book was loaded is set aside first. A failure is logged.
[[nodiscard]] bool SaveUserDefinedDefinitions(Meta::PublicationData& book, std::vector<Meta::DefinitionPtr> terms);

} // namespace OZEL::IO
