#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::Utils::Debugging {

/// An on-screen log, newest entry first. It shows only what is logged to it, and starts hidden.
class LogConsole : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    /// What is shown and hidden.
    Q_PROPERTY(Platform::SceneObject* debugLogsGO MEMBER _debugLogsGO)
    /// The parent of the entries.
    Q_PROPERTY(Platform::SceneObject* debugLogsHolder MEMBER _debugLogsHolder)
    /// The template of an entry, with a LogMessage on its root.
    Q_PROPERTY(QQmlComponent* debugLogTextGO MEMBER _debugLogTextGO)
    Q_PROPERTY(int maxLogMessagesCount READ MaxLogMessagesCount WRITE SetMaxLogMessagesCount)
    Q_PROPERTY(bool loggingAllowed MEMBER _loggingAllowed)

public:
    static constexpr int UNLIMITED = -1;

    /// Undefined keeps the template's colour.
    enum class LogColor { Undefined, Black, Blue, Cyan, Green, Magenta, Red, White, Yellow };
    Q_ENUM(LogColor)

    /// These go to the console that woke last, and do nothing at all without one.
    static void Log(const QString& message, LogColor color = LogColor::Undefined, bool alsoToPlatformLog = true);
    static void Clear();

    void LogMessage(const QString& message, LogColor color = LogColor::Undefined, bool alsoToPlatformLog = true);
    int MaxLogMessagesCount() const { return _maxLogMessagesCount; }
    void SetMaxLogMessagesCount(int count) { _maxLogMessagesCount = count; }

    Q_INVOKABLE void ShowLogs() { SetLogsVisible(true); }
    Q_INVOKABLE void HideLogs() { SetLogsVisible(false); }
    Q_INVOKABLE void ClearLogs();
    Q_INVOKABLE void RemoveOldestLog();
    void OnClickMessageDelete(Platform::SceneObject* entry) { entry->DestroyImmediate(); }

private:
    void Awake() override;
    void SetLogsVisible(bool visible);

    QPointer<Platform::SceneObject> _debugLogsGO;
    QPointer<Platform::SceneObject> _debugLogsHolder;
    QPointer<QQmlComponent> _debugLogTextGO;
    int _maxLogMessagesCount = 100;
    bool _loggingAllowed = true;
};

} // namespace VONK::Library::Utils::Debugging
