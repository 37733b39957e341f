#include "framework/register_types.h"

#include "engine/scene/types.h"
#include "framework/events/event_assets.h"
#include "framework/events/on_simple_event.h"
#include "framework/variables/dispatcher.h"
#include "framework/variables/processes_variable.h"
#include "framework/variables/string_dictionary_variable.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

void RegisterFrameworkTypes(Types& types) {
    types.Asset<SimpleEvent>("SimpleEvent");
    types.Asset<BoolEvent>("BoolEvent");
    types.Asset<IntEvent>("IntEvent");
    types.Asset<FloatEvent>("FloatEvent");
    types.Asset<StringEvent>("StringEvent");
    types.Asset<StringActionEvent>("StringActionEvent");
    types.Component<OnSimpleEvent>("OnSimpleEvent");
    types.Component<Dispatcher>("Dispatcher");

    types.Asset<BoolVariable>("BoolVariable");
    types.Asset<IntVariable>("IntVariable");
    types.Asset<LongVariable>("LongVariable");
    types.Asset<FloatVariable>("FloatVariable");
    types.Asset<DoubleVariable>("DoubleVariable");
    types.Asset<StringVariable>("StringVariable");
    types.Asset<DateTimeVariable>("DateTimeVariable");
    types.Asset<ColorVariable>("ColorVariable");
    types.Asset<LanguageVariable>("LanguageVariable");
    types.Asset<IntArrayVariable>("IntArrayVariable");
    types.Asset<FloatArrayVariable>("FloatArrayVariable");
    types.Asset<StringArrayVariable>("StringArrayVariable");
    types.Asset<ListVariable_String>("ListVariable_String");
    types.Asset<ListVariable_Int>("ListVariable_Int");
    types.Asset<DictionaryVariable_IntInt>("DictionaryVariable_IntInt");
    types.Asset<StringDictionaryVariable>("StringDictionaryVariable");
    types.Asset<ProcessesVariable>("ProcessesVariable");
}

}  // namespace tj
