/*
 * Turns a type into message text, trying fixed names before the ABI demangler.
 */
#include "framework/bus/type_name.h"

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace tj {

std::string ReadableTypeName(const std::type_info& type) {
    if (type == typeid(void)) {
        return "nothing";
    }
    if (type == typeid(std::string)) {
        return "string";
    }
    if (type == typeid(std::int64_t)) {
        return "long";
    }
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter; if it fails, the
    // mangled name is returned.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace tj
