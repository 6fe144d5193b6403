/*
 * Gives each test a private folder that lives as long as its TempFolder object, with helpers that
 * write and read whole files as raw bytes. Objects holding files open in it should be destroyed
 * first, so declare them after it.
 */
#pragma once
// A fresh folder under the system temp folder for one test, removed with everything in it afterwards.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

namespace starhop::test_support {

class TempFolder {
public:
    // The process id keeps test programs running side by side apart, and the random number
    // separates folders within one process.
    TempFolder() {
        std::random_device entropy;
        path_ = std::filesystem::temp_directory_path() /
                ("starhop-store-" + std::to_string(::getpid()) + "-" + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    // The error_code overload reports failure without throwing, as an exception leaving a
    // destructor would end the program.
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the same folder a second time, possibly while the other is still in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Only joins the names; nothing is created.
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

} // namespace starhop::test_support
