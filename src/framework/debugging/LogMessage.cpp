/*
 * Sets and reads an entry's text and colour by property name on its label, which is looked up anew
 * for each call, so one path serves both rich and plain labels. Without a label the setters do
 * nothing.
 */
#include "framework/debugging/LogMessage.h"

#include "framework/util/Labels.h"

namespace VONK::Library::Utils::Debugging {

void LogMessage::SetMessage(const QString& message)
{
    if (QQuickItem* label = FindLabel())
        label->setProperty("text", message);
}

void LogMessage::SetColor(const QColor& color)
{
    if (QQuickItem* label = FindLabel())
        label->setProperty("color", color);
}

QColor LogMessage::GetTextColor() const
{
    const QQuickItem* label = FindLabel();
    return label ? label->property("color").value<QColor>() : QColor(Qt::black);
}

QQuickItem* LogMessage::FindLabel() const
{
    if (!_textfieldGO)
        return nullptr;
    QQuickItem* rich = Labels::FindRich(*_textfieldGO);
    return rich ? rich : Labels::FindPlain(*_textfieldGO);
}

} // namespace VONK::Library::Utils::Debugging
