#include "platform/vision/matching/FeatureIndex.h"

#include <queue>

namespace Vision {

namespace {

constexpr size_t BRANCHES = 16;
constexpr size_t LEAF_CAPACITY = 768;
constexpr size_t COMPARISONS_PER_QUERY = 700;
constexpr int CLUSTERING_ROUNDS = 5;

size_t Closest(const std::vector<Descriptor>& centres, const Descriptor& descriptor)
{
    size_t closest = 0;
    int least = INT_MAX;
    for (size_t i = 0; i < centres.size(); ++i) {
        if (const int distance = Distance(centres[i], descriptor); distance < least)
            least = distance, closest = i;
    }
    return closest;
}

std::vector<Descriptor> ClusterCentres(const std::vector<Descriptor>& descriptors)
{
    std::vector<Descriptor> centres;
    for (size_t i = 0; i < BRANCHES; ++i)
        centres.push_back(descriptors[i * descriptors.size() / BRANCHES]);

    for (int round = 0; round < CLUSTERING_ROUNDS; ++round) {
        std::vector<std::array<int, Descriptor().size()>> sums(BRANCHES);
        std::vector<int> counts(BRANCHES);
        for (const Descriptor& descriptor : descriptors) {
            const size_t cluster = Closest(centres, descriptor);
            std::ranges::transform(sums[cluster], descriptor, sums[cluster].begin(), std::plus());
            ++counts[cluster];
        }
        for (size_t cluster = 0; cluster < BRANCHES; ++cluster) {
            if (const int count = counts[cluster])
                std::ranges::transform(sums[cluster], centres[cluster].begin(),
                                       [&](int sum) { return uint8_t((sum + count / 2) / count); });
        }
    }
    return centres;
}

} // namespace

void FeatureIndex::Node::Append(const Descriptor& descriptor, const Entry& entry)
{
    // The leaves are most of the engine's memory; doubling them would waste a third of it, and even a quarter more
    // at a time leaves a tenth unused.
    if (entries.size() == entries.capacity())
        Reserve(entries.size() * 9 / 8 + 8);
    descriptors.push_back(descriptor);
    entries.push_back(entry);
}

void FeatureIndex::Node::Reserve(size_t capacity)
{
    entries.reserve(capacity);
    descriptors.reserve(capacity);
}

void FeatureIndex::Node::Split()
{
    Node parent{.descriptors = ClusterCentres(descriptors), .children = std::vector<Node>(BRANCHES)};
    std::vector<size_t> branches(entries.size());
    std::vector<size_t> sizes(BRANCHES);
    for (size_t i = 0; i < entries.size(); ++i)
        ++sizes[branches[i] = Closest(parent.descriptors, descriptors[i])];
    for (size_t branch = 0; branch < BRANCHES; ++branch)
        parent.children[branch].Reserve(sizes[branch]);
    for (size_t i = 0; i < entries.size(); ++i)
        parent.children[branches[i]].Append(descriptors[i], entries[i]);

    // Copies of one feature, such as a logo on every page, cannot be told apart.
    if (std::ranges::none_of(parent.children,
                             [&](const Node& child) { return child.entries.size() == entries.size(); }))
        *this = std::move(parent);
}

size_t FeatureIndex::Node::KeepOnly(const PageFilter& keep)
{
    size_t kept = 0;
    if (children.empty()) {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (keep(entries[i].page))
                descriptors[kept] = descriptors[i], entries[kept++] = entries[i];
        }
        // A book that leaves gives its memory back.
        descriptors.resize(kept), descriptors.shrink_to_fit();
        entries.resize(kept), entries.shrink_to_fit();
    }
    for (Node& child : children)
        kept += child.KeepOnly(keep);
    if (kept == 0)
        *this = {};
    return kept;
}

void FeatureIndex::Add(int page, const Feature& feature)
{
    Node* node = &_root;
    while (!node->children.empty())
        node = &node->children[Closest(node->descriptors, feature.descriptor)];
    const auto [position, size, angle] = feature.keypoint;
    using Half = cv::float16_t;
    node->Append(feature.descriptor, {page, Half(position.x), Half(position.y), Half(size), Half(angle)});
    if (node->entries.size() % LEAF_CAPACITY == 0)
        node->Split();
}

void FeatureIndex::KeepOnly(const PageFilter& keep)
{
    _root.KeepOnly(keep);
}

std::vector<FeatureIndex::Neighbour> FeatureIndex::Nearest(const Descriptor& descriptor, size_t count,
                                                           const PageFilter& accept) const
{
    // Of two branches as close, the one found first is taken first. Their places in memory would differ from run to
    // run, and with them the features found.
    using Branch = std::tuple<int, size_t, const Node*>;
    std::vector<Branch> storage;
    storage.reserve(16 * BRANCHES);
    std::priority_queue open(std::greater<Branch>(), std::move(storage));
    size_t found = 0;
    open.emplace(0, found++, &_root);

    std::vector<Neighbour> nearest;
    nearest.reserve(count + 1);
    int farthest = INT_MAX;
    for (size_t compared = 0; compared < COMPARISONS_PER_QUERY && !open.empty();) {
        const Node& node = *std::get<const Node*>(open.top());
        open.pop();
        compared += node.descriptors.size();
        for (size_t i = 0; i < node.children.size(); ++i)
            open.emplace(Distance(descriptor, node.descriptors[i]), found++, &node.children[i]);
        for (size_t i = 0; i < node.entries.size(); ++i) {
            const int distance = Distance(descriptor, node.descriptors[i]);
            if (distance >= farthest || !accept(node.entries[i].page))
                continue;
            nearest.insert(std::ranges::upper_bound(nearest, distance, {}, &Neighbour::distance),
                           {&node.entries[i], distance});
            if (nearest.size() > count)
                nearest.pop_back(), farthest = nearest.back().distance;
        }
    }
    return nearest;
}

} // namespace Vision
