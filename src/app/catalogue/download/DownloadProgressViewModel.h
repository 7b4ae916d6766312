#pragma once

#include "framework/mvvm/ViewModelBase.h"

namespace OZEL::ViewModels {

/// What a download's progress display shows: a line and a bar for the current file, the count of files, and a line and
/// a bar for the whole run.
class DownloadProgressViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    const QString& CompleteProgressInfoText() const { return _completeProgressInfoText; }
    void SetCompleteProgressInfoText(const QString& text)
    {
        SetProperty(_completeProgressInfoText, text, "CompleteProgressInfoText");
    }
    const QString& CurrentProgressInfoText() const { return _currentProgressInfoText; }
    void SetCurrentProgressInfoText(const QString& text)
    {
        SetProperty(_currentProgressInfoText, text, "CurrentProgressInfoText");
    }
    const QString& ProcessFileCountText() const { return _processFileCountText; }
    void SetProcessFileCountText(const QString& text)
    {
        SetProperty(_processFileCountText, text, "ProcessFileCountText");
    }
    /// The files and the size of the whole run, beside the complete bar.
    const QString& TotalText() const { return _totalText; }
    void SetTotalText(const QString& text) { SetProperty(_totalText, text, "TotalText"); }
    float CurrentProcessProgress() const { return _currentProcessProgress; }
    void SetCurrentProcessProgress(float progress)
    {
        SetProperty(_currentProcessProgress, progress, "CurrentProcessProgress");
    }
    float CompleteProcessProgress() const { return _completeProcessProgress; }
    void SetCompleteProcessProgress(float progress)
    {
        SetProperty(_completeProcessProgress, progress, "CompleteProcessProgress");
    }
    bool ShowProgressBarCurrentProgress() const { return _showProgressBarCurrentProgress; }
    void SetShowProgressBarCurrentProgress(bool show)
    {
        SetProperty(_showProgressBarCurrentProgress, show, "ShowProgressBarCurrentProgress");
    }
    bool ShowProgressBarCompleteProgress() const { return _showProgressBarCompleteProgress; }
    void SetShowProgressBarCompleteProgress(bool show)
    {
        SetProperty(_showProgressBarCompleteProgress, show, "ShowProgressBarCompleteProgress");
    }

    /// Both bars at 0 and the texts empty.
    void Reset()
    {
        SetCurrentProcessProgress(0);
        SetCompleteProcessProgress(0);
        SetCurrentProgressInfoText({});
        SetProcessFileCountText({});
        SetCompleteProgressInfoText({});
        SetTotalText({});
    }

private:
    QString _completeProgressInfoText;
    QString _currentProgressInfoText;
    QString _processFileCountText;
    QString _totalText;
    float _currentProcessProgress = 0;
    float _completeProcessProgress = 0;
    bool _showProgressBarCurrentProgress = true;
    bool _showProgressBarCompleteProgress = true;
};

} // namespace OZEL::ViewModels
