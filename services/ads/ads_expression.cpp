/*
 * Reads a condition text and works out its truth in the same single pass, without building a tree.
 * Evaluate hands the text to Parser::Whole, which descends from Or through And and Unary to
 * Primary, and Primary climbs back into Or inside parentheses. The methods share one cursor, _at,
 * that only moves forward. A break of the grammar throws Malformed, which Evaluate turns into an
 * empty result and a message.
 */
#include "services/ads/ads_expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace tj {
namespace {

// A type of its own lets Evaluate tell a bad text from other exceptions, such as a failed
// allocation, which pass through it.
class Malformed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Lower(std::string text) {
    // Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
    // negative values, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// A recursive-descent reader over the text; each level of precedence is one method.
class Parser {
public:
    Parser(std::string_view text, const AdsExpression::Values& values) : _text(text), _values(values) {}

    bool Whole() {
        const bool result = Or();
        SkipSpace();
        // Text left after a full expression is an error: `level >= 20 30` reads the comparison and
        // then stops here at "30".
        if (_at != _text.size()) {
            throw Malformed("unexpected '" + std::string(_text.substr(_at)) + "'");
        }
        return result;
    }

private:
    bool Or() {
        bool result = And();
        while (Take("||")) {
            // The right side is read before it is combined, since a short-circuit would leave its
            // text unread. So `true || foo` is malformed when no value is named foo, although the
            // left side already decides.
            const bool right = And();
            result = result || right;
        }
        return result;
    }

    bool And() {
        bool result = Unary();
        while (Take("&&")) {
            const bool right = Unary();
            result = result && right;
        }
        return result;
    }

    bool Unary() {
        SkipSpace();
        // A '!' that starts "!=" is not a negation. Negation covers the whole comparison after it:
        // `!level >= 20` at level 25 is !(25 >= 20), so false.
        if (_at < _text.size() && _text[_at] == '!' && !Peek("!=")) {
            ++_at;
            return !Unary();
        }
        return Primary();
    }

    bool Primary() {
        if (Take("(")) {
            const bool inner = Or();
            if (!Take(")")) {
                throw Malformed("a '(' without its ')'");
            }
            return inner;
        }
        // The name stands on the left of a comparison. It is read whole and matched with its case,
        // so "trueish" and "True" are looked up as values, not taken as constants.
        const auto name = Identifier();
        if (name == "true") {
            return true;
        }
        if (name == "false") {
            return false;
        }
        const auto found = _values.find(name);
        if (found == _values.end()) {
            throw Malformed("no value named '" + name + "'");
        }
        const auto op = Operator();
        const auto literal = Literal();
        if (const auto* number = std::get_if<double>(&found->second)) {
            const auto* other = std::get_if<double>(&literal);
            if (other == nullptr) {
                throw Malformed("'" + name + "' is a number");
            }
            if (op == "==")
                return *number == *other;
            if (op == "!=")
                return *number != *other;
            if (op == "<")
                return *number < *other;
            if (op == "<=")
                return *number <= *other;
            if (op == ">")
                return *number > *other;
            // Only ">=" is left here, because Operator returns one of six tokens and five are
            // handled above.
            return *number >= *other;
        }
        const auto* other = std::get_if<std::string>(&literal);
        if (other == nullptr || (op != "==" && op != "!=")) {
            throw Malformed("'" + name + "' is a text and takes == or != with a quoted text");
        }
        const bool equal = Lower(std::get<std::string>(found->second)) == Lower(*other);
        return op == "==" ? equal : !equal;
    }

    std::string Identifier() {
        SkipSpace();
        const auto start = _at;
        while (_at < _text.size() &&
               (std::isalnum(static_cast<unsigned char>(_text[_at])) || _text[_at] == '_')) {
            ++_at;
        }
        if (start == _at) {
            throw Malformed(_at < _text.size() ? "unexpected '" + std::string(1, _text[_at]) + "'"
                                               : "the expression ends too soon");
        }
        return std::string(_text.substr(start, _at - start));
    }

    std::string Operator() {
        // The two-character tokens come first. Were "<" tried before "<=", it would match the
        // start of "<=" and leave "=" for Literal to reject.
        for (const char* op : {"==", "!=", "<=", ">=", "<", ">"}) {
            if (Take(op)) {
                return op;
            }
        }
        throw Malformed("a comparison needs one of == != < <= > >=");
    }

    AdsExpression::Value Literal() {
        SkipSpace();
        if (_at < _text.size() && (_text[_at] == '"' || _text[_at] == '\'')) {
            const char quote = _text[_at++];
            // There are no escapes: the text runs to the next quote of the same kind, so "it's"
            // works in double quotes but not in single ones.
            const auto end = _text.find(quote, _at);
            if (end == std::string_view::npos) {
                throw Malformed("a text without its closing quote");
            }
            std::string text(_text.substr(_at, end - _at));
            _at = end + 1;
            return text;
        }
        double number = 0;
        const auto* begin = _text.data() + _at;
        // std::from_chars ignores the locale and accepts no leading plus. A number out of range
        // also sets the error and is refused.
        const auto [end, error] = std::from_chars(begin, _text.data() + _text.size(), number);
        if (error != std::errc()) {
            throw Malformed("a comparison needs a number or a quoted text");
        }
        _at += static_cast<std::size_t>(end - begin);
        return number;
    }

    void SkipSpace() {
        while (_at < _text.size() && std::isspace(static_cast<unsigned char>(_text[_at]))) {
            ++_at;
        }
    }
    bool Peek(std::string_view token) {
        SkipSpace();
        // _at never passes the end of the text, which substr needs: at the end it gives an empty
        // view, beyond it would throw.
        return _text.substr(_at, token.size()) == token;
    }
    bool Take(std::string_view token) {
        if (!Peek(token)) {
            return false;
        }
        _at += token.size();
        return true;
    }

    std::string_view _text;
    const AdsExpression::Values& _values;
    std::size_t _at = 0;
};

}  // namespace

std::optional<bool> AdsExpression::Evaluate(std::string_view text, const Values& values, std::string* error) {
    try {
        return Parser(text, values).Whole();
    } catch (const Malformed& malformed) {
        // The message is written only on failure; after a success the caller's string keeps its
        // old content.
        if (error != nullptr) {
            *error = malformed.what();
        }
        return std::nullopt;
    }
}

}  // namespace tj
