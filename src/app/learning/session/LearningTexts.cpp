/*
 * Builds the German header texts from the set's choice and mode, and the result text from the
 * session's tallies and the learning boxes. GetResultMessage joins two separate parts: feedback on
 * the cards played and a recall hint based on the boxes. In both, the checks run in order and the
 * first match decides.
 */
#include "app/learning/session/LearningTexts.h"

#include "app/content/language/Language.h"

namespace OZEL::Meta {

using VONK::Localization::Language;

QString LearningTexts::HeaderContentPart(const LearningDefinitionsSet& set)
{
    switch (set.GetContentSelectionMode()) {
    case ContentSelectionMode::AllChapters:
        return "Alle Kapitel";
    case ContentSelectionMode::SelectedChapter:
        // The index counts from 0, so index 0 reads "Kapitel 1". With a negative index, or for
        // another chapter type, the name is used.
        if (set.ChapterType() == DefinitionChapterType::BookChapter && set.CurrentChapterIndex() >= 0)
            return "Kapitel " + QString::number(set.CurrentChapterIndex() + 1);
        return set.ChapterName();
    case ContentSelectionMode::Favorites:
        return "Favoriten";
    case ContentSelectionMode::UserDefined:
        return "Eigene Begriffe";
    }
    return {};
}

QString LearningTexts::HeaderModePart(const LearningDefinitionsSet& set)
{
    switch (set.GetLearningMode()) {
    case LearningMode::LearningSystem:
        return "(Nach Lernsystem Lernen)";
    case LearningMode::AllCards:
        return "(Alle Karten)";
    case LearningMode::Unknown:
        return "(Nicht gewusst)";
    case LearningMode::KnownByCount:
        // Counts of 3 and more share one text; 2 still reads "(2-mal gewusst)".
        return set.KnownCount() > 2 ? "(Sicher gewusst)" : "(" + QString::number(set.KnownCount()) + "-mal gewusst)";
    case LearningMode::NeverSeenAndLearned:
        return "(Noch nie gelernt)";
    }
    return {};
}

QString LearningTexts::CardsLeft(int count)
{
    return "noch " + QString::number(count) + (count == 1 ? " Karte" : " Karten");
}

QString LearningTexts::GetFeedbackMessage(int countNotKnown, int countKnown, const LearningBoxesKnownCounts& boxes)
{
    const int played = countKnown + countNotKnown;
    const float shareKnown = played > 0 ? static_cast<float>(countKnown) / static_cast<float>(played) : 0;
    // Comes before the checks on the number played: once boxes A to C are empty, this text wins
    // even after a single card.
    if (boxes.boxA_NeverPlayed == 0 && boxes.boxB_NeverKnown == 0 && boxes.boxC_KnownOnce == 0)
        return Language::GetText("fbCardsAllIn_D_or_E");
    if (played == 1)
        return Language::GetText("fbLearnCardsFeedbackOnly1Checked");
    // Both limits are inclusive: 6 known of 10 qualifies, while 5 of 10 or 9 of 9 gets the text
    // below.
    if (played >= 10 && shareKnown >= 0.6F)
        return Language::GetText("fbCardsChecked10Known60")
            .replace("XX", QString::number(played))
            .replace("YY", QString::number(countKnown));
    return Language::GetText("fbCardsCheckedLess10").replace("XX", QString::number(played));
}

QString LearningTexts::GetRecallMessage(bool allCardsPlayed, const LearningBoxesKnownCounts& boxes)
{
    // After an unfinished session only boxes A and B matter; with both empty there is no recall.
    if (!allCardsPlayed)
        return boxes.boxA_NeverPlayed > 0 || boxes.boxB_NeverKnown > 0 ? Language::GetText("rcStillCardsIn_A_or_B")
                                                                       : QString();
    // Never-played cards can remain though the session was finished, as the boxes may cover more
    // cards than it asked. No recall is given then.
    if (boxes.boxA_NeverPlayed != 0)
        return {};
    if (boxes.boxB_NeverKnown != 0)
        return Language::GetText("rcStillCardsIn_B");
    if (boxes.boxC_KnownOnce != 0)
        return Language::GetText("rcAllCardsIn_C_D_or_E");
    if (boxes.boxD_KnownTwice != 0)
        return Language::GetText("rcAllCardsIn_D_or_E");
    // Reached only with boxes A to D at 0.
    return Language::GetText("rcAllCardsIn_E");
}

QString LearningTexts::GetResultMessage(int countNotKnown, int countKnown, bool allCardsPlayed,
                                        const LearningBoxesKnownCounts& boxes)
{
    const QString feedback = GetFeedbackMessage(countNotKnown, countKnown, boxes);
    const QString recall = GetRecallMessage(allCardsPlayed, boxes);
    return recall.isEmpty() ? feedback : feedback + "\n\n" + recall;
}

} // namespace OZEL::Meta
