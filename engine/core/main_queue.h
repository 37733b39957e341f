#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/trackable.h"

namespace tj {

/// Hands work from any thread to the main thread. Workers post; the world drains the queue once a frame,
/// in posting order. Each entry is bound to an owner and is dropped if the owner died before the drain.
class MainQueue {
public:
    void Post(const Trackable& owner, std::function<void()> work) {
        std::lock_guard lock(_mutex);
        _entries.push_back({OwnerWatch(owner), std::move(work)});
    }

    /// Runs what was posted before this call; work posted while draining waits for the next drain.
    void Drain() {
        std::vector<Entry> entries;
        {
            std::lock_guard lock(_mutex);
            entries.swap(_entries);
        }
        for (auto& entry : entries) {
            if (entry.owner.Alive()) {
                entry.work();
            }
        }
    }

    [[nodiscard]] bool Empty() const {
        std::lock_guard lock(_mutex);
        return _entries.empty();
    }

private:
    struct Entry {
        OwnerWatch owner;
        std::function<void()> work;
    };
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

}  // namespace tj
