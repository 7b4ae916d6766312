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

} // namespace
