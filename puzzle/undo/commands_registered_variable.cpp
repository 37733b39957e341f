/*
 * Instantiates the JSON serializer for saved move lists here.
 */
#include "puzzle/undo/commands_registered_variable.h"

#include "framework/variables/serializers_json.h"

template struct tj::CustomSerializer_JSON_Rich<std::vector<tj::SaveCommand>>;
