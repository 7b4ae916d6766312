#pragma once

#include "framework/mvvm/ViewModelBase.h"

#include <QString>

namespace OZEL::ViewModels {

/// One entry of the side topic bar. Id 0 is the search entry, which shows a picture; the others count the sections in
/// use from 1.
struct ScrollBarTopicMetaData {
    int id = 0;
    QString title;
    QString icon;
};

class ScrollBarTopicsViewModel : public VONK::Library::MVVM::ViewModelBase {
    Q_OBJECT

public:
    const std::vector<ScrollBarTopicMetaData>& Topics() const { return _topics; }
    void SetTopics(std::vector<ScrollBarTopicMetaData> topics) { SetProperty(_topics, std::move(topics), "Topics"); }

private:
    std::vector<ScrollBarTopicMetaData> _topics;
};

} // namespace OZEL::ViewModels
