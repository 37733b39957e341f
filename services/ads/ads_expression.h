#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tj {

/// The small expression language of the remote ads settings, which decides for example whether the listed
/// mediation networks are switched off on this device. It knows `true`, `false`, comparisons of a named
/// value with a literal (`level >= 20`, `network == "organic"`, `network != 'ads'`; texts compare without
/// regard to case), `!`, `&&`, `||` and parentheses, with the usual precedence. A text that does not follow
/// it, or names a value that is not given, is malformed: `Evaluate` answers none and says why.
class AdsExpression {
public:
    using Value = std::variant<double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    [[nodiscard]] static std::optional<bool> Evaluate(std::string_view text, const Values& values,
                                                      std::string* error = nullptr);
};

}  // namespace tj
