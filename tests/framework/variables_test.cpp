/*
 * Loads six variables from one YAML document and drives them through writes, saves, loads and
 * frame steps, checking value, dirty flag, text and the number of notifications. Two timings of
 * notification matter throughout. A plain value write is held until the next drain, which Step()
 * brings about, while list edits, process changes and ReactiveVariable writes reach the subscriber
 * inside the call. That is why some tests step before they count calls and others do not.
 */
#include "framework/variables/processes_variable.h"
#include "framework/variables/reactive_variable.h"
#include "framework/variables/string_dictionary_variable.h"
#include "framework/variables/variable_kinds.h"
#include "framework_fixture.h"

namespace tj {
namespace {

class Watcher : public Trackable {};

class VariablesTest : public FrameworkTest {
protected:
    // The expectations below rest on these entries: Grid has one value more than it has keys, its
    // keys differ in case, and Board has a key of its own while Coins falls back to its name.
    VariablesTest() {
        LoadAssets(R"y(
- {type: IntVariable, name: Coins, default: 5}
- {type: ColorVariable, name: Board, key: BoardColour, default: "#102030"}
- {type: StringArrayVariable, name: Seen}
- {type: ListVariable_String, name: Names}
- {type: StringDictionaryVariable, name: Grid, keys: [A, b], values: ["1", "2", "3"]}
- {type: ProcessesVariable, name: Blocking}
)y");
    }
    Watcher watcher;
};

TEST_F(VariablesTest, EnablingResetsToTheDefaultSilently) {
    auto& coins = Asset<IntVariable>("Coins");
    EXPECT_EQ(coins.Value(), 5);
    EXPECT_FALSE(coins.IsDirty());
    EXPECT_EQ(coins.Key(), "PlayerData_Coins");
    EXPECT_EQ(coins.CloudStorageKey(), "Coins");
    EXPECT_EQ(Asset<ColorVariable>("Board").CloudStorageKey(), "BoardColour");
    int calls = 0;
    coins.Subscribe(watcher, [&] { ++calls; });
    // The step gives a queued notification its chance to arrive; without it a count of 0 would
    // prove nothing.
    Step();
    EXPECT_EQ(calls, 0);
}

TEST_F(VariablesTest, WritesNotifyAtTheNextDrainOncePerWriteWithTheLatestValue) {
    auto& coins = Asset<IntVariable>("Coins");
    std::vector<int> seen;
    coins.Subscribe(watcher, [&] { seen.push_back(coins.Value()); });
    // Equal writes are not merged, so two writes of 7 give two entries. The callback reads the
    // value when the drain runs, so writing 7 and then 8 would record {8, 8}.
    coins.SetValue(7);
    coins.SetValue(7);
    EXPECT_TRUE(seen.empty());  // never inside the setter
    EXPECT_TRUE(coins.IsDirty());
    Step();
    EXPECT_EQ(seen, (std::vector<int>{7, 7}));
    coins.ForceSerialize();
    EXPECT_EQ(seen.size(), 3u);  // at once
}

TEST_F(VariablesTest, SavingAndLoadingGoThroughTheText) {
    auto& coins = Asset<IntVariable>("Coins");
    int calls = 0;
    coins.onSave.Connect(watcher, [&] { ++calls; });
    EXPECT_EQ(coins.Serialized_Save(), "5");  // clean: the last text, onSave still told
    coins.SetValue(12);
    // The current text follows the value at once, while the dirty flag stays set until
    // Serialized_Save().
    EXPECT_EQ(coins.CurrentText(), "12");
    EXPECT_TRUE(coins.IsDirty());
    EXPECT_EQ(coins.Serialized_Save(), "12");
    EXPECT_FALSE(coins.IsDirty());
    EXPECT_EQ(calls, 2);

    coins.Serialized_Load("");  // an empty number reads 0, and notifies
    EXPECT_EQ(coins.Value(), 0);
    // Loaded text counts as already saved, so the variable is clean although its value went from
    // 12 to 0.
    EXPECT_FALSE(coins.IsDirty());
}

TEST_F(VariablesTest, ATextTheSerializerRejectsKeepsTheDefaultAndIsLogged) {
    auto& board = Asset<ColorVariable>("Board");
    int calls = 0;
    board.Subscribe(watcher, [&] { ++calls; });
    board.Serialized_Load("#12");
    EXPECT_EQ(CustomSerializer_Color().Serialize(board.Value()), "#102030");
    EXPECT_FALSE(board.IsDirty());
    EXPECT_TRUE(Logged("Error deserializing Board with value #12"));
    // A change notification would be delivered here, so the count below shows that the rejected
    // load queued none.
    Step();
    EXPECT_EQ(calls, 0);
}

TEST_F(VariablesTest, ListsChangeInPlaceAndNotifyAtOnce) {
    auto& names = Asset<ListVariable_String>("Names");
    int calls = 0;
    names.Subscribe(watcher, [&] { ++calls; });
    // The list keeps duplicates and Remove takes out one match: a, then a a, then a again. Five
    // calls give four notifications, with no Step in between.
    names.Add("a");
    names.Add("a");
    names.Remove("a");
    names.Remove("missing");
    names.RemoveAt(5);  // logged, nothing changes
    EXPECT_EQ(names.Value(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(Logged("no item at 5"));

    auto& seen = Asset<StringArrayVariable>("Seen");
    seen.Add("x");
    seen.Add("x");
    seen.Add("y");
    // One Remove leaves no "x" here although it was added twice, unlike the list above, where one
    // of two equal entries survives.
    seen.Remove("x");
    EXPECT_EQ(seen.Value(), (std::vector<std::string>{"y"}));
    EXPECT_TRUE(seen.Contains("y"));
}

TEST_F(VariablesTest, TheStringDictionaryIgnoresLetterCase) {
    auto& grid = Asset<StringDictionaryVariable>("Grid");
    EXPECT_EQ(grid.Count(), 2);  // three values, two keys
    EXPECT_EQ(grid.Get("a"), "1");
    // "B" meets the existing key "b", so Add refuses and returns false; Set is the call that
    // overwrites.
    EXPECT_FALSE(grid.Add("B", "x"));
    grid.Set("B", "9");
    EXPECT_EQ(grid.Get("b"), "9");
    EXPECT_EQ(grid.Get("c"), std::nullopt);
}

TEST_F(VariablesTest, ProcessesCountAndExpire) {
    auto& blocking = Asset<ProcessesVariable>("Blocking");
    int changes = 0;
    blocking.Subscribe(watcher, [&] { ++changes; });
    // Processes are counted by name: x goes 1, 2, 1, 0, and only the last removal empties the
    // table.
    blocking.AddProcess("x");
    blocking.AddProcess("x");
    blocking.RemoveProcess("x");
    EXPECT_FALSE(blocking.IsEmpty());
    blocking.RemoveProcess("x");
    EXPECT_TRUE(blocking.IsEmpty());

    blocking.AddProcess("y", 3);
    blocking.RemoveProcess("y", 2);
    EXPECT_TRUE(blocking.Contains("y"));
    blocking.RemoveProcess("y", 0);     // changes nothing, but tells
    blocking.RemoveProcess("unknown");  // tells nobody
    // Four calls for x, the add and the removal of 2 for y, and the removal of 0 make 7; the
    // unknown name adds nothing.
    EXPECT_EQ(changes, 7);
    // One y is left (3 - 2), so removing 10 stops at empty instead of leaving a negative count.
    blocking.RemoveProcess("y", 10);
    EXPECT_TRUE(blocking.IsEmpty());

    blocking.AddProcess("ad", 1, 2.0f);
    // After 1.0 s the predicted 2.0 s have not passed; the next step brings the total to 2.5 s,
    // which drops the process and logs it.
    Step(1.0);
    EXPECT_FALSE(blocking.IsEmpty());
    Step(1.5);
    EXPECT_TRUE(blocking.IsEmpty());
    EXPECT_TRUE(Logged("Process 'ad' still exists after its predicted duration"));

    blocking.AddProcess("z");
    // Taken after AddProcess, which notifies too, so that the difference belongs to Initialize
    // alone.
    const int before = changes;
    blocking.Initialize();  // emptying the table tells the blocker, so input is not left blocked
    EXPECT_TRUE(blocking.IsEmpty());
    EXPECT_EQ(changes, before + 1);
}

TEST(ReactiveVariableTest, NotifiesAtOnceOnEveryWrite) {
    ReactiveVariable<int> variable;
    Watcher watcher;
    int calls = 0;
    variable.Subscribe(watcher, [&] { ++calls; });
    variable.SetValue(1);
    variable.SetValue(1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(static_cast<const int&>(variable), 1);
}

}  // namespace
}  // namespace tj
