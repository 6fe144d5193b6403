#include "platform/draw/FontFile.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace starhop::draw {
namespace {
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
} // namespace

std::string chooseFontFile(const std::string& assetsDir) {
    namespace fs = std::filesystem;
    std::vector<std::string> bundled;
    std::error_code error;
    for (fs::directory_iterator file(fs::path(assetsDir) / "fonts", error), end; !error && file != end;
         file.increment(error)) {
        if (file->path().extension() == ".ttf") bundled.push_back(file->path().string());
    }
    if (!bundled.empty()) return *std::min_element(bundled.begin(), bundled.end());
    return fs::exists(kSystemFont, error) ? kSystemFont : "";
}

} // namespace starhop::draw
