#include "platform/draw/FontFile.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

namespace starhop::draw {
namespace {
// Installed by the setup script: a dot font drawn on a 16-dot square, so its letters are pixel art
// like the sprites; DejaVu stays as the fallback for a machine set up before it was added.
constexpr std::array<const char*, 2> kSystemFonts{
    "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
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
    for (const char* font : kSystemFonts)
        if (fs::exists(font, error)) return font;
    return "";
}

} // namespace starhop::draw
