#pragma once
// A horizontal slider: drag anywhere on it to set its value.
#include "platform/core/ui/UiElement.hpp"

namespace starhop {

class Slider : public UiElement {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float initialValue = 0.0f; // the value the slider shows when its scene opens

    float value() const { return value_; }
    // Clamps to the slider's range, as the slider holds its value.
    void setValue(float v);

    void appendUi(UiContext& ctx) const override;
    bool takesPointer() const override { return true; }
    void pointerDown(float x, float y, draw::ScreenSize screen) override { pointerMove(x, y, screen); }
    void pointerMove(float x, float y, draw::ScreenSize screen) override;
    void onEnterWorld(World&) override { setValue(initialValue); }

private:
    float value_ = 0.0f;
};

} // namespace starhop
