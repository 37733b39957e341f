#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tj::solver {

/// A binary min-heap in array layout over any `T` with `CompareTo`. The exact sift rules are part of the
/// search: they decide which of several equal-priority moves is tried first, and so which solution is found.
/// An element never rises above an equal parent nor sinks below an equal child; on equal children the left
/// one moves up. A queue adopted from a list keeps that list's order, heap or not, and dequeues by the same
/// rules. The storage works on any contiguous buffer, so the search can keep its queues without allocating.
template <typename T>
class HeapOps {
public:
    /// Appends `item` at index `count` of `data` (which must have room) and sifts it up; returns the new
    /// count.
    static std::size_t Push(std::span<T> data, std::size_t count, const T& item) {
        std::size_t child = count;
        data[child] = item;
        while (child > 0) {
            const std::size_t parent = (child - 1) / 2;
            if (data[child].CompareTo(data[parent]) >= 0) {
                break;
            }
            std::swap(data[child], data[parent]);
            child = parent;
        }
        return count + 1;
    }

    /// Removes the front of the `count` elements into `front`; returns the new count (the queue must not be
    /// empty).
    static std::size_t Pop(std::span<T> data, std::size_t count, T& front) {
        std::size_t last = count - 1;
        front = data[0];
        data[0] = data[last];
        if (last == 0) {
            return 0;
        }
        --last;
        std::size_t parent = 0;
        while (true) {
            std::size_t child = parent * 2 + 1;
            if (child > last) {
                break;
            }
            if (child + 1 <= last && data[child + 1].CompareTo(data[child]) < 0) {
                child = child + 1;
            }
            if (data[parent].CompareTo(data[child]) <= 0) {
                break;
            }
            std::swap(data[parent], data[child]);
            parent = child;
        }
        return count - 1;
    }
};

template <typename T>
class PriorityQueue {
public:
    PriorityQueue() = default;
    /// Adopts `data` as the storage without reordering it.
    explicit PriorityQueue(std::vector<T> data) : _data(std::move(data)) {}

    [[nodiscard]] std::size_t Count() const { return _data.size(); }
    [[nodiscard]] const std::vector<T>& GetDataAsList() const { return _data; }

    void Enqueue(const T& item) {
        _data.emplace_back(item);
        HeapOps<T>::Push(_data, _data.size() - 1, item);
    }

    T Dequeue() {
        T front;
        const std::size_t count = HeapOps<T>::Pop(_data, _data.size(), front);
        _data.resize(count);
        return front;
    }

    [[nodiscard]] const T& Peek() const { return _data.front(); }

    [[nodiscard]] bool IsConsistent() const {
        for (std::size_t parent = 0; parent < _data.size(); ++parent) {
            for (std::size_t child = parent * 2 + 1; child <= parent * 2 + 2 && child < _data.size();
                 ++child) {
                if (_data[parent].CompareTo(_data[child]) > 0) {
                    return false;
                }
            }
        }
        return true;
    }

    [[nodiscard]] std::string ToString() const {
        std::string text;
        for (const T& item : _data) {
            text += ToText(item) + " ";
        }
        return text + "count = " + std::to_string(_data.size());
    }

private:
    template <typename U>
    static std::string ToText(const U& item) {
        if constexpr (requires { std::to_string(item.Priority); }) {
            return std::to_string(item.Priority);
        } else {
            return std::to_string(item);
        }
    }

    std::vector<T> _data;
};

}  // namespace tj::solver
