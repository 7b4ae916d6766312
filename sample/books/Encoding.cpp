/*
 * Runs external tools and feeds them pictures and sound, chiefly ffmpeg for films and audio. Start
 * and Finish bracket each run: between them the caller writes to the tool's input, and Finish ends
 * that input, waits and checks the result. RunTool hands over all its input at once, while
 * WriteMp4 paints and sends one frame at a time.
 */
#include "Encoding.h"

#include "Drawing.h"
#include "Files.h"
#include "Narration.h"

#include <QProcess>
#include <QTemporaryDir>

namespace Sample {
namespace {

const QStringList Quietly{"-v", "error", "-y"};
// Raw samples have no header, so their format is spelled out. The list ends with -i, so the
// input's name must come next.
const QStringList RawSound{"-f", "s16le", "-ar", QString::number(Narration::SampleRate), "-ac", "1", "-i"};

void Start(QProcess& process, const QString& program, const QStringList& arguments)
{
    // Lets the tool's error messages through to our own, leaving standard output for Finish to
    // return.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(-1))
        throw std::runtime_error("Could not start " + program.toStdString());
}

QByteArray Finish(QProcess& process)
{
    // Signals the end of input, without which a tool reading to the end would wait forever, and so
    // would the next line.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(process.program().toStdString() + " failed");
    return process.readAllStandardOutput();
}

} // namespace

QByteArray RunTool(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    Start(process, program, arguments);
    process.write(input);
    return Finish(process);
}

void WriteMp4(const QString& path, const Film& film)
{
    const QString rate = QString::number(film.framesPerSecond);
    const QString size = QString("%1x%2").arg(film.size.width()).arg(film.size.height());
    QStringList arguments = Quietly;
    arguments << "-f"
              << "rawvideo"
              << "-pix_fmt"
              << "rgb32"
              << "-s" << size << "-r" << rate << "-i"
              << "-";
    // Standard input already carries the frames, so the sound goes through a file. The folder has
    // to last until ffmpeg is done.
    const QTemporaryDir scratch;
    if (!film.sound.isEmpty()) {
        WriteFile(scratch.filePath("sound"), film.sound);
        arguments << RawSound << scratch.filePath("sound") << "-c:a"
                  << "aac"
                  << "-ar"
                  << "44100"
                  << "-b:a"
                  << "64k";
    }
    // A key frame every second makes seeking exact enough. A fixed thread count gives every machine the same bytes.
    arguments << "-c:v"
              << "libx264"
              << "-preset"
              << "superfast"
              << "-crf"
              << "26"
              << "-g" << rate << "-threads"
              << "2"
              << "-vf"
              << "scale=out_color_matrix=bt709"
              << "-colorspace"
              << "bt709"
              << "-color_primaries"
              << "bt709"
              << "-color_trc"
              << "bt709"
              << "-pix_fmt"
              << "yuv420p"
              << "-movflags"
              << "+faststart" << path;

    QProcess ffmpeg;
    Start(ffmpeg, "ffmpeg", arguments);
    // Its format matches the rgb32 announced above. The image is reused without clearing, so the
    // film's paint function has to cover it completely.
    QImage frame(film.size, QImage::Format_RGB32);
    // 7 s at 20 frames per second give 140 frames, the last at 6.95 s. If ffmpeg stops early the
    // loop ends too, and Finish reports a failed exit.
    for (int index = 0; index < film.seconds * film.framesPerSecond && ffmpeg.state() == QProcess::Running; ++index) {
        QPainter painter(&frame);
        painter.setRenderHints(Smooth);
        film.paint(painter, double(index) / film.framesPerSecond);
        painter.end();
        ffmpeg.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        // Empties the buffer before the next frame, so that unsent frames do not pile up in
        // memory.
        while (ffmpeg.bytesToWrite() > 0 && ffmpeg.waitForBytesWritten(-1)) {
        }
    }
    Finish(ffmpeg);
}

void WriteMp3(const QString& path, const QByteArray& sound)
{
    RunTool("ffmpeg", Quietly + RawSound + QStringList{"-", "-ar", "44100", "-b:a", "64k", path}, sound);
}

} // namespace Sample
