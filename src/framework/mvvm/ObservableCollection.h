#pragma once

#include <QList>
#include <QPointer>

#include <functional>
#include <memory>

namespace VONK::Library::MVVM {

struct CollectionChange {
    enum class Action { Add, Remove, Replace, Move, Reset };

    Action action;
    QList<std::shared_ptr<QObject>> newItems;
    int newStartingIndex = -1;
    QList<std::shared_ptr<QObject>> oldItems;
    int oldStartingIndex = -1;
};

/// Not a signal, because what a handler throws is meant to reach the code that changed the collection.
class CollectionChangedEvent {
public:
    using Handler = std::function<void(const CollectionChange&)>;

    /// One handler for each listener, which drops out when it is destroyed.
    void Subscribe(const QObject* listener, Handler handler);
    void Unsubscribe(const QObject* listener);
    void Raise(const CollectionChange& change) const;

private:
    std::vector<std::pair<QPointer<const QObject>, Handler>> _handlers;
};

/// A list of shared objects that reports each change. An index outside it throws std::out_of_range.
class ObservableCollection {
public:
    using Item = std::shared_ptr<QObject>;

    const std::vector<Item>& Items() const { return _items; }
    int Count() const { return int(_items.size()); }

    void Add(Item item) { Insert(Count(), {std::move(item)}); }
    void Insert(int index, const QList<Item>& items);
    void RemoveAt(int index, int count = 1);
    void Replace(int index, Item item);
    void Move(int from, int to);
    void Clear();

    CollectionChangedEvent collectionChanged;

private:
    void CheckRange(int index, int count) const;

    std::vector<Item> _items;
};

} // namespace VONK::Library::MVVM

namespace VONK::Library::Extensions::ObservableCollectionExtensions {

/// Sorts by moving one element after the other, so that listeners can follow.
void Sort(MVVM::ObservableCollection& collection,
          const std::function<bool(const std::shared_ptr<QObject>&, const std::shared_ptr<QObject>&)>& comesBefore);

} // namespace VONK::Library::Extensions::ObservableCollectionExtensions
