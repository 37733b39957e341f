#pragma once

#include <memory>

namespace tj {

/// Base of everything that others may point at without owning it: nodes, components, assets, services.
/// It hands out a shared "alive" token; a `Ref` watches that token, so a pointer to a destroyed object reads
/// as empty instead of dangling. Copying or moving a Trackable gives the copy a fresh identity, because a
/// reference names one object, not a value.
class Trackable {
public:
    Trackable() : _token(std::make_shared<Token>(Token{this})) {}
    Trackable(const Trackable&) : Trackable() {}
    // Assigning keeps this object's own token, so assigning an object to itself changes nothing either.
    Trackable& operator=(const Trackable&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Trackable() { _token->object = nullptr; }

    struct Token {
        Trackable* object;
    };

    /// A weak view of this object's token, for owner-bound work (signals, routines, tweens, requests).
    [[nodiscard]] std::weak_ptr<const Token> LifeToken() const { return _token; }

private:
    std::shared_ptr<Token> _token;
};

/// A weak, typed reference. Reads as null once the object is destroyed, so a stale reference is harmless.
template <typename T>
class Ref {
public:
    using element_type = T;
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    Ref(T& object) { Reset(&object); }
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { Reset(other.Get()); }

    void Reset(T* object = nullptr) {
        _object = object;
        if (object != nullptr) {
            _token = static_cast<const Trackable*>(object)->LifeToken();
        } else {
            _token.reset();
        }
    }

    [[nodiscard]] T* Get() const {
        auto token = _token.lock();
        return token && token->object != nullptr ? _object : nullptr;
    }
    [[nodiscard]] bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _object = nullptr;
    std::weak_ptr<const Trackable::Token> _token;
};

/// Whether an owner-bound piece of work may still run.
class OwnerWatch {
public:
    OwnerWatch() = default;
    explicit OwnerWatch(const Trackable& owner) : _token(owner.LifeToken()), _bound(true) {}
    [[nodiscard]] bool Alive() const {
        if (!_bound) {
            return false;
        }
        auto token = _token.lock();
        return token && token->object != nullptr;
    }
    /// Whether this watch follows the object behind `token`.
    [[nodiscard]] bool Is(const Trackable::Token* token) const {
        auto mine = _token.lock();
        return mine && mine.get() == token;
    }

private:
    std::weak_ptr<const Trackable::Token> _token;
    bool _bound = false;
};

}  // namespace tj
