// The leaderboard server's address: https anywhere, plain http only to this machine, where the
// token cannot be read off the network; anything else is refused with the reason.
#include "platform/services/online/ServerAddress.hpp"

#include <gtest/gtest.h>

namespace starhop::online {
namespace {

struct AddressCase {
    const char* given;
    const char* read; // "" when refused
};

class ServerAddresses : public testing::TestWithParam<AddressCase> {};

TEST_P(ServerAddresses, AreReadOrRefused) {
    std::string why;
    const std::optional<ServerAddress> server = readServerAddress(GetParam().given, why);
    if (*GetParam().read == '\0') {
        EXPECT_FALSE(server) << server->text();
        EXPECT_FALSE(why.empty());
    } else {
        ASSERT_TRUE(server) << why;
        EXPECT_EQ(server->text(), GetParam().read);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServerAddresses,
    testing::Values(AddressCase{"http://127.0.0.1:8787", "http://127.0.0.1:8787"},
                    AddressCase{"HTTP://LocalHost:8787/", "http://localhost:8787"},
                    AddressCase{"http://[::1]:9000", "http://[::1]:9000"},
                    AddressCase{"https://scores.example.net", "https://scores.example.net:443"},
                    AddressCase{"https://scores.example.net:8443/", "https://scores.example.net:8443"},
                    AddressCase{"http://scores.example.net:8787", ""}, // the token in the clear
                    AddressCase{"http://127.example.net", ""},         // not this machine
                    AddressCase{"http://192.168.1.5:8787", ""}, AddressCase{"ftp://127.0.0.1", ""},
                    AddressCase{"127.0.0.1:8787", ""}, AddressCase{"https://user@scores.example.net", ""},
                    AddressCase{"https://scores.example.net/v1/stars", ""},
                    AddressCase{"https://scores.example.net:0", ""},
                    AddressCase{"https://scores.example.net:70000", ""},
                    AddressCase{"https://scores.example.net:80a", ""}, AddressCase{"https://", ""}),
    [](const testing::TestParamInfo<AddressCase>& info) { return "case" + std::to_string(info.index); });

} // namespace
} // namespace starhop::online
