#pragma once

#include "app/content/model/Publication.h"
#include "app/media/list/SubmenuMediaList.h"
#include "platform/ui/CanvasGroup.h"

namespace OZEL::Controllers {

/// The media list of a recognised page, which slides up over the camera picture. Its handle stays usable while the list
/// is closed or moving: the handle's group is among `alwaysInteractableCanvasGroups`, outside the panel.
class SubmenuMediaListController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Views::SubmenuMediaList* mediaListPortrait MEMBER _mediaListPortrait)
    Q_PROPERTY(Platform::SceneObject* mediaListPortraitRT MEMBER _mediaListPortraitRT)
    /// Its height is the most that the list may take.
    Q_PROPERTY(Platform::SceneObject* mediaListPortraitMaxSizeSetterRT MEMBER _mediaListPortraitMaxSizeSetterRT)
    Q_PROPERTY(Platform::SceneObject* scrollRectContentRT MEMBER _scrollRectContentRT)
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(
        QQmlListProperty<Platform::CanvasGroup> alwaysInteractableCanvasGroups READ AlwaysInteractableCanvasGroups)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY isOpenChanged)

public:
    bool IsOpen() const { return _mediaListPortrait && _mediaListPortrait->IsOpen(); }

    /// Shows the media of these ids, in the book's colour. Without any that the series has, the list stays as it was
    /// and the answer is false.
    bool SetFoundItems(const std::optional<QStringList>& contentIds, bool openList,
                       const Meta::PublicationPtr& publication);
    void Close(bool animated);
    /// For the handle.
    Q_INVOKABLE void ToggleOpenClose();

    QQmlListProperty<Platform::CanvasGroup> AlwaysInteractableCanvasGroups()
    {
        return {this, &_alwaysInteractableCanvasGroups};
    }

signals:
    void showStarted();
    void showCompleted();
    void hideCompleted();
    void isOpenChanged();

private:
    void Awake() override;
    void MakeCanvasGroupsInteractable();
    void FitHeight();

    QPointer<Views::SubmenuMediaList> _mediaListPortrait;
    QPointer<Platform::SceneObject> _mediaListPortraitRT;
    QPointer<Platform::SceneObject> _mediaListPortraitMaxSizeSetterRT;
    QPointer<Platform::SceneObject> _scrollRectContentRT;
    QPointer<VONK::Library::Navigation::Panel> _panel;
    QList<Platform::CanvasGroup*> _alwaysInteractableCanvasGroups;
    bool _initiated = false;
    QStringList _currentContentIds;
    std::vector<ViewModels::ContentButtonViewModelPtr> _currentContentButtonViewModels;
};

} // namespace OZEL::Controllers
