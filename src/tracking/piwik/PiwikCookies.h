#pragma once

#include "tracking/TrackerHelpers.h"

namespace VONK::Tracking::Piwik {

/// How Piwik would name its first-party cookies. An app has no browser to keep any, so none is read or written.
class PiwikCookies {
public:
    static constexpr auto FirstPartyCookiesPrefix = "_pk_";
    static constexpr auto DefaultCookiePath = "/";

    void EnableCookies(const QString& domain = {}, const QString& path = DefaultCookiePath)
    {
        _configCookiesDisabled = false;
        _configCookieDomain = DomainFixup(domain);
        _configCookiePath = path;
    }

    void DisableCookieSupport() { _configCookiesDisabled = true; }
    bool CookiesDisabled() const { return _configCookiesDisabled; }

    // What a browser would keep, an app keeps nowhere.
    void SetFirstPartyCookies() {}
    void SetCookie(const QString& /*name*/, const QString& /*value*/, qint64 /*seconds*/) {}
    void DeleteCookies() {}
    bool LoadVisitorIdCookie() { return false; }
    std::optional<QString> GetCookieMatchingName(const QString& /*name*/) const { return std::nullopt; }
    QHash<QString, QStringList> GetCustomVariablesFromCookie() const { return {}; }

    // An app has no page address of its own.
    static QString GetCurrentHost() { return "unknown"; }
    static QString GetCurrentScheme() { return "http"; }
    static QString GetCurrentScriptName() { return {}; }
    static QString GetCurrentQueryString() { return {}; }

    QString CookieName(const QString& name, int idSite) const
    {
        const QString domain = TrackerHelpers::IsBlank(_configCookieDomain) ? "unknown" : _configCookieDomain;
        const QString hash = CryptoExtensions::ToSha1(QString(domain + _configCookiePath)).left(4);
        return FirstPartyCookiesPrefix + name + '.' + QString::number(idSite) + '.' + hash;
    }

private:
    static QString DomainFixup(QString domain)
    {
        if (domain.endsWith('.'))
            domain.chop(1);
        return domain.startsWith("*.") ? domain.sliced(1) : domain;
    }

    bool _configCookiesDisabled = false;
    QString _configCookieDomain;
    QString _configCookiePath = DefaultCookiePath;
};

} // namespace VONK::Tracking::Piwik
