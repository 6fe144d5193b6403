#include "platform/draw/TextTextures.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace starhop::draw {
namespace {
// More distinct texts than one screen ever shows, few enough that the textures stay small in memory.
constexpr size_t kMaxTexts = 256;
// The UI uses a handful of sizes; a window being resized can ask for many more, one per frame.
constexpr size_t kMaxFonts = 12;
// Larger letters than any phone screen fits; keeps a bad size from making a huge texture.
constexpr int kMaxFontPixels = 512;
} // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {}

TTF_Font* TextTextures::font(int pixels) {
    const auto found = fonts_.find(pixels);
    if (found != fonts_.end()) return found->second.get();
    if (fonts_.size() >= kMaxFonts) fonts_.clear(); // rendered texts do not need their font any more
    FontPtr opened(TTF_OpenFont(fontFile_.c_str(), pixels));
    if (!opened) {
        if (!reportedFontProblem_)
            std::cerr << "starhop: cannot open font '" << fontFile_ << "': " << TTF_GetError() << "\n";
        reportedFontProblem_ = true;
        return nullptr;
    }
    return fonts_.emplace(pixels, std::move(opened)).first->second.get();
}

void TextTextures::evictLeastRecentlyUsed() {
    const auto oldest = std::min_element(texts_.begin(), texts_.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest != texts_.end()) texts_.erase(oldest);
}

const TextTexture* TextTextures::find(const std::string& text, float fontPixels) {
    if (text.empty()) return nullptr;
    const int pixels = std::clamp(static_cast<int>(std::lround(fontPixels)), 1, kMaxFontPixels);
    const std::string key = std::to_string(pixels) + '\n' + text;
    ++useCounter_;
    if (const auto found = texts_.find(key); found != texts_.end()) {
        found->second.lastUsed = useCounter_;
        return &found->second;
    }

    TTF_Font* sized = font(pixels);
    if (!sized) return nullptr;
    SurfacePtr surface(TTF_RenderUTF8_Blended(sized, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return nullptr;
    TextTexture made;
    made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!made.texture) return nullptr;
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    made.width = surface->w;
    made.height = surface->h;
    made.lastUsed = useCounter_;

    if (texts_.size() >= kMaxTexts) evictLeastRecentlyUsed();
    return &texts_.emplace(key, std::move(made)).first->second;
}

} // namespace starhop::draw
