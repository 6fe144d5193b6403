// What stands where the progress file should be but is not a damaged progress file of ours (a folder,
// a pipe, a file another program holds locked) is never moved or removed: the store says why in one
// line and gives none, so the game plays on in memory. A disk that is full at the first start leaves
// no empty file behind.
#include "FaultyDisk.hpp"
#include "TempFolder.hpp"
#include "platform/store/Store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

namespace starhop {
namespace {

using test_support::FaultyDisk;
using test_support::readFile;
using test_support::TempFolder;
using test_support::writeFile;

// Counts newline characters, so a last line with no newline at its end is not counted: "a\nb"
// gives 1. A report passes as one line only if it is closed by its newline.
long lineCount(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

// A directory iterator gives entries in no fixed order, so the names are sorted to let two
// listings be compared with ==. It does not go into subfolders: in the Folder case the list is
// just "progress.db", without the keep.txt inside it.
std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Another program's connection holding the file's write lock for as long as it lives.
class LockedByAnotherProgram {
public:
    // CREATE TABLE commits on its own before BEGIN EXCLUSIVE, which makes this work on an empty
    // file as well as on a store's database. The INSERT stays uncommitted, and the open
    // transaction keeps the lock until the destructor runs.
    explicit LockedByAnotherProgram(const std::string& path) {
        sqlite3_open(path.c_str(), &connection_);
        sqlite3_exec(connection_, "CREATE TABLE other(x); BEGIN EXCLUSIVE; INSERT INTO other VALUES(1);",
                     nullptr, nullptr, nullptr);
    }
    // Rolling back undoes the INSERT and releases the lock, but the table "other" stays in the
    // file because it was committed before the transaction began.
    ~LockedByAnotherProgram() {
        sqlite3_exec(connection_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(connection_);
    }

private:
    sqlite3* connection_ = nullptr;
};

struct PlaceCase {
    const char* name;
    // Runs inside the test with a path where nothing exists yet, and puts the obstacle there.
    std::function<void(const std::string& path)> make;
    const char* reason; // part of the line that explains it
};

// path is built from folder, and members are initialised in the order they are declared, so folder
// has to stay first. GoogleTest makes a new fixture for each case, so each one starts with an
// empty folder.
class StoreUnusablePlace : public ::testing::TestWithParam<PlaceCase> {
protected:
    TempFolder folder;
    std::string path = folder.file("progress.db");
};

TEST_P(StoreUnusablePlace, IsLeftAsItIsWithOneLineSayingWhy) {
    const PlaceCase& c = GetParam();
    c.make(path);
    std::unique_ptr<LockedByAnotherProgram> lock;
    // Only the LockedFile case makes a regular file, so it alone gets the lock; a folder or a pipe
    // is not a database SQLite could hold. The pointer lives at test scope to keep the lock
    // through the open and the last listing.
    if (std::filesystem::is_regular_file(path)) lock = std::make_unique<LockedByAnotherProgram>(path);
    // Listed after the lock is taken, so that whatever SQLite puts beside the database for the
    // open transaction is in both listings and is not blamed on the store.
    const std::vector<std::string> before = namesIn(folder.path());

    ::testing::internal::CaptureStderr();
    auto store = Store::open(path);
    const std::string reported = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(store, nullptr);
    EXPECT_EQ(lineCount(reported), 1) << reported;
    EXPECT_NE(reported.find(path), std::string::npos) << reported;
    EXPECT_NE(reported.find(c.reason), std::string::npos) << reported;
    EXPECT_EQ(namesIn(folder.path()), before) << "nothing renamed, removed or added";
}

// The last argument turns each case's name into the end of its test name, where GoogleTest takes
// only letters, digits and underscores; names also have to differ from each other.
INSTANTIATE_TEST_SUITE_P(
    Places, StoreUnusablePlace,
    ::testing::Values(PlaceCase{"Folder",
                                [](const std::string& path) {
                                    // The file inside makes the folder non-empty, so a plain
                                    // remove of the path could not succeed either.
                                    std::filesystem::create_directory(path);
                                    writeFile(path + "/keep.txt", "keep me");
                                },
                                "folder"},
                      PlaceCase{"Pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
                                "not a regular file"},
                      PlaceCase{"LockedFile", [](const std::string& path) { writeFile(path, ""); },
                                "locked"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreFullDisk, FirstStartLeavesNoEmptyFile) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    FaultyDisk::install(FaultyDisk::Fault::DiskFull, 1);
    ::testing::internal::CaptureStderr();
    auto store = Store::open(path);
    const std::string reported = ::testing::internal::GetCapturedStderr();
    // The fault is taken away before the checks, so a failing check cannot leave it installed for
    // the tests that follow.
    FaultyDisk::uninstall();

    EXPECT_EQ(store, nullptr);
    EXPECT_EQ(lineCount(reported), 1) << reported;
    // GoogleTest evaluates the streamed message only when the check fails, which here means the
    // list has an entry; that is why calling front() does not touch an empty vector.
    EXPECT_TRUE(namesIn(folder.path()).empty()) << "left behind: " << namesIn(folder.path()).front();
}

// Follows one value through a failure: 4 is flushed while the disk works, 5 meets the full disk,
// and 5 must be found in the file after the fault is lifted.
TEST(StoreFullDisk, FailingSavesAreShownAndRetriedUntilTheyGoThrough) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    FaultyDisk::install();
    auto store = Store::open(path);
    ASSERT_NE(store, nullptr);
    store->setInt("coins", 4);
    store->flush();

    // Changes the fault while the store is open, so it is the save that fails and not the opening.
    FaultyDisk::install(FaultyDisk::Fault::DiskFull, 1);
    store->setInt("coins", 5);
    ::testing::internal::CaptureStderr();
    store->flush();
    EXPECT_TRUE(store->savingFails());
    EXPECT_FALSE(store->flushBeforeExit()) << "the last save cannot pass for a good one";
    FaultyDisk::install(FaultyDisk::Fault::None);
    // No flush is called between lifting the fault and the checks: the two ticks alone have to
    // bring the pending 5 to disk. The jump from 0 to 100 is there to make the retry due.
    store->tick(0.0);
    store->tick(100.0);
    const std::string reported = ::testing::internal::GetCapturedStderr();

    EXPECT_FALSE(store->savingFails()) << reported;
    EXPECT_TRUE(store->flushBeforeExit());
    // The first store is closed before the file is opened again, so the 5 read below comes from
    // the disk and not from the memory of the store that set it.
    store.reset();
    FaultyDisk::uninstall();
    EXPECT_EQ(Store::open(path)->getInt("coins"), 5);
}

// Expected writes run 0, 1, 2: none while the hold is open, one at commit for both values, and one
// more for the coins set afterwards.
TEST(StoreHold, KeepsTheBatchFromWritingHalfOfWhatBelongsTogether) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    auto store = Store::open(path);
    ASSERT_NE(store, nullptr);
    store->tick(0.0);
    {
        StoreHold hold(*store);
        store->setFloat("best", 12.5f);
        // Without the hold this tick would be late enough to save the batch, as the one at 200
        // does below, and the best time would reach the disk without its stars.
        store->tick(100.0);
        EXPECT_EQ(store->diskWrites(), 0u) << "the best time waits for its stars";
        store->setInt("stars", 3);
        hold.commit();
        // Checked while the hold is still in scope, which shows that commit() itself writes, not
        // the holder's destructor.
        EXPECT_EQ(store->diskWrites(), 1u) << "both in one transaction";
    }
    store->setInt("coins", 1);
    store->tick(200.0);
    EXPECT_EQ(store->diskWrites(), 2u) << "batching goes on after the hold";
}

// The hold ends without commit(). The value set under it must survive in the store, and the later
// ticks must run without reporting a failed save. The store is in memory, so this checks the state
// and not a file.
TEST(StoreHold, AHolderThatGoesAwayLeavesItsChangesToTheNextFlush) {
    auto store = Store::openInMemory();
    {
        StoreHold hold(*store);
        store->setInt("stars", 3);
    }
    store->tick(0.0);
    store->tick(100.0);
    EXPECT_FALSE(store->savingFails());
    EXPECT_EQ(store->getInt("stars"), 3);
}

TEST(StoreLocked, DuringPlayASaveGivesWayAndIsRetriedLater) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    auto store = Store::open(path);
    ASSERT_NE(store, nullptr);
    store->setInt("coins", 7);
    ::testing::internal::CaptureStderr();
    {
        // The lock is taken after the store has opened, so the store must not be holding the file
        // between saves. The inner scope ends the lock before the ticks that retry.
        LockedByAnotherProgram lock(path);
        store->flush();
        EXPECT_TRUE(store->savingFails());
    }
    store->tick(0.0);
    store->tick(100.0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(store->savingFails());
    // Only the save that went through is counted: the attempt under the lock and the opening of
    // the file add nothing.
    EXPECT_EQ(store->diskWrites(), 1u);
}

} // namespace
} // namespace starhop
