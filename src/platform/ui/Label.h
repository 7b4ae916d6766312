#pragma once

#include "platform/ui/RichText.h"

#include <QQuickItem>

namespace Platform {

/// The logic of a rich-text label. Scenes use RichLabel, which adds the Text item that draws it.
class Label : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(LabelBase)
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString styledText READ StyledText NOTIFY textChanged)
    Q_PROPERTY(QQuickItem* textItem MEMBER _textItem)
    /// Whether a tap follows its links; only then do they look like links.
    Q_PROPERTY(bool linksFollowed READ LinksFollowed WRITE SetLinksFollowed NOTIFY textChanged)

public:
    /// With the markup of RichText.
    const QString& Text() const { return _markup; }
    void SetText(const QString& markup);
    QString StyledText() const { return _richText.ToStyledText(_linksFollowed); }
    bool LinksFollowed() const { return _linksFollowed; }
    void SetLinksFollowed(bool followed)
    {
        if (std::exchange(_linksFollowed, followed) != followed)
            emit textChanged();
    }

    qreal HeightForWidth(qreal width) const;
    std::optional<QString> LinkAt(QPointF screenPoint) const;

signals:
    void textChanged();

private:
    QString _markup;
    RichText _richText{QString()};
    QQuickItem* _textItem = nullptr;
    bool _linksFollowed = false;
};

} // namespace Platform
