#pragma once

#include "platform/scene/ComponentScheduler.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

#include <QQmlParserStatus>

namespace Platform {

/// Behaviour of a scene object, declared directly inside it.
///
/// When a part of the scene becomes active, all its components wake (once in their life; parents before children, in
/// the order of the file), then all are enabled. Start comes before a component's first update. Only a component that
/// has woken hears of its destruction. What a callback throws is logged.
class Component : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)
    Q_PROPERTY(Platform::SceneObject* object READ Object CONSTANT)

public:
    ~Component() override;

    SceneObject* Object() const { return qobject_cast<SceneObject*>(parent()); }

    /// The name of the scene object.
    QString Name() const { return parent()->objectName(); }

    template <class T>
    T* GetComponent() const
    {
        return Object()->GetComponent<T>();
    }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }

    /// Runs a routine up to its first wait. It stops when the object is deactivated, and does not start on an inactive
    /// one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Like StartRoutine, for work that must also go on while the object is inactive: only destruction stops it.
    RoutineHandle StartTask(Routine routine);

    /// A delayed call in scaled time. Like a task it survives deactivation.
    RoutineHandle CallAfter(double seconds, std::function<void()> call);

    /// Removes this component from its object at the end of the frame.
    void Destroy();
    /// Removes it now; only the memory stays until the end of the frame.
    void DestroyImmediate();

signals:
    void enabledChanged();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    void classBegin() override {}
    void componentComplete() override;

private:
    friend class ComponentScheduler;
    friend class Runtime;
    friend class SceneObject;

    using Runs = std::vector<std::shared_ptr<RoutineRun>>;

    // A component that does not override these drops out of the list after one call, and costs nothing from then on.
    virtual void Update() { _update.wanted = false; }
    virtual void LateUpdate() { _lateUpdate.wanted = false; }

    void Wake();
    void FollowActivity();
    void TearDown();
    static RoutineHandle Launch(Routine routine, Runs& runs);
    static void StopAll(Runs& runs);

    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _tornDown = false;
    ComponentScheduler::Membership _update;
    ComponentScheduler::Membership _lateUpdate;
    Runs _routines;
    Runs _tasks;
};

} // namespace Platform
