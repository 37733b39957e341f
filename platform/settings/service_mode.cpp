/*
 * Maps service modes to their setting names and back, using `Settings::Choice` to check the text.
 */
#include "platform/settings/service_mode.h"

#include <vector>

namespace tj {

std::string_view ServiceModeName(ServiceMode mode) {
    switch (mode) {
        case ServiceMode::Normal:
            return "normal";
        case ServiceMode::Fail:
            return "fail";
        case ServiceMode::Stall:
            return "stall";
        case ServiceMode::Refuse:
            return "refuse";
    }
    return "normal";
}

// The names keep the order of `allowed`, so the index from `Choice` selects the matching mode:
// with Normal, Fail, Stall, the text "stall" gives 2, hence Stall. `Choice` throws on no match, so
// the index stays in range.
ServiceMode ReadServiceMode(const Settings& settings, std::string_view name,
                            std::initializer_list<ServiceMode> allowed) {
    std::vector<std::string_view> names;
    names.reserve(allowed.size());
    for (auto mode : allowed) {
        names.push_back(ServiceModeName(mode));
    }
    return *(allowed.begin() + settings.Choice(name, names));
}

}  // namespace tj
