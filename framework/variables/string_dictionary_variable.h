#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/asset.h"

namespace tj {

/// A text-to-text table kept with the asset's data (`keys` and `values`, paired by position; extra entries
/// of the longer list are ignored). Keys that differ only in letter case are one key. It is not stored
/// between runs and has no change callback.
class StringDictionaryVariable final : public Asset {
public:
    void Describe(Fields& fields) override;

    [[nodiscard]] std::optional<std::string> Get(const std::string& key) const;
    /// Stores or replaces.
    void Set(const std::string& key, std::string value);
    /// Adds a new entry; an existing key is logged and left as it was.
    bool Add(const std::string& key, std::string value);
    [[nodiscard]] bool ContainsKey(const std::string& key) const;
    [[nodiscard]] int Count() const { return static_cast<int>(_data.size()); }
    void Clear() { _data.clear(); }

private:
    std::vector<std::string> _keys;
    std::vector<std::string> _values;
    std::map<std::string, std::string> _data;
};

}  // namespace tj
