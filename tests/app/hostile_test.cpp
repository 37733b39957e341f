// Hostile saves and texts. One table of texts a broken save, an old build or a bad server could leave goes
// into every stored key and every remote name at once: the game must reach a playable level, and again on
// the launch after. Damaged, read-only and full save folders either start the game or stop it with a clear
// reason, and never destroy a good save. A server that hangs, refuses or answers nonsense holds up the start
// by no more than the remote time-out.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/scene/world.h"
#include "framework/remote/configurable.h"
#include "framework/remote/remote_config_system.h"
#include "platform/platform_services.h"
#include "platform/storage/preference_store.h"
#include "tests/platform/loopback.h"
#include "tools/playtest/play_session.h"

namespace tj::testing {
using namespace tj::playtest;
namespace {

struct HostileText {
    const char* name;
    std::string text;
};

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

void PrintTo(const HostileText& hostile, std::ostream* out) {
    *out << hostile.name;
}

const std::vector<HostileText>& TextTable() {
    static const std::vector<HostileText> texts = {
        {"Empty", ""},
        {"Null", "null"},
        {"WrongType", "{\"a\":[1,\"two\",true]}"},
        {"Text", "\"seven\""},
        {"HugeNumber", "99999999999999999999999999"},
        {"HugeText", std::string(200000, '7')},
        {"Negative", "-5"},
        {"DeeplyNested", Nested(100000)},
        {"InvalidUtf8", "\xff\xfe\xc3\x28 \xed\xa0\x80"},
        {"Path", "../../../../../etc/passwd"},
    };
    return texts;
}

/// What a first launch leaves: a level won, so that the progress keys exist, and every name the game
/// stores or reads remotely.
struct KnownNames {
    std::vector<std::string> saveKeys;
    std::vector<std::string> plainKeys;
    std::vector<std::string> remoteNames;
};

KnownNames PlayFirstLaunch(const std::filesystem::path& data) {
    KnownNames names;
    PlaySession session(LaunchSpec{data});
    EXPECT_TRUE(session.ReachBoard());
    EXPECT_TRUE(session.WinLevel());
    EXPECT_TRUE(session.ReachBoard());
    const auto stored = session.Stored();
    for (const auto& [key, text] : stored.items()) {
        names.saveKeys.push_back(key);
    }
    auto& game = session.Driver().GetGame();
    for (const auto& key : game.Platform().PlainStore().Keys()) {
        names.plainKeys.push_back(key);
    }
    for (auto* configurable : game.GetWorld().Assets().All<Configurable>()) {
        names.remoteNames.push_back(configurable->ConfigName());
        names.remoteNames.push_back(configurable->ConfigName() + "_generic_override");
    }
    for (const auto& problem : session.Problems()) {
        ADD_FAILURE() << problem;
    }
    session.Run("quit");
    return names;
}

/// Reaches a board that takes a tap; the board must be legal and the balances whole.
void ExpectPlayable(PlaySession& session, const std::string& launch) {
    EXPECT_TRUE(session.ReachBoard()) << launch << ": no board takes a tap";
    for (const auto& problem : BoardProblems(session.State())) {
        ADD_FAILURE() << launch << ": " << problem;
    }
    for (const auto& problem : BalanceProblems(session.State(), session.Stored())) {
        ADD_FAILURE() << launch << ": " << problem;
    }
    for (const auto& problem : session.Problems()) {
        ADD_FAILURE() << launch << ": " << problem;
    }
}

class HostileTexts : public ::testing::TestWithParam<HostileText> {};

TEST_P(HostileTexts, InEveryStoredKeyAndRemoteNameTheGameStillPlays) {
    const auto& hostile = GetParam();
    ScratchFolder folder(std::string("hostile-") + hostile.name);
    const auto names = PlayFirstLaunch(folder.Path());
    ASSERT_FALSE(names.saveKeys.empty());
    ASSERT_FALSE(names.remoteNames.empty());
    {
        auto plain = PreferenceStore::Open(folder.Path() / "prefs.db", PreferenceStore::Kind::Plain);
        for (const auto& key : names.plainKeys) {
            plain.SetText(key, hostile.text);
        }
        ASSERT_TRUE(plain.Flush());
    }
    LaunchSpec spec{folder.Path(), 2};
    for (const auto& key : names.saveKeys) {
        spec.store.emplace_back(key, hostile.text);
    }
    for (const auto& name : names.remoteNames) {
        spec.remote.emplace_back(name, hostile.text);
    }
    {
        PlaySession session(spec);
        ExpectPlayable(session, "the launch with the hostile texts");
        session.Run("quit");
    }
    PlaySession after(LaunchSpec{folder.Path(), 3});
    ExpectPlayable(after, "the launch after");
}

INSTANTIATE_TEST_SUITE_P(Table, HostileTexts, ::testing::ValuesIn(TextTable()),
                         [](const auto& info) { return std::string(info.param.name); });

/// How the first launch left the saves: the furthest level and the coins.
struct Progress {
    std::string level;
    std::string coins;
};

Progress StoredProgress(PlaySession& session) {
    const auto stored = session.Stored();
    return {stored.value("PlayerData_CurrentLevel", ""), stored.value("PlayerData_Coins", "")};
}

/// Plays one level and quits, then launches a second time so that the save has a last good copy.
Progress PlayAndKeepAGoodSave(const std::filesystem::path& data) {
    {
        PlaySession session(LaunchSpec{data});
        EXPECT_TRUE(session.ReachBoard());
        EXPECT_TRUE(session.WinLevel());
        EXPECT_TRUE(session.ReachBoard());
        session.Run("quit");
    }
    PlaySession again(LaunchSpec{data, 2});
    const auto progress = StoredProgress(again);
    again.Run("quit");
    return progress;
}

TEST(HostileStore, ADamagedSaveIsSetAsideAndItsLastGoodCopyPlays) {
    struct Damage {
        const char* name;
        void (*apply)(const std::filesystem::path&);
    };
    const Damage damages[] = {
        {"truncated",
         [](const std::filesystem::path& file) {
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 3);
         }},
        {"garbage",
         [](const std::filesystem::path& file) {
             std::ofstream out(file, std::ios::binary | std::ios::trunc);
             std::mt19937_64 random(7);
             for (int i = 0; i < 40000; ++i) {
                 out.put(static_cast<char>(random()));
             }
         }},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        ScratchFolder folder(std::string("damaged-") + damage.name);
        const auto good = PlayAndKeepAGoodSave(folder.Path());
        ASSERT_EQ(good.level, "2");
        const auto save = folder.Path() / "save.db";
        std::filesystem::remove(folder.Path() / "save.db-wal");
        std::filesystem::remove(folder.Path() / "save.db-shm");
        damage.apply(save);
        PlaySession session(LaunchSpec{folder.Path(), 3});
        const auto restored = StoredProgress(session);
        EXPECT_EQ(restored.level, good.level) << "the last good copy was not used";
        EXPECT_EQ(restored.coins, good.coins);
        ExpectPlayable(session, "the launch on the damaged save");
        int setAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            setAside += entry.path().filename().string().starts_with("save.db.unreadable-") ? 1 : 0;
        }
        EXPECT_EQ(setAside, 1) << "the damaged file was not kept aside";
    }
}

