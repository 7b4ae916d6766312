/*
 * Loads the contents and terms of a book, together with the other books of its row, and stores the
 * terms that the reader writes. InitBookContent builds a new series, puts it into AppValues and
 * emits bookContentLoaded. Saving, deleting and creating ids all work on that series, so it must
 * be loaded first. A user's term should be in one book only, so a save writes it to its book and
 * then takes it out of the others.
 */
#include "app/content/ContentController.h"

#include "app/content/io/ContentFiles.h"
#include "app/content/io/IOConfig.h"
#include "app/content/state/AppValues.h"
#include "app/content/state/PublicationSeriesViewModel.h"
#include "platform/Log.h"
#include "platform/RunState.h"

#include <QRandomGenerator>

namespace OZEL::Controllers {

using namespace Meta;
using IO::IOConfig;
using ViewModels::PublicationViewModel;
using ViewModels::PublicationViewModelPtr;
namespace Log = Platform::Log;

namespace {

// A QPointer, so Instance returns null once the controller is destroyed.
QPointer<ContentController>& TheInstance()
{
    return Platform::PerRun<QPointer<ContentController>>();
}

void LogLoadingFailure(const Publication& book, const QString& reason)
{
    Log::Error("Something went wrong initializing publication named - " + book.directory
               + " - exception message is --> " + reason);
}

std::optional<BookDefinitionsData> ReadTerms(const QString& path, const PublicationPtr& book)
{
    auto data = IO::ReadBookDefinitionsFile(path);
    if (data)
        data->Init(book);
    return data;
}

// Returns a copy of the list, so callers can add or erase before they know whether the save
// succeeds. The entries are pointers, so the terms themselves are shared.
std::vector<DefinitionPtr> OwnTermsOf(const PublicationData& book)
{
    return book.userDefinedBookDefinitions ? book.userDefinedBookDefinitions->definitions
                                           : std::vector<DefinitionPtr>();
}

// Matches the same object, or an equal id that is not empty; two new terms without an id are thus
// not mistaken for each other. The term is captured by reference and must outlive the predicate.
auto IsSameTermAs(const Definition& term)
{
    return [&term](const DefinitionPtr& entry) {
        return entry.get() == &term || (!term.id.isEmpty() && entry->id == term.id);
    };
}

} // namespace

ContentController* ContentController::Instance()
{
    return TheInstance();
}

void ContentController::Awake()
{
    TheInstance() = this;
}

void ContentController::InitBookContent(const PublicationViewModelPtr& publicationViewModel)
{
    const auto row = publicationViewModel->SeriesViewModel();
    // A book without a row, or with an empty one, is loaded alone as a series of one.
    const bool wholeRow = row && !row->PublicationVMs().empty();

    _publicationSeries = std::make_shared<PublicationSeries>();
    _publicationSeries->seriesId = publicationViewModel->Publication()->GetSeriesId();
    // Mixing the row's list with a temporary makes the expression a vector of its own, which lives
    // until the loop ends.
    for (const auto& book : wholeRow ? row->PublicationVMs() : std::vector{publicationViewModel}) {
        try {
            _publicationSeries->Publications.push_back(CreatePublicationDataFromPublicationViewModel(*book));
        } catch (const std::exception& error) {
            // One broken book is logged and left out while the others still load: a row of three
            // with one failure gives a series of two.
            LogLoadingFailure(*book->Publication(), error.what());
        }
    }
    // Published only once it is filled, and before the signal, so that listeners find the new
    // series.
    AppValues::SetCurrentPublicationSeries(_publicationSeries);
    emit bookContentLoaded();
}

PublicationData
ContentController::CreatePublicationDataFromPublicationViewModel(const PublicationViewModel& publicationViewModel)
{
    const PublicationPtr& book = publicationViewModel.Publication();
    PublicationData data{.publication = book,
                         .bookContentData =
                             IO::ReadBookContentsFile(IOConfig::GetPublicationContentDataFilePath(book->directory)),
                         .selectedBookDefinitions = GetBookDefinitionsForPublication(publicationViewModel),
                         .userDefinedBookDefinitions = GetUserDefinedDefinitionsForPublication(publicationViewModel)};
    data.CreateAvailableDefinitionsChapters();

    // A media list without contents is dropped whole, so whoever finds bookContentData set can
    // rely on its contents; the loop below does so too.
    if (data.bookContentData && !data.bookContentData->contents) {
        LogLoadingFailure(*book, "The media list has no contents");
        data.bookContentData.reset();
    }
    if (data.bookContentData) {
        for (const ContentPtr& content : *data.bookContentData->contents)
            content->publication = book;
    }
    return data;
}

std::optional<BookDefinitionsData>
ContentController::GetBookDefinitionsForPublication(const PublicationViewModel& publicationViewModel)
{
    const PublicationPtr& book = publicationViewModel.Publication();
    return ReadTerms(IOConfig::GetPublicationDefinitionsFilePath(book->directory), book);
}

std::optional<BookDefinitionsData>
ContentController::GetUserDefinedDefinitionsForPublication(const PublicationViewModel& publicationViewModel)
{
    const PublicationPtr& book = publicationViewModel.Publication();
    return ReadTerms(IOConfig::GetUserDefinedDefinitionsFilePath(book->directory), book);
}

bool ContentController::SaveUserdefinedDefinition(const DefinitionPtr& definition)
{
    auto& books = _publicationSeries->Publications;
    // The term's publicationId is compared with the directory of each loaded book.
    const auto book = std::ranges::find(books, definition->publicationId,
                                        [](const PublicationData& data) { return data.publication->directory; });
    if (book == books.end()) {
        Log::Error("no publication for definition set!!!! Can not save!");
        return false;
    }

    // Kept unchanged for taking the save back, should the removal from another book fail.
    const std::vector<DefinitionPtr> before = OwnTermsOf(*book);
    std::vector<DefinitionPtr> terms = before;
    // An edited term replaces its old entry and keeps its place in the list; a new one goes to the
    // end.
    if (const auto entry = std::ranges::find_if(terms, IsSameTermAs(*definition)); entry != terms.end())
        *entry = definition;
    else
        terms.push_back(definition);

    // The new book is written before the old one is touched. When a term moves from A to B and
    // writing B fails, A still holds it; when B succeeds and A fails, B is written back to its
    // earlier list.
    if (!IO::SaveUserDefinedDefinitions(*book, std::move(terms)))
        return false;
    if (RemoveFromBooks(*definition, &*book))
        return true;
    // The old book still holds the term, so the move is taken back.
    std::ignore = IO::SaveUserDefinedDefinitions(*book, before);
    return false;
}

bool ContentController::DeleteUserdefinedDefinition(const DefinitionPtr& definition)
{
    // No book is exempt here, so the term goes from each loaded book that holds it.
    if (RemoveFromBooks(*definition, nullptr))
        return true;
    Log::Error("could not delete user defined definition in one of it´s existing userDefined files or could not write "
               "the new save data: definition.id = "
               + definition->id + " Exception : The file could not be replaced");
    return false;
}

// Goes through the books in order and stops at the first that cannot be saved. A null except
// exempts none.
bool ContentController::RemoveFromBooks(const Definition& definition, const PublicationData* except)
{
    return std::ranges::all_of(_publicationSeries->Publications, [&](PublicationData& book) {
        std::vector<DefinitionPtr> terms = OwnTermsOf(book);
        // The order of the tests matters: the exempt book is passed over, then the term is erased
        // from the copy, and only a book that really lost an entry is written.
        return &book == except || std::erase_if(terms, IsSameTermAs(definition)) == 0
               || IO::SaveUserDefinedDefinitions(book, std::move(terms));
    });
}

// Draws ids until one is free among the reader's own terms in the loaded series; books outside it
// are not looked at.
QString ContentController::CreateUniqueUserDefinedDefinitionId() const
{
    QString id;
    do
        id = CreateUserDefinedDefinitionId();
    while (!IsUserDefinedIdUnique(id));
    return id;
}

bool ContentController::IsUserDefinedIdUnique(const QString& id) const
{
    return std::ranges::none_of(_publicationSeries->Publications, [&](const PublicationData& book) {
        return std::ranges::count(OwnTermsOf(book), id, &Definition::id) > 0;
    });
}

QString ContentController::CreateUserDefinedDefinitionId()
{
    // The id is "U" and 24 hexadecimal digits, 25 characters in all. bounded(16) yields 0 to 15,
    // and base 16 writes each as one character, so 11 becomes "b".
    constexpr int digits = 24;
    QString id = "U";
    for (int i = 0; i < digits; ++i)
        id += QString::number(QRandomGenerator::global()->bounded(16), 16);
    return id;
}

} // namespace OZEL::Controllers
