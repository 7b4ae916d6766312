#pragma once

#include "platform/device/Device.h"
#include "widgets/controls/RichTextLinkHandler.h"

namespace VONK::Library::Utils {

/// Opens the link that a click on the label hits: a web address in the system's browser. A click beside every link
/// does nothing.
class OpenHyperlinks : public RichTextLinkHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    OpenHyperlinks()
    {
        connect(this, &RichTextLinkHandler::linkClickedEvent, this,
                [](const QString& id) { Platform::Device::Current().OpenUrl(id); });
    }
};

} // namespace VONK::Library::Utils
