/*
 * Parses, prints and searches JSON by means of nlohmann::json. ParseJson goes over the text twice:
 * DepthCheck first receives it as a stream of events and throws on a syntax error or excessive
 * nesting, and only then is the tree of values built. FindMember returns a pointer into the object
 * it was given, which is valid only while that object lives and is not changed.
 */
#include "platform/storage/Json.h"

namespace Platform {

namespace {

constexpr int DEEPEST_NESTING = 64;

// Parsing needs no stack, but copying and printing a value recurse. The parser's own callback could count the depth,
// but makes long arrays of objects quadratic.
class DepthCheck final : public nlohmann::json_sax<Json> {
public:
    bool start_object(std::size_t) override { return Enter(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool key(string_t&) override { return true; }

    bool parse_error(std::size_t position, const std::string&, const Json::exception&) override
    {
        // Throwing here turns the library's parse error into a JsonError that carries just the
        // position.
        throw JsonError(QString("Invalid JSON at byte %1").arg(position));
    }

private:
    bool Enter()
    {
        // Objects and lists count alike: 64 open levels pass, and the opening bracket of the 65th
        // throws.
        if (++_depth > DEEPEST_NESTING)
            throw JsonError("JSON is nested too deeply");
        return true;
    }

    bool Leave() { return --_depth >= 0; }

    int _depth = 0;
};

} // namespace

Json ParseJson(const QByteArray& text)
{
    DepthCheck check;
    // The last two arguments refuse anything after the value and skip comments. The call below
    // must treat comments the same way, or it could throw the library's own exception for a text
    // that passed here.
    Json::sax_parse(text.cbegin(), text.cend(), &check, Json::input_format_t::json, true, true);
    return Json::parse(text.cbegin(), text.cend(), nullptr, true, true);
}

QByteArray PrintJson(const Json& json, JsonFormat format)
{
    const int indent = format == JsonFormat::Indented ? 2 : -1;
    // Invalid UTF-8 in a string is printed as the replacement character, where the default handler
    // would throw.
    return QByteArray::fromStdString(json.dump(indent, ' ', false, Json::error_handler_t::replace));
}

const Json* FindMember(const Json& object, std::string_view name)
{
    if (!object.is_object())
        return nullptr;

    const Json* similar = nullptr;
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
        if (key == name)
            return &value;
        // The search goes on, as an exact name may still follow. In {"URL": 1, "url": 2} "url"
        // finds 2; with several similar names and no exact one, the last wins.
        if (key.size() == name.size() && qstrnicmp(key.data(), name.data(), name.size()) == 0)
            similar = &value;
    }
    return similar;
}

} // namespace Platform
