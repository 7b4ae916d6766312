#pragma once

#include "platform/scene/Component.h"

namespace VONK::Localization {

/// Configures and initialises Language when its scene starts, then destroys its object. Every value is optional.
class LanguageInitializer : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString defaultLanguage MEMBER _defaultLanguage)
    Q_PROPERTY(QString fallbackLanguage MEMBER _fallbackLanguage)
    Q_PROPERTY(QString languageXmlPersistentPath MEMBER _languageXmlPersistentPath)
    Q_PROPERTY(QString languageXmlResourcesPath MEMBER _languageXmlResourcesPath)

protected:
    void Awake() override;
    void Start() override { Object()->Destroy(); }

private:
    QString _defaultLanguage;
    QString _fallbackLanguage;
    QString _languageXmlPersistentPath;
    QString _languageXmlResourcesPath;
};

} // namespace VONK::Localization
