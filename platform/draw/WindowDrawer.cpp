#include "platform/draw/Drawer.hpp"
#include "platform/draw/FontFile.hpp"
#include "platform/draw/FrameTarget.hpp"
#include "platform/draw/OverlayPainter.hpp"
#include "platform/draw/ScreenshotFile.hpp"
#include "platform/draw/SdlHandles.hpp"
#include "platform/draw/SpriteTextures.hpp"
#include "platform/draw/TextTextures.hpp"
#include "platform/draw/ViewTransform.hpp"
#include "platform/draw/WorldSpritePainter.hpp"

#include <algorithm>
#include <iostream>

namespace starhop::draw {
namespace {

// Holds SDL video and SDL_ttf open for as long as the window lives. Both count their users, so the
// audio module or a second drawer can open and close them independently.
class VideoSession {
public:
    VideoSession() {
        videoOpen_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!videoOpen_) problem_ = std::string("SDL video: ") + SDL_GetError();
        ttfOpen_ = videoOpen_ && TTF_Init() == 0;
        if (videoOpen_ && !ttfOpen_) problem_ = std::string("SDL_ttf: ") + TTF_GetError();
    }
    ~VideoSession() {
        if (ttfOpen_) TTF_Quit();
        if (videoOpen_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
    const std::string& problem() const { return problem_; }

private:
    bool videoOpen_ = false;
    bool ttfOpen_ = false;
    std::string problem_;
};

// Frames are drawn into a texture first (FrameTarget), so the renderer must be able to draw into one.
// Without a GPU (the dummy video driver of tests and servers) SDL's software renderer does the work.
RendererPtr createRenderer(SDL_Window* window) {
    RendererPtr renderer(SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer)
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    return renderer;
}

class WindowDrawer final : public Drawer {
public:
    WindowDrawer(std::unique_ptr<VideoSession> session, WindowPtr window, RendererPtr renderer,
                 const std::string& assetsDir, std::string fontFile)
        : session_(std::move(session)), window_(std::move(window)), renderer_(std::move(renderer)),
          frame_(renderer_.get()), sprites_(renderer_.get(), assetsDir + "/sprites"),
          texts_(renderer_.get(), std::move(fontFile)) {}

    ScreenSize screenSize() const override {
        ScreenSize size;
        SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
        return size;
    }

    void draw(const DrawList& list) override {
        const ScreenSize screen = screenSize();
        const bool intoFrame = frame_.begin(screen);
        render(list, screen);
        if (intoFrame) frame_.end();
        SDL_RenderPresent(renderer_.get());
        ++frames_;
    }

    bool saveScreenshot(const std::string& path) override {
        const std::vector<uint8_t> rgb = frame_.readRgb();
        if (rgb.empty()) return false;
        return saveScreenshotFile(path, frame_.size().width, frame_.size().height, rgb);
    }

    long framesDrawn() const override { return frames_; }

private:
    void render(const DrawList& list, ScreenSize screen) {
        SDL_Renderer* renderer = renderer_.get();
        const Color sky = list.camera.background;
        SDL_SetRenderDrawColor(renderer, sky.r, sky.g, sky.b, sky.a);
        SDL_RenderClear(renderer);

        const ViewTransform view(list.camera, screen);
        byOrder_.clear();
        for (const WorldSprite& sprite : list.world) byOrder_.push_back(&sprite);
        std::stable_sort(byOrder_.begin(), byOrder_.end(),
                         [](const WorldSprite* a, const WorldSprite* b) { return a->order < b->order; });
        for (const WorldSprite* sprite : byOrder_)
            paintWorldSprite(renderer, sprites_.find(sprite->sprite), *sprite, view, screen);
        for (const DebugShape& shape : list.debug) paintDebugShape(renderer, shape, view);
        for (const UiItem& item : list.ui) paintUiItem(renderer, sprites_, texts_, item);
    }

    std::unique_ptr<VideoSession> session_; // first member: closed after everything made with it
    WindowPtr window_;
    RendererPtr renderer_;
    FrameTarget frame_;
    SpriteTextures sprites_;
    TextTextures texts_;
    std::vector<const WorldSprite*> byOrder_;
    long frames_ = 0;
};

} // namespace

std::unique_ptr<Drawer> openWindowDrawer(const std::string& title, ScreenSize size, const std::string& assetsDir) {
    auto fail = [](const std::string& why) {
        std::cerr << "starhop: no window: " << why << "\n";
        return nullptr;
    };
    auto session = std::make_unique<VideoSession>();
    if (!session->problem().empty()) return fail(session->problem());
    const std::string fontFile = chooseFontFile(assetsDir);
    if (fontFile.empty()) return fail("no font in " + assetsDir + "/fonts and no DejaVu Sans Bold installed");

    // Pixel art stays crisp when scaled up; this must be set before any texture is made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    WindowPtr window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                      size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return fail(std::string("SDL_CreateWindow: ") + SDL_GetError());
    RendererPtr renderer = createRenderer(window.get());
    if (!renderer) return fail(std::string("SDL_CreateRenderer: ") + SDL_GetError());
    return std::make_unique<WindowDrawer>(std::move(session), std::move(window), std::move(renderer), assetsDir,
                                          fontFile);
}

} // namespace starhop::draw
