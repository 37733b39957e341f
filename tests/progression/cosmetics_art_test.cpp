/*
 * Checks how pictures get from an address to the screen: loaded from built-in art or through a
 * content source, shared between owners, and dropped some time after the last owner lets go. The
 * fixture puts a source under the asset system that answers when the test tells it to, so waiting,
 * finished and failed downloads can each be held still and looked at. On top of that, the
 * background and theme managers are tested for what they keep when art is missing. The last test
 * leaves pictures aside and feeds remote tables, good and broken, to the bottle and chest assets.
 */
#include <map>

#include "board/register_types.h"
#include "board/views/board_events.h"
#include "engine/render/sprites.h"
#include "engine/render/textures.h"
#include "framework/events/event_assets.h"
#include "framework/remote/configurable.h"
#include "framework/systems/platform_access.h"
#include "platform/remote/remote_config_service.h"
#include "progression/chest/chest_item.h"
#include "progression/cosmetics/asset_management_system.h"
#include "progression/cosmetics/backgrounds_unlocking_manager.h"
#include "progression/cosmetics/bottle_model_changer.h"
#include "progression/cosmetics/content_source.h"
#include "progression/cosmetics/themes_manager.h"
#include "progression/cosmetics/unlock_records.h"
#include "progression/cosmetics/unlocking_manager.h"
#include "progression_fixture.h"

namespace tj {
namespace {

/// Downloadable content the test hands out: a file is there, or arrives when the test says so.
class HeldSource final : public ContentSource {
public:
    // Answers from the map alone and does not look at the disk, so a test can claim a file that
    // cannot be read.
    std::optional<std::filesystem::path> Local(const std::string& file) const override {
        return here.contains(file) ? std::optional(here.at(file)) : std::nullopt;
    }
    // Never calls back by itself. The callbacks wait in `pending` until the test runs them, and
    // the owner passed in is ignored.
    void Fetch(const std::string& file, const Trackable&, std::function<void(float)> onProgress,
               std::function<void(bool)> onDone) override {
        ++fetches;
        requested.push_back(file);
        pending.push_back({onProgress, onDone});
    }
    std::map<std::string, std::filesystem::path> here;
    std::vector<std::string> requested;
    // One pair for each fetch, in the order asked: first takes the progress, second takes whether
    // the download succeeded.
    std::vector<std::pair<std::function<void(float)>, std::function<void(bool)>>> pending;
    int fetches = 0;
};

/// Loads an address for an owner into `out`, as a screen would, and says when it is done.
Routine LoadInto(AssetManagementSystem& system, std::string address, const Trackable* from,
                 const Sprite** out, bool* done, std::vector<float>* progress) {
    // The address is taken by value because a coroutine outlives the call that starts it, and a
    // reference to a temporary string would dangle after the first suspension. The system and the
    // targets of the pointers are not copied and must live as long as the task. `progress` may be
    // null.
    auto load = InjectSprite(system, address, from, [progress](float p) {
        if (progress != nullptr) {
            progress->push_back(p);
        }
    });
    *out = co_await load;
    *done = true;
}

// Background 1 is built in with two different pictures, [1] as test/play and [2] as test/home, so
// a test can tell which of them it was given. The cache time is 10 seconds.
constexpr const char* kArt = R"y(
- type: QuorvelGameConfig_AssetManagement
  name: GameConfig_AssetManagement
  defaultCacheTime: 10
  assetsInResources: [Backgrounds/1]
  builtIn:
    - {address: 'Backgrounds/1[1]', sprite: test/play}
    - {address: 'Backgrounds/1[2]', sprite: test/home}
- {type: AssetManagementSystem, name: AssetManagementSystem}
)y";

// Gives the asset system two built-in pictures, a controllable source and two owners that stand
// for two screens using the same art.
class ArtLoadingTest : public ProgressionTest {
protected:
    // The order matters: the sprites named in kArt are added and provided before the assets load,
    // and the source can be set only once the asset system exists.
    ArtLoadingTest() {
        sprites.Add("test/play", Bitmap(4, 4));
        sprites.Add("test/home", Bitmap(4, 4));
        world.Provide<Sprites>(sprites);
        LoadAssets(kArt);
        system().SetContentSource(source);
    }
    AssetManagementSystem& system() { return Asset<AssetManagementSystem>("AssetManagementSystem"); }
    // Runs a load for at most five steps. Null means a failed load or one still waiting after
    // those steps, so a test that holds a download open starts LoadInto itself.
    const Sprite* Load(const std::string& address, const Trackable& owner) {
        const Sprite* loaded = nullptr;
        bool done = false;
        // Declared after `loaded` and `done`, so the task is destroyed before the two variables it
        // writes to.
        auto task = LoadInto(system(), address, &owner, &loaded, &done, nullptr);
        for (int i = 0; i < 5 && !done; ++i) {
            Step();
        }
        return loaded;
    }
    // Must stay above `sprites`, which is built from it; members are constructed in the order they
    // are declared.
    Textures textures;
    Sprites sprites{textures, 256};
    std::shared_ptr<HeldSource> source = std::make_shared<HeldSource>();
    Trackable ownerA;
    Trackable ownerB;
};

// References are counted by owner, and the time to unloading starts when the last one leaves, not
// the first.
TEST_F(ArtLoadingTest, TwoOwnersShareOnePictureWhichGoesAfterTheCacheTimeOfTheLast) {
    EXPECT_EQ(Load("Backgrounds/1[2]", ownerA), sprites.Find("test/home"));
    EXPECT_EQ(Load("Backgrounds/1[2]", ownerB), sprites.Find("test/home"));
    auto* entry = system().InMemory("Backgrounds/1[2]");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->references.size(), 2u);
    EXPECT_NE(system().InMemory("Backgrounds/1[1]"), nullptr);  // shipped together, kept together

