#pragma once

#include "framework/mvvm/View.h"

namespace VONK::Library::MVVM {

/// A view that redraws completely whenever its view model has news. It starts out with a default view model, if the
/// type has one, and attaches on its first frame or when it is given another.
template <class VM, std::derived_from<View> Base = View>
class ViewBase : public Base {
public:
    ViewBase()
    {
        if constexpr (std::default_initializable<VM>)
            _viewModel = std::make_shared<VM>();
    }

    ~ViewBase() override { Detach(); }

    const std::shared_ptr<VM>& ViewModel() const { return _viewModel; }

    virtual void SetViewModel(std::shared_ptr<VM> viewModel)
    {
        Detach();
        _viewModel = std::move(viewModel);
        Attach();
    }

    std::shared_ptr<ViewModelBase> IViewModel() const final { return _viewModel; }

    void SetIViewModel(std::shared_ptr<ViewModelBase> viewModel) final
    {
        auto typed = std::dynamic_pointer_cast<VM>(viewModel);
        if (viewModel && !typed)
            throw std::bad_cast();
        SetViewModel(std::move(typed));
    }

    void ViewModelUpdated(const QString& /*propertyName*/) override
    {
        ViewModelUpdated();
        emit this->redrawn();
    }

protected:
    /// The redraw. A view whose decoration only binds to its properties has nothing to do here.
    virtual void ViewModelUpdated() {}

    void Start() override { Attach(); }
    void OnDestroy() override { Detach(); }

private:
    void Attach()
    {
        if (!_viewModel)
            return;
        _viewModel->AttachView(this);
        ViewModelUpdated(QStringLiteral("ViewModel"));
    }

    void Detach()
    {
        if (_viewModel)
            _viewModel->DetachView(this);
    }

    std::shared_ptr<VM> _viewModel;
};

} // namespace VONK::Library::MVVM
