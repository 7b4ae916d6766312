/*
 * Parses markup once into plain text and a list of styled runs, then renders or measures from
 * those. The constructor cuts the markup at its tags; ApplyTag changes the running style or
 * rejects the tag, and Append adds the text before an accepted tag in the style so far. Runs are
 * positions in the plain text, so a copy of it must keep its length for as long as runs are
 * applied to it.
 */
#include "platform/ui/RichText.h"

#include <QTextLayout>

#include <cmath>

namespace Platform {

namespace {

QStringView Unquoted(QStringView value)
{
    value = value.trimmed();
    // The size check keeps a lone quote mark from counting as both ends.
    const bool quoted =
        value.size() >= 2 && value.front() == value.back() && (value.front() == '"' || value.front() == '\'');
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

QColor ParseColor(QStringView value)
{
    // The markup has the alpha last, Qt has it first.
    const bool hasAlpha = value.size() == 9 && value.startsWith('#');
    // So #11223380 becomes #80112233. Other values go to QColor as they are, names like red
    // included.
    return QColor::fromString(hasAlpha ? '#' + value.last(2).toString() + value.sliced(1, 6).toString()
                                       : value.toString());
}

QString Enclosed(const QString& text, bool wanted, const QString& tag, const QString& attribute = {})
{
    return wanted ? '<' + tag + attribute + '>' + text + "</" + tag + '>' : text;
}

} // namespace

RichText::RichText(const QString& markup)
{
    Style style;
    QStringView rest = markup;
    for (qsizetype from = 0, close = 0; (close = rest.indexOf('>', from)) >= 0;) {
        // The last '<' before the '>' opens the tag, so an earlier lone one stays text.
        const qsizetype open = rest.sliced(from, close - from).lastIndexOf('<');
        // A copy, since ApplyTag may have changed it before it rejects the tag.
        Style next = style;
        if (open >= 0 && ApplyTag(rest.sliced(from + open + 1, close - from - open - 1), next)) {
            Append(rest.first(from + open), std::exchange(style, next));
            rest = rest.sliced(close + 1);
            from = 0;
        } else {
            // The rejected tag stays in rest and is appended later as text; only the search moves
            // past it.
            from = close + 1;
        }
    }
    Append(rest, style);
}

bool RichText::ApplyTag(QStringView tag, Style& style)
{
    const bool closing = tag.startsWith('/');
    const qsizetype equals = tag.indexOf('=');
    const QString name = (equals < 0 ? tag : tag.first(equals)).sliced(closing ? 1 : 0).toString().toLower();
    const QStringView value = equals < 0 ? QStringView() : Unquoted(tag.sliced(equals + 1));

    // Depths are counted, so after the inner of two nested closing tags the text is still bold. A
    // closing tag too many leaves the depth at 0.
    if (int* depth = name == "b"   ? &style.bold
                     : name == "i" ? &style.italic
                     : name == "u" ? &style.underline
                                   : nullptr) {
        *depth = std::max(0, *depth + (closing ? -1 : 1));
        return equals < 0;
    }
    if (name == "link") {
        style.link = closing ? -1 : int(_linkIds.size());
        if (!closing)
            _linkIds.append(value.toString());
        return true;
    }
    if (name != "color")
        return false;
    // An unreadable colour makes the tag plain text; the entry added here vanishes with the
    // discarded copy.
    if (!closing)
        return style.colors.emplace_back(ParseColor(value)).isValid();
    if (!style.colors.empty())
        style.colors.pop_back();
    return true;
}

void RichText::Append(QStringView text, const Style& style)
{
    const int start = int(_plainText.size());
    for (const QChar character : text) {
        // Styled text would collapse a run of blanks; the measured text has to agree with it.
        const bool followsBlank = _plainText.isEmpty() || _plainText.back() == ' ' || _plainText.back() == '\n';
        // Blanks alternate: three after a letter become a space, a no-break space and a space, so
        // a line can still break there. The check looks at the text so far, not just this piece,
        // and so works across tags.
        if (character == ' ' || character == '\t')
            _plainText += followsBlank ? QChar(QChar::Nbsp) : QChar(' ');
        else if (character != '\r')
            _plainText += character;
    }
    if (const int length = int(_plainText.size()) - start; length > 0) {
        const QColor color = style.colors.empty() ? QColor() : style.colors.back();
        _runs.push_back({start, length, style.bold > 0, style.italic > 0, style.underline > 0, color, style.link});
    }
}

QString RichText::ToStyledText(bool links) const
{
    QString styled;
    for (const Run& run : _runs) {
        // Escaped first, or the tags added afterwards would be escaped too.
        QString text = _plainText.sliced(run.start, run.length).toHtmlEscaped();
        text.replace('\n', "<br>").replace(QChar::Nbsp, "&nbsp;");
        text = Enclosed(Enclosed(Enclosed(text, run.bold, "b"), run.italic, "i"), run.underline, "u");
        text = Enclosed(text, run.color.isValid(), "font", " color=\"" + run.color.name(QColor::HexArgb) + '"');
        // A link split up by other styles becomes several anchors with the same number.
        styled += Enclosed(text, links && run.link >= 0, "a", QString(" href=\"%1\"").arg(run.link));
    }
    return styled;
}

std::optional<QString> RichText::LinkId(int number) const
{
    return number >= 0 && number < _linkIds.size() ? std::optional(_linkIds[number]) : std::nullopt;
}

qreal RichText::Height(const QFont& font, qreal width, qreal lineHeightFactor) const
{
    QList<QTextLayout::FormatRange> formats;
    for (const Run& run : _runs) {
        QTextCharFormat format;
        if (run.bold)
            format.setFontWeight(QFont::Bold);
        if (run.italic)
            format.setFontItalic(true);
        // Underline and colour do not change the space that text takes.
        if (run.bold || run.italic)
            formats.append({run.start, run.length, format});
    }

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    // QTextLayout breaks a line at the separator, not at a newline. One character replaces one, so
    // the runs' positions still fit.
    QTextLayout layout(QString(_plainText).replace('\n', QChar::LineSeparator), font);
    layout.setTextOption(option);
    layout.setFormats(formats);

    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width settles where this line ends, and so where the next createLine starts.
        line.setLineWidth(width);
        height += line.height() * lineHeightFactor;
    }
    layout.endLayout();
    return height;
}

} // namespace Platform
