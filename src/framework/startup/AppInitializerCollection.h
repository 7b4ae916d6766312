#pragma once

#include "framework/startup/AppInitializer.h"

#include <QQmlListProperty>

namespace VONK::Kavo::Utils {

/// A step's place in a collection.
class AppInitializerCollectionLink : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Kavo::Utils::AppInitializer* appInitializer MEMBER _appInitializer)
    /// A failure of the step ends the whole chain.
    Q_PROPERTY(bool breakInitOnFail MEMBER _breakInitOnFail)

public:
    AppInitializer* GetAppInitializer() const { return _appInitializer; }
    bool BreakInitOnFail() const { return _breakInitOnFail; }

    /// A link without a step succeeds at once, with a null step.
    void InitInitializer(IAppInitializer::InitializedCallback onInitialized, IAppInitializer::FailedCallback onFailed);

private:
    void StopListening();

    QPointer<AppInitializer> _appInitializer;
    bool _breakInitOnFail = false;
};

/// Steps that start together, or one after another.
class AppInitializerCollection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool parallelInit MEMBER _parallelInit)
    Q_PROPERTY(QQmlListProperty<VONK::Kavo::Utils::AppInitializerCollectionLink> appInitializers READ AppInitializers)
    Q_CLASSINFO("DefaultProperty", "appInitializers")

public:
    struct Handlers {
        IAppInitializer::InitializedCallback onAppInitializerInitialized;
        IAppInitializer::FailedCallback onAppInitializerFailed;
        std::function<void()> onInitialized;
        /// After the last answer, or at once for each failure that breaks the chain.
        std::function<void()> onFailed;
    };

    void InitInitializers(Handlers handlers);

    bool ParallelInit() const { return _parallelInit; }
    bool BreakOnFail() const { return _breakOnFail; }
    void SetBreakOnFail(bool breakOnFail) { _breakOnFail = breakOnFail; }
    QQmlListProperty<AppInitializerCollectionLink> AppInitializers() { return {this, &_appInitializers}; }

private:
    void StartLink(AppInitializerCollectionLink* link);
    void OnLinkFailed(const AppInitializerCollectionLink& link, const QString& message);
    void CountAnswer();

    bool _parallelInit = true;
    bool _breakOnFail = false;
    QList<AppInitializerCollectionLink*> _appInitializers;
    int _currentInitializerIndex = 0;
    int _initialzersFailedCount = 0;
    Handlers _handlers;
};

} // namespace VONK::Kavo::Utils
