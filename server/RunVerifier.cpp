/*
 * Replays a submitted record in a child process and turns what the engine prints into a verdict.
 * verify checks the level and the record's headers first, writes the record to a temporary file,
 * and hands its path to runEngine, which collects the child's output and exit code under a
 * deadline. The JSON report on standard output then gives the goal time that the claim is compared
 * with. Verdicts cover bad records and failed replays, while a failure to make the file or the
 * pipes is thrown to the caller.
 */
#include "server/RunVerifier.hpp"

#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Given whole to the engine, which is how the STARHOP_ASSETS that main sets reaches it.
extern char** environ;

namespace starhop::server {

namespace {
// Records are played at the phone's 60 frames a second, as the game records them.
constexpr double kFrameTime = 1.0 / 60.0;
// The longest replay: two and a half minutes of play, beyond any level's two-star time.
constexpr long kMostFrames = 9000;
// A replay that has not ended by then is stopped (it takes well under a second).
constexpr auto kReplayDeadline = std::chrono::seconds(20);

// An exitCode of -1 means that the engine did not start or did not exit by itself, for example
// when a signal ended it.
struct EngineRun {
    int exitCode = -1;
    std::string out, err;
    bool timedOut = false;
};

// Writes the record where only this replay sees it; removed when the replay ends.
class RecordFile {
public:
    explicit RecordFile(const std::string& text) {
        // mkstemp replaces the six X's in place, so pattern holds the real file name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "starhop-run-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd < 0) throw std::runtime_error("cannot make a file for the record");
        path_ = pattern;
        const char* data = text.data();
        std::size_t left = text.size();
        // write may take only part of the text, so the loop goes on from where it stopped. An
        // empty record skips it and leaves an empty file.
        while (left > 0) {
            const ssize_t written = ::write(fd, data, left);
            if (written <= 0) {
                ::close(fd);
                throw std::runtime_error("cannot write the record");
            }
            data += written;
            left -= std::size_t(written);
        }
        ::close(fd);
    }
    ~RecordFile() { ::unlink(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Starts the engine and reads its standard output and error together until both close or the
// deadline passes, then collects its exit status. Reading one pipe to its end before the other
// could hang: the child would block on the full pipe nobody reads. The first of args is the
// program name the child sees.
EngineRun runEngine(const std::string& engine, const std::vector<std::string>& args) {
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) throw std::runtime_error("cannot make pipes for the engine");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn has
    // returned.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, engine.c_str(), &actions, nullptr, argv.data(), environ);
    // The parent closes its own write ends next: a pipe reports its end only when no writer is
    // left, so the read loop would otherwise wait for the deadline.
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    EngineRun run;
    if (spawned != 0) {
        ::close(out[0]);
        ::close(err[0]);
        run.err = "cannot start the engine " + engine;
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + kReplayDeadline;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        // The wait is worked out afresh each round, so steady output cannot extend the deadline:
        // 19.5 s in, poll gets at most 500 ms.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.timedOut = true;
            ::kill(pid, SIGKILL);
            break;
        }
        if (::poll(fds, 2, int(left.count())) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            // A hang-up is read as well, since data may still be in the pipe; the end is known
            // only when read returns 0. poll ignores the -1 that marks a closed pipe.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) (i == 0 ? run.out : run.err).append(buffer, std::size_t(n));
            else {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (auto& f : fds)
        if (f.fd >= 0) ::close(f.fd);
    int status = 0;
    // Waiting also after a kill keeps the child from staying behind as a zombie; a signal during
    // the wait just starts it again.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A header line of the record ("dt SECONDS", "frames N"), when it has one.
std::optional<double> recordHeader(const std::string& run, const std::string& key) {
    std::istringstream lines(run);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string first;
        double value = 0.0;
        // The first line with the key and a readable number wins; one with the key but no number
        // is passed over. For "frames 1200" and the key "frames" this gives 1200.0.
        if (words >> first && first == key && words >> value) return value;
    }
    return std::nullopt;
}

Verdict refuse(Verdict::Outcome outcome, std::string reason) {
    Verdict v;
    v.outcome = outcome;
    v.reason = std::move(reason);
    return v;
}
} // namespace

// The catalogue is held by reference and must outlive the verifier.
RunVerifier::RunVerifier(std::string enginePath, std::string assetsDir, const LevelCatalogue& levels)
    : enginePath_(std::move(enginePath)), assetsDir_(std::move(assetsDir)), levels_(levels) {}

Verdict RunVerifier::verify(const std::string& level, const std::string& run, long seed, double claimedTime) const {
    using O = Verdict::Outcome;
    const auto entry = levels_.find(level);
    if (!entry) return refuse(O::UnknownLevel, "no level named " + level + " takes scores");
    // A record with no dt line passes, as the replay is given its own --dt anyway. A rounded "dt
    // 0.0166667" is about 3e-8 off and is refused.
    if (const auto dt = recordHeader(run, "dt"); dt && std::fabs(*dt - kFrameTime) > 1e-12)
        return refuse(O::BadRecord, "the record is not played at 1/60 s a frame");
    // A recorded run says how long it is; the replay needs no more (the engine checks the number).
    long frames = kMostFrames;
    // The range is checked before the conversion to long. "frames 1200" replays 1200 frames, while
    // "frames 20000" or "frames 0" leaves the limit of 9000.
    if (const auto length = recordHeader(run, "frames"); length && *length >= 1 && *length < double(kMostFrames))
        frames = long(*length);
    RecordFile record(run);
    // record must live until runEngine returns, because its destructor removes the file. The --dt
    // text has enough digits to read back as exactly kFrameTime.
    const EngineRun replay = runEngine(enginePath_, {enginePath_, "--headless", "--scene", level, "--input", record.path(),
                                                     "--seed", std::to_string(seed), "--frames", std::to_string(frames),
                                                     "--dt", "0.016666666666666666"});
    if (replay.timedOut) return refuse(O::EngineFailed, "the replay did not end in time");
    // Exit code 2 is laid to the record, any other failure to the engine. The timeout is tested
    // first because a killed engine also has a non-zero code here.
    if (replay.exitCode == 2) return refuse(O::BadRecord, "the record is not a run: " + replay.err);
    if (replay.exitCode != 0) return refuse(O::EngineFailed, "the replay failed: " + replay.err);
    nlohmann::json report;
    try {
        report = nlohmann::json::parse(replay.out);
    } catch (const nlohmann::json::exception&) {
        return refuse(O::EngineFailed, "the engine's report cannot be read");
    }
    const auto& store = report.value("store", nlohmann::json::object());
    // For Level42 the key is "Level42Best". A missing store becomes an empty object, so it ends as
    // DidNotFinish like a missing or zero time.
    const auto best = store.find(level + "Best");
    if (report.value("scene", "") != level || best == store.end() || !best->is_number() || best->get<double>() <= 0.0)
        return refuse(O::DidNotFinish, "the record does not reach the goal of " + level);
    Verdict v;
    // The verdict carries the replay's time, not the claimed one, and the stars are worked out
    // from it. Half a frame is about 0.0083 s: against a replay of 30.000 s a claim of 30.008
    // passes and 30.009 does not.
    v.time = best->get<double>();
    // The run clock moves a frame at a time: a claim within half a frame of the replay is that frame.
    if (std::fabs(v.time - claimedTime) > kFrameTime / 2.0) {
        v.outcome = O::WrongTime;
        char text[160];
        std::snprintf(text, sizeof text, "the record reaches the goal at %.3f s, not at the claimed %.3f s", v.time, claimedTime);
        v.reason = text;
        return v;
    }
    v.outcome = O::Accepted;
    v.stars = entry->starsFor(v.time);
    return v;
}

} // namespace starhop::server
