// A progress file the game cannot use is moved aside with its bytes intact and play goes on with a fresh
// store; a place where no file can be made at all gives no store.
#include "TempFolder.hpp"
#include "platform/store/BrokenFile.hpp"
#include "platform/store/Store.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <random>

namespace starhop {
namespace {

using test_support::readFile;
using test_support::TempFolder;
using test_support::writeFile;

std::string randomBytes() {
    // The fixed seed gives the same 4096 bytes on every run, so a failure can be repeated.
    std::mt19937 generator(1234);
    std::string bytes(4096, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

std::string textFile() {
    return "not a database\n";
}

// Runs the SQL on a scratch database and returns the finished file's bytes, so a case can plant a
// file that is valid SQLite but not a valid progress file.
std::string databaseWith(const char* sql) {
    TempFolder scratch;
    const std::string path = scratch.file("made.db");
    sqlite3* connection = nullptr;
    sqlite3_open(path.c_str(), &connection);
    sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
    // Closed before reading, so the bytes are those of a database no connection is still using.
    sqlite3_close(connection);
    return readFile(path);
}

// Cut off partway, as a copy interrupted by a full disk would leave it.
std::string truncatedProgressDatabase() {
    TempFolder scratch;
    const std::string path = scratch.file("progress.db");
    {
        // The store lives only in this block, because closing it writes the pending keys; the read
        // below needs them in the file.
        auto store = Store::open(path);
        for (int i = 0; i < 2000; ++i)
            store->setInt("key." + std::to_string(i), i);
    }
    // The cut must fall inside the file, or substr would return it whole. The 2000 key names alone
    // take 14890 bytes, well over 8192, so the start of the database stays readable and later
    // pages are gone.
    return readFile(path).substr(0, 8192);
}

// A sound database with a table of the right name but other columns, so the fault shows only once
// the table itself is used.
std::string progressTableOfAnotherShape() {
    return databaseWith(
        "CREATE TABLE progress(name TEXT, score INTEGER); INSERT INTO progress VALUES('a', 1);");
}

// The columns have the names the store uses, so only the row's kind, 7, makes this file unusable.
std::string rowOfUnknownKind() {
    return databaseWith(
        "CREATE TABLE progress(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, int_value INTEGER, "
        "float_value REAL); INSERT INTO progress VALUES('coins', 7, 1, NULL);");
}

std::vector<std::string> brokenFilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 looks only at the start of the name, so this keeps names that
        // begin with the prefix and passes over progress.db itself.
        if (name.rfind("progress.db.broken-", 0) == 0) found.push_back(entry.path().string());
    }
    // A directory iterator promises no order, so the list is sorted to be the same on each run.
    std::sort(found.begin(), found.end());
    return found;
}

long lineCount(const std::string& text) {
    return std::count(text.begin(), text.end(), '\n');
}

struct BadFileCase {
    const char* name;
    // A function rather than the bytes, so that the file is built when its test runs and not while
    // the cases are being registered; one of them opens a real store.
    std::string (*bytes)();
};

class StoreBrokenFile : public ::testing::TestWithParam<BadFileCase> {
protected:
    TempFolder folder;
    std::string path = folder.file("progress.db");
};

TEST_P(StoreBrokenFile, IsMovedAsideAndAFreshStoreStarts) {
    const std::string original = GetParam().bytes();
    writeFile(path, original);

    ::testing::internal::CaptureStderr();
    auto store = Store::open(path);
    const std::string reported = ::testing::internal::GetCapturedStderr();

    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->entries().empty());
    const std::vector<std::string> broken = brokenFilesIn(folder.path());
    // Exactly one copy, holding the original bytes: the file was moved, not repaired or rewritten.
    // The single line of report must name both the old place and the new one, so a player can find
    // the copy.
    ASSERT_EQ(broken.size(), 1u);
    EXPECT_EQ(readFile(broken[0]), original);
    EXPECT_EQ(lineCount(reported), 1) << reported;
    EXPECT_NE(reported.find(path), std::string::npos) << reported;
    EXPECT_NE(reported.find(broken[0]), std::string::npos) << reported;

    store->setInt("coins", 9);
    // Closing writes the 9 into the fresh file, which the next open must accept without a word; a
    // second report would mean the replacement was unusable too.
    store.reset();
    ::testing::internal::CaptureStderr();
    auto reopened = Store::open(path);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getInt("coins"), 9);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, StoreBrokenFile,
                         ::testing::Values(BadFileCase{"RandomBytes", randomBytes},
                                           BadFileCase{"TextFile", textFile},
                                           BadFileCase{"TruncatedDatabase", truncatedProgressDatabase},
                                           BadFileCase{"TableOfAnotherShape", progressTableOfAnotherShape},
                                           BadFileCase{"RowOfUnknownKind", rowOfUnknownKind}),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds the same members as StoreBrokenFile, but that fixture needs a parameter and the tests here
// have none.
class StoreBadLocation : public ::testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.file("progress.db");
};

TEST_F(StoreBadLocation, EmptyFileIsTakenAsANewDatabase) {
    // What a crash right after creating the file leaves behind: nothing to rescue, nothing to report.
    writeFile(path, "");
    ::testing::internal::CaptureStderr();
    auto store = Store::open(path);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(brokenFilesIn(folder.path()).empty());
}

TEST_F(StoreBadLocation, EachBreakageKeepsItsOwnCopy) {
    writeFile(path, "first bad file\n");
    ::testing::internal::CaptureStderr();
    // The returned store is destroyed at once, so the fresh database is closed before the next
    // line overwrites it with the second bad file.
    Store::open(path).reset();
    writeFile(path, "second bad file\n");
    Store::open(path).reset();
    ::testing::internal::GetCapturedStderr();

    std::vector<std::string> contents;
    for (const std::string& broken : brokenFilesIn(folder.path()))
        contents.push_back(readFile(broken));
    // Sorted by content, so the check does not depend on how the two copies were named. Both opens
    // can fall within the same second, and neither copy may replace the other.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first bad file\n", "second bad file\n"}));
}

TEST_F(StoreBadLocation, TakenBrokenNameGetsACounter) {
    const std::string stamp = "20240102-030405";
    EXPECT_EQ(store::unusedBrokenName(path, stamp), path + ".broken-" + stamp);
    writeFile(path + ".broken-" + stamp, "");
    writeFile(path + ".broken-" + stamp + "-2", "");
    // The plain name and "-2" are taken, so the next is "-3"; the counter starts at 2 because the
    // name without one counts as the first.
    EXPECT_EQ(store::unusedBrokenName(path, stamp), path + ".broken-" + stamp + "-3");
}

TEST_F(StoreBadLocation, NoStoreWhereNoFileCanBeMade) {
    // A plain file where the folder should be: nothing can be created below it, even for root.
    const std::string notAFolder = folder.file("saves");
    writeFile(notAFolder, "keep me");

    ::testing::internal::CaptureStderr();
    auto store = Store::open(notAFolder + "/progress.db");
    const std::string reported = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(store, nullptr);
    EXPECT_EQ(lineCount(reported), 1) << reported;
    // The file in the way is not a progress file, so it must be neither moved aside nor changed.
    EXPECT_EQ(readFile(notAFolder), "keep me");
}

} // namespace
} // namespace starhop
