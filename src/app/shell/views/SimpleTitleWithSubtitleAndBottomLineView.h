/*
 * Nests one view model in another: the row's own holds a flag for the line and a pointer to the
 * view model of the two texts. ViewModelUpdated hands that inner one to the inner view, which
 * serves the texts itself, so the row's view is left with the line alone.
 */
#pragma once

#include "app/shell/views/SimpleTitleWithSubtitleView.h"

namespace OZEL::ViewModels {

class SimpleTitleWithSubtitleAndBottomLineViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    const SimpleTitleWithSubtitleViewModel::Ptr& TitleWithSubtitleViewModel() const
    {
        return _titleWithSubtitleViewModel;
    }
    // Exchanges both texts at once by replacing the pointer. To change a single text, set it on
    // the inner view model, which the inner view already holds.
    void SetTitleWithSubtitleViewModel(SimpleTitleWithSubtitleViewModel::Ptr texts)
    {
        SetProperty(_titleWithSubtitleViewModel, std::move(texts), "TitleWithSubtitleViewModel");
    }
    bool ShowsBottomLine() const { return _showsBottomLine; }
    void SetShowsBottomLine(bool shows) { SetProperty(_showsBottomLine, shows, "ShowsBottomLine"); }

private:
    // Starts with an inner view model of two empty texts and not with null, so a caller can set a
    // title through it straight away.
    SimpleTitleWithSubtitleViewModel::Ptr _titleWithSubtitleViewModel =
        SimpleTitleWithSubtitleViewModel::Create({}, {});
    bool _showsBottomLine = false;
};

} // namespace OZEL::ViewModels

namespace OZEL::Views {

/// A row of a list: its two texts, and the line that parts it from the next row.
class SimpleTitleWithSubtitleAndBottomLineView
    : public VONK::Library::MVVM::ViewBase<ViewModels::SimpleTitleWithSubtitleAndBottomLineViewModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(OZEL::Views::SimpleTitleWithSubtitleView* titleWithSubtitleView MEMBER _titleWithSubtitleView)
    Q_PROPERTY(bool showsBottomLine READ ShowsBottomLine NOTIFY redrawn)

public:
    // The view model is tested first, so a row that has none shows no line.
    bool ShowsBottomLine() const { return ViewModel() && ViewModel()->ShowsBottomLine(); }

private:
    void ViewModelUpdated() override
    {
        // Either side may be missing: a null inner view model leaves the inner view with the one
        // it had, and a template without an inner view is passed over.
        if (const auto& texts = ViewModel()->TitleWithSubtitleViewModel(); texts && _titleWithSubtitleView)
            _titleWithSubtitleView->SetViewModel(texts);
    }

    QPointer<SimpleTitleWithSubtitleView> _titleWithSubtitleView;
};

} // namespace OZEL::Views
