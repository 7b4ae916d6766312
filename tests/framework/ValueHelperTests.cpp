/*
 * Checks small helpers that turn colours, bytes, numbers, enum values, address parts and version
 * numbers into other forms, and some that draw at random. Many tests are tables of an input and
 * its exact result, so the rows are the rules and a change in behaviour shows up as a failing row.
 * Bad input is answered differently from helper to helper: with an exception, a false result or a
 * logged message and a fallback value.
 */
#include "framework/build/AppVersionTool.h"
#include "framework/util/ByteArrayExtensions.h"
#include "framework/util/ColorUtil.h"
#include "framework/util/CultureHelper.h"
#include "framework/util/EnumExtensions.h"
#include "framework/util/FormatError.h"
#include "framework/util/RandomIdGenerator.h"
#include "framework/util/RichTextUtils.h"
#include "framework/util/SequenceExtensions.h"
#include "framework/util/Uri.h"
#include "framework/util/ValueExtensions.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace VONK::Library::Extensions;
using namespace VONK::Library::Utils;
using namespace VONK::Utils;
using VONK::Library::FormatError;

namespace {

// Sample enums for the description tests. A class info named after the enum and its value, such as
// "Box.Known", supplies a description; Box also has a gap between 0 and 5 to test numbers without
// a name.
struct Card {
    Q_GADGET
    Q_CLASSINFO("Box.Known", "Gewusst")

public:
    enum class Box { New, Known = 5 };
    Q_ENUM(Box)
    enum Mark { Favourite = 1, Own = 2 };
    Q_FLAG(Mark)
};

} // namespace

TEST(ColorUtil, ReadsAndWritesHexadecimalColours)
{
    // The first six digits count and the rest is ignored.
    EXPECT_EQ(ColorUtil::HexToColor("FF8000 and more"), QColor(255, 128, 0));
    // Digits are read in pairs, blanks included: "ff", " 8" and "0 " give 255, 8 and 0. An alpha
    // of 0.5 becomes 128.
    EXPECT_EQ(ColorUtil::HexToColor("ff 80 ", 0.5f), QColor(255, 8, 0, 128));
    EXPECT_EQ(ColorUtil::ColorToHexWithAlpha(ColorUtil::HexToColorWithAlpha("a1b2c3d4")), "A1B2C3D4");
    EXPECT_EQ(ColorUtil::ColorToHex(QColor(10, 171, 255, 0)), "0AABFF");
}

TEST(ColorUtil, ABadTextIsLoggedAndTurnsMagenta)
{
    const Testing::LogRecorder log;
    // The colour starts as magenta and is filled part by part until one fails. Red becomes 0x12,
    // "zz" stops the reading, and green 0, blue 255 and full alpha remain; the 0.5 is not applied.
    EXPECT_EQ(ColorUtil::HexToColor("12zz00", 0.5f), QColor(0x12, 0, 255));
    // Signs and "0x" must not pass as parts of a number, and neither a leading # nor a text that
    // is too short is accepted.
    for (const char* text : {"#FF8000", "12345", "", "+1+1+1", "0x0x0x"}) {
        QColor color;
        EXPECT_FALSE(ColorUtil::HexToColor(text, color)) << text;
        EXPECT_EQ(color, QColor(Qt::magenta)) << text;
    }
    EXPECT_TRUE(log.Contains("HexString could not be parsed to Color : #FF8000"));
}

TEST(ByteArrayExtensions, ConvertsBothWaysAndRefusesWhatIsNotHexadecimal)
{
    const QByteArray bytes = ByteArrayExtensions::ToByteArray("0aFF");
    EXPECT_EQ(ByteArrayExtensions::ToHexString(bytes), "0aff");
    EXPECT_EQ(ByteArrayExtensions::ToString(bytes), "0x0a, 0xff");
    EXPECT_EQ(ByteArrayExtensions::ToString({}), "0x");
    // An odd number of digits and a wrong digit raise different exceptions.
    EXPECT_THROW(ByteArrayExtensions::ToByteArray("abc"), std::invalid_argument);
    EXPECT_THROW(ByteArrayExtensions::ToByteArray("0g"), FormatError);
}

