/*
 * Converts single JSON values to text, bool, double and integer for the mapping templates, and
 * throws JsonError through ExpectJson when a value does not fit. JsonBool and JsonNumber read
 * strings by way of JsonText, and JsonInteger falls back on JsonNumber for what is not stored as
 * an integer.
 */
#include "platform/storage/JsonMapping.h"

#include <cmath>

namespace Platform::Detail {

void ExpectJson(bool holds, const char* expected, const Json& found)
{
    if (!holds)
        throw JsonError(QString("Expected %1, found %2").arg(expected, found.type_name()));
}

QString JsonText(const Json& json)
{
    ExpectJson(json.is_primitive(), "a text", json);
    // Other primitives give their JSON spelling, such as "1.5" or "true".
    return QString::fromStdString(json.is_string() ? json.get_ref<const std::string&>() : json.dump());
}

bool JsonBool(const Json& json)
{
    if (json.is_number())
        return json != 0;
    const QString text = JsonText(json).toLower();
    ExpectJson(text == "true" || text == "false", "true or false", json);
    return text == "true";
}

double JsonNumber(const Json& json)
{
    if (json.is_number())
        return json.get<double>();
    bool parsed = false;
    const double number = json.is_string() ? JsonText(json).toDouble(&parsed) : 0;
    ExpectJson(parsed && std::isfinite(number), "a number", json);
    return number;
}

qint64 JsonInteger(const Json& json)
{
    if (json.is_number_integer()) {
        ExpectJson(!json.is_number_unsigned() || std::in_range<qint64>(json.get<quint64>()), "a smaller number", json);
        return json.get<qint64>();
    }
    const double number = JsonNumber(json);
    // 2^63 is the first double above the range of qint64, and converting it would be undefined.
    // 3.0 and "3.0" give 3, while 3.5 throws.
    ExpectJson(number == std::trunc(number) && std::abs(number) < 0x1p63, "a whole number", json);
    return qint64(number);
}

} // namespace Platform::Detail
