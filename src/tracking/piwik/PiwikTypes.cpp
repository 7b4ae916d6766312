#include "tracking/piwik/PiwikTypes.h"

namespace VONK::Tracking::Piwik {

QString TrackingResponse::ToString() const
{
    static const QHash<int, QString> names = {{200, "OK"},        {201, "Created"},     {202, "Accepted"},
                                              {204, "NoContent"}, {304, "NotModified"}, {400, "BadRequest"}};
    const QString address = QString(requestedUrl).replace(QRegularExpression("token_auth=[^&]*"), "token_auth=***");
    return QString("HttpStatusCode: %1, RequestedUrl: %2")
        .arg(names.value(httpStatusCode, QString::number(httpStatusCode)), address);
}

QStringList AttributionInfo::ToArray() const
{
    return {campaignName, campaignKeyword, DateTimeUtils::ConvertToUnixTime(referrerTimestamp), referrerUrl};
}

QDateTime DateTimeUtils::UnixEpoch()
{
    return QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
}

QString DateTimeUtils::ConvertToUnixTime(const QDateTime& time)
{
    return QString::number(double(UnixEpoch().msecsTo(time)) / 1000, 'f', QLocale::FloatingPointShortest);
}

} // namespace VONK::Tracking::Piwik
