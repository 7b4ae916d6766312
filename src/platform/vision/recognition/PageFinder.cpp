#include "platform/vision/recognition/PageFinder.h"

#include "platform/vision/matching/Candidates.h"
#include "platform/vision/matching/FeatureExtraction.h"
#include "platform/vision/matching/PageModel.h"
#include "platform/vision/matching/PagePicture.h"
#include "platform/vision/matching/ScaleSpace.h"
#include "platform/vision/matching/ScaledAlignment.h"
#include "platform/vision/recognition/Copies.h"
#include "platform/vision/recognition/DecodedPictures.h"
#include "platform/vision/recognition/NearTwins.h"

#include <functional>

namespace Vision {

/// Unlike pages, copies of one picture, or near twins of which the frame shows the first, the second or neither.
enum class SightingPair { Unlike, Copies, FirstInView, SecondInView, NeitherInView };

namespace {

/// How many of the frame's blobs have voted, and how many of the pages they favour are then checked.
struct Round {
    size_t blobs;
    size_t candidates;
    /// Checked as well where none of the first is proven.
    size_t further = 0;
    /// Whether pages seen steeply are looked for.
    bool steep = false;
};

/// The strongest blobs vote first. With them, most pages in view are beyond doubt among the first few candidates; the
/// rest of the blobs are needed only for pages that are small, blurred or mostly hidden, and for frames without one.
/// Such a page gets few votes, and may rank behind pages that merely share more of the frame's chance matches. So does
/// a page seen steeply: the strongest blobs seldom find its own, and looking for it costs time.
constexpr std::array ROUNDS{Round{600, 3}, Round{1500, 6, 3, true}};

/// About thirty pages' pictures.
constexpr size_t DECODED_BYTES = 8 << 20;

/// Two alignments of the same picture differ by less than this.
constexpr float SAME_SCORE = 0.5f;

using PairTest = std::function<SightingPair(const Sighting&, const Sighting&)>;

SightingPair Reversed(SightingPair pair)
{
    return pair == SightingPair::FirstInView    ? SightingPair::SecondInView
           : pair == SightingPair::SecondInView ? SightingPair::FirstInView
                                                : pair;
}

/// Remembers for the rest of one search what two sightings are to each other: every choice of winners asks again about
/// the same pairs, and comparing the pictures takes longer than all the rest. Each answer keeps its sightings, so that
/// their alignments live on and one of a page checked anew is never taken for the old.
class RememberedPairs {
public:
    explicit RememberedPairs(PairTest compare) : _compare(std::move(compare)) {}

    SightingPair operator()(const Sighting& a, const Sighting& b)
    {
        const auto is = [](const Sighting& one, const Sighting& other) { return &one.Aligned() == &other.Aligned(); };
        for (const Answer& answer : _answers) {
            if (is(answer.a, a) && is(answer.b, b))
                return answer.pair;
            if (is(answer.a, b) && is(answer.b, a))
                return Reversed(answer.pair);
        }
        return _answers.emplace_back(a, b, _compare(a, b)).pair;
    }

private:
    struct Answer {
        Sighting a, b;
        SightingPair pair;
    };

