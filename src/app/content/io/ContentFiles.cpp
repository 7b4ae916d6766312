/*
 * Turns the JSON files of the catalogue and its books into model objects, and writes the reader's
 * own terms back. The three readers share one template for file access, parsing and logging, so
 * they differ only in the conversion and in what they adjust afterwards. The writer changes the
 * book in memory only once the disk holds the new terms.
 */
#include "app/content/io/ContentFiles.h"

#include "app/content/io/IOConfig.h"
#include "app/content/state/ColorBranding.h"
#include "platform/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMapping.h"

#include <QFileInfo>

namespace OZEL::IO {

using namespace Meta;
using namespace Platform;

namespace {

template <class T>
std::optional<T> Read(const QString& filePath, const QString& kind, T (*convert)(const Json&))
{
    if (!QFileInfo::exists(filePath))
        return std::nullopt;
    try {
        const auto text = ReadFile(filePath);
        if (!text)
            throw FileError("Cannot read " + filePath);
        const Json json = ParseJson(*text);
        // A file that holds just the JSON literal null yields nothing too, but without a log
        // entry.
        return json.is_null() ? std::nullopt : std::optional(convert(json));
    } catch (const std::exception& error) {
        Log::Error(kind + " Json could not be deserialized : " + error.what());
        return std::nullopt;
    }
}

bool IsLeftOut(const PublicationPtr& book)
{
    if (IsPlainName(book->directory))
        return false;
    Log::Error(QString("The book \"%1\" is left out: its directory \"%2\" is no plain name")
                   .arg(book->title, book->directory));
    return true;
}

} // namespace

std::optional<PublicationCollection> ReadCatalogueFile(const QString& filePath)
{
    auto catalogue = Read(filePath, "Catalogue", FromJson<PublicationCollection>);
    if (catalogue && catalogue->publications) {
        // The books go before their colours are parsed. A kept directory such as "../x" would make
        // the path methods of IOConfig throw later.
        std::erase_if(*catalogue->publications, IsLeftOut);
        for (const PublicationPtr& book : *catalogue->publications)
            book->ColorProcessed = UI::ColorBranding::ParseOrAppColor(book->color);
    }
    return catalogue;
}

std::optional<BookDefinitionsData> ReadBookDefinitionsFile(const QString& filePath)
{
    auto data = Read(filePath, "Definitions", BookDefinitionsData::FromJson);
    if (data)
        data->MigrateOldStyledJsonDefinitionsToChaptersArray();
    return data;
}

std::optional<BookContentData> ReadBookContentsFile(const QString& filePath)
{
    return Read(filePath, "Content", FromJson<BookContentData>);
}

bool SaveUserDefinedDefinitions(PublicationData& book, std::vector<DefinitionPtr> terms)
{
    // Works on a copy, so the other fields of the terms file are written back unchanged and a
    // failed write leaves `book` as it was.
    BookDefinitionsData data = book.userDefinedBookDefinitions.value_or(BookDefinitionsData());
    data.definitions = std::move(terms);
    try {
        const QString path = IOConfig::GetUserDefinedDefinitionsFilePath(book.publication->directory);
        // Terms on disk that never reached memory would otherwise be overwritten below. If they
        // cannot be moved away, nothing is written.
        if (!book.userDefinedBookDefinitions && QFileInfo::exists(path) && !SetFileAside(path))
            throw FileError("Cannot set aside " + path);
        WriteFileAtomically(path, PrintJson(data.ToJson()));
    } catch (const FileError& error) {
        Log::Error(QString("Error writing UserDefinedDefinitions to disk : ") + error.what());
        return false;
    }
    book.userDefinedBookDefinitions = std::move(data);
    return true;
}

} // namespace OZEL::IO
