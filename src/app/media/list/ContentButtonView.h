#pragma once

#include "app/media/controls/MediaPlayerUIView.h"
#include "app/media/list/ContentButtonViewModel.h"
#include "platform/ui/Sprite.h"

namespace OZEL::Views {

/// One entry of a media list. An audio entry that has been started shows its controls in place of the description.
class ContentButtonView : public VONK::Library::MVVM::ViewBase<ViewModels::ContentButtonViewModel> {
    Q_OBJECT
    QML_ELEMENT
    /// Read only while `showsControls` holds, so a template need not make its controls before that.
    Q_PROPERTY(VONK::Library::Media::MediaPlayerUIView* mediaPlayerUIView MEMBER _mediaPlayerUIView)
    Q_PROPERTY(QString title MEMBER _title NOTIFY redrawn)
    Q_PROPERTY(QString subtitle MEMBER _subtitle NOTIFY redrawn)
    Q_PROPERTY(Platform::Sprite typeIcon MEMBER _typeIcon NOTIFY redrawn)
    Q_PROPERTY(QColor highlightColor MEMBER _highlightColor NOTIFY redrawn)
    Q_PROPERTY(bool showsBottomLine MEMBER _showsBottomLine NOTIFY redrawn)
    Q_PROPERTY(bool showsControls MEMBER _showsControls NOTIFY redrawn)
    /// A tap leads out of the app.
    Q_PROPERTY(bool opensBrowser MEMBER _opensBrowser NOTIFY redrawn)

public:
    VONK::Library::Media::MediaPlayerUIView* MediaPlayerUIView() const { return _mediaPlayerUIView; }

private:
    void ViewModelUpdated() override;

    QPointer<VONK::Library::Media::MediaPlayerUIView> _mediaPlayerUIView;
    QString _title;
    QString _subtitle;
    Platform::Sprite _typeIcon;
    QColor _highlightColor = Qt::transparent;
    bool _showsBottomLine = false;
    bool _showsControls = false;
    bool _opensBrowser = false;
};

} // namespace OZEL::Views
