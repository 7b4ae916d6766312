#pragma once

#include "platform/vision/matching/PageWarp.h"
#include "platform/vision/matching/Probe.h"

namespace Vision {

/// What the tiles in view say for and against a page, in numbers of tiles.
///
/// A tile that does not match may be under a hand, in glare, or beyond a fold that could not be followed. Only beside
/// a matching tile do we know where it must be and how bright the paper is; a failure there speaks of another page.
struct Evidence {
    /// What it takes to prove a page, in tiles.
    static constexpr float SCORE_OF_PROOF = 9;

    /// A page that is only followed from frame to frame needs support, not proof: what lies past its edges, which
    /// decides only whether it is proven, is then not looked at, and it proves nothing.
    enum class Purpose { Proof, Support };

    /// Needs at least one matching tile.
    static Evidence Weigh(const std::vector<Probe>& probes, const PageWarp& warp, const FramePyramid& frame,
                          Purpose purpose = Purpose::Proof);

    /// Higher for the better of two explanations of one view.
    float Score() const;
    bool LeavesNoDoubt() const;
    bool ProvesPage() const;
    /// It takes less to keep believing in a page than to start.
    bool SupportsPage() const;

    int matching = 0;
    /// Of those, the ones that match clearly worse than the rest, as when one word differs.
    int poor = 0;

    // Beside a match.
    int missing = 0;
    int different = 0;
    /// Of those, the ones whose print bears no likeness at all to the page's: another page's own words.
    int unrelated = 0;
    /// Of those, the ones whose print is as strong as the page's own where it matches: no blur made them unlike it.
    int crisp = 0;
    /// Of those and of the missing, the ones with matches on all four sides along their row and column.
    int refuting = 0;
    /// Print on top of the page's own, or on its bare paper, which may well be the pupil's notes.
    int added = 0;
    /// Lines of text across paper that the page leaves bare: another page's print, not a pupil's notes.
    int strayText = 0;

    /// Other print, away from any match or, on a page that is followed, in a steep curl.
    int unexplained = 0;
    /// Other print away from any match that fills a block of many tiles, each as strong as the page's: another page's
    /// paragraph.
    int otherText = 0;
    int covered = 0;

    /// Edges of the page beyond which the sheet has already ended: along nearly all of the edge, where the page's
    /// outer tiles should be, the frame is much darker than the page. A hand or a shadow darkens part of an edge; a
    /// page that is laid where another shows the same table some lines further on reaches out onto the desk. So do
    /// edges whose rows in view lie on the desk, as light and as even as it is past the sheet's sides.
    int edgesOffSheet = 0;
    /// Edges of the page past which its own sheet goes on, as light as its paper and printed in type as deep as its
    /// own, while the desk or nothing lies beyond the others: the page is laid over part of a larger one.
    int edgesWithinSheet = 0;
    /// How many times longer than the opposite one an edge of the page's part in view is, as the plane that fits it
    /// best lays it out.
    float foreshortening = 1;
    /// How many times farther from the camera the farthest corner of the whole page is than its nearest, as that
    /// plane lays it out. Where little of the page is in view, its plane may lay the rest out as no sheet can lie.
    float depthRatio = 1;
    /// How strong the details of the print are where the page matches, relative to its own picture. A blur lowers it.
    float sharpness = 1;
    /// Whether everything that decides proof was looked at.
    bool weighedForProof = true;
};

} // namespace Vision
