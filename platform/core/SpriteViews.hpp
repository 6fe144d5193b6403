#pragma once
// Which sprites lie near enough the view to be looked at. Each sprite's box (where it is and how far it
// can reach at any rotation) is kept in columns of the world until its transform moves or its size
// changes, so a frame looks at the sprites near the camera and the ones that moved, not at every
// sprite of a long level. A sprite that only turned about its topmost object (a wheel's seat) is not
// placed again while that whole circle is out of view.
#include "platform/core/FrameLists.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Transform.hpp"
#include "platform/draw/ViewTransform.hpp"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace starhop {

class SpriteRenderer;

// Whether a square of the given half side about p lies wholly outside the area.
inline bool outsideArea(Vec3 p, float halfSide, const draw::WorldArea& area) {
    return p.x + halfSide < area.left || p.x - halfSide > area.right || p.y + halfSide < area.bottom ||
           p.y - halfSide > area.top;
}

// Held by the world, which outlives every sprite in it: the sprites are gone before it is.
class SpriteViews {
public:
    SpriteViews() = default;
    SpriteViews(const SpriteViews&) = delete;
    SpriteViews& operator=(const SpriteViews&) = delete;

    // The sprite is drawn in the frame's order by its key from now on.
    void add(SpriteRenderer& sprite, FrameKey key);
    void remove(SpriteRenderer& sprite);
    // The sprite's box is out of date (its transform moved or its size changed).
    void moved(const SpriteRenderer& sprite, TransformMove move);
    // The sprites whose box, grown by the margin, is not wholly outside the area, in the frame's order.
    void near(const draw::WorldArea& area, float margin, std::vector<SpriteRenderer*>& out);

private:
    struct Record {
        FrameKey key = 0;
        SpriteRenderer* sprite = nullptr; // null while the slot is free
        Vec3 centre;
        float reach = 0.0f;
        int32_t firstColumn = 0, lastColumn = -1; // where it is listed; none while last < first
        bool wide = false;                        // listed with the sprites looked at every frame instead
        bool stale = true;                        // the box is out of date
        bool shifted = true;                      // and the sprite did more than turn since it was placed
        // While it only turns, the sprite stays within turnReach of its topmost object's position
        // (worked out the first time it only turned: most moving sprites shift).
        bool topKnown = false;
        const Transform* top = nullptr;
        float turnReach = 0.0f;
        uint64_t visited = 0;
    };
    void place(uint32_t slot);
    void unlist(uint32_t slot);
    void list(uint32_t slot);
    void take(uint32_t slot, const draw::WorldArea& area, float margin, std::vector<uint32_t>& found);

    std::vector<Record> records_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> stale_;
    std::unordered_map<int32_t, std::vector<uint32_t>> columns_;
    std::vector<uint32_t> wide_;
    uint64_t visit_ = 0;
    std::vector<uint32_t> found_;
};

} // namespace starhop
