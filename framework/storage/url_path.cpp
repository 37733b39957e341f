#include "framework/storage/url_path.h"

#include <fmt/format.h>

namespace tj {

std::optional<std::string> PathSegment(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return std::nullopt;
    }
    std::string encoded;
    for (unsigned char c : name) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        encoded += unreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

}  // namespace tj
