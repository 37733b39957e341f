/*
 * Keeps separate name-to-value lists for floats, colours and vectors, searched from front to back.
 * Getters and presence checks share one lookup and setters share one store, so the same name can
 * stand in two tables without conflict.
 */
#include "engine/render/material_values.h"

#include "engine/scene/world.h"

namespace tj {

void MaterialValues::Describe(Fields& fields) {
    fields("floats", _floats);
    fields("colors", _colors);
    fields("vectors", _vectors);
}

// Null means the name is missing, which tells it apart from a stored value equal to the fallback.
// The pointer leads into the table's vector and can dangle once an entry is added, so callers copy
// the value at once.
template <typename T>
const T* MaterialValues::Lookup(const Table<T>& table, const std::string& name) {
    for (const auto& [key, value] : table.entries) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

template <typename T>
void MaterialValues::Store(Table<T>& table, const std::string& name, T value) {
    // Marked without comparing values, so storing an equal value asks for a redraw too.
    GetWorld().MarkChanged();
    for (auto& [key, stored] : table.entries) {
        if (key == name) {
            stored = value;
            return;
        }
    }
    table.entries.emplace_back(name, value);
}

float MaterialValues::Float(const std::string& name, float fallback) const {
    const auto* found = Lookup(_floats, name);
    return found != nullptr ? *found : fallback;
}

void MaterialValues::SetFloat(const std::string& name, float value) {
    Store(_floats, name, value);
}

Color MaterialValues::GetColor(const std::string& name, Color fallback) const {
    const auto* found = Lookup(_colors, name);
    return found != nullptr ? *found : fallback;
}

void MaterialValues::SetColor(const std::string& name, Color value) {
    Store(_colors, name, value);
}

glm::vec4 MaterialValues::Vector(const std::string& name, glm::vec4 fallback) const {
    const auto* found = Lookup(_vectors, name);
    return found != nullptr ? *found : fallback;
}

void MaterialValues::SetVector(const std::string& name, glm::vec4 value) {
    Store(_vectors, name, value);
}

bool MaterialValues::HasFloat(const std::string& name) const {
    // A stored 0 counts as present.
    return Lookup(_floats, name) != nullptr;
}

bool MaterialValues::HasColor(const std::string& name) const {
    return Lookup(_colors, name) != nullptr;
}

}  // namespace tj
