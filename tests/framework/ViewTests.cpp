/*
 * Checks how views follow their view models and how a list keeps its rows in step with a
 * collection. The fixture loads a small QML scene whose list makes its rows from a template, and
 * fills the collection with the words a and b. The tests change view models or the collection and
 * read the result back as the visible texts, joined by blanks.
 */
#include "framework/mvvm/ListView.h"
#include "framework/util/Errors.h"
#include "support/Reader.h"

#include <gtest/gtest.h>

using namespace Platform;
using namespace Testing;
using namespace VONK::Library::MVVM;

namespace {

struct WordViewModel : ViewModelBase {
    explicit WordViewModel(QString word = "default") : word(std::move(word)) {}
    void SetWord(const QString& value) { SetProperty(word, value, "Word"); }

    QString word;
};

class WordView : public ViewBase<WordViewModel> {
    Q_OBJECT
    Q_PROPERTY(QString word READ Word NOTIFY redrawn)

public:
    // A detached view must still answer, because the Text binding reads the word through it.
    QString Word() const { return ViewModel() ? ViewModel()->word : QString(); }
};

struct Views : testing::Test {
    Views()
    {
        // Registration has to come before Load, whose QML imports Words.
        qmlRegisterType<WordView>("Words", 1, 0, "WordView");
        stage.Load(R"(import Ozel.Framework; import Words
            SceneObject {
                Component { id: row; SceneObject { objectName: "Row"; WordView { id: view } Text { text: view.word } } }
                SceneObject { objectName: "List"
                    ViewModelList { itemTemplate: row; filterByTemplate: row; renameItems: true }
                    SceneObject { objectName: "Heading" } } })");
        list = stage.Get<ListView>();
        for (const char* word : {"a", "b"})
            words->Add(std::make_shared<WordViewModel>(word));
        list->SetItemsSource(words);
    }

    QString Shown() const { return reader.VisibleTexts().join(' '); }

    Stage stage;
    // Built from stage, so it must stay declared after it.
    Reader reader{stage};
    ListView* list = nullptr;
    std::shared_ptr<ObservableCollection> words = std::make_shared<ObservableCollection>();
};

} // namespace

TEST_F(Views, EverySetRedrawsTheViewsThatAreStillAttached)
{
    auto* first = list->GetItem(0)->GetComponent<WordView>();
    auto* second = list->GetItem(1)->GetComponent<WordView>();
    const auto shared = first->ViewModel();
    second->SetViewModel(shared);
    // Attaching the same view model again must not connect twice: the two sets below would then
    // give 4 redraws instead of 2. The second set counts although its value is unchanged.
    second->SetViewModel(shared);

    int redraws = 0;
    QObject::connect(second, &View::redrawn, [&] { ++redraws; });
    shared->SetWord("x");
    shared->SetWord("x");
    EXPECT_EQ(Shown(), "x x");
    EXPECT_EQ(redraws, 2);

    QObject::connect(first, &View::redrawn, [&] { second->SetViewModel(nullptr); });
    shared->SetWord("y");
    // The redraw of first detaches second in the middle of the notification, so second misses this
    // change and the count stays at 2.
    EXPECT_EQ(redraws, 2);
    EXPECT_THROW(first->SetIViewModel(std::make_shared<ViewModelBase>()), std::bad_cast);
}

TEST_F(Views, AListFollowsSingleChangesOfItsCollection)
{
    EXPECT_EQ(list->GetItem(1)->objectName(), "Row3");
    stage.Object("Heading")->DestroyImmediate();

    words->Insert(1, {std::make_shared<WordViewModel>("c")});
    words->Replace(0, std::make_shared<WordViewModel>("d"));
    words->Move(0, 2);
    // The words a b become a c b, then d c b, then c b d.
    EXPECT_EQ(Shown(), "c b d");

    list->GetItem(2)->SetSiblingIndex(0);
    list->SortViewModelsAsVisible();
    // The sort has put the collection into the visible order d c b, so index 1 is c. In the old
    // order c b d it would have been b.
    words->RemoveAt(1);
    EXPECT_EQ(Shown(), "d b");

    words->Add(std::make_shared<QObject>());
    EXPECT_TRUE(stage.log.Contains("An item of type QObject could not be cast to ViewModelBase!"));
    EXPECT_THROW(words->RemoveAt(0, 2), VONK::Library::NotImplementedError);
    words->Clear();
    EXPECT_EQ(Shown(), "");
}

#include "ViewTests.moc"
