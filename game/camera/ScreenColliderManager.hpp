#pragma once
// Lethal strips just outside the picture the level is made for (a 16:9 screen; a wider one shows a
// little beyond them), built once when the level starts and hung under the camera so they travel
// with it: leaving the picture through the top or a side kills the character. The bottom is guarded only in the boss levels and Level48; elsewhere a fall out of
// the picture is the level's own business.
#include "platform/core/Behaviour.hpp"
#include "platform/core/Handle.hpp"

#include <string>

namespace starhop {

class ScreenColliderManager : public Behaviour {
public:
    // Thickness of every strip, in world units.
    static constexpr float kStripThickness = 0.1f;

    // Scene values.
    Ref<GameObject> cam; // the camera, under which the strips are placed; unset: the main camera

    // Scenes whose bottom edge is lethal too.
    static bool guardsBottom(const std::string& sceneName);

    void awake() override;
    void start() override;

    void CreateScreenColliders();

    GameObject* topStrip() const { return top.get(); }
    GameObject* bottomStrip() const { return bottom.get(); }
    GameObject* leftStrip() const { return left.get(); }
    GameObject* rightStrip() const { return right.get(); }

private:
    Ref<GameObject> top;
    Ref<GameObject> bottom;
    Ref<GameObject> left;
    Ref<GameObject> right;
    std::string scene;
};

} // namespace starhop
