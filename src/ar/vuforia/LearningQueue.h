#pragma once

#include "ar/vuforia/TargetMaker.h"

#include <deque>

namespace VONK::AR::Vuforia {

/// Hands out the pictures of a collection in order, while the engine is already learning the next few.
class LearningQueue {
public:
    struct Entry {
        ImageTargetData data;
        /// Nothing if the picture is missing; there is no page then.
        std::optional<QString> file;
        QFuture<Vision::LearnedPage> page;
    };

    explicit LearningQueue(const ImageTargetDataCollection& collection) : _collection(collection) {}

    std::optional<Entry> Next()
    {
        while (_started < _collection.targets.size() && _ahead.size() < LOOK_AHEAD) {
            const ImageTargetData& data = _collection.targets[_started++];
            Entry& entry = _ahead.emplace_back(data, _collection.FileOf(data));
            if (entry.file)
                entry.page = TargetMaker::Learn(*entry.file);
        }
        if (_ahead.empty())
            return {};
        Entry next = std::move(_ahead.front());
        _ahead.pop_front();
        return next;
    }

private:
    static constexpr size_t LOOK_AHEAD = 12;

    const ImageTargetDataCollection& _collection;
    std::deque<Entry> _ahead;
    size_t _started = 0;
};

} // namespace VONK::AR::Vuforia
