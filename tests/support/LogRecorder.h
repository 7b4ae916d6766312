#pragma once

#include <QMutex>
#include <QStringList>

namespace Testing {

/// Records what the app logs while it exists. Qt's complaints about a programming error fail the running test.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    /// Messages of every level that passed the filter.
    QStringList Messages() const;
    QStringList Errors() const;

    int Count(const QString& part) const { return int(Messages().filter(part).size()); }
    bool Contains(const QString& part) const { return Count(part) > 0; }
    void Clear();

private:
    static void Record(QtMsgType type, const QMessageLogContext& context, const QString& message);

    mutable QMutex _mutex;
    QStringList _messages;
    QStringList _errors;
    LogRecorder* _outer;
    QtMessageHandler _outerHandler;
};

} // namespace Testing
