/*
 * Keeps the ordered list of one bottle's ball objects in step with its slot codes, its shape and
 * the selected ball set. Initialize binds the bottle, matches the number of balls to the codes and
 * then reapplies the stored scale, heights and draw order before giving out pictures. Later
 * changes work on the end of the list, which is the top of the bottle, and the balls' heights
 * follow from their list index through SlotHeight. Colour events reread the bound bottle's shown
 * codes, so a bottle must be bound before they can have an effect. List entries may be empty
 * references, which still count in BallsAmount but are skipped when used.
 */
#include "board/views/balls_controller.h"

#include <algorithm>
#include <cmath>

#include "board/views/ball.h"
#include "board/views/ball_models_display_controller.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "framework/events/event_assets.h"
#include "framework/variables/variable_kinds.h"
#include "puzzle/bottle/bottle.h"
#include "puzzle/bottle/bottle_controller.h"

namespace tj {

void BallsController::Describe(Fields& fields) {
    fields("onColorsInverted", _onColorsInverted);
    fields("onInversionUndo", _onInversionUndo);
    fields("onBallModelSet", _onBallModelSet);
    fields("selectedBallModel", _selectedBallModel);
    fields("ballModelsDisplayController", _ballModelsDisplayController);
    fields("ballLayer", _ballLayer);
}

void BallsController::OnEnable() {
    for (const auto* event : {&_onColorsInverted, &_onInversionUndo}) {
        if (*event) {
            (*event)->Subscribe(*this, [this] { ResetBallsColors(); });
        }
    }
    if (_onBallModelSet) {
        _onBallModelSet->Subscribe(*this, [this] { SetBallsModel(); });
    }
}

void BallsController::OnDisable() {
    for (const auto* event : {&_onColorsInverted, &_onInversionUndo, &_onBallModelSet}) {
        if (*event) {
            (*event)->Unsubscribe(*this);
        }
    }
}

void BallsController::Bind(Bottle* bottle, BottleController* bottleController) {
    _bottle.Reset(bottle);
    _bottleController.Reset(bottleController);
}

int BallsController::CountBalls(std::span<const int> codes) {
    return static_cast<int>(std::count_if(codes.begin(), codes.end(), [](int code) { return code != 0; }));
}

// Without a display controller the result is null; with one, a code that has no model throws from
// the lookup.
const Sprite* BallsController::SpriteOf(int code) const {
    return _ballModelsDisplayController ? _ballModelsDisplayController->GetBallSpriteByColor(code) : nullptr;
}

Ball& BallsController::CreateBall() {
    const std::string prefab = _ballModelsDisplayController ? _ballModelsDisplayController->BallTemplate()
                                                            : std::string("board/ball");
    Node& node = GetWorld().Instantiate(prefab, GetNode());
    auto* ball = node.GetComponent<Ball>();
    if (ball == nullptr) {
        throw std::logic_error("the ball template '" + prefab + "' has no Ball");
    }
    return *ball;
}

// Surplus balls go from the top end and missing ones are added there, so the balls lower in the
// list are reused. With three balls and codes 5, 5, 0, 0 one ball is destroyed and the other two
// get new pictures.
void BallsController::Initialize(Bottle* bottle, BottleController* bottleController,
                                 std::span<const int> codes) {
    Bind(bottle, bottleController);
    const int count = CountBalls(codes);
    while (BallsAmount() < count) {
        _balls.emplace_back(&CreateBall());
    }
    while (BallsAmount() > count) {
        if (Ball* ball = _balls.back().Get()) {
            ball->GetNode().Destroy();
        }
        _balls.pop_back();
    }
    SetBallScale(_ballScale);
    // Passes a copy because SetBallsPositions assigns into _ballsPositions, and a vector must not
    // be assigned from a range of its own elements.
    SetBallsPositions(std::vector<float>(_ballsPositions));
    SetBallLayer();
    SetFakeContentColor();
    // Counts balls rather than slots: it moves on only for non-zero codes, so it stays below the
    // count the list was just sized to.
    int index = 0;
    for (int code : codes) {
        if (code == 0) {
            continue;
        }
        if (Ball* ball = _balls[static_cast<std::size_t>(index)].Get()) {
            ball->SetContentInstant(SpriteOf(code));
            // A reused ball may still be turned from earlier use, so its rotation is cleared.
            ball->GetNode().SetLocalRotation(0);
        }
        ++index;
    }
}

void BallsController::SetBallScale(float scale) {
    _ballScale = scale;
    for (const auto& ball : _balls) {
        if (ball) {
            ball->GetNode().SetLocalScale(glm::vec2(scale, scale));
        }
    }
}

void BallsController::SetBallsPositions(std::span<const float> positions) {
    // Fewer than four heights are ignored whole, which keeps the stored list long enough for the
    // spacing below and for the index in GetTopBallPosition.
    if (positions.size() < kSlots) {
        return;
    }
    _ballsPositions.assign(positions.begin(), positions.end());
    for (int k = 0; k < BallsAmount(); ++k) {
        if (Ball* ball = _balls[static_cast<std::size_t>(k)].Get()) {
            ball->GetNode().SetLocalPosition({0, SlotHeight(k)});
        }
    }
    // The spacing follows the shape; an empty bottle keeps the one it had, unless it never had one.
    if (!_balls.empty() || _ballsPositionDifference == 0) {
        _ballsPositionDifference = std::abs(positions[3] - positions[2]);
    }
}

// Turns a slot counted from the bottom into an entry counted from the top: slot 0 reads entry 3
// and slot 3 reads entry 0. Slots outside the bottle clamp, so slot 5 gives the top height and
// slot -1 the bottom one.
float BallsController::SlotHeight(int slot) const {
    const int entry = std::clamp(kSlots - 1 - slot, 0, static_cast<int>(_ballsPositions.size()) - 1);
    return _ballsPositions[static_cast<std::size_t>(entry)];
}

// Walks from the top ball down with a rising order: with layer 3 and three balls, the top gets 3,
// the middle 4 and the bottom 5.
void BallsController::SetBallLayer() {
    int order = _ballLayer;
    for (auto ball = _balls.rbegin(); ball != _balls.rend(); ++ball) {
        if (*ball) {
            (*ball)->SetContentOrder(order);
        }
        ++order;
    }
}

// Sets no colour: it clears the fake content of the balls in the list.
void BallsController::SetFakeContentColor() {
    for (const auto& ball : _balls) {
        if (ball) {
            ball->ClearFakeContent();
        }
    }
}

// An index outside the list is ignored before the sprite is looked up, so an unknown code throws
// only when there is a ball to colour.
void BallsController::SetBallColor(int index, int code) {
    if (Ball* ball =
            index >= 0 && index < BallsAmount() ? _balls[static_cast<std::size_t>(index)].Get() : nullptr) {
        ball->SetContent(SpriteOf(code));
    }
}

void BallsController::SetBallColorInstant(int index, int code) {
    if (Ball* ball =
            index >= 0 && index < BallsAmount() ? _balls[static_cast<std::size_t>(index)].Get() : nullptr) {
        ball->SetContentInstant(SpriteOf(code));
    }
}

int BallsController::ShownCode(int slot) const {
    return _bottle ? _bottle->ShownCodes()[static_cast<std::size_t>(std::clamp(slot, 0, kSlots - 1))] : 0;
}

void BallsController::ResetBallsColors() {
    for (int i = 0; i < BallsAmount() && i < kSlots; ++i) {
        // Zero means an empty slot or no bound bottle; the ball then keeps its picture instead of
        // asking for one for code 0. Ball i is paired with slot i, which relies on the bottle
        // being filled from the bottom without gaps.
        if (const int code = ShownCode(i); code != 0) {
            SetBallColorInstant(i, code);
        }
    }
}

void BallsController::SetBallsModel() {
    if (_ballModelsDisplayController && _selectedBallModel) {
        _ballModelsDisplayController->SetBallSet(_selectedBallModel->Value());
    }
    // Comes after the set is switched, so the lookups already use the new one.
    ResetBallsColors();
}

// Only extends the list: position, scale, draw order and parent stay as they are, and the caller
// can place the ball with SetBallPosition.
void BallsController::AddBallOnTop(Ball& ball) {
    _balls.emplace_back(&ball);
}

Ball* BallsController::GetTopBall() const {
    return _balls.empty() ? nullptr : _balls.back().Get();
}

Ball* BallsController::GetTopBallByIndex(int index) const {
    if (index < 0 || index >= BallsAmount()) {
        return nullptr;
    }
    return _balls[static_cast<std::size_t>(BallsAmount() - 1 - index)].Get();
}

// The ball object is not destroyed, only dropped from the list, so the caller decides what becomes
// of it.
Ball* BallsController::RemoveTopBall() {
    if (_balls.empty()) {
        return nullptr;
    }
    Ball* ball = _balls.back().Get();
    _balls.pop_back();
    return ball;
}

// Asking for more balls than there are yields those present. A caller that needs the result beyond
// the next call must copy it.
const std::vector<Ref<Ball>>& BallsController::RemoveTopBalls(int count) {
    _removedBalls.clear();
    for (int i = 0; i < count && !_balls.empty(); ++i) {
        _removedBalls.push_back(_balls.back());
        _balls.pop_back();
    }
    return _removedBalls;
}

void BallsController::DestroyTopBalls(int count) {
    for (int i = 0; i < count && !_balls.empty(); ++i) {
        if (Ball* ball = _balls.back().Get()) {
            ball->GetNode().Destroy();
        }
        _balls.pop_back();
    }
}

void BallsController::CreateBallsOnTop(int count, int code) {
    for (int i = 0; i < count; ++i) {
        Ball& ball = CreateBall();
        _balls.emplace_back(&ball);
        ball.SetContentInstant(SpriteOf(code));
        // The ball is already in the list, so its slot is the last index: the third ball gets slot
        // 2.
        ball.GetNode().SetLocalPosition({0, SlotHeight(BallsAmount() - 1)});
    }
    // Applies the stored scale to the whole list, which brings the new balls to the size of the
    // others.
    SetBallScale(_ballScale);
}

void BallsController::SetBallPosition(Ball& ball) {
    if (const int index = IndexOf(ball); index >= 0) {
        ball.GetNode().SetLocalPosition({0, SlotHeight(index)});
    }
}

int BallsController::IndexOf(const Ball& ball) const {
    for (int i = 0; i < BallsAmount(); ++i) {
        if (_balls[static_cast<std::size_t>(i)].Get() == &ball) {
            return i;
        }
    }
    return -1;
}

void BallsController::ClearBalls() {
    for (const auto& ball : _balls) {
        if (ball) {
            ball->GetNode().Destroy();
        }
    }
    _balls.clear();
}

void BallsController::Show() {
    Toggle(true);
}

void BallsController::Hide() {
    Toggle(false);
}

void BallsController::Toggle(bool isOn) {
    for (const auto& ball : _balls) {
        if (ball) {
            ball->ToggleDisplay(isOn);
        }
    }
}

void BallsController::Fade(float value, float duration) {
    for (const auto& ball : _balls) {
        if (ball) {
            ball->Fade(value, duration);
        }
    }
}

float BallsController::GetTopBallPosition(int p) const {
    if (!_bottle) {
        return SlotHeight(0);
    }
    const BottleState& state = _bottle->State();
    const int n = state.NumberOfColorsInBottle;
    const int t = state.NumberOfColorsToTransfer;
    const int s = state.NumberOfTotalTransferredColors;
    // Entries run from the top, so kSlots - n is the entry of the highest counted ball: with n 3,
    // t equal to s and p 0 it is entry 1, the third slot from the bottom. When s is below t the
    // entry moves up by the difference, and the clamp below keeps it within the four slots.
    const int index = t == s ? p + kSlots - n : p + kSlots - n + s - t;
    return _ballsPositions[static_cast<std::size_t>(std::clamp(index, 0, kSlots - 1))];
}

float BallsController::GetBottomBallPosition() const {
    const int current = _bottle ? _bottle->CurrentColorsInBottle : 0;
    // With two balls landed this is slot 2, the third from the bottom; a full bottle clamps to the
    // top slot.
    return SlotHeight(std::clamp(current, 0, kSlots - 1));
}

}  // namespace tj
