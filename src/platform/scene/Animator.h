#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Blends between two poses, steered by named parameters: `blend` moves to 1 while the bool parameter `switchedBy` is
/// set and to 0 while it is not, by the float parameter `speedBy` per second. The scene binds the poses to `blend`.
class Animator : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString switchedBy MEMBER _switchedBy)
    Q_PROPERTY(QString speedBy MEMBER _speedBy)
    Q_PROPERTY(double blend READ Blend NOTIFY blendChanged)

public:
    void SetBool(const QString& name, bool value) { _bools[name] = value; }
    bool GetBool(const QString& name) const { return _bools.value(name); }
    void SetFloat(const QString& name, float value) { _floats[name] = value; }
    float GetFloat(const QString& name) const { return _floats.value(name); }

    double Blend() const { return _blend; }

signals:
    void blendChanged();

private:
    void Update() override;

    QString _switchedBy;
    QString _speedBy;
    QHash<QString, bool> _bools;
    QHash<QString, float> _floats;
    double _blend = 0;
};

} // namespace Platform
