/*
 * Ties the world's input to a table of running processes through a subscription held while the
 * component is enabled.
 */
#include "framework/ui/global_input_blocker.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "framework/variables/processes_variable.h"

namespace tj {

void GlobalInputBlocker::Describe(Fields& fields) {
    fields.Required("globalInputBlocked", _globalInputBlocked);
}

void GlobalInputBlocker::OnEnable() {
    _globalInputBlocked->Subscribe(*this, [this] { OnProcessesChanged(); });
}

void GlobalInputBlocker::OnDisable() {
    if (_globalInputBlocked) {
        _globalInputBlocked->Unsubscribe(*this);
    }
}

void GlobalInputBlocker::OnProcessesChanged() {
    if (auto* input = GetWorld().Find<Input>()) {
        // Looks at the whole table rather than at the change, so with two overlapping processes
        // input stays blocked until both have gone.
        input->SetBlocked(!_globalInputBlocked->IsEmpty());
    }
}

}  // namespace tj
