/*
 * Keeps the latest text of each named value in a sorted map and copies it into rows once a frame.
 * Log only stores, Update creates missing rows and fills them, and ForceUpdate runs that same step
 * at once. The static functions reach the logger through a pointer set in Awake, so they throw
 * before then.
 */
#include "framework/debugging/ScreenLogger.h"

#include "framework/util/Errors.h"
#include "platform/RunState.h"

using namespace Platform;

namespace VONK::Library::DebugUtils {

namespace {

QPointer<ScreenLogger>& Registered()
{
    return PerRun<QPointer<ScreenLogger>>();
}

QQmlEngine& EngineOf(const SceneObject* object)
{
    // The parent itself may have no QML engine, so the nearest ancestor that has one provides it.
    for (; object; object = object->Parent()) {
        if (QQmlEngine* engine = qmlEngine(object))
            return *engine;
    }
    throw MissingReferenceError("A row of the ScreenLogger needs a parent in a loaded scene.");
}

} // namespace

ScreenLogListLine* ScreenLogListLine::CreateLine(SceneObject& parent)
{
    QQmlComponent row(&EngineOf(&parent), QUrl("qrc:/qt/qml/Ozel/Framework/DebugListLine.qml"));
    return SceneObject::Instantiate(&row, &parent)->GetComponent<ScreenLogListLine>();
}

void ScreenLogListLine::Set(QString& text, const QString& newText)
{
    // The exchange returns the old text, so the signal is sent only for a real change, although
    // Update sets every row each frame.
    if (std::exchange(text, newText) != newText)
        emit changed();
}

void ScreenLogger::Log(const QString& id, const QVariant& value)
{
    Instance()._logEntries[id] = value.canConvert<QString>() ? value.toString() : QDebug::toString(value);
}

void ScreenLogger::ForceUpdate()
{
    Instance().Update();
}

ScreenLogger& ScreenLogger::Instance()
{
    if (!Registered())
        throw NotImplementedError("A ScreenLogger has to be created in the scene.");
    return *Registered();
}

void ScreenLogger::Awake()
{
    if (Registered())
        throw NotImplementedError("VONK.Library.DebugUtils.ScreenLogger is designed to exist only once per scene.");
    Registered() = this;
}

void ScreenLogger::Start()
{
    // Rows placed in the scene beforehand are removed, inactive ones too. Those that an earlier
    // ForceUpdate made are in the list and stay.
    for (ScreenLogListLine* line : Object()->GetComponentsInChildren<ScreenLogListLine>(Inactive::Include)) {
        if (!_listLines.contains(line))
            line->Object()->Destroy();
    }
}

void ScreenLogger::Update()
{
    // Entries are never removed, so rows only need to be added.
    while (_listLines.size() < _logEntries.size())
        _listLines.append(ScreenLogListLine::CreateLine(*Object()));

    // Rows belong to positions, not names: with "a" and "c" shown, a new "b" takes the second row
    // and "c" moves to a third.
    auto line = _listLines.cbegin();
    for (auto entry = _logEntries.cbegin(); entry != _logEntries.cend(); ++entry, ++line) {
        (*line)->SetKey(entry.key());
        (*line)->SetValue(entry.value());
    }
}

} // namespace VONK::Library::DebugUtils