    // One of two owners leaves, so one reference remains, as the log line says, and nothing may be
    // unloaded yet.
    system().UnloadAsset("Backgrounds/1[2]", &ownerA);
    EXPECT_TRUE(Logged("Marked for unloading Backgrounds/1[2]. RefCount: 1"));
    system().UnloadAsset("Backgrounds/1[2]", &ownerB);
    Steps(50);  // 5 s of the 10
    ASSERT_NE(system().InMemory("Backgrounds/1[2]"), nullptr);
    // A step is 0.1 s: 50 and 60 steps make 11 s since the last owner left, just past the cache
    // time of 10. Picture [1] goes too, since the pair is kept as one.
    Steps(60);
    EXPECT_EQ(system().InMemory("Backgrounds/1[2]"), nullptr);
    EXPECT_EQ(system().InMemory("Backgrounds/1[1]"), nullptr);
}

// The owner returns 3 s after leaving. The next 12 s bring the total to 15, so the picture would
// be gone if the earlier unloading were still due.
TEST_F(ArtLoadingTest, AnOwnerComingBackDuringTheCacheTimeKeepsThePicture) {
    Load("Backgrounds/1[2]", ownerA);
    system().UnloadAsset("Backgrounds/1[2]", &ownerA);
    Steps(30);
    Load("Backgrounds/1[2]", ownerA);
    Steps(120);
    EXPECT_NE(system().InMemory("Backgrounds/1[2]"), nullptr);
}

// Four shapes are refused: a leading slash, a climb in the middle, a bare climb, and a drive
// letter.
TEST_F(ArtLoadingTest, AnAbsoluteOrClimbingAddressIsAFailedLoadThatReachesNoSource) {
    for (const char* address : {"/etc/passwd", "Backgrounds/../../secret", "..", "C:/art"}) {
        EXPECT_EQ(Load(address, ownerA), nullptr) << address;
    }
    // Load gives null for an unfinished load as well, so the zero fetches are what shows that the
    // address was turned down before the source was asked.
    EXPECT_EQ(source->fetches, 0);
    EXPECT_EQ(system().InMemoryCount(), 0u);
}

