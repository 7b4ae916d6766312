#pragma once

#include <QByteArray>

#include <opencv2/core/mat.hpp>

#include <list>

namespace Vision {

/// The pictures of the pages checked last, decoded, for the searches to come: a few pages share chance matches with
/// much of what a camera sees and are checked again and again, and consecutive frames of one scene nominate the same
/// pages. A picture is known by its compressed bytes, not by its page: a page learned anew under the same id is never
/// answered with the picture it had, and one removed costs no more than its place until newer ones push it out.
/// A picture wanted again while it is kept is kept longer than one wanted once, so that a run of pages that each come
/// up once does not push out those that come up again and again.
/// For one thread at a time.
class DecodedPictures {
public:
    /// Keeps at most `budget` bytes of decoded pictures, and always the last one.
    explicit DecodedPictures(size_t budget) : _budget(budget) {}

    /// The grey picture that `compressed` decodes to, resized by `scale` as Resized() does; empty if it does not
    /// decode. A picture resized is kept with the decoded one, and counts towards the budget. Shared with later calls:
    /// not to be written.
    cv::Mat Grey(const QByteArray& compressed, double scale = 1);

    size_t Bytes() const { return BytesOf(_wantedOnce) + BytesOf(_wantedAgain); }

private:
    struct Decoded {
        QByteArray compressed;
        cv::Mat grey;
        std::vector<std::pair<double, cv::Mat>> resized;

        size_t Bytes() const;
    };
    using Pictures = std::list<Decoded>;

    static size_t BytesOf(const Pictures& pictures);

    /// The picture, first among those wanted again or, if it was not kept or is not `wantedAgain`, among those wanted
    /// once.
    Decoded* Find(const QByteArray& compressed, bool wantedAgain);
    /// Forgets those wanted once before those wanted again, each the least recently wanted first, but never `wanted`.
    void KeepWithinBudget(const Decoded& wanted);

    /// Each the most recently wanted first.
    Pictures _wantedOnce, _wantedAgain;
    size_t _budget;
};

} // namespace Vision
