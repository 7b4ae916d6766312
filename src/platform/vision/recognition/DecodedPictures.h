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

    /// The grey picture that `compressed` decodes to; empty if it does not. Shared with later calls: not to be written.
    cv::Mat Grey(const QByteArray& compressed);

    size_t Bytes() const { return _onceBytes + _againBytes; }

private:
    struct Decoded {
        QByteArray compressed;
        cv::Mat grey;
    };
    using Pictures = std::list<Decoded>;

    /// Forgets those wanted once before those wanted again, each the least recently wanted first, but never `wanted`.
    void KeepWithinBudget(const Decoded& wanted);

    /// Each the most recently wanted first.
    Pictures _wantedOnce, _wantedAgain;
    size_t _onceBytes = 0, _againBytes = 0;
    size_t _budget;
};

} // namespace Vision
