// Players register a device name and get a token; the server keeps only the token's hash, a renewed
// token retires the old one, and a missing, malformed or retired token signs nobody in.
#include "ServerFixture.hpp"

namespace starhop::server_test {
namespace {

// Reads the players table directly, past the service. The fresh database holds one player, so row
// 0 is the one just registered.
TEST_F(ServerTest, TheTokenIsKeptOnlyAsItsHash) {
    startServer();
    const std::string token = registerPlayer("hasher");
    ASSERT_EQ(token.size(), 64u);
    pqxx::connection connection(database);
    pqxx::read_transaction work(connection);
    const auto row = work.exec("SELECT encode(token_hash, 'hex') FROM players")[0];
    // The token and the hash in hex are both 64 characters long, so length cannot tell them apart
    // and the values have to be compared.
    EXPECT_NE(row[0].as<std::string>(), token);
    EXPECT_EQ(row[0].as<std::string>().size(), 64u) << "a SHA-256";
}

TEST_F(ServerTest, ARenewedTokenRetiresTheOldOne) {
    startServer();
    const std::string old = registerPlayer("renewer");
    // The old token signs in the request that replaces it; the body is empty.
    Reply renewed = post("/v1/players/token", "", old);
    ASSERT_EQ(renewed.status, 200);
    const std::string fresh = renewed.body["token"];
    EXPECT_NE(fresh, old);
    // The same empty score is sent with both tokens. The token is looked at before the body, so
    // 401 means not signed in, while 400 means signed in and then refused for the body.
    EXPECT_EQ(post("/v1/scores", "{}", old).status, 401) << "the retired token";
    EXPECT_EQ(post("/v1/scores", "{}", fresh).status, 400) << "the new token signs in (and the empty score is refused)";
}

TEST_F(ServerTest, ABadTokenSignsNobodyIn) {
    startServer();
    // Someone must be registered, or the players table would be empty and no token could match
    // anyway.
    registerPlayer("someone");
    // The fixture sends no Authorization header for the empty token, which covers the missing one.
    // The two made of 64 equal characters have the length of a real token, so length alone cannot
    // be what refuses them.
    for (const std::string& token : {std::string(), std::string(64, '0'), std::string("' OR 1=1 --"), std::string(64, 'Z')})
        EXPECT_EQ(post("/v1/scores", score("Level01", 10.75, recordedRun("Level01")), token).status, 401) << token;
    EXPECT_EQ(storedScores(), 0);
}

// An apostrophe is allowed in a name, and the same name again gets 409 and not 400. The refused
// bodies are an empty name, a control character, a number, a missing field, 41 characters and text
// that is not JSON.
TEST_F(ServerTest, DeviceNamesAreShowableAndOneEach) {
    startServer();
    EXPECT_EQ(post("/v1/players", R"({"device_name": "Ana's phone"})").status, 201);
    EXPECT_EQ(post("/v1/players", R"({"device_name": "Ana's phone"})").status, 409) << "taken";
    // In the raw string \t stays as two characters, which the JSON parser then turns into a real
    // tab within the name.
    for (const std::string& body : {std::string(R"({"device_name": ""})"), std::string(R"({"device_name": "tab\there"})"),
                                   std::string(R"({"device_name": 7})"), std::string(R"({"name": "x"})"),
                                   nlohmann::json{{"device_name", std::string(41, 'a')}}.dump(), std::string("not json")})
        EXPECT_EQ(post("/v1/players", body).status, 400) << body;
}

} // namespace
} // namespace starhop::server_test
