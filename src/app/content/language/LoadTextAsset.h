#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/Label.h"

namespace VONK::Utils {

/// Shows a whole text file, such as a legal text: from the data folder if it is there, else the packaged one. When
/// localised, ## in a path stands for the language, which is fixed by the first load.
class LoadTextAsset : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loadLocalized MEMBER _loadLocalized)
    Q_PROPERTY(QString fallbackLocalizationFolder MEMBER _fallbackLocalizationFolder)
    Q_PROPERTY(QString textAssetPersistentDataPath MEMBER _textAssetPersistentDataPath)
    Q_PROPERTY(QString textAssetResourcesPath MEMBER _textAssetResourcesPath)
    /// A plain Text item.
    Q_PROPERTY(QQuickItem* textField MEMBER _textField)
    Q_PROPERTY(Platform::Label* richTextUI MEMBER _richTextUI)
    Q_PROPERTY(bool loadOnEnable MEMBER _loadOnEnable)
    Q_PROPERTY(bool unloadOnDisable MEMBER _unloadOnDisable)
    Q_PROPERTY(bool useRichTextUtilsLinkReplace MEMBER _useRichTextUtilsLinkReplace)

public:
    Q_INVOKABLE void LoadText();
    Q_INVOKABLE void UnloadText() { Show(""); }

    QString GetLocalizationPath(QString inputPath) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QString ReadText();
    const QString& Resolve(QString& path) const;
    void Show(const QString& text);

    bool _loadLocalized = false;
    QString _fallbackLocalizationFolder = "de";
    QString _textAssetPersistentDataPath;
    QString _textAssetResourcesPath;
    QPointer<QQuickItem> _textField;
    QPointer<Platform::Label> _richTextUI;
    bool _loadOnEnable = false;
    bool _unloadOnDisable = false;
    bool _useRichTextUtilsLinkReplace = false;
};

} // namespace VONK::Utils
