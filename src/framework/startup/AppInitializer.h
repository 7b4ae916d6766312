#pragma once

#include "platform/scene/Component.h"

namespace VONK::Kavo::Utils {

class AppInitializer;

/// A step of the start-up chain. A receiver has at most one callback of each kind, and loses them when it is destroyed.
class IAppInitializer {
public:
    using InitializedCallback = std::function<void(AppInitializer* step)>;
    using FailedCallback = std::function<void(AppInitializer* step, const QString& message)>;

    virtual ~IAppInitializer() = default;

    virtual void Initialize() = 0;
    virtual void Initialize(QObject* receiver, InitializedCallback onInitialized, FailedCallback onFailed = {}) = 0;
    virtual void AddInitializedCallback(QObject* receiver, InitializedCallback callback) = 0;
    virtual void AddFailedCallback(QObject* receiver, FailedCallback callback) = 0;
    virtual void RemoveInitializedCallback(QObject* receiver) = 0;
    virtual void RemoveFailedCallback(QObject* receiver) = 0;
};

/// A subclass does its work in Initialize() and answers once for each call, at once or later, by emitting one of the
/// two signals with itself. Nothing times a step out: one that never answers holds up the start.
class AppInitializer : public Platform::Component, public IAppInitializer {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using IAppInitializer::Initialize;
    void Initialize(QObject* receiver, InitializedCallback onInitialized, FailedCallback onFailed = {}) override;
    void AddInitializedCallback(QObject* receiver, InitializedCallback callback) override;
    void AddFailedCallback(QObject* receiver, FailedCallback callback) override;
    void RemoveInitializedCallback(QObject* receiver) override;
    void RemoveFailedCallback(QObject* receiver) override;

    /// Each level of the chain that a failure passes logs it.
    void LogFailure() const;

signals:
    void initialized(VONK::Kavo::Utils::AppInitializer* step);
    void failed(VONK::Kavo::Utils::AppInitializer* step, const QString& message);
};

} // namespace VONK::Kavo::Utils
