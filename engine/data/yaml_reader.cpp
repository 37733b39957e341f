/*
 * Parses YAML with yaml-cpp and copies the result, node by node, into a DataNode tree.
 * ReadDataFile takes in the whole file and passes it to ReadDataText, which runs the recursive
 * Convert. Errors from the library leave as DataErrors, so callers handle one exception type for
 * bad data.
 */
#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

#include "engine/data/data_node.h"

namespace tj {
namespace {

DataNode Convert(const YAML::Node& node, const std::string& file) {
    // yaml-cpp counts lines from 0, marks from 1.
    DataMark mark{file, node.Mark().line + 1};
    switch (node.Type()) {
        case YAML::NodeType::Scalar:
            return DataNode::Scalar(node.Scalar(), mark);
        case YAML::NodeType::Sequence: {
            auto list = DataNode::List(mark);
            for (const auto& item : node) {
                list.Push(Convert(item, file));
            }
            return list;
        }
        case YAML::NodeType::Map: {
            auto map = DataNode::Map(mark);
            for (const auto& entry : node) {
                const auto key = entry.first.Scalar();
                // Checked before Set, which would silently replace the first value. The error
                // points at the second key.
                if (map.Find(key) != nullptr) {
                    throw DataError(DataMark{file, entry.first.Mark().line + 1},
                                    fmt::format("'{}' is given twice", key));
                }
                map.Set(key, Convert(entry.second, file));
            }
            return map;
        }
        default: {
            DataNode null;
            return null;
        }
    }
}

}  // namespace

DataNode ReadDataText(const std::string& text, const std::string& fileName) {
    try {
        return Convert(YAML::Load(text), fileName);
    } catch (const YAML::Exception& error) {
        // An exception without a position has line -1, which becomes 0 and leaves the line out of
        // the message. The duplicate-key DataError is no YAML::Exception and passes this handler
        // unchanged.
        throw DataError(DataMark{fileName, error.mark.line + 1}, error.msg);
    }
}

DataNode ReadDataFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw DataError(DataMark{path.string(), 0}, "cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    return ReadDataText(text.str(), path.string());
}

}  // namespace tj
