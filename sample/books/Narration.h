#pragma once

#include <QByteArray>
#include <QStringList>

#include <vector>

namespace Sample {

/// Sentences spoken in German one after the other, with the times that their subtitles need.
struct Narration {
    static constexpr int SampleRate = 22050;

    struct Cue {
        QString text;
        double start = 0;
        double end = 0;
    };

    QByteArray sound; ///< Mono, 16 bits, little-endian.
    std::vector<Cue> cues;

    static Narration Speak(const QStringList& sentences);

    double Seconds() const { return sound.size() / 2.0 / SampleRate; }

    /// SRT or JSON, by the path's extension.
    void WriteSubtitles(const QString& path) const;
};

} // namespace Sample
