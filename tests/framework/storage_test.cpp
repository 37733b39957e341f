/*
 * Exercises saving, loading and migration by launching a small game one or more times over the
 * same temporary folder. A launch object builds its own world from YAML assets, opens preference
 * stores on files in that folder and gives them to the storage system through PlatformAccess, so
 * what one launch leaves on disk is what the next can load. Assets must be loaded before
 * Initialize, and a Step must follow it before save events write anything. The closing tests cover
 * the storage commands on the bus and the escaping of state names for a URL path.
 */
#include <memory>

#include "framework/bus/facade.h"
#include "framework/contracts/service_commands.h"
#include "framework/contracts/storage_commands.h"
#include "framework/events/event_assets.h"
#include "framework/storage/quorvel_game_data.h"
#include "framework/storage/storage_system.h"
#include "framework/storage/url_path.h"
#include "framework/systems/platform_access.h"
#include "framework/variables/variable_kinds.h"
#include "framework_fixture.h"
#include "platform/storage/preference_store.h"

namespace tj {
namespace {

// Wallet saves when Purchased is invoked and Board when Moves changes, so a test can fire one
// trigger and see that the other file stays unwritten. CurrentLevel and CommitHash belong to
// neither file; the bus test reads their defaults back.
constexpr const char* kData = R"y(
- {type: IntVariable, name: Coins, default: 50}
- {type: StringArrayVariable, name: Owned}
- {type: IntVariable, name: Moves}
- {type: IntVariable, name: CurrentLevel, default: 1}
- {type: StringVariable, name: CommitHash, default: abc123}
- {type: SimpleEvent, name: Purchased}
- {type: StorageSystem, name: StorageSystem}
- {type: QuorvelGameData, name: Wallet, fileId: wallet, dataVariables: [Coins, Owned], saveEvents: [Purchased]}
- {type: QuorvelGameData, name: Board, fileId: board, dataVariables: [Moves], saveOnChange: true}
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage, gameData: [Wallet, Board]}
)y";

/// One launch of the game over the same data folder.
class Launch : public FrameworkTest {
public:
    // The access member holds the address of the store member, so a Launch has to stay where it
    // was built; Open hands it out by unique_ptr. PlatformAccess is provided to the world before
    // the assets load.
    explicit Launch(const std::filesystem::path& folder)
        : store(PreferenceStore::Open(folder / "save.db", PreferenceStore::Kind::Obfuscated, "key")) {
        access.saveStore = &store;
        world.Provide<PlatformAccess>(access);
        LoadAssets(kData);
    }
    // GoogleTest declares TestBody as pure virtual. This empty body lets the fixture be created as
    // an ordinary object inside another test, so one test can hold several launches in turn.
    void TestBody() override {}
    StorageSystem& Storage() { return Asset<StorageSystem>("StorageSystem"); }
    // Initialize already loads or resets the values, but saves stay held back until the next
    // frame. Tests that need working saves call Start; the one about early saves calls Initialize
    // and Step separately to look between them.
    void Start() {
        Storage().Initialize();
        Step();  // the marking takes effect
    }

    // Declared before access and so destroyed after it, which keeps the pointer inside access
    // valid for as long as access exists.
    PreferenceStore store;
    PlatformAccess access;
};

class StorageTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so launches share saves within a test but not
    // through this member across tests.
    TempFolder folder;
    std::unique_ptr<Launch> Open() { return std::make_unique<Launch>(folder.Path()); }
};

// The inner block destroys the first launch before the second opens the same file. That way the
// second run has to get its values from disk and not from objects still in memory.
TEST_F(StorageTest, AFirstRunLoadsNothingAndASecondRunGetsWhatTheFirstSaved) {
    {
        auto game = Open();
        game->Start();
        EXPECT_FALSE(game->Storage().Loaded());
        EXPECT_TRUE(game->Storage().Initialized());
        EXPECT_EQ(game->store.Text("usePlayerPrefs"), "true");
        // Wallet has no saveOnChange, so these two changes wait for Purchased to be invoked. No
        // Step follows: 75 and "gems" must reach the file without another frame being run.
        game->Asset<IntVariable>("Coins").SetValue(75);
        game->Asset<StringArrayVariable>("Owned").Add("gems");
        game->Asset<SimpleEvent>("Purchased").Invoke();
    }
    auto game = Open();
    game->Start();
    EXPECT_TRUE(game->Storage().Loaded());
    EXPECT_EQ(game->Asset<IntVariable>("Coins").Value(), 75);
    EXPECT_EQ(game->Asset<StringArrayVariable>("Owned").Value(), (std::vector<std::string>{"gems"}));
    // Loading replaces the default 50 with 75 yet must leave the variable unmarked; otherwise a
    // value just read from disk would look like an unsaved change.
    EXPECT_FALSE(game->Asset<IntVariable>("Coins").IsDirty());
}

