/*
 * Takes over Qt's message handler while a recorder lives and keeps the app's own messages.
 * Recorders nest: the innermost alone records, and each must be destroyed before the one it
 * replaced. Record runs on whichever thread logs, hence the mutex.
 */
#include "support/LogRecorder.h"

#include "platform/Log.h"

#include <gtest/gtest.h>

#include <iostream>

namespace Testing {

namespace {

LogRecorder* current = nullptr;

bool IsProgrammingError(const QString& message)
{
    static const QRegularExpression pattern(
        R"(^(QObject::|QMetaObject::|QMetaProperty::|QQuickItem::|QQml)|\.qml:\d+)");
    return message.contains(pattern);
}

} // namespace

// The order of the members sets current before the handler is installed, as Record needs it from
// its first message.
LogRecorder::LogRecorder() : _outer(std::exchange(current, this)), _outerHandler(qInstallMessageHandler(Record)) {}

LogRecorder::~LogRecorder()
{
    qInstallMessageHandler(_outerHandler);
    current = _outer;
}

QStringList LogRecorder::Messages() const
{
    const QMutexLocker lock(&_mutex);
    return _messages;
}

QStringList LogRecorder::Errors() const
{
    const QMutexLocker lock(&_mutex);
    return _errors;
}

void LogRecorder::Clear()
{
    const QMutexLocker lock(&_mutex);
    _messages.clear();
    _errors.clear();
}

void LogRecorder::Record(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool isComplaint = type != QtDebugMsg && type != QtInfoMsg;
    if (isComplaint && IsProgrammingError(message))
        ADD_FAILURE() << message.toStdString();
    else if (type != QtInfoMsg)
        std::cerr << message.toStdString() << '\n';

    // Failing the test and printing apply to messages of every category, keeping them just to the
    // app's.
    if (qstrcmp(context.category, Platform::Log::CATEGORY) != 0)
        return;
    const QMutexLocker lock(&current->_mutex);
    current->_messages.append(message);
    if (type == QtCriticalMsg)
        current->_errors.append(message);
}

} // namespace Testing
