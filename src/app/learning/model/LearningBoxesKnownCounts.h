#pragma once

/// The five learning boxes of a collection, as numbers of cards, by the cards' known counts.
struct LearningBoxesKnownCounts {
    int boxA_NeverPlayed = 0;
    int boxB_NeverKnown = 0;
    int boxC_KnownOnce = 0;
    int boxD_KnownTwice = 0;
    int boxE_KnownMoreThanTwice = 0;
};
