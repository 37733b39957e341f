/*
 * Reuses scene objects instead of instantiating one for each request. `Initialize` must come
 * first, as it supplies the parent under which objects are made. Idle objects wait in a queue,
 * taken from the front and returned to the back; objects handed out are not tracked, so the caller
 * has to give them back through `InsertObject`.
 */
#pragma once

#include <deque>
#include <string>

#include "engine/scene/asset.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/log.h"

namespace tj {

/// A pool of scene objects made from a prefab, each with a component T on its root: `GetObject` hands out
/// an idle one (made active), `InsertObject` takes one back (made inactive, under the pool's parent). An
/// empty pool grows by `extendAmount`, and by one when that is not positive.
///
/// Data: `prefab`, `extendAmount`.
template <typename T>
class ObjectPool : public Asset {
public:
    void Describe(Fields& fields) override {
        fields("prefab", _prefabName);
        fields("extendAmount", _extendAmount);
        // Checked only while reading, the mode in which data supplies the name.
        if (fields.GetMode() == Fields::Mode::Read && _prefabName.empty()) {
            throw fields.Error("a pool needs its 'prefab'");
        }
    }

    void Initialize(int amount, Node& parent) {
        _pool.clear();
        // Set before `Extend`, because `InstantiateObject` refuses to make anything without a
        // parent.
        _parent.Reset(&parent);
        _initialized = true;
        Extend(amount);
    }
    [[nodiscard]] bool Initialized() const { return _initialized; }
    // Counts idle entries only, including those whose object is gone but which `GetObject` has not
    // reached yet.
    [[nodiscard]] int Count() const { return static_cast<int>(_pool.size()); }
    [[nodiscard]] int ExtendAmount() const { return _extendAmount; }

    void Extend(int amount) {
        for (int i = 0; i < amount; ++i) {
            // A failed instantiation is skipped, so the pool may grow by less than `amount`.
            if (T* made = InstantiateObject()) {
                _pool.emplace_back(made);
            }
        }
    }

    T* GetObject() {
        // Pooled objects can be destroyed from outside while idle; their emptied references are
        // dropped until the front is usable or the pool is empty.
        while (!_pool.empty() && !_pool.front()) {
            _pool.pop_front();
        }
        if (_pool.empty()) {
            if (_extendAmount < 1) {
                CoreLogger.Log(Name() + " ran empty and cannot extend; it grows by one",
                               LogSeverity::Warning);
            }
            // With `_extendAmount` 5, five are made, one is handed out and four stay idle; with 0,
            // one is made and handed out.
            Extend(std::max(1, _extendAmount));
        }
        // Still empty means that every instantiation failed, so callers must be ready for null.
        if (_pool.empty()) {
            return nullptr;
        }
        T* object = _pool.front().Get();
        _pool.pop_front();
        object->GetNode().SetActive(true);
        return object;
    }

    void InsertObject(T& object) {
        object.GetNode().SetActive(false);
        // Returning an object twice must not queue it twice, or two later callers would receive
        // the same one.
        for (const auto& idle : _pool) {
            if (idle.Get() == &object) {
                return;
            }
        }
        if (_parent && object.GetNode().Parent() != _parent.Get()) {
            object.GetNode().SetParent(*_parent, false);
        }
        _pool.emplace_back(&object);
    }

private:
    T* InstantiateObject() {
        if (!_parent) {
            CoreLogger.Log(Name() + " has no parent for its objects; call Initialize first",
                           LogSeverity::Error);
            return nullptr;
        }
        if (GetWorld().Assets().Prefab(_prefabName) == nullptr) {
            CoreLogger.Log(Name() + " has no prefab '" + _prefabName + "'", LogSeverity::Error);
            return nullptr;
        }
        Node& node = GetWorld().Instantiate(_prefabName, *_parent);
        T* component = node.GetComponent<T>();
        if (component == nullptr) {
            CoreLogger.Log("The prefab of " + Name() + " has no component of the pool's kind",
                           LogSeverity::Error);
            // Without this the unusable node would stay in the scene under the parent.
            node.Destroy();
            return nullptr;
        }
        node.SetActive(false);
        return component;
    }

    std::string _prefabName;
    int _extendAmount = 1;
    std::deque<Ref<T>> _pool;
    Ref<Node> _parent;
    bool _initialized = false;
};

}  // namespace tj
