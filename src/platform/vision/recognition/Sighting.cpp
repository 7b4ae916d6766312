/*
 * Keeps a page's alignment with one frame, reads outline, score and proof off it, and carries it
 * into the next frame. To follow a page, optical flow moves the old anchors, and these seed a
 * fresh alignment against the page's own picture. The outcome is a new sighting with its own
 * frame, from which the next step can start. Copies share one alignment that is not changed after
 * construction.
 */
#include "platform/vision/recognition/Sighting.h"

#include "platform/vision/matching/Alignment.h"

#include <opencv2/calib3d.hpp>
#include <opencv2/video/tracking.hpp>

namespace Vision {

namespace {

/// The flow need only tell roughly how the sheet moved, since each tile then finds its own place: a few points across
/// the page's matches tell that as well as many.
constexpr size_t FLOW_POINTS = 20;

/// The anchors of an alignment, moved as the picture moved.
std::vector<Anchor> Carried(const Alignment& before, const FramePyramid& now)
{
    const std::vector<Anchor>& anchors = before.warp.AllAnchors();
    // Flow compares pictures of equal size; after a change of resolution the empty result ends the
    // following.
    if (before.frame->grey.size() != now.grey.size())
        return {};

    std::vector<cv::Point2f> from, to;
    const size_t count = std::min(FLOW_POINTS, anchors.size());
    // Spreads the points over the whole list: of 50 anchors, 20 are taken, at indices 0, 2, 5, 7
    // and so on up to 47. The flow runs at half the anchors' scale, hence the halving here and the
    // doubling below.
    for (size_t i = 0; i < count; ++i)
        from.push_back(anchors[i * anchors.size() / count].frame / 2);
    std::vector<uchar> followed;
    cv::calcOpticalFlowPyrLK(before.frame->Flow(), now.Flow(), from, to, followed, cv::noArray(),
                             {FramePyramid::FLOW_WINDOW, FramePyramid::FLOW_WINDOW}, FramePyramid::FLOW_LEVELS,
                             {cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 12, 0.05});

    std::vector<cv::Point2f> starts, ends;
    for (size_t i = 0; i < count; ++i)
        if (followed[i])
            starts.push_back(from[i] * 2), ends.push_back(to[i] * 2);
    // RANSAC keeps points that strayed by more than 4 pixels from bending the motion.
    const cv::Mat motion =
        starts.size() < 4 ? cv::Mat() : cv::estimateAffine2D(starts, ends, cv::noArray(), cv::RANSAC, 4, 100);
    // Where no motion was found, the anchors stay where they were, which still serves as a start
    // if the sheet barely moved.
    std::vector<Anchor> carried = anchors;
    if (!motion.empty()) {
        const cv::Matx23f move = motion;
        for (Anchor& anchor : carried)
            anchor.frame = move * cv::Vec3f(anchor.frame.x, anchor.frame.y, 1);
    }
    return carried;
}

/// The share of a's located tiles that lie within the outline.
double ShareInside(const Alignment& a, const QPolygonF& outline)
{
    const auto inside = std::ranges::count_if(a.warp.AllAnchors(), [&](const Anchor& anchor) {
        return outline.containsPoint(a.frame->ToPicture(anchor.frame), Qt::OddEvenFill);
    });
    // Without anchors this is 0/0, a NaN, which compares as no overlap.
    return double(inside) / double(a.warp.AllAnchors().size());
}

} // namespace

Sighting::Sighting(PageId page, Alignment alignment)
    : _page(page), _alignment(std::make_shared<Alignment>(std::move(alignment)))
{}

QPolygonF Sighting::Corners() const
{
    // Whole coordinates are pixel centres, so a picture 100 wide reaches from -0.5 to 99.5.
    const float right = _alignment->page->size.width - 0.5f, bottom = _alignment->page->size.height - 0.5f;
    QPolygonF corners;
    for (const cv::Point2f corner : {cv::Point2f(-0.5f, -0.5f), {right, -0.5f}, {right, bottom}, {-0.5f, bottom}})
        corners << _alignment->frame->ToPicture(_alignment->warp.OnPlane(corner));
    return corners;
}

QSize Sighting::PictureSize() const
{
    return _alignment->frame->pictureSize;
}

bool Sighting::Overlaps(const Sighting& other) const
{
    // Either direction is enough, since a small page lying within a large outline covers little of
    // the large one.
    return ShareInside(*_alignment, other.Corners()) > 0.5 || ShareInside(*other._alignment, Corners()) > 0.5;
}

float Sighting::Score() const
{
    // Weighted by tile area, so that pages laid in coarse and in fine tiles can be compared.
    return _alignment->evidence.Score() * _alignment->page->TileArea();
}

int Sighting::MatchingTiles() const
{
    return int(float(_alignment->evidence.matching) * _alignment->page->TileArea());
}

bool Sighting::IsProven() const
{
    return _alignment->evidence.ProvesPage();
}

bool Sighting::IsCertain() const
{
    return _alignment->evidence.LeavesNoDoubt();
}

bool Sighting::IsContradicted() const
{
    const Evidence& evidence = _alignment->evidence;
    return evidence.missing + evidence.different + evidence.otherText + evidence.poor > 0;
}

std::optional<Sighting> Sighting::FollowInto(const Frame& frame) const
{
    std::vector<Anchor> seeds = Carried(*_alignment, *frame.pyramid);
    if (seeds.empty())
        return {};
    // The carried anchors go in as a single group of seeds, and tiles are sought only near them.
    std::optional alignment =
        Align(_alignment->page, frame.pyramid, {std::move(seeds)}, Tile::Search::Near, Evidence::Purpose::Support);
    if (!alignment || !alignment->evidence.SupportsPage())
        return {};
    return Sighting(_page, std::move(*alignment));
}

} // namespace Vision
