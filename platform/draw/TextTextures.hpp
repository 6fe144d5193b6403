#pragma once
// Text drawn as textures. Texts are rendered once in white and tinted when drawn, so a label that
// changes colour (a highlighted menu item) does not render again. Fonts are kept per pixel size.
// A text with a source (the label that shows it) is kept until that label's text changes, and then
// replaced: a running clock holds one texture however long it runs. Texts without a source are kept
// by their content. Both caches are bounded.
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
    std::string key; // what it shows: size and text
};

class TextTextures {
public:
    TextTextures(SDL_Renderer* renderer, std::string fontFile);
    // The UTF-8 text at the given font size, or nullptr when it cannot be drawn (empty text, no font).
    // source names the label showing it, or is 0.
    const TextTexture* find(const std::string& text, float fontPixels, uint64_t source = 0);
    size_t cachedTexts() const { return texts_.size() + bySource_.size(); }

private:
    TTF_Font* font(int pixels);
    // Renders into made; false when it cannot be drawn.
    bool render(const std::string& text, int pixels, TextTexture& made);

    SDL_Renderer* renderer_;
    std::string fontFile_;
    std::map<int, FontPtr> fonts_;
    std::unordered_map<std::string, TextTexture> texts_;
    std::unordered_map<uint64_t, TextTexture> bySource_;
    uint64_t useCounter_ = 0;
    bool reportedFontProblem_ = false;
};

} // namespace starhop::draw
