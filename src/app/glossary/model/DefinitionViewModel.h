#pragma once

#include "app/content/model/Definition.h"
#include "framework/mvvm/ViewModelBase.h"

namespace OZEL::ViewModels {

class DefinitionViewModel;
using DefinitionViewModelPtr = std::shared_ptr<DefinitionViewModel>;
using DefinitionList = std::vector<DefinitionViewModelPtr>;

/// One term of the opened series. There is one instance per term, which every list that names the term shares.
class DefinitionViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    /// Also gives the term its stored known count.
    static DefinitionViewModelPtr Create(Meta::DefinitionPtr definition, bool isFavorite, bool isUserDefined);

    /// Null only in a view model that Create did not make.
    const Meta::DefinitionPtr& Definition() const { return _definition; }
    void SetDefinition(Meta::DefinitionPtr definition)
    {
        SetProperty(_definition, std::move(definition), "Definition");
    }

    bool IsFavorite() const { return _isFavorite; }
    void SetIsFavorite(bool isFavorite) { SetProperty(_isFavorite, isFavorite, "IsFavorite"); }

    bool IsUserDefined() const { return _isUserDefined; }
    void SetIsUserDefined(bool isUserDefined) { SetProperty(_isUserDefined, isUserDefined, "IsUserDefined"); }

private:
    Meta::DefinitionPtr _definition;
    bool _isFavorite = false;
    bool _isUserDefined = false;
};

} // namespace OZEL::ViewModels
