/*
 * Moves the pipes to the height of their bottle rows at each level start and passes pourer
 * positions on to the right pipe. StartPouring reads the row count from the display and a sample
 * bottle's height from the board, then starts one tween per pipe. The row heights are read at that
 * moment, so the bottles should be in place before it runs.
 */
#include "board/pipes/pipe_manager.h"

#include "board/animation/motion.h"
#include "board/layout/bottle_display.h"
#include "board/manager/bottle_manager.h"
#include "board/pipes/pipe.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/logging/game_log.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle_controller.h"
#include "puzzle/level/level_manager.h"

namespace tj {

void PipeManager::Describe(Fields& fields) {
    fields("movementDuration", _movementDuration);
    fields("waterPipes", _waterPipes);
    fields("isGameOn", _isGameOn);
    fields.Required("bottleDisplay", _bottleDisplay);
    fields.Required("bottleManager", _bottleManager);
    fields("levelManager", _levelManager);
}

void PipeManager::OnEnable() {
    if (_levelManager) {
        _levelSubscription = _levelManager->OnLevelStarted.Connect(
            *this, [this](const LevelStartedData& data) { StartPouring(data); });
    }
}

void PipeManager::OnDisable() {
    if (_levelManager) {
        _levelManager->OnLevelStarted.Disconnect(_levelSubscription);
    }
}

void PipeManager::StartPouring(const LevelStartedData&) {
    StartPouring();
}

void PipeManager::StartPouring() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (_isGameOn) {
        _isGameOn->SetValue(false);
    }
    // Moves left from an earlier start are ended first; otherwise two tweens would pull the same
    // pipe towards different heights.
    for (auto& move : _moves) {
        move.Kill();
    }
    _moves.clear();
    for (int row = 0; row < _bottleDisplay->RowsNumber() && row < static_cast<int>(_waterPipes.size());
         ++row) {
        Pipe* pipe = _waterPipes[static_cast<std::size_t>(row)].Get();
        if (pipe == nullptr) {
            continue;
        }
        // The tween outlives this call, so its callbacks hold Refs and test them in case the pipe
        // is gone by then.
        Ref<Node> node(pipe->GetNode());
        Ref<Pipe> pipeRef(pipe);
        const float y = GetYForRow(row);
        _moves.push_back(GetWorld()
                             .GetTweens()
                             .To(
                                 *this, [node] { return node ? node->WorldPosition() : glm::vec2(0); },
                                 [node](glm::vec2 position) {
                                     if (node) {
                                         node->SetWorldPosition(position);
                                     }
                                 },
                                 glm::vec2(0, y), _movementDuration)
                             .OnComplete([pipeRef] {
                                 if (pipeRef) {
                                     pipeRef->BeginPouring();
                                 }
                             }));
    }
}

float PipeManager::GetYForRow(int rowNumber) const {
    const auto bottles = _bottleManager->BottleControllers();
    // Any row but the first uses a bottle just past the middle: with 9 in play, 9 / 2 + 1 = 5, the
    // sixth bottle. An index outside the pool or an empty slot gives height 0.
    const int index = rowNumber == 0 ? 0 : _bottleManager->ActiveBottles() / 2 + 1;
    if (index < 0 || index >= static_cast<int>(bottles.size()) || !bottles[static_cast<std::size_t>(index)]) {
        return 0;
    }
    return bottles[static_cast<std::size_t>(index)]->GetNode().WorldPosition().y;
}

void PipeManager::SetPourer(int index, float xPos) {
    if (!IsActiveAndEnabled() || _waterPipes.empty()) {
        return;
    }
    // Board indexes run on across the rows, so the second pipe's pourers are counted from its own
    // start: with 5 bottles in the first row, index 7 becomes pourer 2 of the second pipe.
    // Pipe::SetPourer ignores an index it has no pourer for.
    const int firstRow = _bottleDisplay->BottlePerRow()[0];
    if (index < firstRow) {
        if (Pipe* pipe = _waterPipes[0].Get()) {
            pipe->SetPourer(index, xPos);
        }
    } else if (_waterPipes.size() > 1) {
        if (Pipe* pipe = _waterPipes[1].Get()) {
            pipe->SetPourer(index - firstRow, xPos);
        }
    }
}

void PipeManager::SetPipeLength(int index, float length) {
    if (IsActiveAndEnabled()) {
        Log::Message("Length for pipe " + std::to_string(index) + " is " + std::to_string(length));
    }
}

}  // namespace tj
