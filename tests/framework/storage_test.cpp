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
    explicit Launch(const std::filesystem::path& folder)
        : store(PreferenceStore::Open(folder / "save.db", PreferenceStore::Kind::Obfuscated, "key")) {
        access.saveStore = &store;
        world.Provide<PlatformAccess>(access);
        LoadAssets(kData);
    }
    void TestBody() override {}
    StorageSystem& Storage() { return Asset<StorageSystem>("StorageSystem"); }
    void Start() {
        Storage().Initialize();
        Step();  // the marking takes effect
    }

    PreferenceStore store;
    PlatformAccess access;
};

class StorageTest : public ::testing::Test {
protected:
    TempFolder folder;
    std::unique_ptr<Launch> Open() { return std::make_unique<Launch>(folder.Path()); }
};

TEST_F(StorageTest, AFirstRunLoadsNothingAndASecondRunGetsWhatTheFirstSaved) {
    {
        auto game = Open();
        game->Start();
        EXPECT_FALSE(game->Storage().Loaded());
        EXPECT_TRUE(game->Storage().Initialized());
        EXPECT_EQ(game->store.Text("usePlayerPrefs"), "true");
        game->Asset<IntVariable>("Coins").SetValue(75);
        game->Asset<StringArrayVariable>("Owned").Add("gems");
        game->Asset<SimpleEvent>("Purchased").Invoke();
    }
    auto game = Open();
    game->Start();
    EXPECT_TRUE(game->Storage().Loaded());
    EXPECT_EQ(game->Asset<IntVariable>("Coins").Value(), 75);
    EXPECT_EQ(game->Asset<StringArrayVariable>("Owned").Value(), (std::vector<std::string>{"gems"}));
    EXPECT_FALSE(game->Asset<IntVariable>("Coins").IsDirty());
}

TEST_F(StorageTest, ASaveBeforeTheStorageSystemIsReadyWaitsForIt) {
    auto game = Open();
    game->Asset<IntVariable>("Coins").SetValue(9);
    game->Asset<SimpleEvent>("Purchased").Invoke();
    EXPECT_FALSE(game->store.Has("PlayerData_Coins"));
    game->Storage().Initialize();  // loads (a first run resets to defaults), then reports at the next drain
    game->Asset<IntVariable>("Coins").SetValue(9);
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
        game->store.SetText("PlayerData_Coins", "lots");
        game->store.SetText("PlayerData_Owned", "a,b,");
        (void)game->store.Flush();
    }
    auto game = Open();
    game->Start();
    EXPECT_EQ(game->Asset<IntVariable>("Coins").Value(), 0);  // numbers read 0, never fail
    EXPECT_EQ(game->Asset<StringArrayVariable>("Owned").Value(), (std::vector<std::string>{"a", "b"}));
}

class QaDevice final : public Subsystem {
public:
    explicit QaDevice(bool qa) : _qa(qa) {}
    void AddSupportedCommandGroups() override { SupportCommands<GamesManagerCommands>(); }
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
    std::optional<bool> answer;
    bus.Execute(StorageCommands::SaveState, GameStateRequest{"mine", [&](bool ok) { answer = ok; }});
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(game->Logged("Cannot save state on non-QA device."));
}

TEST(UrlPathTest, StateNamesBecomeOneSafePathSegment) {
    EXPECT_EQ(PathSegment("level 3/a?b"), "level%203%2Fa%3Fb");
    EXPECT_EQ(PathSegment("ok-name_1.2~"), "ok-name_1.2~");
    for (const char* refused : {"", ".", ".."}) {
        EXPECT_EQ(PathSegment(refused), std::nullopt) << refused;
    }
}

}  // namespace
}  // namespace tj
