#pragma once

#include "app/media/list/ContentButtonViewModel.h"
#include "framework/helpers/SimpleSceneObjectPool.h"
#include "framework/panels/Panel.h"

namespace OZEL::Views {

/// The media entries of one page, in a sub-menu whose handle icon flips while it is open.
class SubmenuMediaList : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Library::Navigation::Panel* panel MEMBER _panel)
    Q_PROPERTY(VONK::Utils::SimpleSceneObjectPool* entryPool MEMBER _entryPool)
    Q_PROPERTY(Platform::SceneObject* openCloseIcon MEMBER _openCloseIcon)

public:
    bool IsOpen() const { return _panel->IsOpen(); }

    /// The list has its height when this returns.
    void BuildButtonList(const std::vector<ViewModels::ContentButtonViewModelPtr>& entries);
    void ResetContentButtons() { _entryPool->DeactivateAll(); }

    static bool IsContentFoundOnPage(const QString& id, const QStringList& ids) { return ids.contains(id); }

private:
    void Awake() override;
    void FlipIcon(bool flipped);

    QPointer<VONK::Library::Navigation::Panel> _panel;
    QPointer<VONK::Utils::SimpleSceneObjectPool> _entryPool;
    QPointer<Platform::SceneObject> _openCloseIcon;
};

} // namespace OZEL::Views
