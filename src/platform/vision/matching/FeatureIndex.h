#pragma once

#include "platform/vision/matching/Feature.h"

#include <functional>

namespace Vision {

/// Finds look-alikes among a million features. It is a k-means tree whose leaves split when they fill up, so it needs
/// no training and is ready after every single page.
class FeatureIndex {
public:
    /// Half precision places a keypoint to within a quarter of a pixel, which is as well as it was known.
    struct Entry {
        int page;
        cv::float16_t x, y, size, angle;
    };
    struct Neighbour {
        const Entry* entry;
        int distance;
    };
    using PageFilter = std::function<bool(int page)>;

    void Add(int page, const Feature& feature);
    void KeepOnly(const PageFilter& keep);

    /// Up to `count` close features of accepted pages, the closest first. Valid until the index changes.
    std::vector<Neighbour> Nearest(const Descriptor& descriptor, size_t count, const PageFilter& accept) const;

private:
    /// The descriptors are those of the entries in a leaf, and the centres of the children elsewhere.
    struct Node {
        std::vector<Descriptor> descriptors;
        std::vector<Entry> entries;
        std::vector<Node> children;

        void Reserve(size_t capacity);
        void Append(const Descriptor& descriptor, const Entry& entry);
        void Split();
        size_t KeepOnly(const PageFilter& keep);
    };

    Node _root;
};

} // namespace Vision
