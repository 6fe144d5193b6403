// The player's token on the device: a file of its own that only the user can read, written whole or
// not at all; a file others could read is made private, and one the game did not write is ignored.
#include "platform/services/online/PlayerToken.hpp"
#include "tests/platform_store/TempFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace starhop::online {
namespace {

// Writes this token to a file in a temporary folder, then reads it back under different
// permissions and contents. Both functions work on a path, so the tests can loosen the mode or
// replace the text between the calls. The device name contains an apostrophe, which must survive
// the round trip.
const PlayerToken kToken{"http://127.0.0.1:8787", "Ana's phone", std::string(64, 'a')};

class TokenFile : public testing::Test {
protected:
    std::string path() const { return folder_.file("progress.db.token"); }
    mode_t mode() const {
        // Zeroed first, so a missing file gives mode 0 and fails a comparison with 0600 instead of
        // reading garbage.
        struct stat info {};
        ::stat(path().c_str(), &info);
        return info.st_mode & 0777;
    }

private:
    test_support::TempFolder folder_;
};

TEST_F(TokenFile, IsTheUsersAloneAndReadsBack) {
    EXPECT_EQ(tokenPathFor("/data/progress.db"), "/data/progress.db.token");
    // With a umask of 0 nothing is masked off, so 0600 has to come from the writer. The old value
    // is put back before the first fatal assertion, which would otherwise return early and leave
    // later tests with umask 0.
    const mode_t before = ::umask(0);
    std::string why;
    const bool written = writePlayerToken(path(), kToken, why);
    ::umask(before);
    ASSERT_TRUE(written) << why;
    EXPECT_EQ(mode(), 0600u) << "even under a umask that lets everyone read";
    EXPECT_FALSE(std::filesystem::exists(path() + ".part"));
    const std::optional<PlayerToken> read = readPlayerToken(path());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->server, kToken.server);
    EXPECT_EQ(read->deviceName, kToken.deviceName);
    EXPECT_EQ(read->token, kToken.token);
}

TEST_F(TokenFile, ThatOthersCouldReadIsMadePrivateWithoutShowingTheToken) {
    std::string why;
    ASSERT_TRUE(writePlayerToken(path(), kToken, why)) << why;
    ::chmod(path().c_str(), 0644);
    testing::internal::CaptureStderr();
    // The loosened file is still accepted: reading tightens it back to 0600 and returns the token.
    EXPECT_TRUE(readPlayerToken(path()));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(mode(), 0600u);
    EXPECT_NE(said.find("other users"), std::string::npos) << said;
    // The warning must not contain the token, since logs may be seen by others.
    EXPECT_EQ(said.find(kToken.token), std::string::npos);
}

TEST_F(TokenFile, ThatTheGameDidNotWriteIsIgnoredWithOneLine) {
    EXPECT_FALSE(readPlayerToken(path())) << "no file: no token, and nothing to say";
    for (const std::string& text :
         {std::string("garbage"), std::string(R"({"server": "x", "device_name": "a"})"),
          std::string(R"({"server": "x", "device_name": "a", "token": "' OR 1=1"})"),
          std::string(8000, '{')}) {
        // Each text replaces the last, and the mode is set to 0600 afterwards so that a warning
        // about permissions cannot add a second line to the count.
        std::ofstream(path(), std::ios::trunc) << text;
        ::chmod(path().c_str(), 0600);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(readPlayerToken(path())) << text;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

} // namespace
} // namespace starhop::online
