#pragma once

#include <QColor>
#include <QObject>
#include <QtQmlIntegration>

namespace OZEL::Controllers {

/// One row of the card pool: a chapter to pick, or the headline of a book.
struct CardPoolRow {
    Q_GADGET
    QML_VALUE_TYPE(cardPoolRow)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(bool headline MEMBER headline)
    /// A headline that opens all its chapters.
    Q_PROPERTY(bool offersAll MEMBER offersAll)
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(bool bottomLine MEMBER bottomLine)

public:
    QString title;
    QString subtitle;
    bool headline = false;
    bool offersAll = false;
    QColor color;
    bool bottomLine = true;
};

} // namespace OZEL::Controllers
