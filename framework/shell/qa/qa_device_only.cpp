/*
 * Asks the bus whether this is a QA device and switches the target nodes to match, once in Awake
 * and again at each activation.
 */
#include "framework/shell/qa/qa_device_only.h"

#include <exception>

#include "engine/scene/node.h"
#include "engine/ui/rect.h"
#include "framework/bus/facade.h"
#include "framework/contracts/service_commands.h"

namespace tj {

void UIBehaviour_QADeviceOnly::Describe(Fields& fields) {
    fields("targets", _targets);
}

void UIBehaviour_QADeviceOnly::Awake() {
    Apply();
}

void UIBehaviour_QADeviceOnly::Activated() {
    UIBehaviour_Component::Activated();
    Apply();
}

void UIBehaviour_QADeviceOnly::Apply() {
    bool qa = false;
    // Without a QA-device handler no device is one.
    if (auto* bus = Facade::Instance(GetWorld());
        bus != nullptr && bus->HasHandler(GamesManagerCommands::IsQADevice)) {
        // A handler that throws a standard exception counts as a no, so a failed query hides the
        // targets.
        try {
            qa = bus->Execute<bool>(GamesManagerCommands::IsQADevice);
        } catch (const std::exception&) {
            qa = false;
        }
    }
    for (const auto& target : _targets) {
        if (target) {
            // Sets both directions, so targets hidden earlier come back when a later activation
            // gets a yes.
            target->GetNode().SetActive(qa);
        }
    }
}

}  // namespace tj
