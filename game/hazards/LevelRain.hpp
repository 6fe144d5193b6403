#pragma once
// A rain over one stretch of a level. When the level starts it scatters its drops over its zone
// (left..right, bottom..top, world units); each drop falls at a whole speed from slowest to fastest,
// and once it reaches the bottom of the zone or lands on the ground or water it bursts and starts
// again at the top, at a random column of the zone with a new speed. A roof over part of the zone
// keeps the rain off what is under it. The draws come from the game's seeded source, so a recorded
// run meets the same rain.
#include "platform/core/Behaviour.hpp"
#include "platform/core/FieldTypes.hpp"

namespace starhop {

class LevelRain : public Behaviour {
public:
    // Scene values.
    TemplateRef drop = nullptr; // made `drops` times; it carries a LevelRainDrop
    int drops = 6;
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    int slowest = 5, fastest = 8;

    void awake() override;
    // Refuses a rain with nothing to drop, an empty zone or speeds that do not make a range.
    void validate(const SceneCheck& check) const override;
};

class LevelRainDrop : public Behaviour {
public:
    // Scene value: what a drop leaves where it bursts.
    TemplateRef explosion = nullptr;
    // Set by its rain when it is made.
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    int slowest = 5, fastest = 8;
    int speed = 0; // units per second, drawn at each start from the top

    void update() override;
    void onTriggerEnter(GameObject& other) override;

    // Puts the drop at the top of its zone at a random column, with a new speed.
    void restartAtTop();
    void drawSpeed();

private:
    void burst();
};

} // namespace starhop
