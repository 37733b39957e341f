#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/bus/subsystem.h"

namespace tj {

/// The bus handlers that data may name (the start-up's handler items), by class name. Each folder registers
/// its handlers beside its component and asset types.
class SubsystemTypes {
public:
    template <typename T>
    void Register(const std::string& name) {
        _makers[name] = [] { return std::unique_ptr<Subsystem>(std::make_unique<T>()); };
    }
    [[nodiscard]] bool Has(const std::string& name) const { return _makers.contains(name); }
    [[nodiscard]] std::unique_ptr<Subsystem> Make(const std::string& name) const {
        auto found = _makers.find(name);
        return found == _makers.end() ? nullptr : found->second();
    }

    static SubsystemTypes& Global() {
        static SubsystemTypes types;
        return types;
    }

private:
    std::map<std::string, std::function<std::unique_ptr<Subsystem>()>> _makers;
};

}  // namespace tj
