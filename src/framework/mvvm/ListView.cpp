/*
 * Turns the elements of a collection into scene objects and keeps them in step with it. A complete
 * redraw comes through ViewModelUpdated(), while changes arrive at OnCollectionChanged(), which
 * finds items by their index in the cache. The cache order therefore has to match the collection's
 * order. Elements must be view models, and the item template must carry an IView.
 */
#include "framework/mvvm/ListView.h"

#include "framework/registry/Container.h"
#include "framework/util/Errors.h"
#include "framework/util/TransformExtensions.h"
#include "platform/Log.h"
#include "platform/ui/Layout.h"

#include <QQmlContext>

using namespace Platform;

namespace VONK::Library::MVVM {

namespace {

// Null passes through as null, but an object of another type throws.
std::shared_ptr<ViewModelBase> AsViewModel(const std::shared_ptr<QObject>& element)
{
    auto viewModel = std::dynamic_pointer_cast<ViewModelBase>(element);
    if (element && !viewModel)
        throw std::invalid_argument(
            ("An item of type " + IoC::TypeNameOf(*element) + " could not be cast to ViewModelBase!").toStdString());
    return viewModel;
}

IView& ViewOf(const SceneObject& item)
{
    auto* view = item.GetComponent<IView>();
    if (!view)
        throw MissingReferenceError(item.objectName() + " has no component of type IView. Cannot assign a view model!");
    return *view;
}

// The result is empty if the object has no View, which MayRemove() treats as no match.
QString ViewTypeOf(const SceneObject& object)
{
    const auto* view = object.GetComponent<View>();
    return view ? IoC::TypeNameOf(*view) : QString();
}

// An empty list throws as well, so callers may take the first item afterwards.
void RequireSingle(const QList<std::shared_ptr<QObject>>& items, const QString& what)
{
    if (items.size() != 1)
        throw NotImplementedError("More than one " + what + " item at a time is not yet supported.");
}

} // namespace

void ListView::SetViewModel(std::shared_ptr<ListViewModel> viewModel)
{
    ViewBase::SetViewModel(std::move(viewModel));
    // The call takes effect all the same. Start() subscribes to the view model it finds, so the
    // collection is to be exchanged inside that one.
    Log::Error("Don't replace the ViewModel on a ListView. Set the ItemsSource property instead.");
}

void ListView::SetItemsSource(std::shared_ptr<ObservableCollection> itemsSource)
{
    ViewModel()->SetItemsSource(std::move(itemsSource));
    if (_autoRebuildLayout)
        RebuildLayoutNow(*Object());
}

void ListView::SetListTransform(SceneObject* newListTransform)
{
    if (newListTransform != ListTransform()) {
        // The children move before _listTransform changes, because ListTransform() must still name
        // the old parent here.
        for (SceneObject* child : ListTransform()->Children())
            child->SetParent(newListTransform);
    }
    _listTransform = newListTransform;
}

void ListView::SortViewModelsAsVisible()
{
    // The pointers serve only to compare identity. If the scene shows C, A, B, their indexes are
    // 0, 1, 2 and the collection is sorted to C, A, B. An element without a view gets -1 and goes
    // to the front.
    QList<const QObject*> shown;
    for (const View* view :
         Extensions::TransformExtensions::GetComponentsInImmediateChildren<View>(*ListTransform(), true))
        shown.append(view->IViewModel().get());
    if (ItemsSource()) {
        Extensions::ObservableCollectionExtensions::Sort(*ItemsSource(), [&](const auto& left, const auto& right) {
            return shown.indexOf(left.get()) < shown.indexOf(right.get());
        });
    }
}

void ListView::ViewModelUpdated()
{
    // Works through a copy from the last child to the first. Since the loop shortens the copy and
    // not the scene, a child that MayRemove() spares cannot keep it running.
    for (auto children = ListTransform()->Children(); !children.empty(); children.pop_back())
        RemoveItem(children.back());
    if (!ItemsSource())
        return;
    for (const auto& element : ItemsSource()->Items())
        AddItem(element);
}

void ListView::Start()
{
    // Attaching draws the elements already present, so single changes are followed only after that
    // first draw.
    ViewBase::Start();
    if (ViewModel())
        ViewModel()->collectionChanged.Subscribe(this, std::bind_front(&ListView::OnCollectionChanged, this));
}

void ListView::OnDestroy()
{
    ViewBase::OnDestroy();
    // Dropping the source also ends the view model's subscription to the collection, which may be
    // shared and live on.
    if (ViewModel())
        ViewModel()->SetItemsSource(nullptr);
}

void ListView::OnCollectionChanged(const CollectionChange& change)
{
    switch (change.action) {
    case CollectionChange::Action::Add:
        RequireSingle(change.newItems, "added");
        // An element that is no view model is logged and gets no item. In a complete redraw the
        // same exception goes on to the caller.
        try {
            AddItem(change.newItems.first(), change.newStartingIndex);
        } catch (const std::invalid_argument& error) {
            Log::Warning(error.what());
        }
        break;
    case CollectionChange::Action::Remove:
        RequireSingle(change.oldItems, "removed");
        RemoveItem(GetItem(change.oldStartingIndex));
        break;
    case CollectionChange::Action::Replace:
        // The item stays in place with its name, and only its view model is exchanged.
        ViewOf(*GetItem(change.oldStartingIndex)).SetIViewModel(AsViewModel(change.newItems.first()));
        break;
    case CollectionChange::Action::Move:
        RequireSingle(change.newItems, "moved");
        MoveItem(change.oldStartingIndex, change.newStartingIndex);
        break;
    case CollectionChange::Action::Reset:
        // The cache is emptied before the first item is destroyed. The template filter is not
        // consulted here.
        for (SceneObject* item : std::exchange(_itemCache, {}))
            item->DestroyImmediate();
        break;
    }
}

void ListView::AddItem(const std::shared_ptr<QObject>& element, int position)
{
    const auto viewModel = AsViewModel(element);
    if (!viewModel)
        return;

    SceneObject* item = SceneObject::Instantiate(_itemTemplate, ListTransform());
    if (position >= 0)
        item->SetSiblingIndex(position);
    // The number comes from the sibling index, so the item must be placed first: a third child
    // called Row becomes Row3. Later moves do not rename it.
    if (_renameItems)
        item->setObjectName(item->objectName() + QString::number(item->SiblingIndex() + 1));
    ViewOf(*item).SetIViewModel(viewModel);
    // In a cache of 3, position 1 inserts before the second entry, while -1 or 3 appends.
    _itemCache.emplace(position >= 0 && position < GetItemCount() ? begin() + position : end(), item);
}

void ListView::RemoveItem(SceneObject* item)
{
    if (!MayRemove(*item))
        return;
    // The entry has to go first: once the object is deleted, its QPointer is null and would no
    // longer match.
    std::erase(_itemCache, item);
    item->setObjectName(item->objectName() + " (will be destroyed)");
    item->DestroyImmediate();
}

void ListView::MoveItem(int from, int to)
{
    SceneObject* item = GetItem(from);
    item->SetSiblingIndex(to);
    _itemCache.erase(begin() + from);
    // The target counts after the removal, as in ObservableCollection::Move(): moving 0 to 2 in A,
    // B, C gives B, C, A.
    _itemCache.emplace(begin() + std::min(to, GetItemCount()), item);
}

bool ListView::MayRemove(const SceneObject& item)
{
    if (!_filterByTemplate)
        return true;

    // A template tells its components only through an instance. This one never enters the scene.
    if (!_filteredViewType) {
        const std::unique_ptr<QObject> sample(_filterByTemplate->create(_filterByTemplate->creationContext()));
        const auto* object = qobject_cast<SceneObject*>(sample.get());
        _filteredViewType = object ? ViewTypeOf(*object) : QString();
    }
    // A template without a view leaves an empty type, which is remembered too, and then no item
    // may be removed.
    return !_filteredViewType->isEmpty() && ViewTypeOf(item) == _filteredViewType;
}

} // namespace VONK::Library::MVVM
