#include "platform/vision/recognition/LearnedPage.h"

#include "platform/vision/matching/FeatureExtraction.h"
#include "platform/vision/matching/PageModel.h"
#include "platform/vision/matching/PageTiles.h"
#include "platform/vision/matching/Pictures.h"

#include <QBuffer>
#include <QImageReader>

namespace Vision {

namespace {

/// Every page is scaled to the area of a square with this side: words keep their shapes, letters do not.
constexpr float NOMINAL_SIDE = 540;
constexpr size_t BLOBS_PER_PAGE = 900;
constexpr size_t FEWEST_FEATURES = 12;
constexpr int FEWEST_DISTINCT_TILES = 10;

double NominalScale(QSize size)
{
    return NOMINAL_SIDE / std::sqrt(double(size.width()) * size.height());
}

QByteArray Compress(const cv::Mat& grey)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QImage(grey.data, grey.cols, grey.rows, qsizetype(grey.step), QImage::Format_Grayscale8).save(&buffer, "JPEG", 50);
    bytes.squeeze();
    return bytes;
}

LearnedPage Learn(const cv::Mat& grey, double aspect)
{
    auto features = ExtractFeatures(grey, BLOBS_PER_PAGE, Facing::Strongest);
    if (features.size() < FEWEST_FEATURES
        || std::ranges::count_if(PageTiles(grey).CutAll(), &Tile::distinct) < FEWEST_DISTINCT_TILES)
        return {.error = "The picture shows too little to be recognised"};

    return {std::make_shared<PageModel>(std::move(features), Compress(grey)), aspect};
}

} // namespace

LearnedPage LearnedPage::FromFile(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);

    // A large JPEG can be decoded at a half, a quarter or an eighth of its size, in a fraction of the time and memory.
    // That rounds its edges, so it stays at least twice as large as needed.
    if (const QSize size = reader.size(); reader.format() == "jpeg" && !size.isEmpty()) {
        const int divisor = std::clamp(int(std::bit_floor(unsigned(0.5 / NominalScale(size)))), 1, 8);
        reader.setScaledSize({size.width() / divisor, size.height() / divisor});
    }
    QImage picture = reader.read();
    if (picture.isNull())
        return {.error = reader.errorString()};
    // The decoded colours are four times the grey picture: they go before its blobs are looked for.
    const QSize size = picture.size();
    const cv::Mat grey = Resized(ToGrey(std::exchange(picture, {})), NominalScale(size));
    return Learn(grey, double(size.height()) / size.width());
}

LearnedPage LearnedPage::FromPicture(const QImage& picture)
{
    if (picture.isNull())
        return {.error = "The picture is empty"};
    return Learn(Resized(ToGrey(picture), NominalScale(picture.size())), double(picture.height()) / picture.width());
}

} // namespace Vision
