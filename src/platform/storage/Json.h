#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Platform {

/// Keeps members in their order. Finding one is a linear search, so mind objects with thousands of members.
using Json = nlohmann::ordered_json;

struct JsonError : std::runtime_error {
    explicit JsonError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Tolerates a byte order mark and comments. Throws JsonError, also for nesting deep enough to endanger the stack; the
/// message gives the position and never quotes the text, which may hold a secret.
Json ParseJson(const QByteArray& text);

enum class JsonFormat { Compact, Indented };

QByteArray PrintJson(const Json& json, JsonFormat format = JsonFormat::Compact);

/// The member of exactly this name, else one that differs only in letter case; null when there is none.
const Json* FindMember(const Json& object, std::string_view name);

} // namespace Platform
