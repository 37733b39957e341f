#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/trackable.h"

namespace tj {

/// A list of listeners, each bound to an owner. Emitting calls the listeners that were connected when the
/// emit began, in connection order: one connected during an emit first hears the next one, and one
/// disconnected during an emit still hears this one. A listener whose owner is gone is skipped and dropped.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Connects a listener for as long as `owner` lives. The returned id disconnects it early.
    int Connect(const Trackable& owner, Listener listener) {
        const int id = ++_lastId;
        _entries.push_back(std::make_shared<Entry>(Entry{id, OwnerWatch(owner), std::move(listener)}));
        return id;
    }

    void Disconnect(int id) {
        std::erase_if(_entries, [id](const auto& entry) { return entry->id == id; });
    }

    /// Disconnects every listener owned by `owner`.
    void DisconnectOwner(const Trackable& owner) {
        auto token = owner.LifeToken().lock();
        std::erase_if(_entries, [&](const auto& entry) { return entry->owner.Is(token.get()); });
    }

    void Emit(Args... args) {
        auto snapshot = _entries;
        for (const auto& entry : snapshot) {
            if (entry->owner.Alive()) {
                entry->listener(args...);
            }
        }
        std::erase_if(_entries, [](const auto& entry) { return !entry->owner.Alive(); });
    }

    [[nodiscard]] bool HasListeners() const {
        for (const auto& entry : _entries) {
            if (entry->owner.Alive()) {
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] int ListenerCount() const {
        int count = 0;
        for (const auto& entry : _entries) {
            count += entry->owner.Alive() ? 1 : 0;
        }
        return count;
    }

    void Clear() { _entries.clear(); }

private:
    struct Entry {
        int id;
        OwnerWatch owner;
        Listener listener;
    };
    std::vector<std::shared_ptr<Entry>> _entries;
    int _lastId = 0;
};

}  // namespace tj
