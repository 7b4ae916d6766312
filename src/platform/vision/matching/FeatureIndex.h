#pragma once

#include "platform/vision/matching/Feature.h"

#include <functional>
#include <span>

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
    /// An empty filter accepts every page.
    using PageFilter = std::function<bool(int page)>;

    /// The close features of many descriptors, each list the closest first.
    class NeighbourLists {
    public:
        std::span<const Neighbour> operator[](size_t query) const
        {
            return std::span(_neighbours).subspan(_starts[query], _starts[query + 1] - _starts[query]);
        }
        size_t size() const { return _starts.size() - 1; }

    private:
        friend class FeatureIndex;
        std::vector<Neighbour> _neighbours;
        std::vector<size_t> _starts{0};
    };

    void Add(int page, const Feature& feature);
    void KeepOnly(const PageFilter& keep);

    /// For each descriptor, up to `count` close features of accepted pages. Valid until the index changes.
    /// Every descriptor finds what it would find alone, but a leaf that several of them look into is read once.
    NeighbourLists Nearest(std::span<const Descriptor> descriptors, size_t count, const PageFilter& accept) const;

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

    /// A leaf that a descriptor looks into, and what it finds there.
    struct Visit {
        const Node* leaf;
        size_t query;
        size_t found = 0;
    };

    /// What lookups work in. It is kept from one to the next, so that a frame's lookups hardly allocate.
    struct Workspace {
        /// The branches not yet taken, each its distance and the order found in one number, and where they lead.
        std::vector<uint64_t> open;
        std::vector<const Node*> branches;
        std::vector<Visit> visits;
        std::vector<size_t> byLeaf;
        std::vector<int> bounds;
        std::vector<int> distances;
        std::vector<Neighbour> found;
    };

    /// The leaves that a descriptor looks into, in the order it does.
    void PlanVisits(const Descriptor& descriptor, size_t query, Workspace& work) const;
    static void CompareLeaves(std::span<const Descriptor> descriptors, size_t count, const PageFilter& accept,
                              Workspace& work);

    Node _root;
};

} // namespace Vision
