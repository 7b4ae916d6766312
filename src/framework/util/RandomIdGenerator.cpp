/*
 * Draws identifiers character by character from a pool joined out of the chosen alphabets, and
 * works out how many different ones such a choice allows. CreateId and GetMaxUniqueIdsCount take
 * their pool from the same helper, so the count fits what is drawn.
 */
#include "framework/util/RandomIdGenerator.h"

#include <QRandomGenerator>

namespace VONK::Library::Utils::RandomIdGenerator {

namespace {

QString Pool(bool upperCase, bool lowerCase, bool numbers)
{
    const QLatin1String none;
    return QString(upperCase ? UpperCaseLettersPool : none) + (lowerCase ? LowerCaseLettersPool : none)
           + (numbers ? NumbersPool : none);
}

} // namespace

QString CreateId(int length, bool useUpperCaseLetters, bool useLowerCaseLetters, bool useNumbers)
{
    const QString pool = Pool(useUpperCaseLetters, useLowerCaseLetters, useNumbers);
    QString id;
    // Without a chosen alphabet there is nothing to index, so the id stays empty, as it does for a
    // length of zero or less.
    while (!pool.isEmpty() && id.size() < length)
        id += pool[QRandomGenerator::global()->bounded(pool.size())];
    return id;
}

QString CreateIdFromUpperCaseLetters(int length)
{
    return CreateId(length, true, false, false);
}

QString CreateIdFromLowerCaseLetters(int length)
{
    return CreateId(length, false, true, false);
}

QString CreateIdFromNumbers(int length)
{
    return CreateId(length, false, false, true);
}

qint64 GetMaxUniqueIdsCount(int length, bool useUpperCaseLetters, bool useLowerCaseLetters, bool useNumbers)
{
    const qint64 poolSize = Pool(useUpperCaseLetters, useLowerCaseLetters, useNumbers).size();
    qint64 count = 1;
    for (int i = 0; i < length; ++i) {
        // With numbers alone, length 18 still gives 10 to the 18th, while length 19 overflows and
        // returns the cap.
        if (qMulOverflow(count, poolSize, &count))
            return std::numeric_limits<qint64>::max();
    }
    return count;
}

} // namespace VONK::Library::Utils::RandomIdGenerator
