#pragma once

#include "app/content/model/BookContentData.h"
#include "framework/mvvm/ViewModelBase.h"

namespace OZEL::ViewModels {

class ContentViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    explicit ContentViewModel(Meta::ContentPtr content) : _content(std::move(content)) {}

    const Meta::ContentPtr& Content() const { return _content; }

private:
    Meta::ContentPtr _content;
};

/// One entry of a media list.
class ContentButtonViewModel : public ContentViewModel {
    Q_OBJECT

public:
    explicit ContentButtonViewModel(Meta::ContentPtr content);

    /// Undefined when the content's type is neither the name nor the number of one.
    OZEL::ContentType ContentType() const { return _contentType; }

    /// The content player has started the entry; an audio entry then shows its controls.
    bool ContentIsSelectedForPlaying() const { return _contentIsSelectedForPlaying; }
    void SetContentIsSelectedForPlaying(bool selected)
    {
        SetProperty(_contentIsSelectedForPlaying, selected, "ContentIsSelectedForPlaying");
    }

    bool ShowBottomLine() const { return _showBottomLine; }
    void SetShowBottomLine(bool show) { SetProperty(_showBottomLine, show, "ShowBottomLine"); }
    QColor HighlightColor() const { return _highlightColor; }
    void SetHighlightColor(const QColor& color) { SetProperty(_highlightColor, color, "HighlightColor"); }

private:
    OZEL::ContentType _contentType;
    bool _contentIsSelectedForPlaying = false;
    bool _showBottomLine = false;
    QColor _highlightColor{0, 0, 0, 0};
};

using ContentButtonViewModelPtr = std::shared_ptr<ContentButtonViewModel>;

} // namespace OZEL::ViewModels
