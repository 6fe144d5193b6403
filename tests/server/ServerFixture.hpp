#pragma once
// A leaderboard server as players reach it: its own PostgreSQL (one per test program), a fresh
// database per test, the service on a loopback port of its own, the game's real engine and levels
// verifying the runs.
#include "server/LeaderboardService.hpp"
#include "server/LevelCatalogue.hpp"
#include "server/LocalPostgres.hpp"
#include "server/Migrations.hpp"
#include "server/RunVerifier.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <chrono>
#include <thread>

namespace starhop::server_test {

inline std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

inline std::string recordedRun(const std::string& level) { return readFile(std::string(STARHOP_ASSETS_DIR) + "/runs/" + level + ".txt"); }

// The body of a score submission.
inline std::string score(const std::string& level, double time, const std::string& run, long seed = 1) {
    return nlohmann::json{{"level", level}, {"time", time}, {"run", run}, {"seed", seed}}.dump();
}

class ServerTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        postgres_ = new server::LocalPostgres();
        levels_ = new server::LevelCatalogue(STARHOP_ASSETS_DIR);
        ::setenv("STARHOP_ASSETS", STARHOP_ASSETS_DIR, 1);
    }
    static void TearDownTestSuite() {
        delete levels_;
        delete postgres_;
    }

    void SetUp() override {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : '_';
        database = postgres_->createDatabase(name.substr(0, 60));
        pqxx::connection connection(database);
        server::migrate(connection, server::readMigrations(STARHOP_MIGRATIONS_DIR));
    }

    void TearDown() override { stopServer(); }

    // Starts the service; submissionsPerMinute as a player would meet it. Started again after
    // stopServer(), it listens on the port it had.
    void startServer(int submissionsPerMinute = 20) {
        verifier_ = std::make_unique<server::RunVerifier>(STARHOP_BINARY, STARHOP_ASSETS_DIR, *levels_);
        server::ServiceSettings settings;
        settings.database = database;
        settings.submissionsPerMinute = submissionsPerMinute;
        settings.largestBody = 65536;
        service_ = std::make_unique<server::LeaderboardService>(settings, *verifier_);
        http_ = std::make_unique<httplib::Server>();
        service_->install(*http_);
        port_ = port_ == 0 ? http_->bind_to_any_port("127.0.0.1") : http_->bind_to_port("127.0.0.1", port_) ? port_ : -1;
        ASSERT_GT(port_, 0) << "the server cannot listen";
        thread_ = std::thread([this] { http_->listen_after_bind(); });
        while (!http_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // A server gone away, as players meet one: connections to its port are refused.
    void stopServer() {
        if (http_) http_->stop();
        if (thread_.joinable()) thread_.join();
    }

    // Where the game reaches the service.
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    httplib::Client client() const {
        httplib::Client c("127.0.0.1", port_);
        c.set_read_timeout(60, 0);
        return c;
    }

    struct Reply {
        int status = 0;
        nlohmann::json body;
    };
    Reply post(const std::string& path, const std::string& body, const std::string& token = "") {
        httplib::Headers headers;
        if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
        auto result = client().Post(path.c_str(), headers, body, "application/json");
        if (!result) return {};
        return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
    }
    Reply get(const std::string& path) {
        auto result = client().Get(path.c_str());
        if (!result) return {};
        return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
    }
    std::string registerPlayer(const std::string& name) {
        Reply r = post("/v1/players", nlohmann::json{{"device_name", name}}.dump());
        EXPECT_EQ(r.status, 201) << r.body.dump();
        return r.body.value("token", "");
    }
    long storedScores() {
        pqxx::connection connection(database);
        pqxx::read_transaction work(connection);
        return work.exec("SELECT count(*) FROM scores")[0][0].as<long>();
    }

    // The run clock at the goal of a shipped level's recorded run, as the engine plays it headless.
    static double recordedTime(const std::string& level) {
        const std::string command = std::string(STARHOP_BINARY) + " --headless --scene " + level + " --input " +
                                    STARHOP_ASSETS_DIR + "/runs/" + level + ".txt --frames 9000";
        FILE* pipe = ::popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        if (pipe) ::pclose(pipe);
        return nlohmann::json::parse(out)["store"][level + "Best"].get<double>();
    }

    std::string database;

private:
    static inline server::LocalPostgres* postgres_ = nullptr;
    static inline server::LevelCatalogue* levels_ = nullptr;
    std::unique_ptr<server::RunVerifier> verifier_;
    std::unique_ptr<server::LeaderboardService> service_;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    int port_ = 0;
};

} // namespace starhop::server_test
