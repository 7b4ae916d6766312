/*
 * Holds a collection and repeats its changes through an event of its own, so that listeners can
 * stay subscribed while the collection is exchanged.
 */
#pragma once

#include "framework/mvvm/ObservableCollection.h"
#include "framework/mvvm/ViewModelBase.h"

namespace VONK::Library::MVVM {

/// A collection of view models, whose changes it passes on.
class ListViewModel : public ViewModelBase {
    Q_OBJECT

public:
    const std::shared_ptr<ObservableCollection>& ItemsSource() const { return _itemsSource; }

    void SetItemsSource(std::shared_ptr<ObservableCollection> itemsSource)
    {
        // This must happen while the old pointer is still held. The old collection may live on
        // elsewhere, and its changes would otherwise still be passed on.
        if (_itemsSource)
            _itemsSource->collectionChanged.Unsubscribe(this);
        SetProperty(_itemsSource, std::move(itemsSource), "ItemsSource");
        if (_itemsSource)
            _itemsSource->collectionChanged.Subscribe(this,
                                                      [this](const auto& change) { collectionChanged.Raise(change); });
    }

    CollectionChangedEvent collectionChanged;

private:
    std::shared_ptr<ObservableCollection> _itemsSource;
};

} // namespace VONK::Library::MVVM
