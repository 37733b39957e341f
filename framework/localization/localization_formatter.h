#pragma once

#include <string>
#include <vector>

namespace tj {

class World;

/// One argument of a localised text, kept as its text ("3", "coins").
struct LocArg {
    LocArg(std::string value) : text(std::move(value)) {}
    LocArg(const char* value) : text(value != nullptr ? value : "null") {}
    LocArg(int value) : text(std::to_string(value)) {}
    LocArg(long value) : text(std::to_string(value)) {}
    LocArg(long long value) : text(std::to_string(value)) {}
    std::string text;
};
using LocArgs = std::vector<LocArg>;

/// The small formatting language of the texts: "{0}" puts in an argument, and
/// `{IsPlural(0):"coins"}{IsNotPlural(0):"coin"}` chooses by an argument (`IsPlural` above 1, `IsNotPlural`
/// below 2, `IsPair` exactly 2). What an argument puts in is expanded again, ten passes at most. A pattern
/// that cannot be formatted never throws: it is logged, reported to the crash reporter when `world` has an
/// analytics handler, and shown as "key: <pattern>, data: <arguments>".
class LocalizationFormatter {
public:
    static std::string Format(const std::string& text, const LocArgs& data, const World* world = nullptr);

    /// Throws std::invalid_argument with the reason.
    static std::string RecursiveFormat(const std::string& text, const LocArgs& data, int iteration);
};

}  // namespace tj
