// An https leaderboard whose certificate nobody vouches for is never told anything: the sign-in's
// handshake fails before a request is sent, no token is kept, and the player plays on the device.
#include "platform/services/online/OnlineGameServices.hpp"
#include "platform/store/Store.hpp"
#include "tests/platform_store/TempFolder.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace starhop::online {
namespace {

// A certificate for localhost signed by its own key, as anyone can make one.
void writeSelfSigned(const std::string& certificatePath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* certificate = X509_new();
    // Serial 1 and a validity from now to 3600 seconds later keep the certificate in date for the
    // whole test, so expiry is not what a verifying client objects to.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    // The certificate takes its own reference to the key, so both objects still have to be freed
    // at the end.
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    // Issuer and subject are the same name and the signature comes from the certificate's own key,
    // so no chain leads to a trusted root. The common name matches the host in address(), which
    // keeps the unknown signer as the objection.
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    FILE* out = std::fopen(certificatePath.c_str(), "w");
    PEM_write_X509(out, certificate);
    std::fclose(out);
    out = std::fopen(keyPath.c_str(), "w");
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(certificate);
    EVP_PKEY_free(key);
}

class UnverifiedServer : public testing::Test {
protected:
    UnverifiedServer() {
        // Both files must exist before the SSLServer is built, because its constructor loads them.
        writeSelfSigned(file("server.pem"), file("server.key"));
        server_ =
            std::make_unique<httplib::SSLServer>(file("server.pem").c_str(), file("server.key").c_str());
        // Runs on one of the server's threads while the test reads the counter from its own, hence
        // the atomic. It counts before answering, so a client that has its reply also finds its
        // request counted.
        server_->Post("/v1/players", [this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            response.status = 201;
            response.set_content(R"({"device_name": "someone", "token": ")" + std::string(64, 'a') + R"("})",
                                 "application/json");
        });
        // The system picks a free port. Binding before the thread starts means port_ is final
        // before address() can be called.
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Waiting for the accept loop means the destructor's stop() meets a running server, not a
        // thread that is still starting.
        while (!server_->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~UnverifiedServer() override {
        // stop() makes listen_after_bind return, which lets the join finish; destroying a thread
        // that is still joinable would end the process.
        server_->stop();
        thread_.join();
    }
    std::string file(const std::string& name) const { return folder_.file(name); }
    std::string address() const { return "https://localhost:" + std::to_string(port_); }

    std::atomic<int> requests_{0};

private:
    test_support::TempFolder folder_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(UnverifiedServer, HearsNothingFromTheGame) {
    // A control: with checking turned off the same address answers, so the later silence cannot
    // come from a dead server. It also sets the count to 1.
    httplib::Client trusting(address());
    trusting.enable_server_certificate_verification(false);
    ASSERT_TRUE(trusting.Post("/v1/players", "{}", "application/json")) << "the server answers who trusts it";
    ASSERT_EQ(requests_, 1);

    auto store = Store::openInMemory();
    auto services = openOnlineGameServices(address(), file("progress.db.token"), "board",
                                           openInMemoryGameServices(), *store);
    services->setDebugLogging(true);
    // Starts empty, so a callback that is never called differs from one that reports false.
    std::optional<bool> signedIn;
    testing::internal::CaptureStderr();
    services->authenticate(false, [&](bool ok) { signedIn = ok; });
    services->finishReports(30.0);
    const std::string said = testing::internal::GetCapturedStderr();
    // Still 1 means only the control request arrived; 2 would mean the game's sign-in reached the
    // handler.
    EXPECT_EQ(requests_, 1) << said;
    EXPECT_FALSE(std::filesystem::exists(file("progress.db.token")));
    EXPECT_NE(said.find("not reached"), std::string::npos) << said;
    EXPECT_EQ(signedIn, true) << "signed in on the device meanwhile";
    EXPECT_EQ(services->leaderboardServer("board"), "");
}

} // namespace
} // namespace starhop::online
