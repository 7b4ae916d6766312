/*
 * Tests the pop-ups as the user meets them: their answers, their texts and their reuse. Ask shows
 * a question and notes each answer with the question it belongs to, so the list reveals double
 * answers and listeners left from an earlier use. A button behind the pop-ups switches its own
 * object off when clicked, which makes a tap that slips through visible.
 */
#include "app/shell/popups/FeedbackPopUpsController.h"
#include "support/Reader.h"

using namespace Testing;
using namespace OZEL::Controllers;
using OZEL::ViewModels::FeedbackPopUpViewModel;

namespace {

struct PopUps : testing::Test {
    PopUps()
    {
        stage.Load(R"(import Ozel.Shell
            SceneObject {
                SceneObject { objectName: "Behind"; placement: SceneObject.Fill; Button { onClicked: object.active = false } }
                PopUps {}
            })");
        service = stage.Get<FeedbackPopUpsController>();
    }

    FeedbackPopUpController* Ask(const QString& question)
    {
        auto* popUp = service->ShowPopUp(FeedbackPopUpViewModel::Question(question, "#00695C"));
        // The lambdas keep the question by value, so a listener surviving on a reused controller
        // would add its old question to the answers.
        QObject::connect(popUp, &FeedbackPopUpController::confirmClicked, [=, this] { answers << question + " ja"; });
        QObject::connect(popUp, &FeedbackPopUpController::cancelClicked, [=, this] { answers << question + " nein"; });
        return popUp;
    }

    Stage stage;
    Reader reader{stage};
    FeedbackPopUpsController* service;
    QStringList answers;
};

TEST_F(PopUps, AnswersOnceAndShieldsTheScreen)
{
    Ask("A");
    // The point is kept because the second tap must hit the same place while the pop-up is already
    // closing, when its label can no longer be looked up reliably.
    const QPointF confirm = reader.Reach(Text("Ja"));
    reader.TapAt({10, 10});
    EXPECT_TRUE(service->IsPopUpOpen());

    reader.TapAt(confirm);
    reader.TapAt(confirm);

    EXPECT_EQ(answers, QStringList{"A ja"});
    EXPECT_FALSE(service->IsPopUpOpen());
    EXPECT_TRUE(stage.Object("Behind")->IsActive());
}

TEST_F(PopUps, IsReusedOnlyAfterFadingOutAndForgetsItsListeners)
{
    auto* first = Ask("A");
    reader.Tap(Text("Nein"));
    // The first pop-up is still fading, so B gets another one; a second later it is free and
    // serves C.
    EXPECT_NE(Ask("B"), first);
    stage.Advance(1);
    EXPECT_EQ(Ask("C"), first);

    reader.WaitFor(Text("C"));
    // B and C are both open now. Each call closes the newest and counts as a no, so C is answered
    // before B, and the third call finds nothing to close.
    EXPECT_TRUE(service->CloseCurrentPopUp());
    EXPECT_TRUE(service->CloseCurrentPopUp());
    EXPECT_FALSE(service->CloseCurrentPopUp());
    EXPECT_EQ(answers, (QStringList{"A nein", "C nein", "B nein"}));
}

TEST_F(PopUps, ShowsOnlyWhatItIsGiven)
{
    auto question = FeedbackPopUpViewModel::Question("Das Buch ist <b>12 MB</b> groß.", "#B23A2A",
                                                     "Zum App Store wechseln", "Nicht jetzt");
    question->SetHeadlineText("Hinweis");
    // The question has a headline, a message and two buttons, hence 4 labels; the notice has a
    // message and one button, hence 2.
    const std::pair<FeedbackPopUpViewModel::Ptr, int> cases[] = {
        {question, 4},
        {FeedbackPopUpViewModel::Notice("Gut gemacht!", Qt::black, "Weiter"), 2},
        {FeedbackPopUpViewModel::Failure({}, Qt::black), 1},
    };
    for (const auto& [popUp, labels] : cases) {
        service->ShowPopUp(popUp);
        stage.Advance(1);
        EXPECT_EQ(reader.VisibleTexts().size(), labels);
        if (popUp == question)
            stage.Screenshot("pop-up");
        // Closed and faded out before the next case, whose count would otherwise include these
        // labels.
        service->CloseCurrentPopUp();
        stage.Advance(1);
    }
}

TEST_F(PopUps, KeepsItsButtonsOnTheScreenUnderALongMessage)
{
    // 300 times 17 characters make 5,100, far more than fits; a confirm button pushed off the
    // screen could not be tapped and no answer would come.
    Ask(QString("Ein langer Satz. ").repeated(300));
    reader.Tap("PopUp/Confirm");
    EXPECT_EQ(answers.size(), 1);
}

} // namespace
