/*
 * Joins address parts into one text, first bringing those that are absolute addresses into a
 * uniform form.
 */
#include "framework/util/Uri.h"

namespace VONK::Library::Web {

namespace {

QString CanonicalText(const QString& part)
{
    QUrl url(part);
    if (url.isRelative() || !url.isValid())
        return part;
    // An https address with port 443 becomes equal to one without a port, which QUrl writes as -1.
    if ((url.scheme() == "http" && url.port() == 80) || (url.scheme() == "https" && url.port() == 443))
        url.setPort(-1);
    return url.toString(QUrl::NormalizePathSegments);
}

} // namespace

QString Uri::Combine(const QStringList& parts)
{
    if (parts.isEmpty())
        return "";

    QString combined;
    for (const QString& part : parts) {
        if (const QString text = CanonicalText(part); !text.isEmpty())
            combined += text.endsWith('/') ? text : text + '/';
    }
    // Drops the last slash, even one the part brought itself; a lone slash stays.
    if (combined.size() > 1)
        combined.chop(1);
    return combined;
}

} // namespace VONK::Library::Web
