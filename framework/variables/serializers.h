#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "framework/localization/language.h"

namespace tj {

/// A stored text that a serializer cannot read. The variable that asked logs it and keeps its default.
class SerializerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A date and time of day in UTC, to the second.
using DateTime = std::chrono::sys_seconds;

/// The stored text forms of the persistent variables. Texts written by one run are read by the next and by
/// later versions, so each serializer writes exactly one form and reads it back. Numbers are written with
/// ASCII digits and "." whatever the device's language, and floats read back to the same value. Number
/// and bool readers never fail (a bad text reads 0 or false); the others throw SerializerError.
template <typename T>
struct CustomSerializer {
    [[nodiscard]] std::string Serialize(const T&) const { return {}; }
    [[nodiscard]] T Deserialize(std::string_view) const { return T{}; }
};

struct CustomSerializer_String {
    [[nodiscard]] std::string Serialize(const std::string& value) const { return value; }
    [[nodiscard]] std::string Deserialize(std::string_view text) const { return std::string(text); }
};

/// "True" / "False"; reads "true" or "false" in any case, white space around it ignored.
struct CustomSerializer_Bool {
    [[nodiscard]] std::string Serialize(bool value) const;
    [[nodiscard]] bool Deserialize(std::string_view text) const;
};

struct CustomSerializer_Int {
    [[nodiscard]] std::string Serialize(int value) const;
    [[nodiscard]] int Deserialize(std::string_view text) const;
};

struct CustomSerializer_Long {
    [[nodiscard]] std::string Serialize(std::int64_t value) const;
    [[nodiscard]] std::int64_t Deserialize(std::string_view text) const;
};

/// The shortest text that reads back to the same float ("0.1", "1e+20").
struct CustomSerializer_Float {
    [[nodiscard]] std::string Serialize(float value) const;
    [[nodiscard]] float Deserialize(std::string_view text) const;
};

struct CustomSerializer_Double {
    [[nodiscard]] std::string Serialize(double value) const;
    [[nodiscard]] double Deserialize(std::string_view text) const;
};

/// "MM/dd/yyyy HH:mm:ss"; also reads "yyyy-MM-ddTHH:mm:ss" with an optional "Z".
struct CustomSerializer_DateTime {
    [[nodiscard]] std::string Serialize(DateTime value) const;
    [[nodiscard]] DateTime Deserialize(std::string_view text) const;
};

/// "#RRGGBB" (alpha not written); reads six or eight hex digits, with or without "#".
struct CustomSerializer_Color {
    [[nodiscard]] std::string Serialize(const Color& value) const;
    [[nodiscard]] Color Deserialize(std::string_view text) const;
};

/// The language's name; an unknown name logs and reads as the first language.
struct CustomSerializer_Language {
    [[nodiscard]] std::string Serialize(Language value) const;
    [[nodiscard]] Language Deserialize(std::string_view text) const;
};

/// Each item followed by ","; reads "[1,2]" too, skips empty entries, and a bad entry reads 0.
struct CustomSerializer_IntArray {
    [[nodiscard]] std::string Serialize(const std::vector<int>& value) const;
    [[nodiscard]] std::vector<int> Deserialize(std::string_view text) const;
};

/// Each item followed by ",", with a "," inside an item written "###"; empty entries are dropped.
struct CustomSerializer_StringArray {
    [[nodiscard]] std::string Serialize(const std::vector<std::string>& value) const;
    [[nodiscard]] std::vector<std::string> Deserialize(std::string_view text) const;
};

/// Each item followed by ","; nothing is escaped, so an item holding "," reads back as two.
struct CustomSerializer_ListString {
    [[nodiscard]] std::string Serialize(const std::vector<std::string>& value) const;
    [[nodiscard]] std::vector<std::string> Deserialize(std::string_view text) const;
};

/// Each item followed by ","; an entry that is not a whole number fails the whole text.
struct CustomSerializer_ListInt {
    [[nodiscard]] std::string Serialize(const std::vector<int>& value) const;
    [[nodiscard]] std::vector<int> Deserialize(std::string_view text) const;
};

/// A compact JSON object with the keys as JSON strings ("3" for the int key 3). The members are defined in
/// serializers_json.h, which a source file includes to instantiate the form for its key and value types;
/// the framework does it for int to int.
template <typename K, typename V>
struct CustomSerializer_Dictionary {
    [[nodiscard]] std::string Serialize(const std::map<K, V>& value) const;
    [[nodiscard]] std::map<K, V> Deserialize(std::string_view text) const;
};

/// A record, list or array as compact JSON by nlohmann-json, through the record's own `to_json` and
/// `from_json`. The owner of a record instantiates this form in one of its source files:
///
///     #include "framework/variables/serializers_json.h"
///     template struct tj::CustomSerializer_JSON_Rich<tj::GameStateData>;
template <typename T>
struct CustomSerializer_JSON_Rich {
    [[nodiscard]] std::string Serialize(const T& value) const;
    [[nodiscard]] T Deserialize(std::string_view text) const;
};

/// Records the engine would write with its plain JSON utility take the same form here.
template <typename T>
using CustomSerializer_JSON = CustomSerializer_JSON_Rich<T>;

}  // namespace tj
