/*
 * Keeps each frame in a texture so it can be read back after it was shown. A frame runs begin(),
 * the drawing, then end(); end() belongs only after a begin() that returned true, and readRgb()
 * gives pixels only between end() and the next begin().
 */
#include "platform/draw/FrameTarget.hpp"

#include <iostream>

namespace starhop::draw {

bool FrameTarget::begin(ScreenSize size) {
    hasFrame_ = false;
    if (size.width != size_.width || size.height != size_.height) {
        // The size is stored even when the texture cannot be made, so a refusal is retried on the
        // next size change and not every frame.
        size_ = size;
        texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         size.width, size.height));
        if (texture_) {
            // The frame replaces what the window showed; its alpha must not blend it with the old one.
            SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
        } else if (!reportedRefusal_) {
            std::cerr << "starhop: frames go straight to the window, no screenshots: " << SDL_GetError()
                      << "\n";
            reportedRefusal_ = true;
        }
    }
    return texture_ && SDL_SetRenderTarget(renderer_, texture_.get()) == 0;
}

void FrameTarget::end() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
    hasFrame_ = true;
}

std::vector<uint8_t> FrameTarget::readRgb() {
    std::vector<uint8_t> rgb;
    if (!hasFrame_ || SDL_SetRenderTarget(renderer_, texture_.get()) != 0) return rgb;
    rgb.resize(static_cast<size_t>(size_.width) * size_.height * 3);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), size_.width * 3) != 0)
        rgb.clear();
    // Drawing must go back to the window whether or not the read worked.
    SDL_SetRenderTarget(renderer_, nullptr);
    return rgb;
}

} // namespace starhop::draw
