#include "support/app/BookSteps.h"

#include "app/content/io/ContentFiles.h"
#include "app/content/io/IOConfig.h"
#include "app/content/state/PublicationViewModel.h"

using namespace OZEL;
using OZEL::IO::IOConfig;

namespace Testing {

namespace {

void CopyFolder(const QString& from, const QString& to)
{
    std::filesystem::create_directories(to.toStdString());
    std::filesystem::copy(from.toStdString(), to.toStdString(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

} // namespace

void OpenSampleBook(Journey& app, const QString& directory)
{
    CopyFolder(app.ServedPath("meta"), IOConfig::META_PATH());
    CopyFolder(app.ServedPath("publications/" + directory), IOConfig::GetPublicationPath(directory));

    const auto catalogue = IO::ReadCatalogueFile(IOConfig::META_JSON_PATH());
    const auto& books = catalogue.value().publications.value();
    const auto book = std::ranges::find(books, directory, &Meta::Publication::directory);
    if (book == books.end())
        throw std::runtime_error("The sample has no book " + directory.toStdString());

    const auto viewModel = ViewModels::PublicationViewModel::Create(*book);
    viewModel->SetContentState(ViewModels::DownloadState::DOWNLOADED);
    viewModel->ShowContent(true);
    app.WaitFor("BookLoadingPanel");
    app.WaitUntilGone("BookLoadingPanel");
}

void ChooseBookScreen(Journey& app, const QString& tab)
{
    app.Tap("BookButtons/" + tab);
    app.Advance(1);
}

} // namespace Testing
