#include "LearningStage.h"

#include "platform/storage/Preferences.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <gmock/gmock.h>

#include <csignal>
#include <iostream>

using namespace Testing;

namespace {

constexpr auto CHILD = "OZEL_LEARNING_CHILD";
constexpr int TERMS = 40;
constexpr int ANSWERS_BEFORE_KILL = 12;
constexpr double SECONDS_PER_ANSWER = 0.25;

} // namespace

// Run only by the test below, in a process of its own: answers cards at a pupil's pace in the app's time, tells after
// each answer, and stands still after the last one, so that it dies as if killed at that moment.
TEST(LearningChild, AnswersUntilKilled)
{
    if (!qEnvironmentVariableIsSet(CHILD))
        GTEST_SKIP() << "Started by LearningAfterAKill only";
    LearningStage app(TERMS);
    std::cout << "data " << app.DataDir().toStdString() << std::endl;
    app.StartLearningAllCards();
    for (int answered = 1; answered <= ANSWERS_BEFORE_KILL; ++answered) {
        app.Answer(answered % 3 != 0);
        std::cout << "answered " << answered << std::endl;
        if (answered < ANSWERS_BEFORE_KILL)
            app.Advance(SECONDS_PER_ANSWER);
    }
    QThread::sleep(60);
}

TEST(LearningAfterAKill, AtMostTheLastSecondsAnswersAreMissingAndCountsAndOpenCardsAgree)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(CHILD, "1");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=LearningChild.AnswersUntilKilled"});
    ASSERT_TRUE(child.waitForStarted());

    QString dataDir;
    int answered = 0;
    while (answered < ANSWERS_BEFORE_KILL && child.state() == QProcess::Running) {
        if (!child.canReadLine() && !child.waitForReadyRead(30000))
            break;
        while (child.canReadLine()) {
            const QString line = QString::fromUtf8(child.readLine()).trimmed();
            if (line.startsWith("data "))
                dataDir = line.mid(5);
            if (line.startsWith("answered "))
                answered = line.mid(9).toInt();
        }
    }
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    ASSERT_EQ(answered, ANSWERS_BEFORE_KILL) << child.readAllStandardError().toStdString();
    ASSERT_FALSE(dataDir.isEmpty());

    const Platform::Preferences stored(dataDir + "/preferences.json");
    const QJsonObject known = QJsonDocument::fromJson(stored.GetString("DEFINITIONS_KNOWN_KEY").toUtf8()).object();
    const QJsonArray open = QJsonDocument::fromJson(stored.GetString("buch_DefinitionsToLearn").toUtf8()).array();
    // The child's temporary folder, which its kill left behind.
    if (dataDir.startsWith(QDir::tempPath()))
        QDir(QFileInfo(dataDir).path()).removeRecursively();

    const int answersPerSecond = static_cast<int>(1 / SECONDS_PER_ANSWER);
    EXPECT_GE(known.size(), ANSWERS_BEFORE_KILL - answersPerSecond);
    EXPECT_LE(known.size(), ANSWERS_BEFORE_KILL);
    EXPECT_EQ(stored.GetInt("buch_SessionIsActive"), 1);
    // Every card is either answered, with its count, or still open; never both, never neither.
    EXPECT_EQ(known.size() + open.size(), TERMS);
    for (const QJsonValue& id : open)
        EXPECT_FALSE(known.contains(id.toString())) << id.toString().toStdString();
}
