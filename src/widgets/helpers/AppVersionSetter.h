#pragma once

#include "platform/scene/Component.h"

namespace VONK::Library::Utils {

/// Fills the labels of its object, once, with what the build and the device say of themselves: "#VERSION#",
/// "#PLATFORM#", "#OS#", "#ARCHITECTURE#", "#BITS#" and "#ENGINE#" (the version of Qt).
class AppVersionSetter : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static QString Filled(QString text);

private:
    void Start() override;
};

} // namespace VONK::Library::Utils
