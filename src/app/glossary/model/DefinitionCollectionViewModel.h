/*
 * Declares the section that glossary lists are made of, with its title, view type, books and
 * terms. ChapterSections and GlossaryCollections create sections and fill them in place through
 * the mutable term list, while GetAll and its two helpers return separate lists. View type and
 * series type are independent, so a headline can span the series too.
 */
#pragma once

#include "app/glossary/model/DefinitionViewModel.h"
#include "app/glossary/model/DefinitionsFilterMode.h"

// A declaration is enough here, as the class is only named in a shared_ptr member.
class LearningDefinitionsMetaHelper;

namespace OZEL::Views {

/// One section of a glossary list: a letter, a chapter or a headline. Its views do not hear of changes to its terms.
class DefinitionCollectionViewModel : public VONK::Library::MVVM::ViewModelBase,
                                      public std::enable_shared_from_this<DefinitionCollectionViewModel> {
    Q_OBJECT

public:
    enum class ModelType { DefinitionsList, Headline };
    Q_ENUM(ModelType)

    enum class SeriesCollectionType { PublicationCollection, SeriesCollection };
    Q_ENUM(SeriesCollectionType)

    explicit DefinitionCollectionViewModel(QString title = {}, ViewModels::DefinitionList definitionViewModels = {});

    ModelType ViewType() const { return _viewType; }
    void SetViewType(ModelType type) { SetProperty(_viewType, type, "ViewType"); }
    bool IsHeadline() const { return _viewType == ModelType::Headline; }

    SeriesCollectionType SeriesContentType() const { return _seriesContentType; }
    // Assigned directly, unlike the view type, which goes through SetProperty.
    void SetSeriesContentType(SeriesCollectionType type) { _seriesContentType = type; }
    // ChapterSections uses this to take merged sections out of the run of books and place them at
    // the ends.
    bool SpansSeries() const { return _seriesContentType == SeriesCollectionType::SeriesCollection; }

    const QString& Title() const { return _title; }
    void SetTitle(const QString& title) { SetProperty(_title, title, "Title"); }

    // Gives write access to the list itself. Changes made this way bypass SetProperty, and the
    // caller has to keep the title order that the glossary lists promise.
    ViewModels::DefinitionList& DefinitionViewModels() { return _definitionViewModels; }
    const ViewModels::DefinitionList& DefinitionViewModels() const { return _definitionViewModels; }
    void SetDefinitionViewModels(ViewModels::DefinitionList terms);
    void AddDefinitionViewModels(const ViewModels::DefinitionList& terms);

    ViewModels::DefinitionList GetAllFavorites() const;
    ViewModels::DefinitionList GetAllUserDefined() const;
    /// A new list, in the section's order.
    ViewModels::DefinitionList GetAll(DefinitionsFilterMode filter) const;

    /// The books whose terms the section holds. The first gives it its colour and identity.
    const std::vector<Meta::PublicationPtr>& Publications() const { return _publications; }
    // Null as long as no book was added, as in the letter sections, so callers have to check.
    Meta::PublicationPtr Publication() const { return _publications.empty() ? nullptr : _publications.front(); }
    void AddPublication(const Meta::PublicationPtr& publication);
    bool IsPublicationPartOfCollection(const Meta::PublicationPtr& publication) const;
    bool IsPublicationPartOfCollection(const QString& publicationId) const;

    /// Belongs to the learning cards.
    std::shared_ptr<LearningDefinitionsMetaHelper> metaHelper;

private:
    ModelType _viewType = ModelType::DefinitionsList;
    SeriesCollectionType _seriesContentType = SeriesCollectionType::PublicationCollection;
    // In the order of adding, which decides what Publication returns.
    std::vector<Meta::PublicationPtr> _publications;
    QString _title;
    ViewModels::DefinitionList _definitionViewModels;
};

using DefinitionCollectionViewModelPtr = std::shared_ptr<DefinitionCollectionViewModel>;

} // namespace OZEL::Views
