#pragma once

#include <QString>

#include <cmath>

namespace OZEL::Meta {

/// The cards of a collection that share a known count; every count above 2 counts as 3, known for good.
class KnownCountInfo {
public:
    static constexpr int KNOWN_FOR_GOOD = 3;

    KnownCountInfo(int knownCount, int definitionsCount)
        : _knownCount(Grouped(knownCount)), _title(GetButtonTitleForKnownCount(_knownCount)),
          DefinitionsCount(definitionsCount)
    {}

    static int Grouped(int knownCount) { return std::min(knownCount, KNOWN_FOR_GOOD); }

    static QString GetButtonTitleForKnownCount(int knownCount)
    {
        if (knownCount < 0)
            return "Noch nie gelernt";
        if (knownCount == 0)
            return "Nicht gewusst";
        if (knownCount < KNOWN_FOR_GOOD)
            return QString::number(knownCount) + "-mal gewusst";
        return "Sicher gewusst";
    }

    /// How many of a group the learning system asks: every card not known yet, and a shrinking share of the others.
    static int GetCardCountToLearnForLearningSystem(int definitionsCount, int knownCount)
    {
        if (knownCount < 1)
            return definitionsCount;
        const float share = knownCount == 1 ? 0.5F : knownCount == 2 ? 0.25F : 0.125F;
        return static_cast<int>(std::ceil(static_cast<float>(definitionsCount) * share));
    }

    bool IsCountInRange(int count) const { return Grouped(count) == _knownCount; }

    int KnownCount() const { return _knownCount; }
    const QString& Title() const { return _title; }

private:
    int _knownCount;
    QString _title;

public:
    int DefinitionsCount;
};

} // namespace OZEL::Meta
