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

// Drops the entry used longest ago.
template <class Map> void evictLeastRecentlyUsed(Map& entries) {
    const auto oldest = std::min_element(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.second.lastUsed < b.second.lastUsed;
    });
    if (oldest != entries.end()) entries.erase(oldest);
}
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

bool TextTextures::render(const std::string& text, int pixels, TextTexture& made) {
    TTF_Font* sized = font(pixels);
    if (!sized) return false;
    SurfacePtr surface(TTF_RenderUTF8_Blended(sized, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return false;
    made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!made.texture) return false;
    SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
    made.width = surface->w;
    made.height = surface->h;
    return true;
}

const TextTexture* TextTextures::find(const std::string& text, float fontPixels, uint64_t source) {
    if (text.empty()) return nullptr;
    const int pixels = std::clamp(static_cast<int>(std::lround(fontPixels)), 1, kMaxFontPixels);
    std::string key = std::to_string(pixels) + '\n' + text;
    ++useCounter_;
    auto findIn = [&](auto& entries, const auto& entryKey) -> const TextTexture* {
        const auto found = entries.find(entryKey);
        if (found != entries.end() && found->second.key == key) {
            found->second.lastUsed = useCounter_;
            return &found->second;
        }
        TextTexture made;
        if (!render(text, pixels, made)) return nullptr;
        made.lastUsed = useCounter_;
        made.key = key;
        if (found != entries.end()) {
            found->second = std::move(made); // the label's text changed: its old texture goes
            return &found->second;
        }
        if (entries.size() >= kMaxTexts) evictLeastRecentlyUsed(entries);
        return &entries.emplace(entryKey, std::move(made)).first->second;
    };
    return source ? findIn(bySource_, source) : findIn(texts_, key);
}

} // namespace starhop::draw