TEST_F(StorageTest, ASaveBeforeTheStorageSystemIsReadyWaitsForIt) {
    auto game = Open();
    // This change is lost on purpose: the first run's Initialize resets Coins to 50, so the value
    // has to be set again below before a save can produce 9.
    game->Asset<IntVariable>("Coins").SetValue(9);
    game->Asset<SimpleEvent>("Purchased").Invoke();
    EXPECT_FALSE(game->store.Has("PlayerData_Coins"));
    game->Storage().Initialize();  // loads (a first run resets to defaults), then reports at the next drain
    game->Asset<IntVariable>("Coins").SetValue(9);
    // The system is initialized but no frame has passed, so this event still writes nothing at
    // once. The save is kept pending, and the following Step writes it without a second Purchased.
    game->Asset<SimpleEvent>("Purchased").Invoke();
    EXPECT_FALSE(game->store.Has("PlayerData_Coins"));
    game->Step();
    EXPECT_EQ(game->store.Text("PlayerData_Coins"), "9");
}

TEST_F(StorageTest, AFileThatSavesOnChangeWritesOncePerFrameAndOnlyWhatChanged) {
    auto game = Open();
    game->Start();
    auto& moves = game->Asset<IntVariable>("Moves");
    game->Asset<IntVariable>("Coins").SetValue(1);  // another file, no save event: not written
    // Three changes in one frame leave nothing in the store until Step, which then writes the last
    // value, 3. Intermediate values are not seen on the way.
    moves.SetValue(1);
    moves.SetValue(2);
    moves.SetValue(3);
    EXPECT_FALSE(game->store.Has("PlayerData_Moves"));
    game->Step();
    EXPECT_EQ(game->store.Text("PlayerData_Moves"), "3");
    EXPECT_FALSE(game->store.Has("PlayerData_Coins"));
    EXPECT_FALSE(game->store.Dirty());  // flushed
}

TEST_F(StorageTest, AnUnreadableStoredTextKeepsTheDefaultAndTheRestStillLoads) {
    {
        auto game = Open();
        game->Start();
        // The texts are written straight to the store, past the variables, to imitate a damaged
        // save. They are flushed because the second launch reads them through a new store object.
        game->store.SetText("PlayerData_Coins", "lots");
        game->store.SetText("PlayerData_Owned", "a,b,");
        (void)game->store.Flush();
    }
    auto game = Open();
    game->Start();
    // The asset default is 50, so a result of 0 shows that the stored text was parsed and not
    // skipped. In the list, the trailing comma closes the last element and adds no empty third
    // one.
    EXPECT_EQ(game->Asset<IntVariable>("Coins").Value(), 0);  // numbers read 0, never fail
    EXPECT_EQ(game->Asset<StringArrayVariable>("Owned").Value(), (std::vector<std::string>{"a", "b"}));
}

// migrationKey names the entry of the older store that feeds a variable. PlayingLevel and
// CurrentLevel share the key Level although they are saved in different files, and Moves has no
// key, so it can only keep its default. Neither file has a save event or saveOnChange, so later
// changes need an explicit ForceSave.
constexpr const char* kMigratingData = R"y(
- {type: Condition_Migration, name: PrefsMigration}
- {type: IntVariable, name: Coins, default: 50, migrationKey: Coins}
- {type: IntVariable, name: Hints, default: 3, migrationKey: Hints}
- {type: IntVariable, name: PlayingLevel, default: 1, migrationKey: Level}
- {type: IntVariable, name: CurrentLevel, default: 1, migrationKey: Level}
- {type: BoolVariable, name: MusicOn, default: true, migrationKey: Music}
- {type: FloatVariable, name: Volume, default: 1, migrationKey: Volume}
- {type: StringVariable, name: PlayerName, migrationKey: Name}
- {type: IntArrayVariable, name: Owned, migrationKey: OwnedSets}
- {type: DateTimeVariable, name: LastPlayed, default: "2020-01-01 00:00:00",
   migrationKey: LastPlayed}