// The address "Backgrounds/7[2]" stands for the file "Backgrounds/7/2.png": the number in brackets
// becomes the file name.
TEST_F(ArtLoadingTest, DownloadableArtIsFetchedOnceWithProgressAndTwoLoadsShareIt) {
    TempFolder folder;
    SavePng(Bitmap(8, 8), folder.Path() / "art.png");
    std::vector<float> progress;
    const Sprite* first = nullptr;
    const Sprite* second = nullptr;
    bool firstDone = false;
    bool secondDone = false;
    // Both loads start before a step passes, so the second one finds the first still under way and
    // has to join it.
    auto a = LoadInto(system(), "Backgrounds/7[2]", &ownerA, &first, &firstDone, &progress);
    auto b = LoadInto(system(), "Backgrounds/7[2]", &ownerB, &second, &secondDone, nullptr);
    Step();
    ASSERT_EQ(source->requested, std::vector<std::string>{"Backgrounds/7/2.png"});  // asked for once
    // The file must be in place before success is told, because the callback carries only a bool
    // and the path is found through Local.
    source->here["Backgrounds/7/2.png"] = folder.Path() / "art.png";
    source->pending.front().first(1.0f);
    source->pending.front().second(true);
    Steps(5);
    ASSERT_TRUE(firstDone && secondDone);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // 8 by 8 is the size of the saved PNG; the built-in pictures are 4 by 4, so this cannot be one
    // of them.
    EXPECT_EQ(first->size, glm::vec2(8, 8));
    // Holds just the value the source reported; the asset system adds no steps of its own.
    EXPECT_EQ(progress, std::vector<float>{1.0f});
    EXPECT_EQ(system().InMemory("Backgrounds/7[2]")->references.size(), 2u);
}

// A failed download has to end the wait: `done` turns true with a null picture, and no entry stays
// in memory.
TEST_F(ArtLoadingTest, AFetchThatFailsIsAFailedLoad) {
    const Sprite* loaded = nullptr;
    bool done = false;
    auto task = LoadInto(system(), "Backgrounds/9[2]", &ownerA, &loaded, &done, nullptr);
    Step();
    source->pending.front().second(false);
    Steps(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(system().InMemory("Backgrounds/9[2]"), nullptr);
}

TEST_F(ArtLoadingTest, ALoadThatGivesNothingIsReportedAsAFailureAndNotKept) {
    // The source claims to have this file, so nothing is downloaded; the load fails later, when
    // the path turns out to hold no picture.
    source->here["Backgrounds/8/2.png"] = "/nonexistent/broken.png";
    EXPECT_EQ(Load("Backgrounds/8[2]", ownerA), nullptr);
    EXPECT_EQ(system().InMemory("Backgrounds/8[2]"), nullptr);
}

// The table lists backgrounds 1 and 2, and level 50 is past both, so background 2 is a known
// choice even though kArt has no picture for it.
constexpr const char* kBackgrounds = R"y(
- {type: IntVariable, name: CurrentLevel, default: 50}
- {type: ListVariable_String, name: Unlocked, default: [Backgrounds/1]}
- {type: StringVariable, name: Selected, default: Backgrounds/1}
- {type: SimpleEvent, name: Ready}
- {type: BackgroundsDataVariable, name: Table}
- {type: BackgroundsVariable_Configurable, name: Remote, default: '{"d": [{"id": "1", "l": 0}, {"id": "2", "l": 10}]}'}
- type: BackgroundsUnlockingManager
  name: Backgrounds
  backgroundsData: Table
  backgroundsVariableConfigurable: Remote
  unlocked: Unlocked
  selected: Selected
  currentLevel: CurrentLevel
  levelVariable: CurrentLevel
  onGameplaySystemsInitialized: Ready
  assetManagementSystem: AssetManagementSystem
)y";

TEST_F(ArtLoadingTest, ABackgroundWhoseArtFailsKeepsThePicturesOnScreen) {
    LoadAssets(kBackgrounds);
    auto& backgrounds = Asset<BackgroundsUnlockingManager>("Backgrounds");
    int changes = 0;
    // Counts how often listeners are told of new pictures. The first set loaded after Initialize
    // accounts for one.
    backgrounds.OnLoadedBackgroundsChanged.Connect(ownerA, [&] { ++changes; });
    backgrounds.Initialize();
    Steps(3);
    ASSERT_EQ(changes, 1);
    EXPECT_EQ(backgrounds.LoadedGameplayBackground(), sprites.Find("test/play"));
    Asset<SimpleEvent>("Ready").Invoke();
    Asset<StringVariable>("Selected").SetValue("Backgrounds/2");  // its art ships nowhere
    Steps(5);
    // The count staying at 1 means no listener was told to redraw, and both getters still return
    // the pictures of background 1.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(backgrounds.LoadedHomeBackground(), sprites.Find("test/home"));
    EXPECT_EQ(backgrounds.LoadedGameplayBackground(), sprites.Find("test/play"));
}

