#pragma once

#include "framework/startup/AppInitializerCollection.h"

namespace VONK::Kavo::Utils {

/// Runs the start-up chain: its collections, one after another.
///
///     AppInitializeController {
///         AppInitializerCollection { AppInitializerCollectionLink { appInitializer: dpiStep } }
///     }
class AppInitializeController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool initOnStart MEMBER _initOnStart)
    Q_PROPERTY(QQmlListProperty<VONK::Kavo::Utils::AppInitializerCollection> appInitializerCollections READ Collections)
    Q_CLASSINFO("DefaultProperty", "appInitializerCollections")

public:
    enum class InitResult { Success, FailAndContinue, FailAndBreak };
    Q_ENUM(InitResult)

    QQmlListProperty<AppInitializerCollection> Collections() { return {this, &_appInitializerCollections}; }

signals:
    /// Once, except that every step that breaks the chain raises it.
    void initFinished(VONK::Kavo::Utils::AppInitializeController::InitResult result);
    void initializerFinished(VONK::Kavo::Utils::AppInitializer* step);
    void initializerFailed(VONK::Kavo::Utils::AppInitializer* step, const QString& message);

private:
    void Start() override;
    void RunCollection(int index);
    void OnInitializerFailed(AppInitializer* step, const QString& message);

    bool _initOnStart = true;
    QList<AppInitializerCollection*> _appInitializerCollections;
    int _initialzersFailedCount = 0;
};

} // namespace VONK::Kavo::Utils