/// Runs `body` in a child process, after `prepare` (which may drop the child's rights or limit its file
/// sizes); the child's answer comes back through a pipe.
Json InChild(const std::function<void()>& prepare, const std::function<Json()>& body) {
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string answer;
        try {
            prepare();
            answer = body().dump();
        } catch (const std::exception& error) {
            answer = Json{{"threw", error.what()}}.dump();
        }
        const char* at = answer.data();
        std::size_t left = answer.size();
        while (left > 0) {
            const auto written = ::write(pipe[1], at, left);
            if (written <= 0) {
                break;
            }
            at += written;
            left -= static_cast<std::size_t>(written);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string answer;
    char buffer[4096];
    for (ssize_t got = 0; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the child died: " << answer;
    return Json::parse(answer, nullptr, false);
}

/// A launch that either plays or stops with a reason: what it reached and what it said.
Json TryLaunch(const std::filesystem::path& data) {
    try {
        PlaySession session(LaunchSpec{data, 4});
        const bool reached = session.ReachBoard();
        const auto progress = StoredProgress(session);
        session.Run("quit");
        return {{"started", true}, {"reached", reached}, {"level", progress.level}};
    } catch (const std::exception& error) {
        return {{"started", false}, {"reason", error.what()}};
    }
}

TEST(HostileStore, AReadOnlyOrFullFolderStartsOrSaysWhyAndKeepsTheSave) {
    struct Trouble {
        const char* name;
        std::function<void(const std::filesystem::path&)> prepare;
    };
    const Trouble troubles[] = {
        {"read-only",
         [](const std::filesystem::path& data) {
             // Root may write anywhere, so the child gives up its rights before it launches.
             if (::geteuid() == 0) {
                 // The player's settings are looked up under $XDG_CONFIG_HOME, which root's home hides.
                 ::setenv("XDG_CONFIG_HOME", data.c_str(), 1);
                 constexpr gid_t kNobody = 65534;
                 if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                     throw std::runtime_error("cannot drop root rights");
                 }
             }
         }},
        {"full",
         [](const std::filesystem::path&) {
             ::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{512, 512};  // no file may grow past half a kilobyte: the disk is full
             ::setrlimit(RLIMIT_FSIZE, &limit);
         }},
    };
    for (const auto& trouble : troubles) {
        SCOPED_TRACE(trouble.name);
        ScratchFolder folder(std::string("trouble-") + trouble.name);
        const auto good = PlayAndKeepAGoodSave(folder.Path());
        std::vector<std::filesystem::path> files;
        if (std::string(trouble.name) == "read-only") {
            std::filesystem::permissions(folder.Path(),
                                         std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_write |
                                             std::filesystem::perms::others_write,
                                         std::filesystem::perm_options::remove);
            std::filesystem::permissions(
                folder.Path(), std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                std::filesystem::perm_options::add);
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::others_read,
                                             std::filesystem::perm_options::add);
                std::filesystem::permissions(entry.path(),
                                             std::filesystem::perms::owner_write |
                                                 std::filesystem::perms::group_write |
                                                 std::filesystem::perms::others_write,
                                             std::filesystem::perm_options::remove);
            }
        }
        const Json tried =
            InChild([&] { trouble.prepare(folder.Path()); }, [&] { return TryLaunch(folder.Path()); });
        ASSERT_FALSE(tried.is_discarded());
        ASSERT_FALSE(tried.contains("threw")) << tried.dump();
        if (tried["started"].get<bool>()) {
            EXPECT_TRUE(tried["reached"].get<bool>()) << tried.dump();
            EXPECT_EQ(tried["level"], good.level) << tried.dump();
        } else {
            const auto reason = tried["reason"].get<std::string>();
            EXPECT_NE(reason.find(folder.Path().string()), std::string::npos)
                << "the reason does not name the folder: " << reason;
        }
        std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add);
        }
        PlaySession after(LaunchSpec{folder.Path(), 5});
        EXPECT_EQ(StoredProgress(after).level, good.level) << "the good save was lost";
        ExpectPlayable(after, "the launch after");
    }
}

