#include "framework/mvvm/ViewModelBase.h"

#include "framework/mvvm/View.h"

namespace VONK::Library::MVVM {

void ViewModelBase::AttachView(IView* view)
{
    if (std::ranges::count(_attachedViews, view) == 0)
        _attachedViews.push_back(view);
}

void ViewModelBase::NotifyViews(const QString& propertyName)
{
    // A redraw may detach any view, or drop the last reference to this view model.
    const QPointer alive(this);
    for (IView* view : std::vector(_attachedViews)) {
        if (alive && std::ranges::count(_attachedViews, view) > 0)
            view->ViewModelUpdated(propertyName);
    }
}

View* ViewModelBase::GetAttachedView(int index) const
{
    return dynamic_cast<View*>(_attachedViews.at(index));
}

} // namespace VONK::Library::MVVM
