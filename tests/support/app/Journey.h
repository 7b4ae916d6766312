#pragma once

#include "sample/server/FileSyncServer.h"
#include "support/Reader.h"

#include <gtest/gtest.h>

namespace Testing {

/// The sample server over a copy of the sample books that the test is free to change.
class Publisher {
public:
    Publisher();

    /// The file that the server serves under a path such as "meta/meta.json".
    QString ServedPath(const QString& path) const { return _books.filePath(path); }

private:
    QTemporaryDir _books;

public:
    Sample::FileSyncServer server;
};

/// The whole app on a Stage, with a Reader in front of it and the Publisher behind it. The app is not started yet, so
/// that a test can first prepare the server, the settings in `options`, the device or the data folder.
class Journey : public Publisher, public Stage, public Reader {
public:
    explicit Journey(ScreenFormat screen = PHONE);

    /// Starts the app, after quitting it if it runs, and waits for the Main scene.
    void Start();

    /// While set, Start() acts as if the reader had been through the onboarding.
    bool skipsOnBoarding = true;

protected:
    bool HoldsAPointer() const override { return IsHolding(); }
};

/// For journeys that are to run on several screens:
///
///     using CatalogueLook = OnPhoneAndTablet;
///     OZEL_RUN_ON_EVERY_SCREEN(CatalogueLook);
///     TEST_P(CatalogueLook, ...) { app.Start(); ... }
struct OnPhoneAndTablet : testing::TestWithParam<ScreenFormat> {
    Journey app{GetParam()};
};

#define OZEL_RUN_ON_PHONE_AND_TABLET(Suite)                                                                            \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Testing::PHONE, Testing::TABLET),                                \
                             testing::PrintToStringParamName())

/// The phone and the tablet at the desktop's density, and a phone at the density of a real one.
#define OZEL_RUN_ON_EVERY_SCREEN(Suite)                                                                                \
    INSTANTIATE_TEST_SUITE_P(, Suite, testing::Values(Testing::PHONE, Testing::DENSE_PHONE, Testing::TABLET),          \
                             testing::PrintToStringParamName())

} // namespace Testing
