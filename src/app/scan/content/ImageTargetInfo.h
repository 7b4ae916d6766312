#pragma once

#include "platform/scene/Component.h"

namespace OZEL::AR {

/// Which book a recognisable page belongs to, and its id in the whole series.
class ImageTargetInfo : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString publicationId MEMBER publicationId)
    Q_PROPERTY(QString targetId MEMBER targetId)

public:
    QString publicationId = "";
    QString targetId = "";
};

} // namespace OZEL::AR
