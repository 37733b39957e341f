#pragma once

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace tj {

class ProcessesVariable;

/// Keeps the interface deaf while any blocking process runs: at every change of the process table it
/// blocks the world's input when the table holds a process and unblocks it when the table is empty.
///
/// Data: `globalInputBlocked` (the process table).
class GlobalInputBlocker final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProcessesChanged();

    Ref<ProcessesVariable> _globalInputBlocked;
};

}  // namespace tj
