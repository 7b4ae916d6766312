/*
 * Command line tool that reads a folder of books and makes either their sample output or a camera
 * film. For the books, one job per book writes its publication while the main thread writes the
 * catalogue; the PDF follows once the jobs have succeeded. Errors travel as exceptions up to
 * main(), which prints them and returns 1, while wrong arguments give 2.
 */
#include "CameraFilm.h"
#include "CoverPicture.h"
#include "Files.h"
#include "Glossary.h"
#include "MediaFolder.h"
#include "PagePicture.h"
#include "TargetsFolder.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QPdfWriter>

#include <future>
#include <iostream>

using namespace Sample;

namespace {

void WritePublication(const Book& book, const QString& outputPath)
{
    const QDir required(outputPath + "/server/publications/" + book.directory + "/content/required");
    // The media come first because their list is needed twice: as content.json and for mapping the
    // targets to their chapters.
    const Json mediaList = WriteMedia(book, required.filePath("content"));
    WriteJson(required.filePath("content.json"), mediaList);
    WriteJson(required.filePath("definitions.json"), ReadGlossary(book.glossaryPath));
    WriteTargets(book, mediaList, required.filePath("imageTargets"), outputPath + "/pages/" + book.directory);
}

void WriteCatalogue(const std::vector<Book>& books, const QDir& meta)
{
    Json entries;
    for (const Book& book : books) {
        entries.push_back(book.catalogueEntry);
        WriteJpeg(meta.filePath(book.directory + "/cover.jpg"), RenderCover(book));
    }
    WriteJson(meta.filePath("meta.json"), {{"publications", entries}});
}

void WritePdf(const std::vector<Book>& books, const QString& path)
{
    QPdfWriter pdf(path);
    pdf.setTitle("OZEL Musterseiten");
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // These margins leave 200 by 283 mm of an A4 sheet, a ratio of 1.415, so a page of 1000 by
    // 1414 fills the viewport with hardly any distortion.
    pdf.setPageMargins({5, 7, 5, 7}, QPageLayout::Millimeter);
    QPainter painter(&pdf);
    bool first = true;
    for (const Book& book : books) {
        for (const Page& page : book.pages) {
            // A PDF starts with its first page open. Calling newPage() there as well would leave a
            // blank sheet in front.
            if (!std::exchange(first, false))
                pdf.newPage();
            painter.drawImage(painter.viewport(), RenderPage(book, page, 2));
        }
    }
}

void WriteBooks(const std::vector<Book>& books, const QDir& output)
{
    // The build takes the PDF as the sign that everything is there, so it goes first and comes back last.
    QFile::remove(output.filePath("pages.pdf"));
    // Leftovers must go, as zipping packs whatever it finds in a folder.
    for (const char* folder : {"server", "pages"})
        QDir(output.filePath(folder)).removeRecursively();

    std::vector<std::future<void>> jobs;
    for (const Book& book : books) {
        // A book without pages appears in the catalogue only. The jobs refer to the caller's
        // books, which is fine even after an exception: the futures of std::async wait for their
        // jobs when they are destroyed. Jobs write below their book's directory, so two books must
        // not share one.
        if (!book.pages.empty())
            jobs.push_back(std::async(std::launch::async, WritePublication, std::cref(book), output.absolutePath()));
    }
    WriteCatalogue(books, output.filePath("server/meta"));
    for (auto& job : jobs)
        job.get();
    WritePdf(books, output.filePath("pages.pdf"));
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, whose constructor picks the platform plugin. It lets
    // the tool draw without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QLoggingCategory::setFilterRules("default.warning=false"); // A build has no desktop to complain about.
    const QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program's name counts as the first argument. The size is tested first, so arguments[1]
    // is not read when it is missing.
    if (arguments.size() != 4 || (arguments[1] != "books" && arguments[1] != "camera")) {
        std::cerr << "Usage: make-sample-books books|camera SOURCES_FOLDER OUTPUT_FOLDER\n";
        return 2;
    }

    try {
        const std::vector<Book> books = ReadBooks(arguments[2]);
        const QDir output(arguments[3]);
        output.mkpath(output.absolutePath());
        if (arguments[1] == "books")
            WriteBooks(books, output);
        else
            WriteCameraFilm(output.filePath("camera.mp4"), books);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
