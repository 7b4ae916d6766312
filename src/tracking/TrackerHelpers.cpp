#include "tracking/TrackerHelpers.h"

#include "platform/device/Device.h"

#include <QCryptographicHash>
#include <QUuid>

namespace VONK::Tracking {

namespace {

QString AndroidVersion(int apiLevel)
{
    constexpr int FIRST_LEVEL = 16;
    static const QStringList versions = {"4.1", "4.2", "4.3", "4.4", "4.4W", "5.0",  "5.1", "6.0",
                                         "7.0", "7.1", "8.0", "8.1", "9.0",  "10.0", "11.0"};
    return apiLevel < FIRST_LEVEL ? "<4.1" : versions.value(apiLevel - FIRST_LEVEL, ">11.0");
}

} // namespace

QString CryptoExtensions::ToSha1(const QByteArray& valueToEncrypt)
{
    return QCryptographicHash::hash(valueToEncrypt, QCryptographicHash::Sha1).toHex();
}

QString CryptoExtensions::ToSha1(const QString& valueToEncrypt)
{
    return ToSha1(valueToEncrypt.toUtf8());
}

QString TrackerHelpers::GetUserAgent()
{
    const Platform::DeviceTraits& device = Platform::Device::Current().Traits();
    QString agent = "Mozilla 5.0 ";
    if (const auto level = QRegularExpression(R"(API-(\d{2}))").match(device.systemName); level.hasMatch())
        agent += "(Linux; U; Android " + AndroidVersion(level.captured(1).toInt()) + "; " + device.model + ')';
    return agent.append(" Qt ").append(qVersion()).replace("  ", " ");
}

QString TrackerHelpers::GetGuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString TrackerHelpers::GetSha1Guid(int length)
{
    return CryptoExtensions::ToSha1(QUuid::createUuid().toRfc4122()).left(length);
}

QString TrackerHelpers::Base64Encode(const QString& text)
{
    return text.toUtf8().toBase64();
}

QString TrackerHelpers::Base64Decode(const QString& text)
{
    return QString::fromUtf8(QByteArray::fromBase64(text.toLatin1()));
}

QString TrackerHelpers::GetLocaleFromSystemLanguage()
{
    // Some of these are not the standard's codes, but they are what the reports have always been filed under.
    static const QHash<QLocale::Language, QString> codes = {
        {QLocale::Afrikaans, "at"},  {QLocale::Arabic, "ar"},        {QLocale::Basque, "eu"},
        {QLocale::Belarusian, "be"}, {QLocale::Bulgarian, "bg"},     {QLocale::Catalan, "ca"},
        {QLocale::Chinese, "zh-cn"}, {QLocale::Czech, "cs"},         {QLocale::Danish, "da"},
        {QLocale::Dutch, "nl-nl"},   {QLocale::English, "en-us"},    {QLocale::Estonian, "et"},
        {QLocale::Faroese, "fo"},    {QLocale::Finnish, "fi"},       {QLocale::French, "fr-fr"},
        {QLocale::German, "de-de"},  {QLocale::Greek, "gr"},         {QLocale::Hebrew, "he"},
        {QLocale::Hungarian, "hu"},  {QLocale::Icelandic, "is"},     {QLocale::Indonesian, "id"},
        {QLocale::Italian, "it-it"}, {QLocale::Japanese, "ja"},      {QLocale::Korean, "kr"},
        {QLocale::Latvian, "lv"},    {QLocale::Lithuanian, "lt"},    {QLocale::NorwegianBokmal, "no-no"},
        {QLocale::Polish, "pl"},     {QLocale::Portuguese, "pt-pt"}, {QLocale::NorwegianNynorsk, "no-no"},
        {QLocale::Romanian, "ro"},   {QLocale::Russian, "ru"},       {QLocale::Serbian, "sr-sp"},
        {QLocale::Slovak, "sk"},     {QLocale::Slovenian, "sl"},     {QLocale::Croatian, "sr-sp"},
        {QLocale::Spanish, "es-es"}, {QLocale::Swedish, "sv-se"},    {QLocale::Thai, "th"},
        {QLocale::Turkish, "tr"},    {QLocale::Ukrainian, "uk"},     {QLocale::Vietnamese, "vi"},
    };

    const QLocale& locale = Platform::Device::Current().Traits().locale;
    if (locale.script() == QLocale::SimplifiedHanScript)
        return "zh-ch";
    if (locale.script() == QLocale::TraditionalHanScript)
        return "zh-tw";
    return codes.value(locale.language(), "unknown");
}

} // namespace VONK::Tracking
