/*
 * Derives a handler's log name from its runtime type, and matches groups exactly against the list
 * the handler filled.
 */
#include "framework/bus/subsystem.h"

#include <algorithm>
#include <typeinfo>

#include "framework/bus/type_name.h"
#include "framework/logging/log.h"

namespace tj {

std::string Subsystem::ToString() const {
    auto name = ReadableTypeName(typeid(*this));
    // Cuts at the last "::", so "tj::Foo" gives "Foo"; an unqualified name stays whole.
    if (auto colon = name.rfind("::"); colon != std::string::npos) {
        name = name.substr(colon + 2);
    }
    return name;
}

bool Subsystem::SupportsGroup(std::string_view group) const {
    return std::find(_commands.begin(), _commands.end(), group) != _commands.end();
}

void Subsystem::ConsoleWrite(const std::string& line) const {
    SubsystemLogger.Log(line, LogSeverity::Info);
}

}  // namespace tj
