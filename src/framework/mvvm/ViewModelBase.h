#pragma once

#include <QObject>

#include <memory>
#include <vector>

namespace VONK::Library::MVVM {

class View;
class ViewModelBase;

class IView {
public:
    virtual ~IView() = default;
    virtual std::shared_ptr<ViewModelBase> IViewModel() const = 0;
    /// Throws std::bad_cast for a view model of another type.
    virtual void SetIViewModel(std::shared_ptr<ViewModelBase> viewModel) = 0;
    virtual void ViewModelUpdated(const QString& propertyName) = 0;
};

class IViewModel {
public:
    virtual ~IViewModel() = default;
    virtual void AttachView(IView* view) = 0;
    virtual void DetachView(IView* view) = 0;
    virtual void NotifyViews(const QString& propertyName) = 0;
};

/// The state of one piece of the interface. It is held in shared pointers, and tells its views whenever a property is
/// set, changed or not.
class ViewModelBase : public QObject, public IViewModel {
    Q_OBJECT

public:
    void AttachView(IView* view) override;
    void DetachView(IView* view) override { std::erase(_attachedViews, view); }
    void NotifyViews(const QString& propertyName = QStringLiteral("ViewModel")) override;

    View* GetAttachedView(int index) const;

protected:
    template <class T, class Value>
    void SetProperty(T& storage, Value&& value, const QString& propertyName)
    {
        storage = std::forward<Value>(value);
        NotifyViews(propertyName);
    }

private:
    std::vector<IView*> _attachedViews;
};

} // namespace VONK::Library::MVVM
