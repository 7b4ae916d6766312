#pragma once

#include "platform/scene/Component.h"

#include <QMap>

namespace VONK::Library::DebugUtils {

/// One row of the watch list.
class ScreenLogListLine : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ Key WRITE SetKey NOTIFY changed)
    Q_PROPERTY(QString value READ Value WRITE SetValue NOTIFY changed)

public:
    static ScreenLogListLine* CreateLine(Platform::SceneObject& parent);

    const QString& Key() const { return _key; }
    void SetKey(const QString& key) { Set(_key, key); }
    const QString& Value() const { return _value; }
    void SetValue(const QString& value) { Set(_value, value); }

signals:
    void changed();

private:
    void Set(QString& text, const QString& newText);

    QString _key;
    QString _value;
};

/// An on-screen watch list of named values, sorted by name. Its rows are children of its object, which lays them out.
/// There must be exactly one: a second throws when it wakes, and so do the static functions when there is none.
class ScreenLogger : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static void Log(const QString& id, const QVariant& value);
    /// Redraws now instead of with the next frame.
    static void ForceUpdate();

private:
    static ScreenLogger& Instance();

    void Awake() override;
    void Start() override;
    void Update() override;

    QMap<QString, QString> _logEntries;
    QList<ScreenLogListLine*> _listLines;
};

} // namespace VONK::Library::DebugUtils