// The unlocked list holds the awkward cases: bottles/2 stands twice, and bottles/9 lies beyond the
// three themes and has no picture.
constexpr const char* kThemes = R"y(
- {type: IntVariable, name: ThemeCount, default: 3}
- {type: ListVariable_String, name: UnlockedThemes, default: [bottles/1, bottles/2, bottles/2, bottles/9]}
- {type: StringVariable, name: SelectedTheme, default: bottles/2}
- {type: BottleModelChangedEvent, name: ThemeChanged}
- type: ThemesManager
  name: Themes
  bottleModelsVariable: ThemeCount
  unlockedBottleModels: UnlockedThemes
  selectedBottleModel: SelectedTheme
  themePictures: [{address: bottles/1, preview: test/play}, {address: bottles/2, preview: test/home}]
)y";

// Builds on the art fixture, whose constructor has already loaded the asset system and the sprites
// the theme previews name.
class ThemesTest : public ArtLoadingTest {
protected:
    ThemesTest() {
        // The board's types go into the global table once per process, and before the assets below
        // are loaded.
        static const bool registered = [] {
            RegisterBoardTypes(Types::Global());
            return true;
        }();
        (void)registered;
        LoadAssets(kThemes);
        Themes().Initialize();
        // Gives the selected theme, bottles/2, time to load. The tests rely on it being in memory
        // and on theme 1 not being there yet.
        Steps(2);
    }
    ThemesManager& Themes() { return Asset<ThemesManager>("Themes"); }
};

TEST_F(ThemesTest, OnlyAThemeInMemoryIsGivenAndUnlockedThemesLoadOnce) {
    EXPECT_TRUE(Themes().Initialized());
    EXPECT_NE(Themes().GetTheme(2), nullptr);
    EXPECT_EQ(Themes().GetTheme(1), nullptr);  // not loaded yet: none, never another theme
    EXPECT_EQ(Themes().GetTheme(7), nullptr);  // beyond the themes there are
    // Starts loading the unlocked themes. The call right after it finds this run in progress and
    // must not start another.
    Themes().TryDownloadUnlockedThemes();
    Themes().TryDownloadUnlockedThemes();  // while one runs, a second does nothing
    Steps(2);
    EXPECT_FALSE(Themes().IsDownloading());
    EXPECT_EQ(Themes().GetTheme(1)->icon, sprites.Find("test/play"));
    EXPECT_FALSE(Themes().ThemeDownloaded(9));  // no art: dropped
}

// A theme is applied only if it is already in memory; otherwise the selection goes back, so the
// stored choice and what is shown stay the same.
TEST_F(ThemesTest, SelectingAThemeNotInMemoryPutsThePreviousOneBack) {
    auto& node = LoadScene(R"y(
nodes:
  - name: Changer
    components:
      - {type: BottleModelChanger, themesManager: Themes, currentBottleModel: SelectedTheme, onBottleModelChanged: ThemeChanged}
)y");
    (void)node;
    std::vector<int> told;
    Asset<BottleModelChangedEvent>("ThemeChanged").Subscribe(ownerA, [&](int theme) {
        told.push_back(theme);
    });
    auto& changer = *world.FindFirst<BottleModelChanger>();
    // Applies the loaded theme 2 once, which gives the changer a previous theme to return to.
    changer.ChangeBottleModel();
    EXPECT_EQ(told, std::vector<int>{2});
    Asset<StringVariable>("SelectedTheme").SetValue("bottles/1");
    Step();
    EXPECT_EQ(Asset<StringVariable>("SelectedTheme").Value(), "bottles/2");
    // Listeners heard neither of the refused theme 1 nor of the return to 2.
    EXPECT_EQ(told, std::vector<int>{2});
}

