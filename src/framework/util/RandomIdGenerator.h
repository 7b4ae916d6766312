#pragma once

#include <QString>

/// Random identifiers; nothing checks that they are unique.
namespace VONK::Library::Utils::RandomIdGenerator {

inline constexpr QLatin1String UpperCaseLettersPool{"ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
inline constexpr QLatin1String LowerCaseLettersPool{"abcdefghijklmnopqrstuvwxyz"};
inline constexpr QLatin1String NumbersPool{"0123456789"};

QString CreateId(int length, bool useUpperCaseLetters, bool useLowerCaseLetters, bool useNumbers);
QString CreateIdFromUpperCaseLetters(int length);
QString CreateIdFromLowerCaseLetters(int length);
QString CreateIdFromNumbers(int length);

/// Exact, or the largest 64-bit number when there are more.
qint64 GetMaxUniqueIdsCount(int length, bool useUpperCaseLetters, bool useLowerCaseLetters, bool useNumbers);

} // namespace VONK::Library::Utils::RandomIdGenerator
