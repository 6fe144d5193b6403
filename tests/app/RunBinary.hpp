/*
 * Passes a command line to a shell, collects stdout through a pipe and stderr through a temporary
 * file, and hands both back with the exit code. Scratch folders supply input and store paths to
 * put in those arguments, so they must outlive the runs using them.
 */
#pragma once
// Runs the game binary the way a tool would and captures what it prints.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace starhop::test {

struct BinaryRun {
    // Stays -1 when the pipe cannot be opened or the shell does not exit normally.
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline BinaryRun runStarhop(const std::string& arguments) {
    // Named by process id alone, so runs within one process must not overlap.
    std::string errPath = (std::filesystem::temp_directory_path() / ("starhop-err-" + std::to_string(::getpid()))).string();
    std::string command = std::string(STARHOP_BINARY) + " " + arguments + " 2>" + errPath;
    BinaryRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = slurp(errPath);
    std::filesystem::remove(errPath);
    return run;
}

// A scratch folder removed when the test ends.
struct ScratchDir {
    std::filesystem::path path;
    ScratchDir() {
        // Process id and counter together keep folders apart, across parallel processes and within
        // one test.
        path = std::filesystem::temp_directory_path() /
               ("starhop-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() { std::filesystem::remove_all(path); }
    std::string write(const std::string& name, const std::string& text) const {
        // The temporary stream closes at the semicolon, so the text is flushed before the path is
        // returned.
        std::ofstream(path / name) << text;
        return (path / name).string();
    }
    static int& counter() {
        static int c = 0;
        return c;
    }
};

} // namespace starhop::test
