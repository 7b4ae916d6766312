#include "platform/vision/matching/Handwriting.h"

#include "platform/vision/matching/Pictures.h"

namespace Vision {

namespace {

/// The fewest tiles of a row whose strokes tell how they lean: as many as a line of type needs to count as one.
constexpr size_t FEWEST_TILES = 5;
/// A pupil who fills an answer space writes line after line in one hand. Another page's print, seen through the plane
/// of a page that it is not, is sheared: the rows of it that lean lean alike too, but they seldom come six at a time
/// with nearly nothing else.
constexpr size_t FEWEST_ROWS = 6;
constexpr double SHARE_OF_ROWS = 0.9;
/// How much more of a hand's gradients point aslant to the one side than to the other: a hand that slants a little
/// shows 0.07 to 0.11; lines of type, seen as the page's own print is, mostly less than 0.06, even shaken aslant.
constexpr double LEAN_OF_A_HAND = 0.06;
/// Joined loops lean by 0.2 at most, however a phone shakes; a hatched drawing, its strokes all one way, by 0.6 or
/// more.
constexpr double MOST_LEAN_OF_A_HAND = 0.4;
/// The page's own print is whitened to lean neither way, and whatever it leans by, lines of type seen with it come to
/// lean by about as much the other way. Type leans by 0.01 to 0.02; a picture of strokes that mostly run one way (rain,
/// grass, a hatched drawing) by up to 0.7, which would make every line of type below it pass for a hand.
constexpr double UPRIGHT = LEAN_OF_A_HAND / 2;
/// The pitches of lines of type that a tile shows two of, in pixels of the page.
constexpr int CLOSEST_LINES = 5;
constexpr int FARTHEST_LINES = Tile::SIDE * 3 / 4;
/// Lines of type repeat themselves at their pitch by a half to nearly all, blurred, shaken or turned a little: their
/// baselines are straight, and their letters share one height. A pupil's hand, on lines of its own, repeats itself at
/// the pitch of the type by a tenth at most.
constexpr double LINES_OF_TYPE = 0.5;
constexpr double TYPESET = 1 / 3.;

/// The inverse of the square root of a symmetric, positive definite matrix, up to its scale.
cv::Matx22d Whitening(const cv::Matx22d& tensor)
{
    const cv::Matx22d root = tensor + cv::Matx22d::eye() * std::sqrt(std::max(cv::determinant(tensor), 0.0));
    return cv::determinant(root) > 0 ? root.inv() : cv::Matx22d::eye();
}

/// The sums of the products of the gradients' parts across a tile and down it.
template <typename Pixels>
cv::Matx22d Gradients(const Pixels& window)
{
    constexpr int side = Tile::SIDE;
    double across = 0, aslant = 0, down = 0;
    for (int y = 1; y < side - 1; ++y) {
        for (int x = 1; x < side - 1; ++x) {
            const double right = double(window[y][x + 1]) - window[y][x - 1];
            const double below = double(window[y + 1][x]) - window[y - 1][x];
            across += right * right, aslant += right * below, down += below * below;
        }
    }
    return {across, aslant, aslant, down};
}

/// How the change of brightness down a tile, summed across it, matches itself shifted by each distance down it: lines
/// of type change alike at their baselines and at the tops of their small letters.
template <typename Pixels>
std::array<double, Tile::SIDE> Repeats(const Pixels& window)
{
    constexpr int side = Tile::SIDE;
    std::array<double, side> down{};
    for (int y = 1; y < side - 1; ++y)
        for (int x = 0; x < side; ++x)
            down[y] += double(window[y + 1][x]) - window[y - 1][x];
    std::array<double, side> repeats{};
    for (int shift = 0; shift < side - 2; ++shift) {
        double sum = 0;
        for (int y = 1; y + shift < side - 1; ++y)
            sum += down[y] * down[y + shift];
        repeats[shift] = sum / (side - 2 - shift);
    }
    return repeats;
}

/// How the page's own print leans in its picture, as it was learned, once as much of it points across the page as
/// down it.
double LeanAsLearned(const std::vector<const Probe*>& matches)
{
    cv::Matx22d strokes = cv::Matx22d::zeros();
    for (const Probe* probe : matches)
        strokes += Gradients(probe->tile->pixels);
    const double spread = std::sqrt(strokes(0, 0) * strokes(1, 1));
    return spread > 0 ? strokes(0, 1) / spread : 0;
}

} // namespace

Handwriting::Handwriting(const std::vector<const Probe*>& matches, const PageWarp& warp, const FramePyramid& frame)
    : _warp(warp), _frame(frame), _ownPrint(StrokesOn(matches)), _unblurred(Whitening(_ownPrint.gradients)),
      _upright(std::abs(LeanAsLearned(matches)) < UPRIGHT)
{
    int pitch = CLOSEST_LINES;
    for (int lines = CLOSEST_LINES; lines <= FARTHEST_LINES; ++lines)
        if (_ownPrint.Repetition(lines) > _ownPrint.Repetition(pitch))
            pitch = lines;
    if (_ownPrint.Repetition(pitch) >= LINES_OF_TYPE)
        _linePitch = pitch;
}

std::set<int> Handwriting::RowsInHand(const std::map<int, std::vector<const Probe*>>& printOnBlank) const
{
    if (!_upright)
        return {};
    std::map<int, double> leans;
    std::set<int> typeset;
    for (const auto& [row, probes] : printOnBlank) {
        if (probes.size() < FEWEST_TILES)
            continue;
        const Strokes strokes = StrokesOn(probes);
        leans[row] = Lean(strokes);
        if (_linePitch && strokes.Repetition(*_linePitch) >= TYPESET)
            typeset.insert(row);
    }
    for (const double side : {-1., 1.}) {
        std::set<int> written;
        for (const auto& [row, lean] : leans)
            if (side * lean > LEAN_OF_A_HAND && side * lean < MOST_LEAN_OF_A_HAND && !typeset.contains(row))
                written.insert(row);
        if (leans.size() >= FEWEST_ROWS && double(written.size()) >= SHARE_OF_ROWS * double(leans.size()))
            return written;
    }
    return {};
}

bool Handwriting::IsTypeset(const std::vector<const Probe*>& probes) const
{
    return _linePitch && StrokesOn(probes).Repetition(*_linePitch) >= TYPESET;
}

double Handwriting::Lean(const Strokes& row) const
{
    const cv::Matx22d strokes = _unblurred * row.gradients * _unblurred;
    const double total = strokes(0, 0) + strokes(1, 1);
    return total > 0 ? 2 * strokes(0, 1) / total : 0;
}

Handwriting::Strokes Handwriting::StrokesOn(const std::vector<const Probe*>& probes) const
{
    constexpr int side = Tile::SIDE;
    constexpr float half = (side - 1) / 2.f;
    const cv::Matx33f fromCorner(1, 0, -half, 0, 1, -half, 0, 0, 1);
    Strokes strokes;
    for (const Probe* probe : probes) {
        float window[side][side];
        SamplePatch<uchar>(_frame.grey, _warp.Around(probe->tile->centre) * fromCorner, window);
        strokes.gradients += Gradients(window);
        const auto repeats = Repeats(window);
        std::ranges::transform(strokes.repeats, repeats, strokes.repeats.begin(), std::plus());
    }
    return strokes;
}

} // namespace Vision
