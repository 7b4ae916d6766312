/*
 * Lets failed GoogleTest comparisons show Qt values as QDebug writes them, in each test file that
 * includes this header.
 */
#pragma once

#include <QColor>
#include <QDebug>
#include <QRectF>
#include <QString>
#include <QUrl>

#include <ostream>

// GoogleTest finds these by argument-dependent lookup and prints Qt's values as text instead of as bytes.
#define OZEL_PRINT_WITH_QDEBUG(Type)                                                                                   \
    inline void PrintTo(const Type& value, std::ostream* out)                                                          \
    {                                                                                                                  \
        *out << QDebug::toString(value).toStdString();                                                                 \
    }

// These stand outside any namespace because Qt's types do, and that is where the lookup searches.
// A further type needs its line before the #undef.
OZEL_PRINT_WITH_QDEBUG(QString)
OZEL_PRINT_WITH_QDEBUG(QByteArray)
OZEL_PRINT_WITH_QDEBUG(QColor)
OZEL_PRINT_WITH_QDEBUG(QPointF)
OZEL_PRINT_WITH_QDEBUG(QRectF)
OZEL_PRINT_WITH_QDEBUG(QSizeF)
OZEL_PRINT_WITH_QDEBUG(QUrl)

#undef OZEL_PRINT_WITH_QDEBUG