    PairTest _compare;
    std::vector<Answer> _answers;
};

std::vector<Feature> FeaturesOutside(const std::vector<Sighting>& known, const Frame& frame, const ScaleSpace& space,
                                     size_t skipped, size_t limit)
{
    auto features = ExtractFeatures(space, skipped, limit, Facing::EveryLikely);
    for (const Sighting& sighting : known) {
        std::erase_if(features, [&, outline = sighting.Corners()](const Feature& feature) {
            return outline.containsPoint(frame.pyramid->ToPicture(feature.keypoint.position), Qt::OddEvenFill);
        });
    }
    return features;
}

/// Whether the rival claims the same paper and has more to show for it. A page of which much more matches wins even if
/// it is not the right one itself: the other is then no more than a fragment that many pages share.
/// Near-twins, reference pages whose tables differ in a few values, must be told apart by as much as proves a page
/// where the view shows print unlike the page's: if the rival explains it nearly as well, what would tell them apart is
/// a blur or out of view, and the page in view is as likely a third that neither is. The same picture learned twice
/// scores just the same, and either is right; so is either of two copies of it, which score a few tiles apart where
/// one was saved with more losses or cut closer.
/// Where both are proven and score nearly alike, the view itself is asked where their pictures differ: the tiles see
/// print too blurred to tell one digit from another.
bool IsBeatenBy(const Sighting& sighting, const Sighting& rival, const PairTest& compare)
{
    const bool better = std::pair(rival.Score(), rival.Page()) > std::pair(sighting.Score(), sighting.Page());
    const float lead = sighting.Score() - rival.Score();
    const bool twin = sighting.IsContradicted() && lead < Evidence::SCORE_OF_PROOF && std::abs(lead) > SAME_SCORE;
    const bool more = better || rival.MatchingTiles() > 1.3 * sighting.MatchingTiles();
    const bool alike = rival.Page() != sighting.Page() && rival.IsProven() && std::abs(lead) < Evidence::SCORE_OF_PROOF;
    // Comparing the pictures takes longer than all the rest.
    if (!(more || twin || alike) || !rival.Overlaps(sighting))
        return false;
    if (!alike)
        return more || compare(sighting, rival) != SightingPair::Copies;
    const SightingPair pair = compare(sighting, rival);
    if (pair != SightingPair::Unlike && pair != SightingPair::Copies)
        return pair != SightingPair::FirstInView;
    return more || (twin && pair == SightingPair::Unlike);
}

std::vector<Sighting> Winners(const std::vector<Sighting>& rivals, const PairTest& compare)
{
    std::vector<Sighting> winners;
    std::ranges::copy_if(rivals, std::back_inserter(winners), [&](const Sighting& sighting) {
        return sighting.IsProven() && std::ranges::none_of(rivals, [&](const Sighting& rival) {
                   return IsBeatenBy(sighting, rival, compare);
               });
    });
    std::ranges::sort(winners, std::greater(), &Sighting::Score);
    return winners;
}

/// Where the candidate's groups of seeds start on the page. More votes add seeds to a group, but as long as they start
/// where they did, they lead the alignment to the same tiles.
std::vector<cv::Point2f> Leaders(const Candidate& candidate)
{
    std::vector<cv::Point2f> leaders;
    for (const Anchors& group : candidate.seeds)
        leaders.push_back(group.front().page);
    return leaders;
}

} // namespace

struct PageFinder::Checked {
    std::vector<cv::Point2f> leaders;
    std::optional<Sighting> sighting;
    std::optional<PagePicture> picture;
};

PageFinder::PageFinder()
    : _index(std::make_unique<FeatureIndex>()), _decoded(std::make_unique<DecodedPictures>(DECODED_BYTES))
{}

PageFinder::~PageFinder() = default;

void PageFinder::Add(PageId id, const LearnedPage& page)
{
    ForgetRemovedPages();
    _pages[id] = {page.model->picture};
    for (const Feature& feature : page.model->features)
        _index->Add(id, feature);
}

void PageFinder::Remove(PageId id)
{
    _indexHasRemovedPages |= _pages.erase(id) > 0;
    if (_pages.empty())
        ForgetRemovedPages();
}

void PageFinder::SetEnabled(PageId id, bool enabled)
{
    if (const auto page = _pages.find(id); page != _pages.end())
        page->second.enabled = enabled;
}

// Pages leave by the book, so one pass through the index serves hundreds.
void PageFinder::ForgetRemovedPages()
{
    if (std::exchange(_indexHasRemovedPages, false))
        _index->KeepOnly([this](PageId id) { return _pages.contains(id); });
}

std::vector<Sighting> PageFinder::Search(const Frame& frame, const std::vector<Sighting>& known)
{
    ForgetRemovedPages();
    std::unordered_set<PageId> skipped;
    for (const auto& [id, page] : _pages)
        if (!page.enabled || std::ranges::count(known, id, &Sighting::Page))
            skipped.insert(id);
    if (skipped.size() == _pages.size())
        return {};

    // Most often every page is wanted, and the index need not ask about each.
    FeatureIndex::PageFilter wanted;
    if (!skipped.empty())
        wanted = [&](PageId id) { return !skipped.contains(id); };
    thread_local ScaleSpace space;
    space.Build(frame.pyramid->grey);
    Ballot ballot;
    CheckedPages checked;
    std::vector<Sighting> winners;
    RememberedPairs pairs([this](const Sighting& a, const Sighting& b) { return Compare(a, b); });
    const PairTest compare = std::ref(pairs);
    size_t described = 0;
    for (const auto [blobs, candidates, further, steep] : ROUNDS) {
        ballot.Count(*_index, FeaturesOutside(known, frame, space, std::exchange(described, blobs), blobs), wanted);
        const std::vector leaders = ballot.Leaders(candidates + further, steep);
        const auto first = leaders.begin() + std::ptrdiff_t(std::min(candidates, leaders.size()));
        winners = Winners(Check({leaders.begin(), first}, frame, checked), compare);
        if (winners.empty() && first != leaders.end())
            winners = Winners(Check(leaders, frame, checked), compare);
        if (!winners.empty() && winners.front().IsCertain())
            break;
    }
    return winners;
}

// A second round of votes mostly names the same pages again. A page is checked again only where the votes now start
// it from other places, and never once it is proven.
std::vector<Sighting> PageFinder::Check(const std::vector<Candidate>& candidates, const Frame& frame,
                                        CheckedPages& checked)
{
    std::vector<Sighting> sightings;
    float provenVotes = 0;
    QPolygonF provenOutline;
    for (const Candidate& candidate : candidates) {
        // A far weaker claim to paper that is already explained has no chance.
        const QPointF claim = frame.pyramid->ToPicture(candidate.seeds.front().front().frame);
        if (candidate.votes < provenVotes / 4 && provenOutline.containsPoint(claim, Qt::OddEvenFill))
            continue;

        auto& [leaders, known, picture] = checked[candidate.page];
        if (std::vector now = Leaders(candidate); now != leaders && !(known && known->IsProven()))
            leaders = std::move(now), known = Verify(candidate, frame, picture);
        if (!known)
            continue;
        const Sighting& sighting = sightings.emplace_back(*known);
        if (provenOutline.isEmpty() && sighting.IsProven()) {
            provenVotes = candidate.votes;
            provenOutline = sighting.Corners();
        }
    }
    return sightings;
}

// Compared one way round, so that the answer is the same for both.
SightingPair PageFinder::Compare(const Sighting& a, const Sighting& b)
{
    if (b.Page() < a.Page())
        return Reversed(Compare(b, a));
    // The same picture learned twice, as for a page that a series repeats in its books, is one picture where it lies
    // alike: it needs no comparing.
    if (_pages.at(a.Page()).picture == _pages.at(b.Page()).picture && std::abs(a.Score() - b.Score()) <= SAME_SCORE)
        return SightingPair::Copies;
    const cv::Mat pictureOfA = _decoded->Grey(_pages.at(a.Page()).picture);
    const cv::Mat pictureOfB = _decoded->Grey(_pages.at(b.Page()).picture);
    const Likeness likeness = Vision::Compare(a.Aligned(), pictureOfA, b.Aligned(), pictureOfB);
    if (likeness.kind != Likeness::Kind::Twins)
        return likeness.kind == Likeness::Kind::Copies ? SightingPair::Copies : SightingPair::Unlike;
    const TwinInView inView = TellTwins(likeness, a.Aligned(), pictureOfA, b.Aligned(), pictureOfB);
    return inView == TwinInView::First    ? SightingPair::FirstInView
           : inView == TwinInView::Second ? SightingPair::SecondInView
                                          : SightingPair::NeitherInView;
}

std::optional<Sighting> PageFinder::Verify(const Candidate& candidate, const Frame& frame,
                                           std::optional<PagePicture>& picture)
{
    if (!picture) {
        const QByteArray& compressed = _pages.at(candidate.page).picture;
        cv::Mat grey = _decoded->Grey(compressed);
        if (grey.empty())
            return {};
        // Pages seen small are laid in coarse tiles search after search, and resizing takes longer than decoding.
        picture.emplace(std::move(grey), [&decoded = *_decoded, compressed] {
            return decoded.Grey(compressed, PagePicture::COARSE_SCALE);
        });
    }
    std::optional alignment = AlignPicture(*picture, frame.pyramid, candidate.seeds);
    if (!alignment)
        return {};
    return Sighting(candidate.page, std::move(*alignment));
}

} // namespace Vision