// Mixes standard formats, a letter with an optional precision, and pictures made of 0 and #. Up to
// three sections split by semicolons serve positive, negative and zero values, so -3 gives "(3)"
// without a minus. A value that rounds to zero loses its sign: -0.01 gives "0.0".
TEST(CultureHelper, FormatsNumbers)
{
    const std::tuple<double, QString, QString> cases[] = {
        {1234.5, "", "1234.5"},       {1000000, "", "1000000"},      {1e20, "", "1E+20"},
        {1234.567, "F1", "1234.6"},   {-1234.567, "N", "-1,234.57"}, {1234.567, "E2", "1.23E+003"},
        {0.256, "P1", "25.6%"},       {1234.5, "C", "$1,234.50"},    {1234.567, "G5", "1234.6"},
        {5, "000.0#", "005.0"},       {0.5, "#.##", ".5"},           {-1234567.891, "#,##0.0# kg", "-1,234,567.89 kg"},
        {-3, "0;(0);none", "(3)"},    {0, "0;(0);none", "none"},     {-0.01, "0.0", "0.0"},
        {-1234.5, "C", "-$1,234.50"},
    };
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(CultureHelper::ToCultureString(value, format), text);
    // A float needs its own shortest text; widened to double, 0.1f would show the digits of
    // 0.10000000149.
    EXPECT_EQ(CultureHelper::ToCultureString(0.1f), "0.1");
    EXPECT_THROW(CultureHelper::ToCultureString(1.0, "Q"), FormatError);
}

// The zeros before the point set how many digits stay there, so "00.0E+0" turns 1234.5 into
// 12.3E+2. Rounding can raise the exponent: 9.99 becomes 10.0 and is written 1.0E1. Digits fill a
// picture from the right, and surplus ones go in front, as in 1234-56. Each comma at the end
// divides by 1000. "E" followed by another letter is plain text.
TEST(CultureHelper, DrawsPictureFormatsWithExponentsLiteralsAndScaling)
{
    const std::tuple<double, QString, QString> cases[] = {
        {1234.5, "0.00E+0", "1.23E+3"},
        {-1234.5, "0.00E+00", "-1.23E+03"},
        {0.000123, "0.0e-0", "1.2e-4"},
        {1234.5, "0.0E0", "1.2E3"},
        {9.99, "0.0E0", "1.0E1"},
        {0, "0.0E+0", "0.0E+0"},
        {1234.5, "00.0E+0", "12.3E+2"},
        {1234, "00-00", "12-34"},
        {5, "00-00", "00-05"},
        {123456, "00-00", "1234-56"},
        {1234567, "#,#", "1,234,567"},
        {1234567, "#,##0,,", "1"},
        {1234567, "#,##0,", "1,235"},
        {99999, "#,##0", "99,999"},
        {5, "0 'kg'", "5 kg"},
        {5, R"(\#0)", "#5"},
        {5, "'a;b'0", "a;b5"},
        {-5, "0;'minus' 0", "minus 5"},
        {0.5, "0.0‰", "500.0‰"},
        {0.5, "0%", "50%"},
        {5.5, ".00", "5.50"},
        {5, "E", "5.000000E+000"},
        {2, "Ex", "Ex"},
        {0, "#", ""},
    };
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(CultureHelper::ToCultureString(value, format), text) << format.toStdString();
    // A quote that is not closed and a backslash with nothing after it are errors, not literals.
    EXPECT_THROW(CultureHelper::ToCultureString(1.0, "0 'kg"), FormatError);
    EXPECT_THROW(CultureHelper::ToCultureString(1.0, "0\\"), FormatError);
}

