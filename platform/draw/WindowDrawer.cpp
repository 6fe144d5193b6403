#include "platform/draw/Drawer.hpp"
#include "platform/draw/FontFile.hpp"
#include "platform/draw/OverlayPainter.hpp"
#include "platform/draw/ScreenshotFile.hpp"
#include "platform/draw/SdlHandles.hpp"
#include "platform/draw/SpriteBatch.hpp"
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
    // A drawer into a surface of its own needs no video driver, only the fonts.
    enum class Needs { VideoAndFonts, FontsOnly };
    explicit VideoSession(Needs needs = Needs::VideoAndFonts) {
        videoOpen_ = needs == Needs::VideoAndFonts && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (needs == Needs::VideoAndFonts && !videoOpen_) {
            problem_ = std::string("SDL video: ") + SDL_GetError();
            return;
        }
        ttfOpen_ = TTF_Init() == 0;
        if (!ttfOpen_) problem_ = std::string("SDL_ttf: ") + TTF_GetError();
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

// Screenshots draw the last frame again into a texture, so the renderer must be able to draw into one.
// Without a GPU (the dummy video driver of tests and servers) SDL's software renderer does the work.
// A frame the software renderer drew is handed to the window as it is. SDL would otherwise present it
// through a GL texture, which pays off only with a GPU, and the software renderer is what runs without
// one: on a software GL that costs a second drawing of every frame and the GL libraries' memory. A
// setting of SDL_FRAMEBUFFER_ACCELERATION in the environment still has the last word.
void presentSoftwareFramesDirectly() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

bool softwareRendererAsked() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return driver && SDL_strcasecmp(driver, "software") == 0;
}

RendererPtr createRenderer(SDL_Window* window) {
    if (softwareRendererAsked()) presentSoftwareFramesDirectly();
    RendererPtr renderer(SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) {
        presentSoftwareFramesDirectly();
        renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    return renderer;
}

// Where the index of the first thing worth drawing is: the last one that hides the whole screen, or
// the first of all when none does.
template <class Items, class Covers> std::size_t firstSeen(const Items& items, Covers covers) {
    for (std::size_t i = items.size(); i-- > 0;)
        if (covers(*items[i])) return i;
    return 0;
}

class WindowDrawer final : public Drawer {
public:
    // window is null for a drawer that draws into a surface of its renderer's own.
    WindowDrawer(std::unique_ptr<VideoSession> session, WindowPtr window, SurfacePtr surface, RendererPtr renderer,
                 const std::string& assetsDir, std::string fontFile)
        : session_(std::move(session)), window_(std::move(window)), surface_(std::move(surface)),
          renderer_(std::move(renderer)), sprites_(renderer_.get(), assetsDir + "/sprites"),
          texts_(renderer_.get(), std::move(fontFile)), batch_(renderer_.get()) {
        if (window_) SDL_AddEventWatch(&WindowDrawer::noticeWindowChange, this);
    }

    ScreenSize screenSize() const override {
        ScreenSize size;
        SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
        return size;
    }

    // SDL counts the display's own pixels; a high-density window has more pixels than window units,
    // so the count is scaled to the pixels drawn.
    std::optional<float> pixelsPerInch() const override {
        if (!window_) return std::nullopt;
        float vertical = 0.0f;
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), nullptr, nullptr, &vertical) != 0 ||
            !(vertical > 0.0f))
            return std::nullopt;
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
        const ScreenSize drawn = screenSize();
        return windowHeight > 0 ? vertical * float(drawn.height) / float(windowHeight) : vertical;
    }

    ~WindowDrawer() override {
        if (window_) SDL_DelEventWatch(&WindowDrawer::noticeWindowChange, this);
    }

    // A frame that would show what the window already shows is not drawn again: a still menu costs
    // no drawing at all. Anything that may have spoilt the window's picture (uncovered, resized,
    // restored) has the next frame drawn whatever it holds.
    void draw(const DrawList& list) override {
        const ScreenSize screen = screenSize();
        ++frames_;
        if (!windowSpoilt_ && frames_ > 1 && screen.width == lastScreen_.width &&
            screen.height == lastScreen_.height && list == lastFrame_)
            return;
        windowSpoilt_ = false;
        render(list, screen);
        SDL_RenderPresent(renderer_.get());
        lastFrame_ = list;
        lastScreen_ = screen;
    }

    // What was presented is gone from the window's back buffer on most renderers; the last frame is
    // drawn again, from the same list and so to the same pixels, into a texture that can be read.
    bool saveScreenshot(const std::string& path) override {
        if (frames_ == 0) return false;
        TexturePtr target(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                            lastScreen_.width, lastScreen_.height));
        if (!target || SDL_SetRenderTarget(renderer_.get(), target.get()) != 0) {
            std::cerr << "starhop: cannot save the screenshot to " << path << ": " << SDL_GetError() << "\n";
            return false;
        }
        render(lastFrame_, lastScreen_);
        std::vector<uint8_t> rgb(static_cast<size_t>(lastScreen_.width) * lastScreen_.height * 3);
        const bool read = SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(),
                                               lastScreen_.width * 3) == 0;
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        if (!read) {
            std::cerr << "starhop: cannot save the screenshot to " << path << ": " << SDL_GetError() << "\n";
            return false;
        }
        return saveScreenshotFile(path, lastScreen_.width, lastScreen_.height, rgb);
    }

    long framesDrawn() const override { return frames_; }

