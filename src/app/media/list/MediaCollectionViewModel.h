#pragma once

#include "app/content/model/CollectionViewModels.h"
#include "app/content/model/PublicationSeries.h"
#include "app/media/list/ContentButtonViewModel.h"

namespace OZEL::ViewModels {

/// One section of the media list: a chapter with its entries, or the headline of a book in a series.
class MediaCollectionViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    enum class ModelType { ContentList, Headline };

    MediaCollectionViewModel() = default;
    MediaCollectionViewModel(QString title, const std::vector<Meta::ContentPtr>& contents, int chapterNumber);

    ModelType ViewType() const { return _viewType; }
    void SetViewType(ModelType type) { SetProperty(_viewType, type, "ViewType"); }
    const QString& Title() const { return _title; }
    void SetTitle(const QString& title) { SetProperty(_title, title, "Title"); }
    const Meta::PublicationPtr& Publication() const { return _publication; }
    void SetPublication(Meta::PublicationPtr book) { SetProperty(_publication, std::move(book), "Publication"); }

    /// From 1 within its book; 0 for a headline.
    int ChapterNumber() const { return _chapterNumber; }
    const std::vector<ContentButtonViewModelPtr>& ContentViewModels() const { return _contentViewModels; }

private:
    ModelType _viewType = ModelType::ContentList;
    QString _title = "";
    int _chapterNumber = 0;
    std::vector<ContentButtonViewModelPtr> _contentViewModels;
    Meta::PublicationPtr _publication;
};

/// The sections of an opened book or series, empty chapters included.
Meta::MediaCollectionViewModels CreateMediaCollectionVMs(const Meta::PublicationSeries& series);

} // namespace OZEL::ViewModels
