#pragma once

#include <memory>
#include <vector>

namespace OZEL::ViewModels {
class MediaCollectionViewModel;
} // namespace OZEL::ViewModels

namespace OZEL::Views {
class ChapterDefinitionsViewModel;
}

namespace OZEL::Meta {

/// The sections of a list screen. The screen keeps this object, and each opening of a book refills it in place.
template <class ViewModel>
class CollectionViewModels {
public:
    using List = std::vector<std::shared_ptr<ViewModel>>;

    List& CollectionVMs() { return _collections; }
    const List& CollectionVMs() const { return _collections; }

    void AddCollection(std::shared_ptr<ViewModel> collection) { _collections.push_back(std::move(collection)); }
    void Clear() { _collections.clear(); }

private:
    List _collections;
};

using MediaCollectionViewModels = CollectionViewModels<ViewModels::MediaCollectionViewModel>;
using ChapterCollectionViewModels = CollectionViewModels<Views::ChapterDefinitionsViewModel>;

} // namespace OZEL::Meta
