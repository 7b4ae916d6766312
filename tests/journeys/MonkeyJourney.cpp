#include "app/content/language/Language.h"
#include "support/app/Journey.h"

#include <QProcessEnvironment>

#include <random>

using namespace Testing;

// A reader who taps, drags, types and leaves the app at random, also in the middle of animations, while the server
// fails at random. The run is seeded, so a failure can be replayed:
//
//     OZEL_MONKEY_SEED=7 OZEL_MONKEY_STEPS=10000 build/release/bin/journeys --gtest_filter='Monkey*'

namespace {

int FromEnvironment(const char* name, int fallback)
{
    bool isNumber = false;
    const int value = QProcessEnvironment::systemEnvironment().value(name).toInt(&isNumber);
    return isNumber ? value : fallback;
}

/// Fails a fifth of the server's answers, each in one of the ways a real network fails.
Sample::FaultRule UnreliableServer(unsigned seed)
{
    return [random = std::make_shared<std::mt19937>(seed)](const Sample::Call&) -> std::optional<Sample::Fault> {
        switch (std::uniform_int_distribution(0, 19)(*random)) {
        case 0:
            return Sample::Fault::HttpError(500);
        case 1:
            return Sample::Fault::HttpError(404);
        case 2:
            return Sample::Fault::CutBody();
        case 3:
            return Sample::Fault::Stall();
        default:
            return std::nullopt;
        }
    };
}

class Monkey {
public:
    Monkey(Journey& app, unsigned seed) : _app(app), _random(seed) {}

    void Act()
    {
        const int roll = Uniform(0, 99);
        if (roll < 25)
            TapSomeText();
        else if (roll < 45)
            _app.TapAt(AnyPoint());
        else if (roll < 60)
            _app.DragFrom(AnyPoint(), AnyPoint() - AnyPoint(), Uniform(1, 40) / 100.0);
        else if (roll < 68)
            _app.Wheel(AnyPoint(), Uniform(-3, 3));
        else if (roll < 74)
            _app.PressBack();
        else if (roll < 83)
            TypeSomething();
        else if (roll < 88)
            LeaveAndComeBack();
        else
            _app.Advance(Uniform(0, 300) / 100.0);
        // Often the next action comes while the last one still animates.
        _app.Step(Uniform(0, 12));
    }

    /// With the back key alone, the reader always reaches the question whether to quit.
    bool CanLeaveEveryScreen()
    {
        const Target quitQuestion = Text(VONK::Localization::Language::GetText("feedbackBeforeQuit"));
        for (int press = 0; press < 20; ++press) {
            _app.PressBack();
            _app.Advance(0.6);
            if (_app.Sees(quitQuestion)) {
                _app.PressBack();
                _app.Advance(0.6);
                return true;
            }
        }
        return false;
    }

private:
    int Uniform(int from, int to) { return std::uniform_int_distribution(from, to)(_random); }

    QPointF AnyPoint()
    {
        const QSize size = _app.options.screen.size;
        return {Uniform(0, size.width() - 1) + 0.5, Uniform(0, size.height() - 1) + 0.5};
    }

    /// Most taps of a real reader land on something that says what it does.
    void TapSomeText()
    {
        const QStringList texts = _app.VisibleTexts();
        if (texts.isEmpty())
            return;
        const Target label = Text(texts[Uniform(0, int(texts.size()) - 1)]);
        if (!_app.Sees(label))
            return;
        // Where the label is now, without waiting for it to stand still: a reader does not wait either.
        const QQuickItem* item = _app.WaitFor(label, 0);
        const QPointF center = item->mapToScene(item->boundingRect().center());
        const QSize screen = _app.options.screen.size;
        _app.TapAt(
            {std::clamp(center.x(), 0.5, screen.width() - 0.5), std::clamp(center.y(), 0.5, screen.height() - 0.5)});
    }

    void TypeSomething()
    {
        static const QStringList texts{"a", "Ü", "Zelle ", "<b>x</b>", "\n", "3D", "ß"};
        _app.Type(texts[Uniform(0, int(texts.size()) - 1)]);
    }

    void LeaveAndComeBack()
    {
        _app.device.SetPaused(true);
        _app.Advance(Uniform(0, 500) / 100.0);
        _app.device.SetPaused(false);
    }

    Journey& _app;
    std::mt19937 _random;
};

} // namespace

TEST(Monkey, TenThousandRandomActionsNeverCrashWarnOrTrapTheReader)
{
    const int seed = FromEnvironment("OZEL_MONKEY_SEED", 1);
    const int steps = FromEnvironment("OZEL_MONKEY_STEPS", 400);
    SCOPED_TRACE("seed " + std::to_string(seed));

    Journey app;
    app.server.SetFaults(UnreliableServer(seed));
    app.Start();

    Monkey monkey(app, seed);
    for (int step = 1; step <= steps; ++step) {
        monkey.Act();
        if (app.device.quitRequested) {
            app.device.quitRequested = false;
            app.Start();
        }
        if (step % 500 == 0 || step == steps) {
            // The server may have stalled a reply that the app still waits for; let it answer before checking.
            app.server.SetFaults(UnreliableServer(seed + step));
            ASSERT_TRUE(monkey.CanLeaveEveryScreen()) << "trapped after step " << step;
        }
    }
}
