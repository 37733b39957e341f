#pragma once

// The JSON serializer forms. Include only in a source file that instantiates one; headers take json_fwd.

#include <nlohmann/json.hpp>

#include "framework/variables/serializers.h"

namespace tj {

template <typename T>
std::string CustomSerializer_JSON_Rich<T>::Serialize(const T& value) const {
    return nlohmann::ordered_json(value).dump();
}

template <typename T>
T CustomSerializer_JSON_Rich<T>::Deserialize(std::string_view text) const {
    try {
        return nlohmann::ordered_json::parse(text).template get<T>();
    } catch (const nlohmann::json::exception& error) {
        throw SerializerError(error.what());
    }
}

template <typename K, typename V>
std::string CustomSerializer_Dictionary<K, V>::Serialize(const std::map<K, V>& value) const {
    auto object = nlohmann::ordered_json::object();
    for (const auto& [key, item] : value) {
        if constexpr (std::is_same_v<K, std::string>) {
            object[key] = item;
        } else {
            object[std::to_string(key)] = item;
        }
    }
    return object.dump();
}

template <typename K, typename V>
std::map<K, V> CustomSerializer_Dictionary<K, V>::Deserialize(std::string_view text) const {
    try {
        auto object = nlohmann::ordered_json::parse(text);
        if (!object.is_object()) {
            throw SerializerError("not a JSON object");
        }
        std::map<K, V> value;
        for (const auto& [key, item] : object.items()) {
            if constexpr (std::is_same_v<K, std::string>) {
                value[key] = item.template get<V>();
            } else {
                std::size_t used = 0;
                const auto number = std::stoll(key, &used);
                if (used != key.size()) {
                    throw SerializerError("the key '" + key + "' is not a number");
                }
                value[static_cast<K>(number)] = item.template get<V>();
            }
        }
        return value;
    } catch (const nlohmann::json::exception& error) {
        throw SerializerError(error.what());
    } catch (const std::logic_error& error) {
        throw SerializerError(error.what());
    }
}

}  // namespace tj
