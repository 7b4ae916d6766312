/*
 * Reads a bag from a URL query, prints it as one and looks its entries up. Lookups go through
 * Find, which scans the entries in order and stops at the first match.
 */
#include "framework/util/ParameterBag.h"

#include <QUrl>

namespace VONK::Library::Utils {

namespace {

// QUrl::fromPercentEncoding would mangle a "%" that starts no escape.
QString Unescaped(const QString& text)
{
    // "100%" becomes "100%25" and so decodes to "100%" again.
    static const QRegularExpression strayPercent("%(?![0-9A-Fa-f]{2})");
    return QUrl::fromPercentEncoding(QString(text).replace(strayPercent, "%25").toUtf8());
}

} // namespace

ParameterBag::ParameterBag(const QString& query)
{
    // The query is split before anything is decoded, so an escaped "&" or "=" stays part of its
    // key or value.
    for (const QString& segment : query.mid(query.startsWith('?') ? 1 : 0).split('&')) {
        // Only the first "=" separates: "a=b=c" gives "a" the value "b=c". A segment without one
        // is dropped.
        if (const qsizetype equals = segment.indexOf('='); equals >= 0)
            Add(Unescaped(segment.first(equals)), Unescaped(segment.sliced(equals + 1)));
    }
}

QStringList ParameterBag::Keys() const
{
    QStringList keys;
    std::ranges::transform(_entries, std::back_inserter(keys), &Entry::first);
    return keys;
}

QVariant ParameterBag::operator[](const QString& key) const
{
    const QVariant* value = Find(key);
    // An invalid QVariant can mean an absent key or a stored null; ContainsKey tells them apart.
    return value ? *value : QVariant();
}

QString ParameterBag::ToString() const
{
    QByteArrayList pairs;
    for (const auto& [key, value] : _entries)
        pairs.append(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value.toString()));
    return pairs.isEmpty() ? QString() : '?' + QString::fromLatin1(pairs.join('&'));
}

void ParameterBag::FailToConvert(QMetaType type)
{
    throw std::invalid_argument(std::string("A parameter cannot be read as ") + type.name());
}

const QVariant* ParameterBag::Find(const QString& key) const
{
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    return entry == _entries.end() ? nullptr : &entry->second;
}

} // namespace VONK::Library::Utils
