#pragma once

#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

namespace VONK::Localization {

/// The language file for QML, one property per id: `text: Texts.retry`. Bindings follow a change of language, and a
/// mistyped id makes QML warn.
class Texts : public QQmlPropertyMap {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Texts(QObject* parent = nullptr);

private:
    void Refresh();
};

} // namespace VONK::Localization