/// Game seconds from the launch until the home screen's Play takes a tap (a minute at most).
double SecondsToHome(PlaySession& session) {
    constexpr double kStep = 0.1;
    constexpr double kLimit = 60;
    double waited = 0;
    while (waited < kLimit && !HasButton(session.State(), "Play")) {
        session.Must("wait 0.1");
        waited += kStep;
    }
    return waited;
}

TEST(HostileServer, AHangingRefusingOrNonsenseServerHoldsUpTheStartByNoMoreThanTheTimeOut) {
    LoopbackServer server;
    server.Serve("nonsense", "{\"powerUpsTutorial\": tru");
    // Nothing listens on the port of a server that was started and stopped.
    std::string refused;
    {
        LoopbackServer gone;
        refused = gone.Url("/file/config");
        gone.Stop();
    }
    const std::pair<const char*, std::string> servers[] = {
        {"none", ""},
        {"hangs", server.Url("/hold")},
        {"refuses", refused},
        {"fails", server.Url("/status/500")},
        {"nonsense", server.Url("/file/nonsense")},
    };
    // The longest the start waits for the remote configuration, in game seconds.
    constexpr double kTimeOut = RemoteConfigSystem::kBlockingTimeout;
    double offline = 0;
    for (const auto& [name, address] : servers) {
        SCOPED_TRACE(name);
        ScratchFolder folder(std::string("server-") + name);
        LaunchSpec spec{folder.Path()};
        spec.settings = {{"remote.source", address}, {"net.probeAddress", address}};
        PlaySession session(spec);
        // Every command steps the game; a frame that waited on the server would hang this test.
        const double seconds = SecondsToHome(session);
        if (address.empty()) {
            offline = seconds;
        } else {
            EXPECT_LE(seconds, offline + kTimeOut) << "the start waited " << seconds << " s";
        }
        std::cout << name << ": home after " << seconds << " game seconds\n";
        ExpectPlayable(session, "the launch");
    }
    server.Release();
}

}  // namespace
}  // namespace tj::testing
