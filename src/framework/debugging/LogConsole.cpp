/*
 * Routes messages from the static functions to the one console registered for this run, which
 * turns each into an entry under its holder. The console that wakes registers itself and hides the
 * list. Entries are kept newest first, and that order is what lets the oldest be found at the end
 * when the limit is reached. A click on an entry's delete button comes back as a signal that
 * destroys that entry.
 */
#include "framework/debugging/LogConsole.h"

#include "framework/debugging/LogMessage.h"
#include "framework/util/Errors.h"
#include "framework/util/TransformExtensions.h"
#include "platform/Log.h"
#include "platform/RunState.h"

using namespace Platform;

namespace VONK::Library::Utils::Debugging {

namespace {

QPointer<LogConsole>& Instance()
{
    return PerRun<QPointer<LogConsole>>();
}

std::optional<QColor> ColorOf(LogConsole::LogColor color)
{
    constexpr std::array COLORS{Qt::black, Qt::blue, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::white, Qt::yellow};
    // Undefined is 0, so 0 - 1 wraps to the largest size_t and fails the range check, while Yellow
    // gives 8 - 1 = 7, the last colour. The array has to keep the order of the enum.
    const size_t index = size_t(color) - size_t(LogConsole::LogColor::Black);
    return index < COLORS.size() ? std::optional<QColor>(COLORS[index]) : std::nullopt;
}

} // namespace

void LogConsole::Log(const QString& message, LogColor color, bool alsoToPlatformLog)
{
    if (Instance() && Instance()->_loggingAllowed)
        Instance()->LogMessage(message, color, alsoToPlatformLog);
}

void LogConsole::Clear()
{
    if (Instance())
        Instance()->ClearLogs();
}

void LogConsole::LogMessage(const QString& message, LogColor color, bool alsoToPlatformLog)
{
    // This comes before the holder check, so the message reaches the platform log even if the
    // check throws.
    if (alsoToPlatformLog)
        Platform::Log::Info(message);
    if (!_debugLogsHolder)
        throw MissingReferenceError("No holder for the entries is linked to " + Name());
    // At a limit of 100, the 100th entry goes before the new one comes. One call removes one
    // entry, so lowering the limit does not shorten a longer list.
    if (_maxLogMessagesCount != UNLIMITED && _debugLogsHolder->ChildCount() >= _maxLogMessagesCount)
        RemoveOldestLog();

    SceneObject* entry = SceneObject::Instantiate(_debugLogTextGO, _debugLogsHolder);
    entry->SetSiblingIndex(0);
    if (auto* view = entry->GetComponent<Debugging::LogMessage>()) {
        connect(view, &Debugging::LogMessage::clickDelete, this, &LogConsole::OnClickMessageDelete);
        view->SetMessage(message);
        if (const auto textColor = ColorOf(color))
            view->SetColor(*textColor);
    }
    entry->SetActive(true);
}

void LogConsole::ClearLogs()
{
    if (_debugLogsHolder)
        Extensions::TransformExtensions::DestroyAllChildren(*_debugLogsHolder);
}

void LogConsole::RemoveOldestLog()
{
    if (_debugLogsHolder && _debugLogsHolder->ChildCount() > 0)
        _debugLogsHolder->Children().back()->DestroyImmediate();
}

void LogConsole::Awake()
{
    Instance() = this;
    HideLogs();
}

void LogConsole::SetLogsVisible(bool visible)
{
    if (_debugLogsGO)
        _debugLogsGO->SetActive(visible);
}

} // namespace VONK::Library::Utils::Debugging
