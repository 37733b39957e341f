#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace tj {

/// A command's parameter object of named values. Values are added by chaining and read back with a type;
/// a read never fails: a missing name, an empty name or a value that does not convert gives the fallback.
/// Numbers convert between the arithmetic kinds, and an enumeration is built from a stored integer.
class NamedPars {
public:
    /// Adds or replaces a value.
    NamedPars& AddPar(std::string key, std::any value) {
        _values[std::move(key)] = std::move(value);
        return *this;
    }

    [[nodiscard]] bool ExistValue(std::string_view name) const { return _values.find(name) != _values.end(); }

    template <typename T>
    [[nodiscard]] T GetValue(std::string_view name, T fallback = T{}) const {
        auto found = _values.find(name);
        if (name.empty() || found == _values.end()) {
            return fallback;
        }
        const std::any& value = found->second;
        if (const T* exact = std::any_cast<T>(&value)) {
            return *exact;
        }
        if constexpr (std::is_enum_v<T>) {
            if (auto number = Number(value)) {
                return static_cast<T>(static_cast<std::underlying_type_t<T>>(*number));
            }
        } else if constexpr (std::is_arithmetic_v<T>) {
            if (auto number = Number(value)) {
                return static_cast<T>(*number);
            }
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (const auto* text = std::any_cast<const char*>(&value)) {
                return *text;
            }
        }
        return fallback;
    }
    template <typename T>
    [[nodiscard]] T GetArgument(std::string_view name, T fallback = T{}) const {
        return GetValue<T>(name, fallback);
    }

private:
    static std::optional<double> Number(const std::any& value) {
        if (const auto* v = std::any_cast<int>(&value)) {
            return *v;
        }
        if (const auto* v = std::any_cast<std::int64_t>(&value)) {
            return static_cast<double>(*v);
        }
        if (const auto* v = std::any_cast<double>(&value)) {
            return *v;
        }
        if (const auto* v = std::any_cast<float>(&value)) {
            return *v;
        }
        if (const auto* v = std::any_cast<bool>(&value)) {
            return *v ? 1 : 0;
        }
        return std::nullopt;
    }

    std::map<std::string, std::any, std::less<>> _values;
};

}  // namespace tj
