/*
 * Changes a list first and reports it afterwards, so that handlers see the new state. They run
 * within the changing call, in order of subscription. If one throws, the later ones are not called
 * and the change stays in place.
 */
#include "framework/mvvm/ObservableCollection.h"

namespace VONK::Library::MVVM {

void CollectionChangedEvent::Subscribe(const QObject* listener, Handler handler)
{
    Unsubscribe(listener);
    _handlers.emplace_back(listener, std::move(handler));
}

void CollectionChangedEvent::Unsubscribe(const QObject* listener)
{
    // Entries whose listener has been destroyed are swept out on the same occasion.
    std::erase_if(_handlers, [listener](const auto& entry) { return entry.first == listener || !entry.first; });
}

void CollectionChangedEvent::Raise(const CollectionChange& change) const
{
    // Walks a copy, so that handlers may subscribe or unsubscribe meanwhile. One that is
    // unsubscribed during the round still gets this change.
    for (const auto& [listener, handler] : std::vector(_handlers)) {
        if (listener)
            handler(change);
    }
}

void ObservableCollection::Insert(int index, const QList<Item>& items)
{
    // A count of 0 lets the index equal Count(), which appends.
    CheckRange(index, 0);
    _items.insert(_items.begin() + index, items.begin(), items.end());
    collectionChanged.Raise({.action = CollectionChange::Action::Add, .newItems = items, .newStartingIndex = index});
}

void ObservableCollection::RemoveAt(int index, int count)
{
    CheckRange(index, count);
    const auto first = _items.begin() + index;
    const QList<Item> removed(first, first + count);
    _items.erase(first, first + count);
    collectionChanged.Raise(
        {.action = CollectionChange::Action::Remove, .oldItems = removed, .oldStartingIndex = index});
}

void ObservableCollection::Replace(int index, Item item)
{
    const Item old = std::exchange(_items.at(index), item);
    collectionChanged.Raise({CollectionChange::Action::Replace, {item}, index, {old}, index});
}

void ObservableCollection::Move(int from, int to)
{
    // The target is a position after the removal, so Count() - 1 is the highest. Both indexes are
    // checked before anything changes.
    CheckRange(to, 1);
    const Item item = _items.at(from);
    _items.erase(_items.begin() + from);
    _items.insert(_items.begin() + to, item);
    collectionChanged.Raise({CollectionChange::Action::Move, {item}, to, {item}, from});
}

void ObservableCollection::Clear()
{
    _items.clear();
    collectionChanged.Raise({CollectionChange::Action::Reset});
}

void ObservableCollection::CheckRange(int index, int count) const
{
    if (index < 0 || count < 0 || index + count > Count())
        throw std::out_of_range("The index is outside the collection");
}

} // namespace VONK::Library::MVVM

namespace VONK::Library::Extensions {

void ObservableCollectionExtensions::Sort(
    MVVM::ObservableCollection& collection,
    const std::function<bool(const std::shared_ptr<QObject>&, const std::shared_ptr<QObject>&)>& comesBefore)
{
    auto sorted = collection.Items();
    // Elements that compare equal may change their order.
    std::ranges::sort(sorted, comesBefore);
    // For C, A, B sorted to A, B, C, this moves A from 1 to 0, B from 2 to 1 and C from 2 to 2. A
    // move to the same place is reported too.
    for (int i = 0; i < collection.Count(); ++i)
        collection.Move(int(std::ranges::find(collection.Items(), sorted[i]) - collection.Items().begin()), i);
}

} // namespace VONK::Library::Extensions
