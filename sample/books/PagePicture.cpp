/*
 * Draws a whole book page into an image: heading and footer at fixed places, and between them four
 * blocks stacked in the order of the page's layout. Coordinates are in units of PageSize, and the
 * painter's scale turns them into pixels. BlockArea() is the one source of the blocks' places, so
 * that other code can put things exactly over a printed block.
 */
#include "PagePicture.h"

#include "Drawing.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace Sample {
namespace {

constexpr qreal Margin = 60;
constexpr qreal Width = 880;
constexpr qreal Gutter = 32;

void DrawHeading(QPainter& painter, const Book& book, const Page& page)
{
    painter.fillRect(QRectF(0, 0, PageSize.width(), 64), book.color);
    DrawText(painter, {Margin, 0, Width, 64}, page.chapter.toUpper(), Type(23, QFont::Bold), Qt::white);
    DrawText(painter, {Margin, 84, Width, 70}, page.title, Type(56, QFont::ExtraBold), book.color.darker(120));
    DrawText(painter, {Margin, 158, Width, 34}, page.lead, Type(22, QFont::Medium), Ink);
}

void DrawFigure(QPainter& painter, const QRectF& area, const Page& page)
{
    // m11() is the painter's horizontal scale, so a page rendered at scale 2 asks for a figure at
    // scale 2 instead of enlarging a small one.
    painter.drawImage(area, RenderFigure(page.figurePath, painter.transform().m11()));
    // Labels are placed relative to the figure's corner. The shift comes after drawImage(), which
    // still needs the area in page units.
    painter.translate(area.topLeft());
    for (const Label& label : page.labels)
        DrawLabel(painter, label, Qt::white, Ink);
}

void DrawColumns(QPainter& painter, const QRectF& area, const Page& page)
{
    // The lazy match ends at the next asterisk, so "*a* und *b*" gives two bold terms and not one
    // long one.
    static const QRegularExpression keyTerm(R"(\*(.+?)\*)");
    // (880 - 32) / 2 makes columns 424 wide. There is room for two paragraphs: a third would start
    // at 912, beyond the area's width.
    const qreal columnWidth = (area.width() - Gutter) / 2;
    painter.translate(area.topLeft());
    // The paragraph is a copy on purpose, because replace() below changes it in place.
    for (QString paragraph : page.text) {
        QTextDocument document;
        document.setDefaultFont(Type(23));
        document.setDocumentMargin(0);
        document.setTextWidth(columnWidth);
        document.setHtml(QString("<p style='line-height: 116%; color: %1'>%2</p>")
                             .arg(Ink.name(), paragraph.replace(keyTerm, "<b>\\1</b>")));
        document.drawContents(&painter);
        painter.translate(columnWidth + Gutter, 0);
    }
}

void DrawGallery(QPainter& painter, const QRectF& area, const Page& page, const QColor& color)
{
    constexpr qreal gap = 12;
    QFont emoji("Noto Color Emoji");
    emoji.setPixelSize(80);
    // There is one gap fewer than there are tiles, hence the gap added before dividing. Four tiles
    // get 892 / 4 - 12 = 211 each, and 4 * 211 + 3 * 12 fills the 880 exactly.
    QRectF tile(area.topLeft(), QSizeF((area.width() + gap) / page.gallery.size() - gap, area.height()));
    for (const GalleryEntry& entry : page.gallery) {
        DrawBox(painter, tile, 14, Tint(color, 0.1f));
        DrawText(painter, tile.adjusted(0, 6, 0, -36), entry.emoji, emoji, Ink, Qt::AlignCenter);
        DrawText(painter, tile.adjusted(0, 0, 0, -12), entry.caption, Type(18, QFont::DemiBold), Ink,
                 Qt::AlignHCenter | Qt::AlignBottom);
        tile.translate(tile.width() + gap, 0);
    }
}

void DrawTasks(QPainter& painter, const QRectF& area, const Page& page, const QColor& color)
{
    const QRectF note(area.topLeft(), QSizeF((area.width() - Gutter) / 2, area.height()));
    DrawBox(painter, note, 14, color);
    DrawText(painter, note.adjusted(22, 14, 0, 0), "Merke", Type(24, QFont::ExtraBold), Qt::white, Qt::AlignTop);
    DrawText(painter, note.adjusted(22, 52, -18, 0), page.note, Type(21, QFont::Medium), Qt::white, Qt::AlignTop);

    // The tasks share the height of the block evenly. Three tasks get rows of about 51, which
    // keeps the bullets of 40 apart; four would get 38, and the bullets would overlap.
    QRectF row(note.right() + Gutter, area.top(), note.width(), area.height() / page.tasks.size());
    for (int number = 1; const QString& task : page.tasks) {
        const QRectF bullet(row.left(), row.center().y() - 20, 40, 40);
        DrawBox(painter, bullet, 20, color);
        DrawText(painter, bullet, QString::number(number++), Type(22, QFont::Bold), Qt::white, Qt::AlignCenter);
        DrawText(painter, row.adjusted(54, 0, 0, 0), task, Type(20), Ink);
        row.translate(0, row.height());
    }
}

void DrawFooter(QPainter& painter, const Book& book, const Page& page)
{
    const QRectF footer(Margin, 1352, Width, 36);
    painter.fillRect(QRectF(Margin, footer.top() - 6, Width, 2), Tint(book.color, 0.4f));
    DrawText(painter, footer, QString::number(page.number), Type(24, QFont::ExtraBold), book.color);
    DrawText(painter, footer.adjusted(48, 0, 0, 0), book.title, Type(17), Ink);
    DrawText(painter, footer, "Scanne diese Seite mit OZEL", Type(17, QFont::DemiBold), book.color,
             Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

// The block must occur in the page's layout, since indexOf() would otherwise give -1, which
// first() does not accept.
QRectF BlockArea(const Page& page, const QString& block)
{
    static const QHash<QString, qreal> heights{{"figure", 495}, {"text", 232}, {"gallery", 152}, {"tasks", 152}};
    constexpr qreal gap = 26;
    qreal top = 214;
    // Adds up the blocks above. If only the text precedes the figure, the figure starts at 214 +
    // 232 + 26 = 472. With all four blocks the last one ends at 1323, just above the footer's line
    // at 1346.
    for (const QString& above : page.layout.first(page.layout.indexOf(block)))
        top += heights[above] + gap;
    return {Margin, top, Width, heights[block]};
}

QImage RenderPage(const Book& book, const Page& page, qreal scale)
{
    QImage image(PageSize * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Each part gets a painter of its own, so the translations that some of them make cannot shift
    // the next part. The painter is gone before the image is returned.
    const auto paint = [&](const auto& draw, const auto&... arguments) {
        QPainter painter(&image);
        painter.setRenderHints(Smooth);
        painter.scale(scale, scale);
        draw(painter, arguments...);
    };
    paint(DrawHeading, book, page);
    paint(DrawFigure, BlockArea(page, "figure"), page);
    paint(DrawColumns, BlockArea(page, "text"), page);
    paint(DrawGallery, BlockArea(page, "gallery"), page, book.color);
    paint(DrawTasks, BlockArea(page, "tasks"), page, book.color);
    paint(DrawFooter, book, page);
    return image;
}

} // namespace Sample
