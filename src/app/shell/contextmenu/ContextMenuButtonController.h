#pragma once

#include "app/shell/contextmenu/ContextMenuView.h"

namespace VONK::Lumra {

/// How a scene writes down one entry of a menu.
class ContextMenuEntry : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Platform::Sprite icon MEMBER _icon)
    Q_PROPERTY(QString title MEMBER _title)
    Q_PROPERTY(QString textId MEMBER _textId)

public:
    std::shared_ptr<ContextMenuButtonViewModel> CreateViewModel() const;

signals:
    void clicked();

private:
    Platform::Sprite _icon;
    QString _title;
    QString _textId;
};

/// Opens a menu for the button on its object:
///
///     IconButton {
///         icon: "dots-vertical"
///         onClicked: menu.OnClick()
///         ContextMenuButtonController {
///             id: menu
///             ContextMenuEntry { icon: Icons.Sprite("delete"); textId: "Delete"; onClicked: book.OnClickDelete() }
///         }
///     }
class ContextMenuButtonController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_CLASSINFO("DefaultProperty", "entries")
    Q_PROPERTY(QQmlListProperty<VONK::Lumra::ContextMenuEntry> entries READ Entries)
    Q_PROPERTY(QColor iconAndTextColor MEMBER _iconAndTextColor)
    /// The menu hangs to the left and below this object's pivot. Unless set, from the button's lower right corner.
    Q_PROPERTY(Platform::SceneObject* contextMenuRoot MEMBER _contextMenuRoot)

public:
    /// Does nothing while this button's menu is open or still closing.
    Q_INVOKABLE void OnClick();

    QQmlListProperty<ContextMenuEntry> Entries() { return {this, &_entries}; }
    std::shared_ptr<ContextMenuViewModel> CreateViewModel() const;

signals:
    void contextMenuButtonEvent(VONK::Lumra::ContextMenuButtonController* controller);

private:
    void OnContextMenuClosed();

    QList<ContextMenuEntry*> _entries;
    QColor _iconAndTextColor = Qt::black;
    QPointer<Platform::SceneObject> _contextMenuRoot;
    QPointer<ContextMenuView> _contextMenuView;
};

} // namespace VONK::Lumra
