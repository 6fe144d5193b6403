#pragma once
// Text drawn as textures. Texts are rendered once in white and tinted when drawn, so a label that
// changes colour (a highlighted menu item) does not render again. Fonts are kept per pixel size.
// Both caches are bounded because a running timer makes a new text every frame.
#include "platform/draw/SdlHandles.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace starhop::draw {

struct TextTexture {
    TexturePtr texture;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
};

class TextTextures {
public:
    TextTextures(SDL_Renderer* renderer, std::string fontFile);
    // The UTF-8 text at the given font size, or nullptr when it cannot be drawn (empty text, no font).
    const TextTexture* find(const std::string& text, float fontPixels);
    size_t cachedTexts() const { return texts_.size(); }

private:
    TTF_Font* font(int pixels);
    void evictLeastRecentlyUsed();

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::map<int, FontPtr> fonts_;
    std::unordered_map<std::string, TextTexture> texts_;
    uint64_t useCounter_ = 0;
    bool reportedFontProblem_ = false;
};

} // namespace starhop::draw
