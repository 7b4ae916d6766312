#pragma once

#include <opencv2/core.hpp>

#include <vector>

namespace Vision {

/// A spot that is darker or lighter than its surroundings: a word, a gap between two, a detail of a picture.
/// Unlike corners, such spots survive the blur of a hand-held camera.
struct Blob {
    /// The smoothed, shrunken picture it was found in, to which position and size refer.
    const cv::Mat* layer;
    int octave;
    cv::Point2f position;
    float size;
    float strength;
};

/// A picture at ever coarser scales, and the peaks of the Hessian's determinant in it.
class ScaleSpace {
public:
    /// Reuses the memory of the last picture, which saves as much time as the blurring takes.
    void Build(const cv::Mat& grey);

    /// The blobs that stand out most within their own neighbourhood, so that a busy desk cannot crowd out pale print:
    /// those ranked from `skipped` up to `limit`.
    std::vector<Blob> Blobs(size_t skipped, size_t limit) const;

private:
    void Rank();

    std::vector<std::vector<cv::Mat>> _octaves;
    std::vector<cv::Mat> _sources;
    /// The peaks of each layer, in the order of its rows, until they are ranked.
    std::vector<std::vector<Blob>> _peaks;
    float _faintest = 0;
    /// In the order of their layers, which keeps each layer in the cache while its blobs are described.
    std::vector<std::pair<float, Blob>> _ranked;
    /// From the best.
    std::vector<float> _ranks;
};

} // namespace Vision
