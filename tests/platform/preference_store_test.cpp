/*
 * Runs PreferenceStore against real SQLite files in temporary folders, from ordinary reopening to
 * failed writes and damaged saves. The recurring path is to set values in memory, flush them, open
 * the same path again and compare what comes back. Parameterized tests share a fixture and run for
 * both kinds of store, while the free-standing ones pick the kind themselves. A scope that closes
 * the first store before the next step stands for the end of a run.
 */
#include "platform/storage/preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>

#include "platform/storage/storage_error.h"
#include "tests/platform/temp_folder.h"

namespace tj {
namespace {

using ::testing::HasSubstr;
using Kind = PreferenceStore::Kind;

constexpr std::string_view kKey = "test-key";

class PreferenceStoreTest : public ::testing::TestWithParam<Kind> {
protected:
    // Opens another store on the same file with the same key, and a test may do so while an
    // earlier store is still alive. The new one sees only what was flushed.
    [[nodiscard]] PreferenceStore Open() const { return PreferenceStore::Open(File(), GetParam(), kKey); }
    [[nodiscard]] std::filesystem::path File() const { return _folder / "store.db"; }

    testing::TempFolder _folder;
};

TEST_P(PreferenceStoreTest, FlushedValuesSurviveAReopenAndUnflushedOnesDoNot) {
    {
        PreferenceStore store = Open();
        store.SetText("name", "Ada \"the\" player\n");
        // Below the 32-bit minimum of -2147483648, so a value narrowed on the way to disk or back
        // would differ.
        store.SetInt("coins", -9'000'000'000);
        store.SetDouble("volume", 0.1);
        // Flushed once before it is deleted, so the second flush has to remove a stored value and
        // not just drop a pending one.
        store.SetText("gone", "soon");
        ASSERT_TRUE(store.Flush());
        store.Delete("gone");
        // Empty text is a value of its own: it must come back as "" and be listed among the keys,
        // unlike a missing one.
        store.SetText("empty", "");
        ASSERT_TRUE(store.Flush());
        EXPECT_FALSE(store.Dirty());
        store.SetInt("coins", 1);  // never flushed, as after a kill
    }
    PreferenceStore store = Open();
    EXPECT_EQ(store.RecoveryNote(), std::nullopt);
    EXPECT_EQ(store.Text("name"), "Ada \"the\" player\n");
    EXPECT_EQ(store.Int("coins"), -9'000'000'000);
    EXPECT_EQ(store.Double("volume"), 0.1);
    EXPECT_EQ(store.Text("empty"), "");
    EXPECT_FALSE(store.Has("gone"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"coins", "empty", "name", "volume"}));

    // Both changes go out in one flush and their order counts: clearing after the new value was
    // written would lose "after" too.
    store.DeleteAll();
    store.SetText("after", "clear");
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Open().Keys(), std::vector<std::string>{"after"});
}

TEST_P(PreferenceStoreTest, ReadersAnswerOnlyForTheirKind) {
    PreferenceStore store = Open();
    store.SetText("text", "12");
    store.SetInt("whole", 12);
    // Text that looks like a number is still text. The one conversion accepted here is from a
    // whole number to a double, 12 to 12.0.
    EXPECT_EQ(store.Int("text"), std::nullopt);
    EXPECT_EQ(store.Text("whole"), std::nullopt);
    EXPECT_EQ(store.Double("whole"), 12.0);
    EXPECT_EQ(store.Double("missing"), std::nullopt);
}

TEST_P(PreferenceStoreTest, AFailedFlushKeepsTheChangesAndTheOldSave) {
    {
        PreferenceStore store = Open();
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store = Open();
    store.SetInt("coins", 6);

    // Another writer holds the file, as a full disk or a lost folder would stop the write.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, where a plain BEGIN would wait for the
    // first statement to need it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    FlushResult failed = store.Flush();
    EXPECT_FALSE(failed);
    EXPECT_THAT(failed.error, HasSubstr(File().string()));
    EXPECT_TRUE(store.Dirty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Open().Int("coins"), 6);
}

TEST_P(PreferenceStoreTest, AReadOnlyFolderIsAClearErrorAndTheSaveStaysWhole) {
    {
        PreferenceStore store = Open();
        store.SetInt("coins", 5);
        ASSERT_TRUE(store.Flush());
    }
    const std::string before = testing::ReadBytes(File());
    // Counted along with the bytes, so that a failed open which leaves an extra file behind is
    // noticed. The empty braces are the end iterator.
    const auto entries = std::distance(std::filesystem::directory_iterator(_folder.Path()), {});
    {
        // Confined to this scope because the last Open below needs the folder writable again.
        testing::ReadOnlyFolder readOnly(_folder.Path());
        try {
            (void)Open();
            ADD_FAILURE() << "opened";
        } catch (const StorageError& error) {
            EXPECT_THAT(error.what(), HasSubstr("cannot open the save file " + File().string()));
        }
    }
    EXPECT_EQ(testing::ReadBytes(File()), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(_folder.Path()), {}), entries);
    EXPECT_EQ(Open().Int("coins"), 5);
}

INSTANTIATE_TEST_SUITE_P(BothKinds, PreferenceStoreTest, ::testing::Values(Kind::Plain, Kind::Obfuscated),
                         [](const auto& info) { return info.param == Kind::Plain ? "Plain" : "Obfuscated"; });

TEST(PreferenceStore, ObfuscatedValuesAreNotPlainOnDisk) {
    testing::TempFolder folder;
    constexpr std::string_view kSecret = "coins-balance-31337";
    for (Kind kind : {Kind::Plain, Kind::Obfuscated}) {
        const auto file = folder / (kind == Kind::Plain ? "plain.db" : "hidden.db");
        PreferenceStore store = PreferenceStore::Open(file, kind, kKey);
        store.SetText("Coins", kSecret);
        store.SetInt("Level", 31337);
        ASSERT_TRUE(store.Flush());
        // While open, the flushed pages may still be in the journal; read both.
        const std::string disk = testing::ReadBytes(file) + testing::ReadBytes(file.string() + "-wal");
        EXPECT_EQ(disk.find(kSecret) != std::string::npos, kind == Kind::Plain);
        EXPECT_EQ(disk.find("31337") != std::string::npos, kind == Kind::Plain);
    }
    // Read with another key, the values do not pass for garbage: the file is set aside as unreadable.
    PreferenceStore otherKey = PreferenceStore::Open(folder / "hidden.db", Kind::Obfuscated, "another key");
    EXPECT_FALSE(otherKey.Has("Coins"));
    EXPECT_TRUE(otherKey.RecoveryNote().has_value());
}

struct Damage {
    std::string_view name;
    void (*apply)(const std::filesystem::path& file);
};

// Each entry damages a save whose store is already closed. The cuts keep 4096 bytes, which loses
// the later pages, and 60, which is less than SQLite's 100-byte file header.
const std::array kDamages = {
    Damage{"garbage", [](const auto& file) { testing::WriteBytes(file, std::string(5000, 'x')); }},
    Damage{"truncated",
           [](const auto& file) { testing::WriteBytes(file, testing::ReadBytes(file).substr(0, 4096)); }},
    Damage{"header only",
           [](const auto& file) { testing::WriteBytes(file, testing::ReadBytes(file).substr(0, 60)); }},
    Damage{"another program's database",
           [](const auto& file) {
               // Without the removal SQLite would open the existing save. The result must be a
               // valid database that simply isn't a save.
               std::filesystem::remove(file);
               sqlite3* db = nullptr;
               sqlite3_open(file.c_str(), &db);
               sqlite3_exec(db, "CREATE TABLE notes(text); INSERT INTO notes VALUES('hi')", nullptr, nullptr,
                            nullptr);
               sqlite3_close(db);
           }},
};

TEST(PreferenceStore, AnUnreadableFileIsSetAsideAndTheLastGoodCopyUsed) {
    for (const auto& damage : kDamages) {
        for (bool keepLastGood : {true, false}) {
            SCOPED_TRACE(std::string(damage.name) + (keepLastGood ? ", with last good copy" : ", without"));
            testing::TempFolder folder;
            const auto file = folder / "save.db";
            // Leaves 6 in the save and 5 in the copy, so reading 5 afterwards proves that the copy
            // was used.
            for (int coins : {5, 6}) {
                // The second open copies the first run's save as the last good one.
                PreferenceStore store = PreferenceStore::Open(file, Kind::Obfuscated, kKey);
                store.SetInt("coins", coins);
                store.SetText("padding", std::string(6000, 'p'));  // a second page, for truncation to cut
                ASSERT_TRUE(store.Flush());
            }
            if (!keepLastGood) {
                std::filesystem::remove(file.string() + ".last-good");
            }
            damage.apply(file);
            const std::string damaged = testing::ReadBytes(file);

            PreferenceStore store = PreferenceStore::Open(file, Kind::Obfuscated, kKey);

            EXPECT_EQ(store.Int("coins"), keepLastGood ? std::optional<std::int64_t>(5) : std::nullopt);
            ASSERT_TRUE(store.RecoveryNote().has_value());
            EXPECT_THAT(*store.RecoveryNote(), HasSubstr(keepLastGood ? "last good copy was used" : "fresh"));
            std::vector<std::filesystem::path> aside;
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
                if (entry.path().filename().string().starts_with("save.db.unreadable-") &&
                    !entry.path().string().ends_with("-wal") && !entry.path().string().ends_with("-shm")) {
                    aside.push_back(entry.path());
                }
            }
            // Fatal on a mismatch, because front() below needs an element.
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_TRUE(testing::ReadBytes(aside.front()) == damaged) << "the set-aside file differs";
            EXPECT_THAT(*store.RecoveryNote(), HasSubstr(aside.front().string()));
            // After either recovery the store must still accept and save changes.
            store.SetInt("coins", 7);
            EXPECT_TRUE(store.Flush());
        }
    }
}

}  // namespace
}  // namespace tj