TEST(CultureHelper, ParsesWhatTheStylesAllow)
{
    float value = 0;
    // A negative number may be written with brackets or with a minus on either side, but half a
    // pair or two signs are refused below.
    const std::pair<const char*, float> numbers[] = {
        {" 1,234.5 ", 1234.5}, {"(2)", -2}, {"3-", -3}, {"-$1e2", -100}, {".5", 0.5}};
    for (const auto& [text, number] : numbers) {
        EXPECT_TRUE(CultureHelper::TryParseFloat(text, value)) << text;
        EXPECT_EQ(value, number);
    }
    for (const char* text : {"", ".", "1.2.3", "(2", "-2-", "e5", "1x"})
        EXPECT_FALSE(CultureHelper::TryParseFloat(text, value)) << text;
    EXPECT_FALSE(CultureHelper::TryParseFloat("1,000", value, CultureHelper::AllowDecimalPoint));
    // A failed parse sets the value to 0; it does not keep the 0.5 read last.
    EXPECT_EQ(value, 0);
}

TEST(CultureHelper, RefusesSeparatorsPastThePointAndWhiteThatIsNotPlain)
{
    float value = 0;
    // Separators before the point are dropped without checking the size of the groups: 1,2,34.5 is
    // 1234.5, and e1 makes it 12345.
    EXPECT_TRUE(CultureHelper::TryParseFloat("\t1,2,34.5e1\n", value));
    EXPECT_EQ(value, 12345);
    // Separators in the decimals or the exponent, the no-break space, the em space and the Arabic
    // digit three are refused.
    const QStringList refused{"1.5,0", "1e1,0", QChar(0x00A0) + QString("5"), "5" + QString(QChar(0x2003)),
                              QString(QChar(0x0663))};
    for (const QString& text : refused)
        EXPECT_FALSE(CultureHelper::TryParseFloat(text, value)) << text.toStdString();
}

TEST(ValueExtensions, MetricPrefixesKeepOnlyTheDecimalsNeeded)
{
    const std::pair<double, QString> cases[] = {{1500, "1.5 k"}, {1000, "1 k"}, {1050, "1.05 k"},  {0.002, "2 m"},
                                                {100, "100 "},   {0, "0 "},     {-2500, "-2.5 k"}, {1e-6, "1 μ"}};
    // The pair is copied because replace changes the text in place. The blanks in the table stand
    // for a hair space, which follows the number even when there is no prefix, as for 100.
    for (auto [value, text] : cases)
        EXPECT_EQ(DoubleExtensions::ToStringWithMetricPrefix(value), text.replace(' ', QChar(0x200A)));
    EXPECT_EQ(DoubleExtensions::ToStringWithMetricPrefix(2e7, 0), "20\u200AM");
}

TEST(ValueExtensions, TextsAndDates)
{
    // Alpha comes last here, unlike in Qt's own #AARRGGBB, and the # may be left out.
    EXPECT_EQ(StringExtensions::ToColor("#FF000080"), QColor(255, 0, 0, 128));
    EXPECT_EQ(StringExtensions::ToColor("00FF00"), QColor(Qt::green));
    EXPECT_THROW(StringExtensions::ToColor("green"), FormatError);
    // Blanks go, but a tab stays.
    EXPECT_EQ(StringExtensions::StripSpaces(" a b\tc"), "ab\tc");

    const QDateTime trimmed = DateTimeExtensions::TrimMilliseconds({{2024, 5, 6}, {7, 8, 9, 999}, Qt::UTC});
    EXPECT_EQ(trimmed.toString(Qt::ISODateWithMs), "2024-05-06T07:08:09.000Z");

    // The closing tags are tied to </link>, so a link that is never closed gets just the opening
    // ones.
    EXPECT_EQ(RichTextUtils::GetHighlightedLinks("<link=a>x</link> <link=b>"),
              "<color=#0000ff><u><link=a>x</link></u></color> <color=#0000ff><u><link=b>");
}

