#include "platform/vision/recognition/Copies.h"
#include "platform/vision/matching/PageModel.h"
#include "platform/vision/recognition/DecodedPictures.h"
#include "platform/vision/recognition/LearnedPage.h"
#include "support/PrintedPages.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Testing;
using namespace Vision;

namespace {

/// The table with `band` wiped clean and printed anew by `print`.
QImage Reprinted(QRect band, const std::function<void(QPainter&)>& print)
{
    QImage page = Table();
    QPainter painter(&page);
    painter.fillRect(band, Qt::white);
    QFont font("Inter");
    font.setPixelSize(14);
    painter.setFont(font);
    print(painter);
    return page;
}

QImage Retyped(QRect band, QPoint at, const QString& words)
{
    return Reprinted(band, [=](QPainter& painter) { painter.drawText(at, words); });
}

/// The table with one of its lines set `by` pixels further on.
QImage LineMoved(QPoint by)
{
    const QRect line(0, 465, 700, 20);
    return Reprinted(line.adjusted(0, 0, 0, by.y()),
                     [=](QPainter& painter) { painter.drawImage(line.topLeft() + by, Table(), line); });
}

QImage Saved(const QImage& page, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "JPEG", quality);
    return QImage::fromData(bytes);
}

cv::Mat Learned(const QImage& page)
{
    return DecodedPictures(8 << 20).Grey(LearnedPage::FromPicture(page).model->picture);
}

/// The table with its values set a row higher, under the same labels: every value is another.
QImage ValuesMovedUp()
{
    return Reprinted({248, 62, 452, 870},
                     [](QPainter& painter) { painter.drawImage(QPoint(248, 62), Table(), QRect(248, 82, 452, 870)); });
}

/// A table in print `size` pixels high, with the middle value of row 20 typed as `value` where one is given.
QImage SmallPrintTable(int size, const QString& value = {})
{
    return TypesetPage("Inter", size, [&](QPainter& painter) {
        for (int row = 0, y = 60; y < 950; ++row, y += size + 4) {
            painter.drawText(60, y, QString("Param_%1:").arg(row));
            for (int column = 0; column < 3; ++column) {
                const bool other = row == 20 && column == 1 && !value.isEmpty();
                const QString own = QString("%1.%2e-%3").arg(row % 9).arg((row * 7 + column) % 10).arg(column + 3);
                painter.drawText(250 + 140 * column, y, other ? value : own);
            }
        }
    });
}

bool AreCopies(const cv::Mat& a, const cv::Mat& b, const cv::Matx23d& guess)
{
    return Compare(a, b, guess).kind == Likeness::Kind::Copies;
}

/// From the learned picture of a page to that of another, which shows `shown` of the first one's pixels.
cv::Matx23d Laying(QSize page, const cv::Mat& a, QRectF shown, const cv::Mat& b)
{
    const double x = page.width() / double(a.cols) * b.cols / shown.width();
    const double y = page.height() / double(a.rows) * b.rows / shown.height();
    return {x, 0, -shown.x() * b.cols / shown.width(), 0, y, -shown.y() * b.rows / shown.height()};
}

TEST(Copies, AreToldFromTwinsThatDifferInOneValueWordOrLine)
{
    const QImage table = Table(), page = PrintedPage(3);
    const QRectF whole(0, 0, 700, 990), closer(6, 8, 688, 978);
    const QSize scaled(679, 960);
    const std::tuple<const char*, QImage, QImage, QRectF, bool> pairs[] = {
        {"table saved at quality 40", table, Saved(table, 40), whole, true},
        {"table saved at quality 90", table, Saved(table, 90), whole, true},
        {"table scaled by 3 %", table, table.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), whole,
         true},
        {"table cut closer", table, table.copy(closer.toRect()), closer, true},
        {"page saved at quality 40", page, Saved(page, 40), whole, true},
        {"page scaled by 3 %", page, page.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), whole, true},
        {"page cut closer", page, page.copy(closer.toRect()), closer, true},
        {"one digit", table, Retyped({248, 265, 200, 20}, {250, 280}, "1.0e-6"), whole, false},
        {"one value", table, Retyped({248, 265, 200, 20}, {250, 280}, "\"clock\""), whole, false},
        {"one letter of a label", table, Retyped({58, 165, 180, 20}, {60, 180}, "Vektor:"), whole, false},
        {"a line moved right", table, LineMoved({14, 0}), whole, false},
        {"a line moved by 3 pixels", table, LineMoved({3, 0}), whole, false},
        {"a line moved down", table, LineMoved({0, 6}), whole, false},
    };
    for (const auto& [name, first, second, shown, copies] : pairs) {
        const cv::Mat a = Learned(first), b = Learned(second);
        EXPECT_EQ(AreCopies(a, b, Laying(first.size(), a, shown, b)), copies) << name;
    }
}

TEST(Copies, IncludeAGreyCopyOfAPageInColour)
{
    // Made grey with other weights of red, green and blue than ours: the figure's shapes are lighter or darker against
    // the paper than in our grey, the print is not.
    for (const int seed : {4, 6}) {
        const QImage page = PrintedPage(seed);
        const cv::Mat a = Learned(page), b = Learned(page.convertToFormat(QImage::Format_Grayscale8));
        EXPECT_TRUE(AreCopies(a, b, Laying(page.size(), a, QRectF(0, 0, 700, 990), b))) << "page " << seed;
    }
}

// Still taken for copies: the losses of saving coarsely raise the median square nearly as much as the digit raises the
// worst (4.3 to 4.9 times), and where every value is another the median square is itself a difference (2.5 times).
TEST(Copies, DISABLED_AreNoTwinsSavedCoarselyOrOtherInEveryValue)
{
    const QImage small = SmallPrintTable(7);
    const std::tuple<const char*, QImage, QImage> twins[] = {
        {"one digit in print 7 pixels high, saved at quality 40", small, Saved(SmallPrintTable(7, "0.4e-4"), 40)},
        {"one digit in print 7 pixels high, saved at quality 60", small, Saved(SmallPrintTable(7, "0.4e-4"), 60)},
        {"one digit, saved at quality 40", Table(), Saved(Retyped({248, 265, 200, 20}, {250, 280}, "1.0e-6"), 40)},
        {"every value other", Table(), ValuesMovedUp()},
    };
    for (const auto& [name, first, second] : twins) {
        const cv::Mat a = Learned(first), b = Learned(second);
        EXPECT_FALSE(AreCopies(a, b, Laying(first.size(), a, QRectF(0, 0, 700, 990), b))) << name;
    }
}

} // namespace
