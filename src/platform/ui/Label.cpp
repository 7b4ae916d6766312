/*
 * Parses markup whenever the text changes, and answers questions about height and links with the
 * help of the text item that the scene supplies.
 */
#include "platform/ui/Label.h"

#include "platform/ui/RectTransform.h"

namespace Platform {

void Label::SetText(const QString& markup)
{
    if (std::exchange(_markup, markup) == markup)
        return;
    _richText = RichText(markup);
    emit textChanged();
}

qreal Label::HeightForWidth(qreal width) const
{
    // At its present width the item already knows its height; for any other width the text is
    // measured without resizing the item.
    if (width == _textItem->width())
        return _textItem->implicitHeight();
    return _richText.Height(_textItem->property("font").value<QFont>(), width,
                            _textItem->property("lineHeight").toReal());
}

std::optional<QString> Label::LinkAt(QPointF screenPoint) const
{
    const QPointF point = _textItem->mapFromScene(FlipScreenY(screenPoint));
    QString number;
    QMetaObject::invokeMethod(_textItem, "linkAt", Q_RETURN_ARG(QString, number), Q_ARG(qreal, point.x()),
                              Q_ARG(qreal, point.y()));
    // The text item knows a link only by its number, which RichText turns into the id; an empty
    // string means no link there.
    return number.isEmpty() ? std::nullopt : _richText.LinkId(number.toInt());
}

} // namespace Platform
