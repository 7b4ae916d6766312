/*
 * Resolves a dotted path one object at a time: "piwik.url" finds "piwik", then "url" inside it,
 * and a missing step makes the result null.
 */
#include "platform/storage/Settings.h"

#include "platform/storage/JsonMapping.h"

namespace Platform {

QString Settings::Text(const QString& path) const
{
    const Json* json = Find(_values.file, path);
    // An object or a list gives an empty text here, where converting it would throw.
    return json && json->is_primitive() ? FromJson<QString>(*json) : QString();
}

const Json* Settings::Find(const Json& file, const QString& path)
{
    const Json* json = &file;
    for (const QString& name : path.split('.'))
        json = json ? FindMember(*json, name.toStdString()) : nullptr;
    return json;
}

} // namespace Platform
