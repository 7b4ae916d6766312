#include "platform/vision/matching/FramePyramid.h"

#include "platform/vision/matching/Pictures.h"

#include <opencv2/core/hal/intrin.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/video/tracking.hpp>

namespace Vision {

namespace {

constexpr double WORKING_AREA = 1280 * 720;
constexpr double LARGEST_ENLARGEMENT = 1.5;
constexpr int SMALLEST_SIDE = 64;

/// The weights of cv::GaussianBlur's 5 by 5 kernel, 1, 4, 6, 4 and 1 sixteenths each way, are whole in the library's
/// fixed point: its sums are exact and rounded once, to the nearest with halves up. These sums are the same, added in
/// 16-bit lanes, so the levels come out as the library makes them to the last bit.
/// Of a picture blurred so, every second pixel of every second row is what cv::pyrDown makes of the sharp one: each
/// level after the first is blurred from those of the one before, picked by `step` as its rows are read, which spares
/// a pass over the picture.
class Blur {
public:
    static constexpr int REACH = 2;

    /// Past the edges the picture is mirrored about its outermost pixels, as the library does: even the smallest
    /// level is wider and higher than the kernel.
    static cv::Mat1b Of(const cv::Mat1b& picture, int step, cv::Mat1b blurred = {})
    {
        const cv::Size size((picture.cols + step - 1) / step, (picture.rows + step - 1) / step);
        CV_Assert(std::min(size.width, size.height) > 2 * REACH);
        Blur(picture, step, size).Into(blurred);
        return blurred;
    }

private:
    using Sums = cv::v_uint16x8;
    static constexpr int LANES = Sums::nlanes;
    static constexpr int TAPS = 2 * REACH + 1;

    Blur(const cv::Mat1b& picture, int step, cv::Size size)
        : _picture(picture), _step(step), _size(size), _stride(cv::alignSize(size.width, LANES)),
          _row(size_t(_stride + 2 * REACH)), _across(size_t(TAPS * _stride))
    {}

    /// 1, 4, 6, 4 and 1 of five neighbours, without multiplying.
    static Sums Weighed(const Sums& first, const Sums& second, const Sums& middle, const Sums& fourth,
                        const Sums& fifth)
    {
        return first + fifth + ((second + fourth + middle) << 2) + (middle << 1);
    }

    /// Row `y` of the sharp picture, weighed across, into its place in the ring of five rows.
    void Across(int y)
    {
        const uchar* from = _picture[_step * y];
        uchar* row = _row.data() + REACH;
        if (_step == 1) {
            std::copy_n(from, _size.width, row);
        } else {
            int x = 0;
            for (cv::v_uint8x16 even, odd;
                 x + int(even.nlanes) <= _size.width && 2 * x + 2 * int(even.nlanes) <= _picture.cols;
                 x += int(even.nlanes)) {
                cv::v_load_deinterleave(from + 2 * x, even, odd);
                cv::v_store(row + x, even);
            }
            for (; x < _size.width; ++x)
                row[x] = from[_step * x];
        }
        for (int i = 1; i <= REACH; ++i)
            row[-i] = row[i], row[_size.width - 1 + i] = row[_size.width - 1 - i];
        // Past the row's end the lanes weigh whatever is there; those sums are never read.
        uint16_t* to = Ring(y);
        for (int x = 0; x < _size.width; x += LANES) {
            const auto at = [&](int tap) { return cv::v_load_expand(row + x + tap - REACH); };
            cv::v_store(to + x, Weighed(at(0), at(1), at(2), at(3), at(4)));
        }
    }

    uint16_t* Ring(int y) { return _across.data() + size_t(y % TAPS * _stride); }

    void Into(cv::Mat1b& blurred)
    {
        blurred.create(_size);
        const int last = _size.height - 1;
        const auto mirrored = [&](int y) { return y < 0 ? -y : y > last ? 2 * last - y : y; };
        for (int y = 0, across = 0; y <= last; ++y) {
            for (; across <= std::min(y + REACH, last); ++across)
                Across(across);
            std::array<const uint16_t*, TAPS> rows;
            for (int tap = 0; tap < TAPS; ++tap)
                rows[size_t(tap)] = Ring(mirrored(y + tap - REACH));
            const auto sums = [&](int x) {
                return Weighed(cv::v_load(rows[0] + x), cv::v_load(rows[1] + x), cv::v_load(rows[2] + x),
                               cv::v_load(rows[3] + x), cv::v_load(rows[4] + x));
            };
            uchar* to = blurred[y];
            int x = 0;
            for (; x + 2 * LANES <= _size.width; x += 2 * LANES)
                cv::v_store(to + x, cv::v_rshr_pack<8>(sums(x), sums(x + LANES)));
            for (; x < _size.width; x += LANES) {
                uchar rounded[2 * LANES];
                cv::v_store(rounded, cv::v_rshr_pack<8>(sums(x), sums(x)));
                std::copy_n(rounded, std::min(LANES, _size.width - x), to + x);
            }
        }
    }

