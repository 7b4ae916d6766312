/*
 * Offers two small components whose invokable methods QML can call as click handlers: one logs its
 * own name, the other opens a link through the current device.
 */
#pragma once

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/Component.h"

namespace VONK::Utils {

class OnClickLogger : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnClick() { Platform::Log::Info("OnClick : " + Name()); }
};

class OpenExternalLink : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OpenLink(const QString& link) { Platform::Device::Current().OpenUrl(link); }
};

} // namespace VONK::Utils
