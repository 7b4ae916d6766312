#pragma once

#include "platform/ui/Sprite.h"

#include <QtQml/qqmlregistration.h>

namespace OZEL::UI {

/// The Material Design Icons, by their names: "magnify", "chevron-left". An unknown name is a QML warning.
class Icons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ Family CONSTANT)

public:
    static QString Family() { return "Material Design Icons"; }

    /// The character that shows the icon in the icon font.
    Q_INVOKABLE QString Glyph(const QString& name) const;

    /// White on transparent, for a Picture to tint.
    Q_INVOKABLE Platform::Sprite Sprite(const QString& name);

private:
    QHash<QString, Platform::Sprite> _sprites;
};

} // namespace OZEL::UI
