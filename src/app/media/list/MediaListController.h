#pragma once

#include "app/media/list/MediaCollectionViewModel.h"
#include "framework/helpers/SimpleSceneObjectPool.h"

namespace OZEL::Controllers {

/// Shows the sections of the media list in pooled views. A chapter without entries is left out.
class MediaListController : public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Utils::SimpleSceneObjectPool* listPool MEMBER _listPool)
    Q_PROPERTY(bool hasEntries READ HasEntries NOTIFY listsBuilt)

public:
    void SetupButtonsList(const Meta::MediaCollectionViewModels& collections);
    bool HasEntries() const { return _hasEntries; }

    bool LayoutIsDirty() const { return _layoutIsDirty; }
    void MarkLayoutDirty(bool dirty) { _layoutIsDirty = dirty; }

signals:
    void listsBuilt();

private:
    QPointer<VONK::Utils::SimpleSceneObjectPool> _listPool;
    bool _hasEntries = false;
    bool _layoutIsDirty = false;
};

} // namespace OZEL::Controllers
