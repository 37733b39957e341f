#include "app/register_all.h"

#include "engine/register_types.h"
#include "engine/scene/types.h"

namespace tj {

void RegisterAllTypes() {
    static const bool registered = [] {
        auto& types = Types::Global();
        RegisterEngineTypes(types);
        return true;
    }();
    (void)registered;
}

}  // namespace tj
