/*
 * Fills the global type registry with the types of each folder, from the engine up to the app. The
 * work sits in the initialiser of a static local, so a second Game in the same process finds it
 * done, and an initialiser that throws is run again on the next call.
 */
#include "app/register_all.h"

#include "app/register_types.h"
#include "board/register_types.h"
#include "engine/register_types.h"
#include "engine/scene/types.h"
#include "events/register_types.h"
#include "framework/register_types.h"
#include "framework/shell/register_types.h"
#include "progression/register_types.h"
#include "puzzle/register_types.h"
#include "services/register_types.h"

namespace tj {

void RegisterAllTypes() {
    static const bool registered = [] {
        auto& types = Types::Global();
        RegisterEngineTypes(types);
        RegisterFrameworkTypes(types);
        RegisterShellTypes(types);
        RegisterPuzzleTypes(types);
        RegisterBoardTypes(types);
        RegisterProgressionTypes(types);
        RegisterEventsTypes(types);
        RegisterServicesTypes(types);
        RegisterAppTypes(types);
        return true;
    }();
    (void)registered;
}

}  // namespace tj