/// A remote configuration whose values the test sets.
class SetRemote final : public RemoteConfigService {
public:
    // Fetch and Activate leave their answers uncalled. Values are read straight from the map, and
    // the test raises OnFetch itself when it wants them read again.
    void Fetch(const Trackable&, Answer) override {}
    void Activate(const Trackable&, Answer) override {}
    std::string Text(std::string_view name) const override {
        auto found = values.find(std::string(name));
        return found == values.end() ? "" : found->second;
    }
    std::vector<std::string> Names() const override { return {}; }
    RemoteFetchStatus LastFetchStatus() const override { return RemoteFetchStatus::Success; }
    RemoteFailure LastFailure() const override { return RemoteFailure::None; }
    std::map<std::string, std::string> values;
};

// A broken part must cost only itself: a bad line is left out of its table, an unreadable table
// gives way to its default, and an excessive reward leaves the last good one.
TEST(RemoteTablesTest, RemoteTablesApplyAndBrokenOnesLeaveAPlayableGame) {
    ProgressionWorld game;
    SetRemote remote;
    PlatformAccess access;
    access.remoteConfig = &remote;
    // The service is provided and its values are set before the assets load, so they are there for
    // the configurable assets from the start.
    game.world.Provide<PlatformAccess>(access);
    remote.values["bottlesUnlock"] =
        R"({"t": [{"a": "bottles/1", "l": 0}, {"a": "bottles/2", "l": 5}, {"a": "bottles/2", "l": 9}, {"a": "bottles/", "l": 7}]})";
    remote.values["chestProgress"] = "this is not JSON";
    remote.values["chestRewards_small"] = R"({"rewards": [{"resource": "coins", "amount": 70}]})";
    game.LoadAssets(R"y(
- {type: BoolEvent, name: OnFetch}
- {type: Resource_HardCurrency, name: Coins}
- {type: IntVariable, name: CurrentLevel, default: 6}
- {type: ListVariable_String, name: Unlocked, default: [bottles/1]}
- {type: StringVariable, name: Selected, default: bottles/1}
- {type: BottlesDataVariable, name: Table}
- {type: BottlesVariable_Configurable, name: Remote, configName: bottlesUnlock, onFetch: OnFetch}
- {type: BottleUnlockingManager, name: Bottles, bottlesData: Table, bottlesVariableConfigurable: Remote, unlocked: Unlocked, selected: Selected, currentLevel: CurrentLevel}
- {type: DictionaryVariable_Configurable, name: Thresholds, configName: chestProgress, default: '{"0": 5}', onFetch: OnFetch}
- {type: ChestRewardVariable_Configurable, name: SmallConfig, configName: chestRewards_small, onFetch: OnFetch}
- {type: ChestItem, name: Small, chestItemConfig: SmallConfig, coinsOwned: Coins, resourceMapper: [{key: coins, resource: Coins}], rewardItems: [{resource: Coins, amount: 20}]}
)y");
    auto& bottles = game.Asset<BottleUnlockingManager>("Bottles");
    bottles.Initialize();
    ASSERT_EQ(bottles.Table().Entries().size(), 2u);  // the repeated and the numberless lines are left out
    // The player is at level 6. The first line for bottles/2 asks for level 5 and is met; if the
    // repeated line with level 9 had won, the bottle would still be locked.
    EXPECT_TRUE(bottles.IsUnlocked("bottles/2"));
    // The remote text cannot be parsed, so the default written in the asset, 0 to 5, stays in
    // force.
    EXPECT_EQ(game.Asset<DictionaryVariable_Configurable>("Thresholds").Value(),
              (std::map<int, int>{{0, 5}}));
    // 70 comes from the remote reward and takes the place of the 20 written in the chest item.
    EXPECT_EQ(game.Asset<ChestItem>("Small").RewardItems()[0].baseReward.amount, 70);

    remote.values["chestRewards_small"] = R"({"rewards": [{"resource": "coins", "amount": 500}]})";
    // Tells the configurable assets that a fetch succeeded. The refused 500 must leave the 70 from
    // before, not bring back the built-in 20.
    game.Asset<BoolEvent>("OnFetch").Invoke(true);
    EXPECT_EQ(game.Asset<ChestItem>("Small").RewardItems()[0].baseReward.amount,
              70);  // over 100 coins: ignored
}

}  // namespace
}  // namespace tj
