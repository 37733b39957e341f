/*
 * Checks how the data folder is chosen and created, and how a lock on it keeps a second holder
 * out. Both sides report trouble as StorageError with the folder's path in the text, so several
 * tests catch the exception and match its message instead of checking the type alone. The folders
 * used are temporary ones.
 */
#include "platform/storage/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/instance_lock.h"
#include "platform/storage/storage_error.h"
#include "tests/platform/temp_folder.h"

namespace tj {
namespace {

using ::testing::HasSubstr;

TEST(DataFolder, IsMadeWhereTheDataHomeSays) {
    testing::TempFolder folder;
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    // With no folder given, the result is "tint-jar" under XDG_DATA_HOME; a given path is used as
    // it stands, and its missing parents are created too.
    EXPECT_EQ(DataFolder::Prepare(std::nullopt), folder / "tint-jar");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "tint-jar"));
    EXPECT_EQ(DataFolder::Prepare(folder / "given/deeper"), folder / "given/deeper");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "given/deeper"));
}

TEST(DataFolder, OneThatCannotBeMadeIsAClearError) {
    testing::TempFolder folder;
    testing::WriteBytes(folder / "file", "in the way");
    EXPECT_THROW((void)DataFolder::Prepare(folder / "file"), StorageError);
    try {
        (void)DataFolder::Prepare(folder / "file/saves");
        // Reached only if nothing was thrown; without it the test would pass when Prepare
        // succeeds.
        ADD_FAILURE() << "made";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("cannot make the data folder " + (folder / "file/saves").string()));
    }
    // Must come after the file above is written, because that needs a writable folder.
    testing::ReadOnlyFolder readOnly(folder.Path());
    EXPECT_THROW((void)DataFolder::Prepare(folder / "new"), StorageError);
}

TEST(InstanceLock, ASecondCopyOnTheSameFolderIsRefused) {
    testing::TempFolder first;
    testing::TempFolder second;
    // Held in an optional so that reset() can release the lock midway and the last line can take
    // it again.
    std::optional<InstanceLock> running(std::in_place, first.Path());
    try {
        InstanceLock again(first.Path());
        ADD_FAILURE() << "locked twice";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("another copy of Tint Jar is already running on the data folder " +
                              first.Path().string()));
    }
    // The lock belongs to one folder, so a different folder can be locked while the first is still
    // held.
    EXPECT_NO_THROW(InstanceLock elsewhere(second.Path()));
    running.reset();
    EXPECT_NO_THROW(InstanceLock after(first.Path()));
}

TEST(InstanceLock, AReadOnlyFolderIsAClearError) {
    testing::TempFolder folder;
    testing::ReadOnlyFolder readOnly(folder.Path());
    try {
        // The folder already exists, so the failure comes from using it, not from making it.
        InstanceLock lock(folder.Path());
        ADD_FAILURE() << "locked";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), HasSubstr("cannot use the data folder " + folder.Path().string()));
    }
}

}  // namespace
}  // namespace tj