    const cv::Mat1b& _picture;
    int _step;
    cv::Size _size;
    int _stride;
    /// One row of the sharp picture, mirrored past its ends, with room for the lanes that run over.
    std::vector<uchar> _row;
    std::vector<uint16_t> _across;
};

/// The levels of frames that are done with, for the next frames. A camera's frames are all of one size, and memory that
/// is given back to the system is paged in anew, which costs about as much as blurring it.
class SpareLevels {
public:
    /// Never destroyed, so that frames may outlive it at exit.
    static SpareLevels& Shared()
    {
        static auto* spare = new SpareLevels;
        return *spare;
    }

    /// As large as those of a frame of that size, where there are such.
    std::array<cv::Mat1b, 4> TakeLevels(cv::Size size) { return Take(_levels, size); }
    std::vector<cv::Mat> TakeFlow(cv::Size size) { return Take(_flows, size); }

    /// Only what nothing else holds is kept; the newest in place of the oldest, which may be of a size that the camera
    /// no longer gives.
    void Give(std::array<cv::Mat, 4>& levels, std::vector<cv::Mat>& flow)
    {
        const auto alone = [](const cv::Mat& matrix) { return matrix.u && matrix.u->refcount == 1; };
        const std::lock_guard lock(_mutex);
        if (std::ranges::all_of(levels, alone)) {
            auto& kept = MakeRoom(_levels).emplace_back();
            for (size_t i = 0; i < levels.size(); ++i)
                kept[i] = std::move(levels[i]);
        }
        if (!flow.empty() && std::ranges::all_of(flow, alone))
            MakeRoom(_flows).push_back(std::move(flow));
    }

private:
    template <typename Matrices>
    static std::vector<Matrices>& MakeRoom(std::vector<Matrices>& spare)
    {
        if (spare.size() == MOST)
            spare.erase(spare.begin());
        return spare;
    }

    template <typename Matrices>
    Matrices Take(std::vector<Matrices>& spare, cv::Size size)
    {
        const std::lock_guard lock(_mutex);
        const auto found = std::ranges::find(spare, size, [](const Matrices& kept) { return kept[0].size(); });
        if (found == spare.end())
            return {};
        Matrices taken = std::move(*found);
        spare.erase(found);
        return taken;
    }

    /// A frame being followed, the one before and one being searched.
    static constexpr size_t MOST = 3;

    std::mutex _mutex;
    std::vector<std::array<cv::Mat1b, 4>> _levels;
    std::vector<std::vector<cv::Mat>> _flows;
};

} // namespace

FramePyramid::FramePyramid(const QImage& picture, const QImage& colours) : pictureSize(picture.size())
{
    if (std::min(picture.width(), picture.height()) >= SMALLEST_SIDE) {
        _colourSource = colours.isNull() ? picture : colours;
        grey = ToGrey(picture);
        const double factor = std::min(std::sqrt(WORKING_AREA / double(grey.total())), LARGEST_ENLARGEMENT);
        if (std::abs(factor - 1) > 0.1 && std::min(grey.cols, grey.rows) * factor >= SMALLEST_SIDE)
            grey = Resized(grey, factor);
    } else {
        grey = cv::Mat::zeros(SMALLEST_SIDE, SMALLEST_SIDE, CV_8U);
    }

    std::array spare = SpareLevels::Shared().TakeLevels(grey.size());
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i] = i == 0 ? Blur::Of(grey, 1, spare[i]) : Blur::Of(levels[i - 1], 2, spare[i]);
}

FramePyramid::~FramePyramid()
{
    SpareLevels::Shared().Give(levels, _flow);
}

const std::vector<cv::Mat>& FramePyramid::Flow() const
{
    std::call_once(_flowMade, [this] {
        _flow = SpareLevels::Shared().TakeFlow(levels[1].size());
        cv::buildOpticalFlowPyramid(levels[1], _flow, {FLOW_WINDOW, FLOW_WINDOW}, FLOW_LEVELS, true);
    });
    return _flow;
}

const cv::Mat3b& FramePyramid::Colours() const
{
    std::call_once(_coloursMade, [this] {
        _colours = _colourSource.isNull() ? cv::Mat3b(levels[2].size(), cv::Vec3b())
                                          : ToColours(_colourSource, levels[2].size());
    });
    return _colours;
}

QPointF FramePyramid::ToPicture(cv::Point2f position) const
{
    return {(position.x + 0.5) * pictureSize.width() / grey.cols,
            (position.y + 0.5) * pictureSize.height() / grey.rows};
}

} // namespace Vision
