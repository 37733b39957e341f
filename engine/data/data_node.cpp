/*
 * Holds parsed data as a tree of nodes, each carrying the place it came from, and reports misuse
 * or bad text as a DataError naming that place. Numbers and truth values are parsed from a
 * scalar's text at every read, so a wrong value surfaces when it is asked for, not when the node
 * is built. A default node is null and takes its kind from the first Push or Set. Maps are vectors
 * of pairs, which keeps key order but makes a lookup a linear scan.
 */
#include "engine/data/data_node.h"

#include <fmt/format.h>
#include <charconv>

namespace tj {

std::string DataMark::Describe() const {
    return line > 0 ? fmt::format("{}:{}", file, line) : file;
}

DataError::DataError(const DataMark& mark, const std::string& message)
    : std::runtime_error(fmt::format("{}: {}", mark.Describe(), message)) {}

DataNode DataNode::Scalar(std::string text, DataMark mark) {
    DataNode node;
    node._kind = Kind::Scalar;
    node._text = std::move(text);
    node._mark = std::move(mark);
    return node;
}

DataNode DataNode::List(DataMark mark) {
    DataNode node;
    node._kind = Kind::List;
    node._mark = std::move(mark);
    return node;
}

DataNode DataNode::Map(DataMark mark) {
    DataNode node;
    node._kind = Kind::Map;
    node._mark = std::move(mark);
    return node;
}

const std::string& DataNode::Text() const {
    if (_kind != Kind::Scalar) {
        throw Error("expected a value");
    }
    return _text;
}

int DataNode::Int() const {
    const auto& text = Text();
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed: from_chars reports no error for "12px" and merely stops at the p,
    // while "99999999999" does not fit an int. Empty text, a leading space and a leading plus fail
    // too.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Error(fmt::format("'{}' is not a whole number", text));
    }
    return value;
}

double DataNode::Double() const {
    const auto& text = Text();
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw Error(fmt::format("'{}' is not a number", text));
    }
    return value;
}

bool DataNode::Bool() const {
    const auto& text = Text();
    // The match is exact and lower case, so "True" and "1" end in the throw below.
    if (text == "true" || text == "yes" || text == "on") {
        return true;
    }
    if (text == "false" || text == "no" || text == "off") {
        return false;
    }
    throw Error(fmt::format("'{}' is not true or false", text));
}

const std::vector<DataNode>& DataNode::Items() const {
    if (_kind != Kind::List) {
        throw Error("expected a list");
    }
    return _items;
}

std::vector<DataNode>& DataNode::Items() {
    if (_kind != Kind::List) {
        throw Error("expected a list");
    }
    return _items;
}

void DataNode::Push(DataNode item) {
    // Only a null node changes kind here; a scalar or a map throws in Items().
    if (_kind == Kind::Null) {
        _kind = Kind::List;
    }
    Items().push_back(std::move(item));
}

const std::vector<std::pair<std::string, DataNode>>& DataNode::Entries() const {
    if (_kind != Kind::Map) {
        throw Error("expected a map of names to values");
    }
    return _entries;
}

const DataNode* DataNode::Find(std::string_view key) const {
    if (_kind != Kind::Map) {
        return nullptr;
    }
    for (const auto& [name, value] : _entries) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

// The result points into _entries, so a later Set that appends, or an Erase, can leave it
// dangling.
DataNode* DataNode::Find(std::string_view key) {
    return const_cast<DataNode*>(static_cast<const DataNode*>(this)->Find(key));
}

const DataNode& DataNode::At(std::string_view key) const {
    if (const auto* found = Find(key)) {
        return *found;
    }
    throw Error(fmt::format("'{}' is missing", key));
}

void DataNode::Set(std::string key, DataNode value) {
    if (_kind == Kind::Null) {
        _kind = Kind::Map;
    }
    // A replaced value keeps its key's position in the order.
    if (auto* found = Find(key)) {
        *found = std::move(value);
        return;
    }
    _entries.emplace_back(std::move(key), std::move(value));
}

void DataNode::Erase(std::string_view key) {
    std::erase_if(_entries, [&](const auto& entry) { return entry.first == key; });
}

// Merging {b: {d: 3}} into {a: 1, b: {c: 2}} gives {a: 1, b: {c: 2, d: 3}}. Lists are not joined:
// the overlay's list, scalar or null takes the old value's place, mark included.
void DataNode::MergeFrom(const DataNode& overlay) {
    if (_kind == Kind::Map && overlay._kind == Kind::Map) {
        for (const auto& [key, value] : overlay._entries) {
            if (auto* mine = Find(key)) {
                mine->MergeFrom(value);
            } else {
                _entries.emplace_back(key, value);
            }
        }
        return;
    }
    *this = overlay;
}

}  // namespace tj
