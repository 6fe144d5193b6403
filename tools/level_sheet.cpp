// Draws the whole of each shipped level (its scene file, loaded and drawn by the game itself, as it
// stands when the level starts) and puts them all on one PNG sheet, each picture labelled with its
// level's name: for seeing every level at a glance, side by side.
//
//     build/level_sheet OUT.png [--columns N] [--tile WIDTHxHEIGHT] [SCENE...]
//
// Without scene names it draws every LevelNN the game ships, in order. Each level is framed to its
// sprites (the camera's sky and hills left out of the framing, then scaled up behind the whole level)
// and drawn without the screen's controls.
#include "app/Assets.hpp"
#include "game/GameScripts.hpp"
#include "platform/core/Rendering.hpp"
#include "platform/core/SceneLoader.hpp"
#include "platform/core/World.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

using namespace starhop;

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr float kMargin = 1.0f;           // world units around the level's sprites
constexpr float kCameraHalfHeight = 6.0f; // the levels' own view, which their sky and hills are sized for
constexpr int kGap = 8;                   // sheet pixels between pictures

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct Bounds {
    float left = std::numeric_limits<float>::max(), bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest(), top = std::numeric_limits<float>::lowest();
    bool empty() const { return left > right; }
    void add(float x, float y, float halfWidth, float halfHeight) {
        left = std::min(left, x - halfWidth);
        right = std::max(right, x + halfWidth);
        bottom = std::min(bottom, y - halfHeight);
        top = std::max(top, y + halfHeight);
    }
};

// What the level's sprites cover, leaving out those that travel with a camera (sky, hills).
Bounds levelBounds(const World& world) {
    Bounds bounds;
    for (const auto& object : world.objects()) {
        const SpriteRenderer* sprite = object->getComponent<SpriteRenderer>();
        if (!sprite || !object->activeInHierarchy() || object->getComponentInParent<Camera>()) continue;
        const Vec3 p = object->transform().position();
        const Vec3 s = object->transform().localScale();
        bounds.add(p.x, p.y, std::fabs(sprite->size().x * s.x) / 2, std::fabs(sprite->size().y * s.y) / 2);
    }
    return bounds;
}

Camera* firstCamera(const World& world) {
    for (const auto& object : world.objects())
        if (Camera* camera = object->getComponent<Camera>()) return camera;
    return nullptr;
}

// Draws the level into a PNG of the tile's size; false (with the reason on stderr) when it cannot.
bool drawOverview(const std::string& scene, draw::ScreenSize tile, const std::string& path) {
    WorldSettings settings{assetsDirectory(), kFrame};
    World world(settings, Store::openInMemory(), audio::AudioDevice::openSilent(),
                draw::openHeadlessDrawer(tile));
    world.loadSceneNow(scene);
    world.runFrame(kFrame, InputFrame{}); // every object's first steps (tiles, templates, cameras)
    Camera* camera = firstCamera(world);
    const Bounds bounds = levelBounds(world);
    if (!camera || bounds.empty()) {
        std::fprintf(stderr, "%s: no camera or nothing to draw, skipped\n", scene.c_str());
        return false;
    }
    const float width = bounds.right - bounds.left + 2 * kMargin;
    const float height = bounds.top - bounds.bottom + 2 * kMargin;
    const float halfHeight = std::max(height, width * float(tile.height) / float(tile.width)) / 2;
    const float z = camera->transform().position().z;
    camera->transform().setPosition({(bounds.left + bounds.right) / 2, (bounds.bottom + bounds.top) / 2, z});
    const float grow =
        halfHeight / kCameraHalfHeight; // the sky and hills, children of the camera, grow with it
    camera->transform().setLocalScale({grow, grow, 1});
    camera->orthographicSize = halfHeight;
    camera->viewOffset = {};
    draw::DrawList list;
    world.buildDrawList(list);
    list.ui.clear();
    draw::UiItem band;
    band.width = float(tile.width);
    band.height = 40;
    band.color = {0, 0, 0, 150};
    draw::UiItem label;
    label.kind = draw::UiItem::Kind::Text;
    label.x = 12;
    label.width = float(tile.width) - 24;
    label.height = 40;
    label.text = scene;
    label.fontPixels = 28;
    label.align = draw::UiItem::Align::Left;
    list.ui = {band, label};
    auto drawer = draw::openSurfaceDrawer(tile, assetsDirectory());
    if (!drawer) return false;
    drawer->draw(list);
    return drawer->saveScreenshot(path);
}

std::vector<std::string> shippedLevels() {
    const std::regex levelName("Level[0-9][0-9]");
    std::vector<std::string> levels;
    for (const auto& name : SceneLoader::sceneNames(assetsDirectory()))
        if (std::regex_match(name, levelName)) levels.push_back(name);
    std::sort(levels.begin(), levels.end());
    return levels;
}
} // namespace

int main(int argc, char** argv) {
    std::string output;
    int columns = 4;
    draw::ScreenSize tile{960, 540};
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--columns" && i + 1 < argc)
            columns = std::max(1, std::atoi(argv[++i]));
        else if (arg == "--tile" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &tile.width, &tile.height) != 2 || tile.width < 64 ||
                tile.height < 64) {
                std::fprintf(stderr, "level_sheet: --tile takes WIDTHxHEIGHT, 64x64 or more\n");
                return 2;
            }
        } else if (output.empty())
            output = arg;
        else
            scenes.push_back(arg);
    }
    if (output.empty()) {
        std::fprintf(stderr, "usage: level_sheet OUT.png [--columns N] [--tile WIDTHxHEIGHT] [SCENE...]\n");
        return 2;
    }
    if (scenes.empty()) scenes = shippedLevels();
    registerGameScripts();
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("level_sheet." + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);
    std::vector<Surface> pictures;
    for (const auto& scene : scenes) {
        const std::string path = (scratch / (scene + ".png")).string();
        try {
            if (!drawOverview(scene, tile, path)) continue;
        } catch (const std::exception& problem) {
            std::fprintf(stderr, "%s: %s, skipped\n", scene.c_str(), problem.what());
            continue;
        }
        if (Surface picture{IMG_Load(path.c_str())}) pictures.push_back(std::move(picture));
        std::printf("%s\n", scene.c_str());
    }
    std::filesystem::remove_all(scratch);
    if (pictures.empty()) {
        std::fprintf(stderr, "level_sheet: no level drawn\n");
        return 1;
    }
    const int shown = int(pictures.size());
    const int across = std::min(columns, shown);
    const int down = (shown + across - 1) / across;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, across * (tile.width + kGap) + kGap,
                                                 down * (tile.height + kGap) + kGap, 32,
                                                 SDL_PIXELFORMAT_RGBA32));
    if (!sheet) {
        std::fprintf(stderr, "level_sheet: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 24, 24, 28));
    for (int i = 0; i < shown; ++i) {
        SDL_Rect place{kGap + (i % across) * (tile.width + kGap), kGap + (i / across) * (tile.height + kGap),
                       tile.width, tile.height};
        SDL_BlitSurface(pictures[i].get(), nullptr, sheet.get(), &place);
    }
    if (IMG_SavePNG(sheet.get(), output.c_str()) != 0) {
        std::fprintf(stderr, "level_sheet: cannot write %s: %s\n", output.c_str(), IMG_GetError());
        return 1;
    }
    return 0;
}
