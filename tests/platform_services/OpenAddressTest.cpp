// Only web addresses reach the device's handler; anything else is refused with one stderr line.
#include "platform/services/OpenAddress.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace starhop {
namespace {

// Calls openAddress with lambdas in place of the device's handler, so nothing is really opened and
// the test can see exactly what would have been handed over. Each table row is put to isWebAddress
// as well, which keeps the plain check and the opening function in agreement. Stderr is captured
// around the calls because a refusal has to be reported there, while a success stays silent.
struct AddressCase {
    const char* name;
    std::string address;
    bool opened;
};

class OpenAddressCases : public ::testing::TestWithParam<AddressCase> {};

TEST_P(OpenAddressCases, OnlyWebAddressesReachTheDevice) {
    const AddressCase& c = GetParam();
    std::vector<std::string> handedOver;
    // The handler always reports success, so a false result from openAddress can only mean that
    // the address was refused before reaching it.
    const AddressHandler device = [&handedOver](const std::string& address) {
        handedOver.push_back(address);
        return true;
    };

    ::testing::internal::CaptureStderr();
    const bool opened = openAddress(c.address, device);
    const std::string log = ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(opened, c.opened);
    EXPECT_EQ(isWebAddress(c.address), c.opened);
    if (c.opened) {
        EXPECT_EQ(handedOver, std::vector<std::string>{c.address}) << "passed on exactly as given";
        EXPECT_EQ(log, "");
    } else {
        EXPECT_TRUE(handedOver.empty());
        // The count also holds for the NewLine case, so a line break inside the address must not
        // reach the log as one.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OpenAddressCases,
    ::testing::Values(AddressCase{"Https", "https://store.starhop.example/details?id=net.starhop.game", true},
                      AddressCase{"Http", "http://starhop.example", true},
                      AddressCase{"UpperCaseScheme", "HTTPS://starhop.example/", true},
                      AddressCase{"File", "file:///etc/passwd", false},
                      AddressCase{"Script", "javascript:alert(1)", false},
                      AddressCase{"StoreAppScheme", "market://details?id=net.starhop.game", false},
                      AddressCase{"Ftp", "ftp://starhop.example", false},
                      AddressCase{"SchemeInsideText", "see https://starhop.example", false},
                      AddressCase{"Empty", "", false}, AddressCase{"NoHost", "https://", false},
                      AddressCase{"PathWithoutHost", "https:///etc/passwd", false},
                      AddressCase{"NoSlashes", "https:starhop.example", false},
                      AddressCase{"Space", "https://starhop.example/a b", false},
                      AddressCase{"NewLine", "https://starhop.example/\n--help", false},
                      AddressCase{"EscapeCharacter", "https://starhop.example/\x1b[2J", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenAddress, DeviceThatCannotOpenItGivesFalse) {
    // The address itself is acceptable, so the false here is the handler's own answer passed back.
    EXPECT_FALSE(openAddress("https://starhop.example", [](const std::string&) { return false; }));
}

TEST(OpenAddress, RefusalLineShowsNoControlCharacters) {
    ::testing::internal::CaptureStderr();
    // The file scheme gets this refused, and the escape character puts a control code into the
    // text that the refusal line may quote.
    openAddress("file:///\x1b[2J", [](const std::string&) { return true; });
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(log.find('\x1b'), std::string::npos) << "a terminal would obey it";
}

} // namespace
} // namespace starhop
