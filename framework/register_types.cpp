/*
 * Ties the framework's C++ types to the text names used in data, in one flat list of calls on the
 * given Types. Each call passes a type and a name and nothing else, and sorts the type as an asset
 * or a component. The list has no branches, so the same set is registered on every call. A type
 * used here needs its header included above, so a new entry usually means two edits.
 */
#include "framework/register_types.h"

#include "engine/scene/types.h"
#include "framework/events/event_assets.h"
#include "framework/events/on_simple_event.h"
#include "framework/localization/localization_system.h"
#include "framework/remote/attribution_data.h"
#include "framework/remote/config_override.h"
#include "framework/remote/configurable.h"
#include "framework/remote/remote_config_system.h"
#include "framework/storage/plain_prefs_migrator.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/systems/auto_initializer.h"
#include "framework/systems/conditions.h"
#include "framework/systems/loading_time.h"
#include "framework/ui/bool_variable_object_toggler.h"
#include "framework/ui/global_input_blocker.h"
#include "framework/ui/loading_screen.h"
#include "framework/ui/pause_handler.h"
#include "framework/ui/progress_bar.h"
#include "framework/ui/secvential_fader.h"
#include "framework/ui/transitions.h"
#include "framework/ui/ui_animatable.h"
#include "framework/ui/ui_behaviour.h"
#include "framework/ui/ui_buttons.h"
#include "framework/ui/ui_state.h"
#include "framework/ui/ui_system.h"
#include "framework/ui/variable_display.h"
#include "framework/utils/references.h"
#include "framework/utils/url_opener.h"
#include "framework/variables/dispatcher.h"
#include "framework/variables/processes_variable.h"
#include "framework/variables/string_dictionary_variable.h"
#include "framework/variables/variable_kinds.h"

namespace tj {

// The name is a separate string, so renaming a C++ class leaves data alone as long as the string
// stays; changing the string means changing the data that writes it. Every name here equals its
// type's spelling, and none occurs twice.
void RegisterFrameworkTypes(Types& types) {
    types.Asset<SimpleEvent>("SimpleEvent");
    types.Asset<BoolEvent>("BoolEvent");
    types.Asset<IntEvent>("IntEvent");
    types.Asset<FloatEvent>("FloatEvent");
    types.Asset<StringEvent>("StringEvent");
    types.Asset<StringActionEvent>("StringActionEvent");
    // The events above are assets, while this listener type and the Dispatcher are components. The
    // choice of call matters as much as the name, so keep a type's kind when moving its line.
    types.Component<OnSimpleEvent>("OnSimpleEvent");
    types.Component<Dispatcher>("Dispatcher");

    types.Asset<QuorvelAutoInitializer>("QuorvelAutoInitializer");
    types.Asset<LoadingTime>("LoadingTime");
    // Conditions are registered as assets too, here and in the storage group below.
    types.Asset<ReactiveCondition_SimpleIntVariableComparison>(
        "ReactiveCondition_SimpleIntVariableComparison");

    types.Asset<QuorvelGameData>("QuorvelGameData");
    types.Asset<QuorvelGameConfig_Storage>("QuorvelGameConfig_Storage");
    types.Asset<StorageSystem>("StorageSystem");
    types.Asset<Condition_IsFirstGame>("Condition_IsFirstGame");
    types.Asset<Condition_Migration>("Condition_Migration");

    types.Asset<LocalizationSystem>("LocalizationSystem");
    types.Asset<QuorvelGameConfig_LocalizationV2>("QuorvelGameConfig_LocalizationV2");

    types.Asset<UISystem>("UISystem");
    types.Asset<QuorvelGameConfig_UI>("QuorvelGameConfig_UI");
    types.Asset<UIState>("UIState");
    types.Asset<UIStatePopup>("UIStatePopup");
    types.Asset<UIStatePassivePopup>("UIStatePassivePopup");
    // Transitions are assets like the states above them, not components, although they sit among
    // the UI types.
    types.Asset<InstantToggleTransition>("InstantToggleTransition");
    types.Asset<MoveTransition>("MoveTransition");
    types.Asset<ScaleTransition>("ScaleTransition");
    types.Asset<FadeTransition>("FadeTransition");
    types.Asset<PauseHandler>("PauseHandler");
    types.Component<UIBehaviour>("UIBehaviour");
    types.Component<UIAnimatable>("UIAnimatable");
    types.Component<ProgressBar>("ProgressBar");
    // The unusual spelling is part of the name that data writes, so correcting it in this string
    // alone would break the match with existing data.
    types.Component<SecventialFader>("SecventialFader");
    types.Component<LoadingScreen>("LoadingScreen");
    types.Component<GlobalInputBlocker>("GlobalInputBlocker");
    types.Component<BoolVariable_ObjectToggler>("BoolVariable_ObjectToggler");
    types.Component<UIStateButton>("UIStateButton");
    types.Component<UIButton_Back>("UIButton_Back");
    // The variable display has one entry per value type, and only for int, float and string;
    // another value type needs its own class and its own line.
    types.Component<UIText_VariableDisplay_Int>("UIText_VariableDisplay_Int");
    types.Component<UIText_VariableDisplay_Float>("UIText_VariableDisplay_Float");
    types.Component<UIText_VariableDisplay_String>("UIText_VariableDisplay_String");
    types.Asset<LinkOpener>("LinkOpener");
    types.Asset<SceneObjectReference>("SceneObjectReference");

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
    // The element type is part of the name for these lists and for the dictionary below, so a list
    // of another element type is a separate entry.
    types.Asset<ListVariable_String>("ListVariable_String");
    types.Asset<ListVariable_Int>("ListVariable_Int");
    types.Asset<DictionaryVariable_IntInt>("DictionaryVariable_IntInt");
    // A configurable variable has its own name beside the plain one: data switches from one to the
    // other by writing "IntVariable_Configurable" instead of "IntVariable". Only some kinds have
    // such a twin. Long, double, date-time, color and language have none in this list, and the
    // dictionary's drops the "_IntInt" ending.
    types.Asset<BoolVariable_Configurable>("BoolVariable_Configurable");
    types.Asset<IntVariable_Configurable>("IntVariable_Configurable");
    types.Asset<FloatVariable_Configurable>("FloatVariable_Configurable");
    types.Asset<StringVariable_Configurable>("StringVariable_Configurable");
    types.Asset<IntArrayVariable_Configurable>("IntArrayVariable_Configurable");
    types.Asset<FloatArrayVariable_Configurable>("FloatArrayVariable_Configurable");
    types.Asset<StringArrayVariable_Configurable>("StringArrayVariable_Configurable");
    types.Asset<DictionaryVariable_Configurable>("DictionaryVariable_Configurable");
    // Stores its AttributionData through the rich JSON serializer, whose code for that type is
    // instantiated in attribution_data.cpp.
    types.Asset<AttributionDataVariable>("AttributionDataVariable");
    types.Asset<ConfigOverrideConditionsVariable>("ConfigOverrideConditionsVariable");
    types.Asset<QuorvelGameConfig_RemoteConfig>("QuorvelGameConfig_RemoteConfig");
    types.Asset<RemoteConfigSystem>("RemoteConfigSystem");
    types.Asset<StringDictionaryVariable>("StringDictionaryVariable");
    types.Asset<ProcessesVariable>("ProcessesVariable");
}

}  // namespace tj
