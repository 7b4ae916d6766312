#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>
#include <vector>

namespace Platform {

/// The markup of the books' texts: <b>, <i>, <u>, <color=#rrggbb> and <link="id">. Any other tag is just text, so no
/// text can make a label load anything.
class RichText {
public:
    explicit RichText(const QString& markup);

    const QString& PlainText() const { return _plainText; }

    /// For a Text item in the StyledText format. A link's address there is its number for LinkId().
    /// Without `links`, a link is drawn as the text around it: for a label where a tap follows none.
    QString ToStyledText(bool links = true) const;
    std::optional<QString> LinkId(int number) const;

    /// The height that a word-wrapping Text item of this width would have; no item is needed.
    qreal Height(const QFont& font, qreal width, qreal lineHeightFactor = 1) const;

private:
    struct Style {
        int bold = 0;
        int italic = 0;
        int underline = 0;
        std::vector<QColor> colors;
        int link = -1;
    };

    struct Run {
        int start;
        int length;
        bool bold;
        bool italic;
        bool underline;
        QColor color;
        int link;
    };

    bool ApplyTag(QStringView tag, Style& style);
    void Append(QStringView text, const Style& style);

    QString _plainText;
    std::vector<Run> _runs;
    QStringList _linkIds;
};

} // namespace Platform
