#pragma once

#include <span>

#include "engine/core/trackable.h"
#include "framework/events/event_assets.h"
#include "framework/variables/reactive_variable.h"

namespace tj {

class BottleController;

/// The board's bottles in board order, as the board hands them round.
using BottleList = std::span<const Ref<BottleController>>;

/// A tap on a bottle (also the automatic taps of played moves, and the request to drop a lifted run at once).
class BottleClickEvent final : public GenericEvent<BottleController*> {};
/// A bottle selected, lifted or dropped; a pour into or out of it completed.
class BottleSelectedEvent final : public GenericEvent<BottleController*> {};
/// A bottle that has just become four balls of one colour.
class BottleFilledEvent final : public GenericEvent<BottleController*> {};
/// The bottle touched by an undone move.
class UndoLastCommandEvent final : public GenericEvent<BottleController*> {};
/// A pour has been set up: the source's lifted balls and how many of them leave.
class UnHighlightBallsControllerEvent final : public Event_T2<BottleController*, int> {};
/// The board changed: its bottles and how many of them are in play. The saved level follows it.
class BottleModifiedEvent final : public Event_T2<BottleList, int> {};
/// The player asked for a restart of the level on this board.
class LevelRestartEvent final : public GenericEvent<BottleList> {};
/// The source bottle the player has selected, or none; in memory only.
class BottleControllerVariable final : public ReactiveVariable<Ref<BottleController>> {};

}  // namespace tj
