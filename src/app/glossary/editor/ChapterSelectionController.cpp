/*
 * Turns a list of chapters into toggle rows and reports which one was picked. Open builds the
 * rows, fills pooled objects with them and shows the panel; a selection sends the chapter's
 * position back and hides the panel. That position travels as the toggle's id, so it is valid only
 * for the list last given to Open.
 */
#include "app/glossary/editor/ChapterSelectionController.h"

#include "platform/Log.h"

namespace OZEL::Controllers {

using Helpers::TextToggle;
using Meta::BookDefinitionChapter;

namespace {

struct Row {
    QString text;
    /// The chapter's position; -1 for a book's title.
    int position;
    bool selected;
};

// Chapters of one book must stand next to each other, since a title row is added wherever the book
// changes. Two chapters of book A and one of B give the positions -1, 0, 1, -1, 2. Each chapter
// needs a publication.
std::vector<Row> RowsFor(const std::vector<BookDefinitionChapter>& chapters, int selectedChapterIndex,
                         const QString& publicationId)
{
    std::set<QString> books;
    for (const BookDefinitionChapter& chapter : chapters)
        books.insert(chapter.publication->directory);

    std::vector<Row> rows;
    QString book;
    for (int position = 0; position < int(chapters.size()); ++position) {
        const BookDefinitionChapter& chapter = chapters[position];
        // The exchange compares with the previous chapter's book and remembers this one in the
        // same step. With a single book it is skipped and no title row appears.
        if (books.size() > 1 && chapter.publication->directory != std::exchange(book, chapter.publication->directory))
            rows.push_back({"<b>" + chapter.publication->GetTitleInSeries() + "</b>", -1, false});
        rows.push_back({chapter.number + ". " + chapter.title, position,
                        chapter.index == selectedChapterIndex && chapter.publication->directory == publicationId});
    }
    return rows;
}

} // namespace

void ChapterSelectionController::Open(const std::vector<BookDefinitionChapter>& chapters, int selectedChapterIndex,
                                      const QString& publicationId)
{
    SetupSelectionList(chapters, selectedChapterIndex, publicationId);
    _panel->Show();
}

void ChapterSelectionController::SetupSelectionList(const std::vector<BookDefinitionChapter>& chapters,
                                                    int selectedChapterIndex, const QString& publicationId)
{
    Platform::Log::Info("SetupSelectionList - - - - -");
    const std::vector<Row> rows = RowsFor(chapters, selectedChapterIndex, publicationId);
    _rowPool->Populate(int(rows.size()), "Chapter_", [&](Platform::SceneObject& object, int index) {
        const Row& row = rows[index];
        auto* toggle = object.GetComponent<TextToggle>();
        toggle->SetId(QString::number(row.position));
        toggle->SetText(row.text);
        // Row objects are reused, so a connection from an earlier filling has to go. Otherwise one
        // selection would be reported several times, or a title row would still react.
        disconnect(toggle, &TextToggle::toggleSelected, this, nullptr);
        const bool isChapter = row.position >= 0;
        // A reused object may have been the other kind of row before, so both states are set each
        // time.
        toggle->Toggle()->SetEnabled(isChapter);
        toggle->SelectionIconGroupGO()->SetActive(isChapter);
        if (!isChapter)
            return;
        toggle->SetToggleGroup(_toggleGroup);
        row.selected ? toggle->Toggle()->Select(false) : toggle->Toggle()->Deselect(false);
        if (row.selected)
            _toggleGroup->SelectToggleWithoutNotify(toggle->Toggle());
        // Connected last, so that setting the initial selection above cannot be taken for the
        // reader's choice.
        connect(toggle, &TextToggle::toggleSelected, this, &ChapterSelectionController::OnSelectionChanged);
    });
}

void ChapterSelectionController::OnSelectionChanged(Platform::SceneObject* row)
{
    Platform::Log::Info("OnSelectionChanged : " + row->objectName());
    emit chapterSelected(row->GetComponent<TextToggle>()->GetId().toInt());
    _panel->Hide();
}

} // namespace OZEL::Controllers
