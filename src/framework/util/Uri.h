#pragma once

#include <QStringList>
#include <QUrl>

namespace VONK::Library::Web {

class Uri : public QUrl {
public:
    explicit Uri(const QString& text) : QUrl(text) {}

    /// Joins the parts with slashes: Combine({"https://host/api/", "books", "1"}). Nothing is escaped, and a part that
    /// starts with a slash keeps it. The result is a null text when there are parts and all are empty.
    static QString Combine(const QStringList& parts);
};

} // namespace VONK::Library::Web
