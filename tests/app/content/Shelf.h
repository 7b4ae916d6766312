/*
 * Base for the content tests: it runs the app on a stage, builds books from JSON entries and
 * writes their files into the app's data folder. Map turns a field of many elements into a list of
 * strings for comparison.
 */
#pragma once

#include "app/content/io/IOConfig.h"
#include "app/content/state/PublicationSeriesViewModel.h"
#include "platform/storage/Files.h"
#include "platform/storage/JsonMapping.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

/// A run of the app with helpers that put books into its store.
class Shelf : public Testing::Stage, public testing::Test {
protected:
    using IOConfig = OZEL::IO::IOConfig;
    using BookPtr = OZEL::ViewModels::PublicationViewModelPtr;

    // The directory is set after parsing, so it replaces one given in the entry.
    static BookPtr Book(const QString& directory, const QByteArray& entry = "{}")
    {
        auto publication = Platform::FromJson<OZEL::Meta::PublicationPtr>(Platform::ParseJson(entry));
        publication->directory = directory;
        return OZEL::ViewModels::PublicationViewModel::Create(publication);
    }

    // Links both ways: the row lists the books, and each book knows its row. The member keeps the
    // row alive for the test.
    void PutInOneRow(const std::vector<BookPtr>& books)
    {
        _row = OZEL::ViewModels::PublicationSeriesViewModel::Create({});
        _row->PublicationVMs() = books;
        for (const BookPtr& book : books)
            book->SetSeriesViewModel(_row);
    }

    /// Writes a file below the book's required content.
    static QString Put(const QString& directory, const QString& name, const QByteArray& content = "{}")
    {
        const QString path = IOConfig::GetPublicationRequiredContentPath(directory) + '/' + name;
        Platform::WriteFileAtomically(path, content);
        return path;
    }

private:
    OZEL::ViewModels::PublicationSeriesViewModelPtr _row;
};

// std::invoke lets the projection be a field, a method or a lambda, also on elements held by smart
// pointers. Results must convert to QString.
template <class Range, class Projection>
QStringList Map(const Range& range, Projection projection)
{
    QStringList texts;
    for (const auto& element : range)
        texts.append(std::invoke(projection, element));
    return texts;
}
