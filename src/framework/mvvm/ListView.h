#pragma once

#include "framework/mvvm/ListViewModel.h"
#include "framework/mvvm/ViewBase.h"

namespace VONK::Library::MVVM {

/// Keeps one instance of a template for each view model of a collection, and follows changes of one element at a time.
class ListView : public ViewBase<ListViewModel> {
    Q_OBJECT
    QML_NAMED_ELEMENT(ViewModelList)
    Q_PROPERTY(QQmlComponent* itemTemplate MEMBER _itemTemplate)
    /// The parent of the items; the view's own object unless set.
    Q_PROPERTY(Platform::SceneObject* listTransform MEMBER _listTransform)
    /// When set, a rebuild removes only those children whose view is of the type that this template has.
    Q_PROPERTY(QQmlComponent* filterByTemplate MEMBER _filterByTemplate)
    Q_PROPERTY(bool renameItems MEMBER _renameItems)
    Q_PROPERTY(bool autoRebuildLayout MEMBER _autoRebuildLayout)

public:
    void SetViewModel(std::shared_ptr<ListViewModel> viewModel) override;

    const std::shared_ptr<ObservableCollection>& ItemsSource() const { return ViewModel()->ItemsSource(); }
    void SetItemsSource(std::shared_ptr<ObservableCollection> itemsSource);

    Platform::SceneObject* ListTransform() const { return _listTransform ? _listTransform.data() : Object(); }
    void SetListTransform(Platform::SceneObject* newListTransform);

    int GetItemCount() const { return int(_itemCache.size()); }
    std::vector<Platform::SceneObject*> GetItems() const { return {begin(), end()}; }
    Platform::SceneObject* GetItem(int index) const { return _itemCache.at(index); }

    using Items = std::vector<QPointer<Platform::SceneObject>>;
    Items::const_iterator begin() const { return _itemCache.begin(); }
    Items::const_iterator end() const { return _itemCache.end(); }

    /// Reorders the collection to the order in which its views stand in the scene.
    void SortViewModelsAsVisible();

private:
    void ViewModelUpdated() override;
    void Start() override;
    void OnDestroy() override;

    void OnCollectionChanged(const CollectionChange& change);
    void AddItem(const std::shared_ptr<QObject>& element, int position = -1);
    void RemoveItem(Platform::SceneObject* item);
    void MoveItem(int from, int to);
    bool MayRemove(const Platform::SceneObject& item);

    QPointer<QQmlComponent> _itemTemplate;
    QPointer<Platform::SceneObject> _listTransform;
    QPointer<QQmlComponent> _filterByTemplate;
    bool _renameItems = false;
    bool _autoRebuildLayout = false;
    Items _itemCache;
    std::optional<QString> _filteredViewType;
};

} // namespace VONK::Library::MVVM
