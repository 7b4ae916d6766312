#pragma once

#include "platform/Enums.h"
#include "platform/storage/Json.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>

/// Maps records to and from JSON. A record names its members once, in the order in which they are written:
///
///     struct Chapter {
///         QString name;
///         std::vector<QString> contentIds;
///
///         void MapJson(auto& map) { map("name", name); map("contentIds", contentIds); }
///     };
///
/// Members may be texts, numbers, bools, Q_ENUMs (by name), Json, records, and optionals, shared pointers, lists and
/// std::maps of those. Reading ignores the letter case of names and unknown members, leaves a missing or null member at
/// its default, converts between texts and numbers, and throws JsonError for any other mismatch. A null QString is
/// written as null.
namespace Platform {

enum class JsonNulls { Write, Omit };

template <class T>
void ReadJson(const Json& json, T& value);

template <class T>
Json ToJson(const T& value, JsonNulls nulls = JsonNulls::Write);

template <class T>
T FromJson(const Json& json)
{
    T value{};
    ReadJson(json, value);
    return value;
}

namespace Detail {

QString JsonText(const Json& json);
bool JsonBool(const Json& json);
double JsonNumber(const Json& json);
qint64 JsonInteger(const Json& json);
void ExpectJson(bool holds, const char* expected, const Json& found);

struct JsonReader {
    const Json& object;

    void operator()(std::string_view name, auto& member) const
    {
        if (const Json* json = FindMember(object, name))
            ReadJson(*json, member);
    }
};

struct JsonWriter {
    Json& object;
    JsonNulls nulls;

    void operator()(std::string_view name, const auto& member) const
    {
        if (Json json = ToJson(member, nulls); !json.is_null() || nulls == JsonNulls::Write)
            object[std::string(name)] = std::move(json);
    }
};

template <class T>
concept JsonRecord = requires(T value, JsonReader reader)
{
    value.MapJson(reader);
};

template <class T>
concept JsonDictionary = requires
{
    typename T::mapped_type;
};

template <class T>
concept JsonOptional = requires(T value)
{
    value.has_value();
};

template <class T>
concept JsonPointer = requires
{
    typename T::element_type;
};

} // namespace Detail

template <class T>
void ReadJson(const Json& json, T& value)
{
    using namespace Detail;
    if (json.is_null())
        return;

    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (std::is_same_v<T, QString>) {
        value = JsonText(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = JsonBool(json);
    } else if constexpr (std::is_enum_v<T>) {
        const auto parsed = ParseEnum<T>(JsonText(json));
        ExpectJson(parsed.has_value(), "the name of a value", json);
        value = *parsed;
    } else if constexpr (std::is_integral_v<T>) {
        const qint64 number = JsonInteger(json);
        ExpectJson(std::in_range<T>(number), "a smaller number", json);
        value = T(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        const double number = JsonNumber(json);
        ExpectJson(std::abs(number) <= std::numeric_limits<T>::max(), "a smaller number", json);
        value = T(number);
    } else if constexpr (JsonRecord<T>) {
        ExpectJson(json.is_object(), "an object", json);
        JsonReader reader{json};
        value.MapJson(reader);
    } else if constexpr (JsonOptional<T>) {
        ReadJson(json, value.emplace());
    } else if constexpr (JsonPointer<T>) {
        value = std::make_shared<typename T::element_type>();
        ReadJson(json, *value);
    } else if constexpr (JsonDictionary<T>) {
        ExpectJson(json.is_object(), "an object", json);
        value.clear();
        for (const auto& [key, member] : json.get_ref<const Json::object_t&>())
            ReadJson(member, value[QString::fromStdString(key)]);
    } else {
        ExpectJson(json.is_array(), "a list", json);
        value.clear();
        for (const Json& element : json) {
            if (!element.is_null())
                value.push_back(FromJson<typename T::value_type>(element));
        }
    }
}

template <class T>
Json ToJson(const T& value, JsonNulls nulls)
{
    using namespace Detail;
    if constexpr (std::is_same_v<T, Json> || std::is_arithmetic_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, QString>) {
        return value.isNull() ? Json() : Json(value.toStdString());
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value).toStdString();
    } else if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        JsonWriter writer{object, nulls};
        // One MapJson serves both directions; the writer changes nothing.
        const_cast<T&>(value).MapJson(writer);
        return object;
    } else if constexpr (JsonOptional<T> || JsonPointer<T>) {
        return value ? ToJson(*value, nulls) : Json();
    } else if constexpr (JsonDictionary<T>) {
        Json::object_t members;
        members.reserve(value.size());
        for (const auto& [key, member] : value)
            members.emplace_back(key.toStdString(), ToJson(member, nulls));
        return members;
    } else {
        Json list = Json::array();
        for (const auto& element : value)
            list.push_back(ToJson(element, nulls));
        return list;
    }
}

} // namespace Platform
