/*
 * Plays files from a temporary folder through a camera source and waits, with a time limit, for
 * its signals: one counts how often a fading clip starts again, the other expects a failure.
 */
#include "platform/vision/camera/CameraSource.h"
#include "platform/vision/camera/VideoFrames.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Vision;

namespace {

TEST(CameraSource, AVideoPlaysOverAndOver)
{
    const QTemporaryDir folder;
    const QString video = folder.filePath("fade.mp4");
    // At 25 frames a second, 0.6 seconds make 15 frames, which the fade takes from white to black.
    ASSERT_EQ(QProcess::execute("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                                           "color=white:322x240:25:0.6,fade=out:0:15", "-pix_fmt", "yuv420p", video}),
              0);

    const auto camera = CameraSource::Open(video);
    int rounds = 0, brightness = 0;
    QObject::connect(camera.get(), &CameraSource::frameArrived, [&](const QVideoFrame& frame) {
        if (const QImage picture = Brightness(frame); picture.size() == QSize(322, 240)) {
            const int now = qGray(picture.pixel(321, 239));
            // Within a round the picture only darkens, so a rise above 20 marks a new start. The
            // first white frame counts too, from 0: three rounds mean two restarts.
            rounds += now > std::exchange(brightness, now) + 20;
        }
    });
    camera->SetActive(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return rounds >= 3; }, 60'000));
}

TEST(CameraSource, AFileThatIsNeitherPictureNorVideoFails)
{
    const QTemporaryDir folder;
    QFile file(folder.filePath("notes.mp4"));
    // The file stays open while the camera reads it by name, so its bytes must be flushed first.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(5000, 'x')) && file.flush());

    const auto camera = CameraSource::Open(file.fileName());
    // Listens before activation, lest an immediate failure be missed.
    const QSignalSpy failures(camera.get(), &CameraSource::failed);
    camera->SetActive(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !failures.isEmpty(); }, 30'000));
}

} // namespace
