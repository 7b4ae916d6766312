#pragma once

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace VONK::Localization {

using TextTable = QHash<QString, QString>;

struct LanguageInfo {
    QString id;
    QString displayName;
    TextTable texts;
};

/// The languages of a file in its order: <languages><language id displayName><string id>text. Logs and yields nothing
/// when the file is not well-formed; logs and skips a text whose id is missing or taken.
std::optional<std::vector<LanguageInfo>> ParseLanguageFile(const QByteArray& xml);

} // namespace VONK::Localization
