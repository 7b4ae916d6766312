#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

#include <optional>

class QMediaPlayer;

namespace Platform {

/// The backend may lose a seek that comes while it still settles from the one before. The watch keeps a seek until the
/// player is seen where it was asked, and reports it as lost when it is not there in time, a few times at most.
class SeekWatch : public QObject {
    Q_OBJECT

public:
    SeekWatch();

    void Expect(QMediaPlayer& player, qint64 milliseconds);
    void Forget();
    /// The seek not yet seen done.
    std::optional<qint64> Target() const { return _target; }

signals:
    /// To be asked again; the watch goes on.
    void lost(qint64 milliseconds);

private:
    void Check();
    bool IsThere() const;

    QPointer<QMediaPlayer> _player;
    std::optional<qint64> _target;
    QElapsedTimer _sinceAsked;
    QTimer _timer;
    int _losses = 0;
};

} // namespace Platform
