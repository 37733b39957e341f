#pragma once

#include <any>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/trackable.h"
#include "engine/data/data_node.h"
#include "engine/scene/node.h"

namespace tj {

class Asset;
class Component;
class Node;
class World;
class Fields;

/// A list of calls bound in data: what a button's press or an event's listener runs. Each call names a
/// target (an asset by name, or a node path with an optional component type) and one of the calls that
/// the target lists in its `Describe`. Calls whose target is gone are skipped.
class Action {
public:
    void Invoke() const;
    [[nodiscard]] bool Empty() const { return _calls.empty(); }
    /// Adds a call from code (for tests and code-built screens).
    void Add(const Trackable& target, std::function<void()> call);

private:
    friend class Fields;
    struct Call {
        OwnerWatch alive;
        Trackable* target = nullptr;
        std::string method;
        std::string argument;
        std::function<void()> run;
    };
    std::vector<Call> _calls;
};

/// How a field type is read from data. Specialise `FieldCodec<T>` beside a type to make it a field; the
/// default covers numbers, bool, text, vectors and colours.
template <typename T>
struct FieldCodec;

template <typename T>
concept Describable = requires(T value, Fields& fields) {
    value.Describe(fields);
};

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

/// The one list of a class's settings. The same `Describe` serves reading from data, binding references,
/// cloning and listing the calls that data may bind, depending on the mode the visitor runs in.
///
/// References bind by default: a `Ref` to a component finds the only one of its type in the scene, then in
/// the world; a `Ref` to an asset finds the asset named like the field in PascalCase (`solvingDuration`
/// binds `SolvingDuration`). Data can name a path or an asset instead, or `null` to leave it empty.
class Fields {
public:
    enum class Mode { Read, Bind, Capture, Apply, Calls };

    using ResolveMap = std::unordered_map<const Trackable*, Trackable*>;
    using CallTable = std::unordered_map<std::string, std::function<void(const std::string&)>>;

    /// Reading: `data` is the object's map; keys that no field consumed are an error, see `CheckConsumed`.
    static Fields Reader(const DataNode& data, World& world, Node* node);
    static Fields Binder(const DataNode& data, World& world, Node* node);
    static Fields Capturer(std::vector<std::any>& values);
    static Fields Applier(std::vector<std::any>& values, const ResolveMap& remap, World& world);
    static Fields CallLister(CallTable& table);

    [[nodiscard]] Mode GetMode() const { return _mode; }
    [[nodiscard]] World& GetWorld() const { return *_world; }
    [[nodiscard]] Node* GetNode() const { return _node; }

    template <typename T>
    void operator()(const char* name, T& value) {
        Visit(name, value, false);
    }
    /// A reference that must bind; failing to is a loading error.
    template <typename T>
    void Required(const char* name, Ref<T>& value) {
        Visit(name, value, true);
    }
    template <typename E>
    void Enum(const char* name, E& value, std::initializer_list<std::pair<const char*, E>> names);

    /// A call that data may bind (`Button.onClick: [ShopState.Activate]`). The argument form takes the
    /// text in parentheses (`Audio.Play(coin)`).
    void Call(const char* name, std::function<void()> call);
    void Call(const char* name, std::function<void(const std::string&)> call);

    /// Throws for the first key in the data that no field read (an unknown field).
    void CheckConsumed(const std::string& typeName) const;

    /// A DataError pointing at this object's data.
    [[nodiscard]] DataError Error(const std::string& message) const;

private:
    Fields(Mode mode) : _mode(mode) {}

    template <typename T>
    void Visit(const char* name, T& value, bool required);
    template <typename T>
    void ReadValue(const DataNode& data, T& value);
    template <typename T>
    void BindValue(const DataNode* data, const char* name, T& value, bool required);
    template <typename T>
    void ResolveRef(const DataNode* data, const char* name, Ref<T>& value, bool required);

    // Type-erased helpers, defined in fields.cpp where Node, Component and Asset are complete.
    Trackable* FindComponentTarget(const DataNode* data, const char* name, bool required,
                                   const std::function<Trackable*(Node&)>& onNode,
                                   const std::function<void(Node&, std::vector<Trackable*>&)>& collect);
    Trackable* FindAssetTarget(const DataNode* data, const char* name, bool required,
                               const std::function<bool(Trackable*)>& fits);
    void BindAction(const DataNode* data, Action& action);
    void ApplyAction(Action& action);
    Trackable* Remap(const Trackable* from) const;
    void Consume(const char* name);

    Mode _mode;
    const DataNode* _data = nullptr;
    World* _world = nullptr;
    Node* _node = nullptr;
    std::vector<std::any>* _values = nullptr;
    std::size_t _next = 0;
    const ResolveMap* _remap = nullptr;
    CallTable* _calls = nullptr;
    std::vector<std::string> _consumed;
};

// ---- codecs for plain values ----

template <typename T>
requires std::is_arithmetic_v<T>
struct FieldCodec<T> {
    static void Read(const DataNode& data, T& value, Fields&) {
        if constexpr (std::is_same_v<T, bool>) {
            value = data.Bool();
        } else if constexpr (std::is_integral_v<T>) {
            value = static_cast<T>(data.Int());
        } else {
            value = static_cast<T>(data.Double());
        }
    }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const DataNode& data, std::string& value, Fields&) {
        value = data.IsNull() ? "" : data.Text();
    }
};

