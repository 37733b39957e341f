#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tj {

/// Where a piece of data came from, for error messages that point at a file and line.
struct DataMark {
    std::string file;
    int line = 0;
    [[nodiscard]] std::string Describe() const;
};

/// A loading error: bad data in an asset, a scene or a setting. Its message starts with "file:line:".
class DataError : public std::runtime_error {
public:
    DataError(const DataMark& mark, const std::string& message);
};

/// A parsed data document: null, a scalar (kept as text), a list or a map with ordered keys. Scenes,
/// prefabs and data assets are read into this form, so no file outside the reader sees the YAML library.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    DataNode() = default;
    static DataNode Scalar(std::string text, DataMark mark = {});
    static DataNode List(DataMark mark = {});
    static DataNode Map(DataMark mark = {});

    [[nodiscard]] Kind GetKind() const { return _kind; }
    [[nodiscard]] bool IsNull() const { return _kind == Kind::Null; }
    [[nodiscard]] bool IsScalar() const { return _kind == Kind::Scalar; }
    [[nodiscard]] bool IsList() const { return _kind == Kind::List; }
    [[nodiscard]] bool IsMap() const { return _kind == Kind::Map; }
    [[nodiscard]] const DataMark& Mark() const { return _mark; }

    /// Scalar readers; each throws a DataError naming this node's place when the text does not fit.
    [[nodiscard]] const std::string& Text() const;
    [[nodiscard]] int Int() const;
    [[nodiscard]] double Double() const;
    [[nodiscard]] bool Bool() const;

    [[nodiscard]] const std::vector<DataNode>& Items() const;
    [[nodiscard]] std::vector<DataNode>& Items();
    void Push(DataNode item);

    [[nodiscard]] const std::vector<std::pair<std::string, DataNode>>& Entries() const;
    [[nodiscard]] const DataNode* Find(std::string_view key) const;
    [[nodiscard]] DataNode* Find(std::string_view key);
    [[nodiscard]] const DataNode& At(std::string_view key) const;  // throws when missing
    void Set(std::string key, DataNode value);                     // replaces or appends
    void Erase(std::string_view key);

    /// Deep merge: maps merge key by key, anything else is replaced by `overlay`.
    void MergeFrom(const DataNode& overlay);

    [[nodiscard]] DataError Error(const std::string& message) const { return DataError(_mark, message); }

private:
    Kind _kind = Kind::Null;
    DataMark _mark;
    std::string _text;
    std::vector<DataNode> _items;
    std::vector<std::pair<std::string, DataNode>> _entries;
};

/// Reads a YAML file or text into a DataNode; a syntax error becomes a DataError with file and line.
DataNode ReadDataFile(const std::filesystem::path& path);
DataNode ReadDataText(const std::string& text, const std::string& fileName);

}  // namespace tj