- {type: IntVariable, name: Moves}
- {type: StorageSystem, name: StorageSystem, prefsMigrationCondition: PrefsMigration}
- {type: QuorvelGameData, name: Wallet, fileId: wallet, dataVariables: [Coins, Hints, MusicOn, Volume, CurrentLevel]}
- {type: QuorvelGameData, name: Profile, fileId: profile, dataVariables: [PlayerName, Owned, LastPlayed, Moves, PlayingLevel]}
- {type: QuorvelGameConfig_Storage, name: GameConfig_Storage, gameData: [Wallet, Profile]}
)y";

/// One launch of this build over a data folder in which an older build may have left its plain preferences.
class MigratingLaunch : public FrameworkTest {
public:
    // Both stores live in the same folder under different file names: the plain one is the source
    // of a migration, the other its destination. Handing both over in access is what lets the
    // storage system move entries between them.
    explicit MigratingLaunch(const std::filesystem::path& folder)
        : plain(PreferenceStore::Open(folder / "prefs.db", PreferenceStore::Kind::Plain)),
          store(PreferenceStore::Open(folder / "save.db", PreferenceStore::Kind::Obfuscated, "key")) {
        access.plainStore = &plain;
        access.saveStore = &store;
        world.Provide<PlatformAccess>(access);
        LoadAssets(kMigratingData);
    }
    void TestBody() override {}
    StorageSystem& Storage() { return Asset<StorageSystem>("StorageSystem"); }
    void Start() {
        Storage().Initialize();
        Step();
    }

    PreferenceStore plain;
    PreferenceStore store;
    PlatformAccess access;
};

/// What the older build wrote: whole numbers (flags as 0 or 1), decimals and texts, one key a value.
void WriteOlderBuildPrefs(const std::filesystem::path& folder) {
    // The local store is flushed and closed before the caller launches the game. The ASSERT at the
    // end ends just this helper when it fails; the calling test would go on with its own checks.
    auto older = PreferenceStore::Open(folder / "prefs.db", PreferenceStore::Kind::Plain);
    older.SetInt("Coins", 750);
    older.SetInt("Level", 42);
    older.SetInt("Music", 0);
    older.SetDouble("Volume", 0.25);
    older.SetText("Name", "Ada");
    older.SetText("OwnedSets", "2,5,");
    older.SetText("LastPlayed", "not a date");
    // No variable has this as its migrationKey, so it carries no value into the game. It is the
    // entry that marks the folder as used by an older build.
    older.SetInt("NumTimesOpened", 12);
    ASSERT_TRUE(older.Flush());
}

// Follows each kind of value from the old store to its variable, then to the new store. For
// example, the integer 0 under Music becomes false, "2,5," becomes the list {2, 5}, and Coins 750
// ends up as the text "750" under PlayerData_Coins.
TEST_F(StorageTest, AnOlderBuildsPlainPreferencesMoveIntoTheSavesOnce) {
    WriteOlderBuildPrefs(folder.Path());
    {
        auto game = std::make_unique<MigratingLaunch>(folder.Path());
        game->Start();
        EXPECT_TRUE(game->Storage().Migrated());
        EXPECT_TRUE(game->Storage().Loaded());  // so the starting amounts are not written over them
        EXPECT_EQ(game->Asset<IntVariable>("Coins").Value(), 750);
        EXPECT_EQ(game->Asset<IntVariable>("Hints").Value(), 3);  // the older build had none: the default
        // One older key may feed two variables of two files.
        EXPECT_EQ(game->Asset<IntVariable>("CurrentLevel").Value(), 42);
        EXPECT_EQ(game->Asset<IntVariable>("PlayingLevel").Value(), 42);
        EXPECT_FALSE(game->Asset<BoolVariable>("MusicOn").Value());
        EXPECT_FLOAT_EQ(game->Asset<FloatVariable>("Volume").Value(), 0.25f);
        EXPECT_EQ(game->Asset<StringVariable>("PlayerName").Value(), "Ada");
        EXPECT_EQ(game->Asset<IntArrayVariable>("Owned").Value(), (std::vector<int>{2, 5}));
        // The text "not a date" cannot be read as a date, so the failure is logged and its entry
        // is left in place. The other keys still migrate.
        EXPECT_TRUE(game->Logged("Cannot migrate LastPlayed"));
        // Every file was written whole, and the taken keys left the plain store; an unreadable one stays.
        EXPECT_EQ(game->store.Text("PlayerData_Coins"), "750");
        // Moves had nothing to migrate, so its presence here shows that the whole file is written
        // after a migration and not just the values that moved.
        EXPECT_TRUE(game->store.Has("PlayerData_Moves"));
        EXPECT_FALSE(game->plain.Has("Coins"));
        EXPECT_FALSE(game->plain.Has("Level"));
        EXPECT_FALSE(game->plain.Has("Name"));
        EXPECT_TRUE(game->plain.Has("LastPlayed"));
    }
    // A fresh store on the same file proves that the removals were flushed to disk. Were the mark
    // still there, the next launch could migrate again over newer saves.
    auto reopened = PreferenceStore::Open(folder.Path() / "prefs.db", PreferenceStore::Kind::Plain);
    EXPECT_FALSE(reopened.Has("Coins"));
    EXPECT_FALSE(reopened.Has("NumTimesOpened"));  // the older build's mark is spent
}

