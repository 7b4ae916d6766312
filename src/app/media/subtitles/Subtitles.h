#pragma once

#include <QObject>

#include <vector>

namespace VONK::Library::Media {

/// A rich text that is shown from its start time up to, but not at, its end time.
struct Subtitle {
    QString text;
    double startTime = 0;
    double endTime = 0;

    bool operator==(const Subtitle&) const = default;

    void MapJson(auto& map)
    {
        map("text", text);
        map("startTime", startTime);
        map("endTime", endTime);
    }
};

/// The subtitles of one item, in the order of time, and which of them the play time stands at.
class Subtitles : public QObject {
    Q_OBJECT

public:
    explicit Subtitles(std::vector<Subtitle> entries = {}) : _entries(std::move(entries)) {}

    const std::vector<Subtitle>& Entries() const { return _entries; }
    void SetSubtitles(std::vector<Subtitle> entries);

    void SetTime(double time);

signals:
    /// The text is empty between two entries.
    void subtitleChanged(const QString& text);

private:
    /// What is shown during a span of time: an entry, or the gap after one.
    struct SubtitleInfo {
        const Subtitle* subtitle = nullptr;
        int lastValidSubtitleIndex = -1;
        double start = -1;
        double end = -1;
    };

    SubtitleInfo GetSubtitleInfoAtTime(double time, int startIndex) const;

    std::vector<Subtitle> _entries;
    SubtitleInfo _current;
};

} // namespace VONK::Library::Media