TEST(EnumExtensions, DescribesAValueOrNamesIt)
{
    EXPECT_EQ(EnumExtensions::GetDescription(Card::Box::Known), "Gewusst");
    EXPECT_EQ(EnumExtensions::GetDescription(Card::Box::New), "New");
    // A value without a name is described by its number.
    EXPECT_EQ(EnumExtensions::GetDescription(Card::Box(3)), "3");
    // 3 is 1 | 2, so both flags are named.
    EXPECT_EQ(EnumExtensions::GetDescription(Card::Mark(3)), "Favourite, Own");
}

TEST(Randomness, DrawsFromAllThatIsAllowedAndNothingElse)
{
    const QString id = RandomIdGenerator::CreateId(5000, true, false, true);
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("[A-Z0-9]{5000}"));
    // 26 letters and 10 digits make 36 signs. Among 5000 draws a missing one is practically
    // impossible, so this also shows that the whole alphabet is in use.
    EXPECT_EQ(std::set(id.begin(), id.end()).size(), 36u);
    EXPECT_EQ(RandomIdGenerator::CreateId(8, false, false, false), "");
    // 36³ = 46656. With 62 signs, 62¹¹ is about 5.2e19 and no longer fits into 64 bits with a
    // sign, so the next line expects the largest value instead of an overflow.
    EXPECT_EQ(RandomIdGenerator::GetMaxUniqueIdsCount(3, true, false, true), 46656);
    EXPECT_EQ(RandomIdGenerator::GetMaxUniqueIdsCount(11, true, true, true), std::numeric_limits<qint64>::max());

    std::set<Card::Box> boxes;
    std::generate_n(std::inserter(boxes, boxes.end()), 100, EnumUtil::RandomEnumValue<Card::Box>);
    // The numbers 1 to 4 lie between the two values but are not declared, so they must not be
    // drawn.
    EXPECT_THAT(boxes, testing::ElementsAre(Card::Box::New, Card::Box::Known));

    const QString shuffled = ListExtensions::Shuffle(id.left(100));
    // A shuffle could return the same order by chance, but with 100 characters that can be
    // neglected.
    EXPECT_NE(shuffled, id.left(100));
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, id.left(100)));
}

TEST(Uri, CombinesPartsWithSlashes)
{
    using VONK::Library::Web::Uri;
    // Empty parts are skipped and a slash at the end of a part is dropped, but a leading one is
    // kept, hence the double slash in the next case.
    EXPECT_EQ(Uri::Combine({"a/", "", "b/"}), "a/b");
    EXPECT_EQ(Uri::Combine({"a", "/b"}), "a//b");
    // A complete address is brought into normal form: scheme and host in lower case, and without
    // the port that is standard for its scheme.
    EXPECT_EQ(Uri::Combine({"HTTPS://Example.org:443", "api", "items"}), "https://example.org/api/items");
    EXPECT_EQ(Uri::Combine({"/"}), "/");
    // No parts at all give an empty text, while a single empty part gives a null one.
    EXPECT_FALSE(Uri::Combine({}).isNull());
    EXPECT_TRUE(Uri::Combine({""}).isNull());
}

TEST(AppVersionTool, ComparesPartByPart)
{
    // Parts compare as numbers, so 2.10 is newer than 2.9. If one version runs out of parts first,
    // it is the older one, even against a 0: 1.2 is behind 1.2.0. With a part that is no number,
    // or with nothing to compare to, the answer is false.
    const std::tuple<const char*, const char*, bool> cases[] = {{"2.3.1", "2.4", true}, {"2.10", "2.9", false},
                                                                {"1.0", "1.0", false},  {"1.2", "1.2.0", true},
                                                                {"1.x", "1", false},    {"1.0.0", "", false}};
    for (const auto& [own, other, isOlder] : cases)
        EXPECT_EQ(AppVersionTool::IsAppVersionOutdated(own, other), isOlder) << own << " against " << other;
}

#include "ValueHelperTests.moc"