TEST_F(StorageTest, ALaterStartKeepsWhatWasSavedSinceTheMigration) {
    WriteOlderBuildPrefs(folder.Path());
    {
        auto game = std::make_unique<MigratingLaunch>(folder.Path());
        game->Start();
        // 700 differs from both the old build's 750 and the default 50, so the value read by the
        // second launch tells which source won.
        game->Asset<IntVariable>("Coins").SetValue(700);
        game->Asset<QuorvelGameData>("Wallet").ForceSave();
    }
    auto game = std::make_unique<MigratingLaunch>(folder.Path());
    game->Start();
    EXPECT_FALSE(game->Storage().Migrated());
    EXPECT_TRUE(game->Storage().Loaded());
    EXPECT_EQ(game->Asset<IntVariable>("Coins").Value(), 700);
    // False comes from the old build, while the default is true. The second launch did not
    // migrate, so this must have been loaded from the new save.
    EXPECT_FALSE(game->Asset<BoolVariable>("MusicOn").Value());
}

TEST_F(StorageTest, WithoutAnOlderBuildNothingMigrates) {
    auto game = std::make_unique<MigratingLaunch>(folder.Path());
    // A key that a variable would take is not enough to start a migration. The entry stays in the
    // plain store and MusicOn keeps its default of true.
    game->plain.SetInt("Music", 0);  // not an older build's mark on its own
    game->Start();
    EXPECT_FALSE(game->Storage().Migrated());
    EXPECT_FALSE(game->Storage().Loaded());
    EXPECT_TRUE(game->Asset<BoolVariable>("MusicOn").Value());
    EXPECT_TRUE(game->plain.Has("Music"));
}

class QaDevice final : public Subsystem {
public:
    explicit QaDevice(bool qa) : _qa(qa) {}
    void AddSupportedCommandGroups() override { SupportCommands<GamesManagerCommands>(); }
    // Gives the same bool for whichever command of the group arrives, without looking at it. The
    // caller has to expect a bool result.
    std::any ExecuteCommand(const Command&, const std::any&) override { return _qa; }

private:
    bool _qa;
};

TEST_F(StorageTest, TheHandlerAnswersTheBuildAndRefusesGameStatesOffAQaDevice) {
    auto game = Open();
    game->Start();
    auto& bus = Facade::CreateInstance(game->world);
    bus.AddSystem(game->Storage().CreateSubsystem());
    EXPECT_EQ(bus.Execute<std::string>(StorageCommands::GetCommitHash), "abc123");
    EXPECT_EQ(bus.Execute<int>(StorageCommands::GetCurrentLevel), 1);
    bus.AddSystem(std::make_unique<QaDevice>(false));
    // Starts empty so the check can tell a refusal from a callback that was not called: an empty
    // optional does not compare equal to false. The lambda writes to it by reference, so it must
    // outlive the request.
    std::optional<bool> answer;
    bus.Execute(StorageCommands::SaveState, GameStateRequest{"mine", [&](bool ok) { answer = ok; }});
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(game->Logged("Cannot save state on non-QA device."));
}

// The slash is escaped as %2F, so a state name cannot split into two path segments; the space
// becomes %20 and the question mark %3F, which would otherwise start a query. Letters, digits and
// - _ . ~ pass through unchanged.
TEST(UrlPathTest, StateNamesBecomeOneSafePathSegment) {
    EXPECT_EQ(PathSegment("level 3/a?b"), "level%203%2Fa%3Fb");
    EXPECT_EQ(PathSegment("ok-name_1.2~"), "ok-name_1.2~");
    // These names are refused because escaping cannot help them: an empty one leaves no segment,
    // and the dot names mean the current or parent folder when a URL is resolved.
    for (const char* refused : {"", ".", ".."}) {
        EXPECT_EQ(PathSegment(refused), std::nullopt) << refused;
    }
}

}  // namespace
}  // namespace tj
