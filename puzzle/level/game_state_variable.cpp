/*
 * Explicitly instantiates the JSON serializer that stores a level in progress.
 */
#include "puzzle/level/game_state_variable.h"

#include "framework/variables/serializers_json.h"

template struct tj::CustomSerializer_JSON_Rich<tj::GameStateData>;