private:
    static int noticeWindowChange(void* self, SDL_Event* event) {
        if (event->type == SDL_WINDOWEVENT) static_cast<WindowDrawer*>(self)->windowSpoilt_ = true;
        return 0;
    }

    void render(const DrawList& list, ScreenSize screen) {
        SDL_Renderer* renderer = renderer_.get();
        uiItems_.clear();
        for (const UiItem& item : list.ui) uiItems_.push_back(&item);
        const std::size_t firstUi =
            firstSeen(uiItems_, [&](const UiItem& item) { return coversScreen(sprites_, item, screen); });
        // A screen hidden behind one opaque picture shows nothing of the world.
        if (uiItems_.empty() || !coversScreen(sprites_, *uiItems_[firstUi], screen)) {
            const ViewTransform view(list.camera, screen);
            byOrder_.clear();
            for (const WorldSprite& sprite : list.world) byOrder_.push_back(&sprite);
            std::stable_sort(byOrder_.begin(), byOrder_.end(),
                             [](const WorldSprite* a, const WorldSprite* b) { return a->order < b->order; });
            auto covers = [&](const WorldSprite& sprite) {
                return coversScreen(sprites_.find(sprite.sprite), sprite, view, screen);
            };
            const std::size_t firstSprite = firstSeen(byOrder_, covers);
            // A sky over the whole screen is the background: clearing under it would be drawn over.
            if (byOrder_.empty() || !covers(*byOrder_[firstSprite])) {
                const Color sky = list.camera.background;
                SDL_SetRenderDrawColor(renderer, sky.r, sky.g, sky.b, sky.a);
                SDL_RenderClear(renderer);
            }
            for (std::size_t i = firstSprite; i < byOrder_.size(); ++i)
                paintWorldSprite(batch_, sprites_.find(byOrder_[i]->sprite), *byOrder_[i], view, screen);
            batch_.flush();
            for (const DebugShape& shape : list.debug) paintDebugShape(renderer, shape, view);
        }
        for (std::size_t i = firstUi; i < uiItems_.size(); ++i) paintUiItem(renderer, sprites_, texts_, *uiItems_[i]);
    }

    std::unique_ptr<VideoSession> session_; // first member: closed after everything made with it
    WindowPtr window_;
    SurfacePtr surface_;
    RendererPtr renderer_;
    SpriteTextures sprites_;
    TextTextures texts_;
    SpriteBatch batch_;
    std::vector<const WorldSprite*> byOrder_;
    std::vector<const UiItem*> uiItems_;
    DrawList lastFrame_;
    ScreenSize lastScreen_{0, 0};
    bool windowSpoilt_ = false;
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
    return std::make_unique<WindowDrawer>(std::move(session), std::move(window), nullptr, std::move(renderer),
                                          assetsDir, fontFile);
}

std::unique_ptr<Drawer> openSurfaceDrawer(ScreenSize size, const std::string& assetsDir) {
    auto fail = [](const std::string& why) {
        std::cerr << "starhop: no drawing surface: " << why << "\n";
        return nullptr;
    };
    auto session = std::make_unique<VideoSession>(VideoSession::Needs::FontsOnly);
    if (!session->problem().empty()) return fail(session->problem());
    const std::string fontFile = chooseFontFile(assetsDir);
    if (fontFile.empty()) return fail("no font in " + assetsDir + "/fonts and no DejaVu Sans Bold installed");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return fail(std::string("SDL_CreateRGBSurface: ") + SDL_GetError());
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return fail(std::string("SDL_CreateSoftwareRenderer: ") + SDL_GetError());
    return std::make_unique<WindowDrawer>(std::move(session), nullptr, std::move(surface), std::move(renderer),
                                          assetsDir, fontFile);
}

} // namespace starhop::draw
