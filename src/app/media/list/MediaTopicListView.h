#pragma once

#include "app/media/list/MediaCollectionViewModel.h"
#include "framework/helpers/SimpleSceneObjectPool.h"
#include "framework/mvvm/ViewBase.h"

namespace OZEL::Views {

/// One section of the media list, in its book's colour.
class MediaTopicListView : public VONK::Library::MVVM::ViewBase<ViewModels::MediaCollectionViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VONK::Utils::SimpleSceneObjectPool* entryPool MEMBER _entryPool)
    Q_PROPERTY(QString title MEMBER _title NOTIFY redrawn)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY redrawn)
    Q_PROPERTY(bool isHeadline MEMBER _isHeadline NOTIFY redrawn)

public:
    /// For the next redraw: the last entry of the last list closes the whole with a line.
    void SetIsLastListView(bool isLast) { _isLastListView = isLast; }

private:
    void ViewModelUpdated() override;

    QPointer<VONK::Utils::SimpleSceneObjectPool> _entryPool;
    QString _title;
    QColor _color = Qt::transparent;
    bool _isHeadline = false;
    bool _isLastListView = false;
};

} // namespace OZEL::Views
