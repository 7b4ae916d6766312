#include "platform/vision/matching/FeatureIndex.h"

#include "platform/vision/matching/DescriptorDistances.h"

#include <numeric>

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

void FeatureIndex::PlanVisits(const Descriptor& descriptor, size_t query, Workspace& work) const
{
    // Of two branches as close, the one found first is taken first. Their places in memory would differ from run to
    // run, and with them the features found.
    auto& open = work.open;
    auto& branches = work.branches;
    open.assign(1, 0), branches.assign(1, &_root);
    // How far the search goes depends on the sizes of the leaves, not on what is in them.
    for (size_t compared = 0; compared < COMPARISONS_PER_QUERY && !open.empty();) {
        std::ranges::pop_heap(open, std::greater());
        const Node& node = *branches[uint32_t(open.back())];
        open.pop_back();
        compared += node.descriptors.size();
        const std::span<const Node> children = node.children;
        if (!children.empty()) {
            std::array<int, BRANCHES> distances;
            for (size_t i = 0; i < children.size(); ++i)
                distances[i] = Distance(descriptor, node.descriptors[i]);
            // The closest child is the likeliest to be taken next.
            const size_t first = branches.size();
            uint64_t closest = UINT64_MAX;
            for (size_t i = 0; i < children.size(); ++i) {
                const uint64_t key = uint64_t(distances[i]) << 32 | (first + i);
                closest = std::min(closest, key);
                open.push_back(key);
                std::ranges::push_heap(open, std::greater());
                branches.push_back(&children[i]);
            }
            __builtin_prefetch(branches[uint32_t(closest)]);
        }
        if (!node.entries.empty())
            work.visits.push_back({&node, query});
    }
}

namespace {

/// Keeps `nearest` the `count` closest neighbours offered so far. Of two as close, the one offered first comes first.
inline void Offer(FeatureIndex::Neighbour* nearest, size_t& size, size_t count, FeatureIndex::Neighbour offered)
{
    const bool full = size == count;
    if (full && offered.distance >= nearest[size - 1].distance)
        return;
    // Most that are offered belong near the end, so the place is sought from there as the farther move back.
    size_t at = full ? size - 1 : size;
    for (; at > 0 && nearest[at - 1].distance > offered.distance; --at)
        nearest[at] = nearest[at - 1];
    nearest[at] = offered;
    size += !full;
}

} // namespace

// Each leaf is compared with every descriptor that looks into it while it is in the cache, a few descriptors at once.
// It keeps its closest features for each: no others can be among the closest of all. Nor can a feature farther than
// the last of those that another leaf kept, which spares most of the sorting in.
void FeatureIndex::CompareLeaves(std::span<const Descriptor> descriptors, size_t count, const PageFilter& accept,
                                 Workspace& work)
{
    auto& visits = work.visits;
    auto& byLeaf = work.byLeaf;
    auto& bounds = work.bounds;
    auto& distances = work.distances;
    auto& found = work.found;
    byLeaf.resize(visits.size());
    std::iota(byLeaf.begin(), byLeaf.end(), 0);
    std::ranges::sort(byLeaf, std::less(), [&](size_t visit) { return visits[visit].leaf; });
    found.resize(visits.size() * count);
    bounds.assign(descriptors.size(), INT_MAX);
    for (auto group = byLeaf.begin(); group != byLeaf.end();) {
        const Node& leaf = *visits[*group].leaf;
        const auto next = std::find_if(group, byLeaf.end(), [&](size_t visit) { return visits[visit].leaf != &leaf; });
        distances.resize(FEW_DESCRIPTORS * leaf.descriptors.size());
        while (group != next) {
            const size_t few = std::min(FEW_DESCRIPTORS, size_t(next - group));
            std::array<const Descriptor*, FEW_DESCRIPTORS> queries{};
            std::array<Neighbour*, FEW_DESCRIPTORS> nearest{};
            // Only strictly farther: a feature as close as the bound may have been met first. No distance is
            // below the least of a place that holds no descriptor.
            alignas(16) std::array<int, FEW_DESCRIPTORS> least;
            least.fill(INT_MIN);
            for (size_t q = 0; q < few; ++q) {
                const Visit& visit = visits[group[ptrdiff_t(q)]];
                queries[q] = &descriptors[visit.query];
                nearest[q] = &found[group[ptrdiff_t(q)] * count];
                const int bound = bounds[visit.query];
                least[q] = bound == INT_MAX ? INT_MAX : bound + 1;
            }
            const bool last = size_t(next - group) <= FEW_DESCRIPTORS;
            const auto upcoming = !last || next == byLeaf.end() ? std::span<const Descriptor>()
                                                                : std::span(visits[*next].leaf->descriptors);
            FewToMany(std::span(queries.data(), few), leaf.descriptors, distances.data(), upcoming);

            // Most rows are farther for all of the few than what they have found, and are passed over in one test.
            const int* const rows = distances.data();
            const Entry* const entries = leaf.entries.data();
            const size_t size = leaf.entries.size();
            for (size_t i = 0;; ++i) {
                const cv::v_int32x4 bar = cv::v_load_aligned(least.data());
                while (i < size && !cv::v_check_any(cv::v_load(rows + FEW_DESCRIPTORS * i) < bar))
                    ++i;
                if (i == size)
                    break;
                if (accept && !accept(entries[i].page))
                    continue;
                const int* const row = rows + FEW_DESCRIPTORS * i;
                for (size_t q = 0; q < few; ++q) {
                    if (row[q] >= least[q])
                        continue;
                    size_t& kept = visits[group[ptrdiff_t(q)]].found;
                    Offer(nearest[q], kept, count, {&entries[i], row[q]});
                    if (kept == count)
                        least[q] = std::min(least[q], nearest[q][count - 1].distance);
                }
            }
            for (size_t q = 0; q < few; ++q) {
                const Visit& visit = visits[group[ptrdiff_t(q)]];
                if (visit.found == count)
                    bounds[visit.query] = std::min(bounds[visit.query], nearest[q][count - 1].distance);
            }
            group += ptrdiff_t(few);
        }
    }
}

FeatureIndex::NeighbourLists FeatureIndex::Nearest(std::span<const Descriptor> descriptors, size_t count,
                                                   const PageFilter& accept) const
{
    NeighbourLists lists;
    lists._starts.assign(descriptors.size() + 1, 0);
    if (count == 0)
        return lists;
    thread_local Workspace work;
    work.visits.clear();
    for (size_t query = 0; query < descriptors.size(); ++query)
        PlanVisits(descriptors[query], query, work);
    CompareLeaves(descriptors, count, accept, work);
    const auto& visits = work.visits;
    const auto& found = work.found;

    // A descriptor's visits follow each other in the order it made them, and each kept its closest in order.
    lists._neighbours.reserve(descriptors.size() * count);
    std::vector<Neighbour> nearest(count);
    for (size_t query = 0, visit = 0; query < descriptors.size(); ++query) {
        size_t size = 0;
        for (; visit < visits.size() && visits[visit].query == query; ++visit) {
            for (const Neighbour& neighbour : std::span(&found[visit * count], visits[visit].found)) {
                if (size == count && neighbour.distance >= nearest[count - 1].distance)
                    break;
                Offer(nearest.data(), size, count, neighbour);
            }
        }
        lists._neighbours.insert(lists._neighbours.end(), nearest.begin(), nearest.begin() + ptrdiff_t(size));
        lists._starts[query + 1] = lists._neighbours.size();
    }
    return lists;
}

} // namespace Vision