template <>
struct FieldCodec<glm::vec2> {
    static void Read(const DataNode& data, glm::vec2& value, Fields&);
};

template <>
struct FieldCodec<glm::vec3> {
    static void Read(const DataNode& data, glm::vec3& value, Fields&);
};

template <>
struct FieldCodec<Color> {
    static void Read(const DataNode& data, Color& value, Fields&);
};

// ---- the visitor ----

template <typename T>
void Fields::Visit(const char* name, T& value, bool required) {
    switch (_mode) {
        case Mode::Read:
            if (const auto* data = _data->Find(name)) {
                Consume(name);
                ReadValue(*data, value);
            } else if constexpr (IsRef<T>::value) {
                // bound later
            }
            break;
        case Mode::Bind:
            BindValue(_data != nullptr ? _data->Find(name) : nullptr, name, value, required);
            break;
        case Mode::Capture:
            _values->emplace_back(value);
            break;
        case Mode::Apply: {
            auto& stored = _values->at(_next++);
            value = std::any_cast<T&>(stored);
            if constexpr (IsRef<T>::value) {
                if (auto* mapped = Remap(value.Get())) {
                    value.Reset(dynamic_cast<typename T::element_type*>(mapped));
                }
            } else if constexpr (std::is_same_v<T, Action>) {
                ApplyAction(value);
            } else if constexpr (Describable<T>) {
                // nested records hold no references to remap
            }
            break;
        }
        case Mode::Calls:
            break;
    }
}

template <typename T>
void Fields::ReadValue(const DataNode& data, T& value) {
    if constexpr (IsRef<T>::value || std::is_same_v<T, Action>) {
        // references and calls are resolved in the binding pass, once every object exists
    } else if constexpr (IsVector<T>::value) {
        using Item = typename T::value_type;
        if constexpr (IsRef<Item>::value) {
            value.assign(data.IsNull() ? 0 : data.Items().size(), Item{});
        } else {
            value.clear();
            if (!data.IsNull()) {
                for (const auto& item : data.Items()) {
                    Item read{};
                    ReadValue(item, read);
                    value.push_back(std::move(read));
                }
            }
        }
    } else if constexpr (Describable<T>) {
        auto nested = Reader(data, *_world, _node);
        value.Describe(nested);
        nested.CheckConsumed("record");
    } else {
        FieldCodec<T>::Read(data, value, *this);
    }
}

template <typename T>
void Fields::BindValue(const DataNode* data, const char* name, T& value, bool required) {
    if constexpr (IsRef<T>::value) {
        ResolveRef(data, name, value, required);
    } else if constexpr (std::is_same_v<T, Action>) {
        BindAction(data, value);
    } else if constexpr (IsVector<T>::value) {
        using Item = typename T::value_type;
        if constexpr (IsRef<Item>::value || Describable<Item> || std::is_same_v<Item, Action>) {
            if (data == nullptr || data->IsNull()) {
                return;
            }
            const auto& items = data->Items();
            for (std::size_t i = 0; i < value.size() && i < items.size(); ++i) {
                if constexpr (IsRef<Item>::value) {
                    ResolveRef(&items[i], name, value[i], true);
                } else {
                    BindValue(&items[i], name, value[i], required);
                }
            }
        }
    } else if constexpr (Describable<T>) {
        if (data != nullptr && data->IsMap()) {
            auto nested = Binder(*data, *_world, _node);
            value.Describe(nested);
        }
    }
}

template <typename T>
void Fields::ResolveRef(const DataNode* data, const char* name, Ref<T>& value, bool required) {
    if constexpr (std::is_base_of_v<Component, T>) {
        auto* found = FindComponentTarget(
            data, name, required, [](Node& node) -> Trackable* { return node.template GetComponent<T>(); },
            [](Node& node, std::vector<Trackable*>& out) {
                std::vector<T*> typed;
                node.template GetComponentsInChildren<T>(typed, true);
                out.insert(out.end(), typed.begin(), typed.end());
            });
        value.Reset(dynamic_cast<T*>(found));
    } else {
        static_assert(std::is_base_of_v<Asset, T>, "a Ref field points at a component or an asset");
        auto* found = FindAssetTarget(data, name, required,
                                      [](Trackable* asset) { return dynamic_cast<T*>(asset) != nullptr; });
        value.Reset(dynamic_cast<T*>(found));
    }
}

template <typename E>
void Fields::Enum(const char* name, E& value, std::initializer_list<std::pair<const char*, E>> names) {
    if (_mode == Mode::Read) {
        if (const auto* data = _data->Find(name)) {
            Consume(name);
            for (const auto& [text, option] : names) {
                if (data->Text() == text) {
                    value = option;
                    return;
                }
            }
            std::string known;
            for (const auto& [text, option] : names) {
                known += known.empty() ? text : std::string(", ") + text;
            }
            throw data->Error("'" + data->Text() + "' is not one of: " + known);
        }
    } else if (_mode == Mode::Capture) {
        _values->emplace_back(value);
    } else if (_mode == Mode::Apply) {
        value = std::any_cast<E>(_values->at(_next++));
    }
}

}  // namespace tj
