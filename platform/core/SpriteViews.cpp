#include "platform/core/SpriteViews.hpp"

#include "platform/core/Rendering.hpp"

#include <algorithm>
#include <cmath>

namespace starhop {

namespace {
// World units per column: a few screens' worth of columns cover the view.
constexpr float kColumnWidth = 8.0f;
// A sprite wider than this many columns (a sky, a long strip of ground) is looked at every frame.
constexpr int32_t kMostColumns = 16;
// Columns reach this far either way; what lies beyond (or is not a number) is looked at every frame.
constexpr float kFarthestColumn = 1.0e6f;

bool columnsOf(float from, float to, int32_t& first, int32_t& last) {
    if (!(from >= -kFarthestColumn * kColumnWidth) || !(to <= kFarthestColumn * kColumnWidth)) return false;
    // One column of slack either way: the box and the view are compared with their own rounding.
    first = int32_t(std::floor(from / kColumnWidth)) - 1;
    last = int32_t(std::floor(to / kColumnWidth)) + 1;
    return true;
}

// Links up to the topmost object followed for a sprite's turning reach; deeper sprites are placed
// whenever they move.
constexpr int kDeepest = 8;

// The sprite's topmost object, and how far from its position the sprite can reach however the objects
// from there down turn: each link's offset grown by the largest scale above it, and the sprite's own
// half sides by every scale, with room for rounding. Null when the chain is too deep to follow.
const Transform* topOf(const SpriteRenderer& sprite, float& reach) {
    const Transform* chain[kDeepest];
    int depth = 0;
    for (const Transform* t = &sprite.transform(); t; t = t->parent()) {
        if (depth == kDeepest) return nullptr;
        chain[depth++] = t;
    }
    float scaleAbove = 1.0f, offsets = 0.0f;
    for (int i = depth - 1; i >= 0; --i) {
        const Vec3 offset = chain[i]->localPosition(), scale = chain[i]->localScale();
        if (i != depth - 1)
            offsets += std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z) * scaleAbove;
        scaleAbove *= std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    }
    const Vec2 size = sprite.size();
    reach = (offsets + 0.5f * (std::fabs(size.x) + std::fabs(size.y)) * scaleAbove) * 1.001f + 1.0f;
    return chain[depth - 1];
}

} // namespace

void SpriteViews::add(SpriteRenderer& sprite, FrameKey key) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = uint32_t(records_.size());
        records_.emplace_back();
    }
    records_[slot] = Record{};
    records_[slot].key = key;
    records_[slot].sprite = &sprite;
    sprite.views_ = this;
    sprite.viewSlot_ = slot;
    stale_.push_back(slot);
}

void SpriteViews::remove(SpriteRenderer& sprite) {
    if (sprite.views_ != this) return;
    const uint32_t slot = sprite.viewSlot_;
    unlist(slot);
    std::erase(stale_, slot);
    records_[slot].sprite = nullptr;
    sprite.views_ = nullptr;
    freeSlots_.push_back(slot);
}

void SpriteViews::moved(const SpriteRenderer& sprite, TransformMove move) {
    if (sprite.views_ != this) return;
    Record& r = records_[sprite.viewSlot_];
    if (move == TransformMove::Shift) r.shifted = true;
    if (r.stale) return;
    r.stale = true;
    stale_.push_back(sprite.viewSlot_);
}

void SpriteViews::unlist(uint32_t slot) {
    Record& r = records_[slot];
    if (r.wide) std::erase(wide_, slot);
    for (int32_t c = r.firstColumn; c <= r.lastColumn; ++c) {
        auto column = columns_.find(c);
        if (column == columns_.end()) continue;
        std::erase(column->second, slot);
        if (column->second.empty()) columns_.erase(column);
    }
    r.wide = false;
    r.firstColumn = 0;
    r.lastColumn = -1;
}

void SpriteViews::list(uint32_t slot) {
    Record& r = records_[slot];
    int32_t first = 0, last = -1;
    if (!columnsOf(r.centre.x - r.reach, r.centre.x + r.reach, first, last) || last - first > kMostColumns) {
        r.wide = true;
        wide_.push_back(slot);
        return;
    }
    r.firstColumn = first;
    r.lastColumn = last;
    for (int32_t c = first; c <= last; ++c) columns_[c].push_back(slot);
}

void SpriteViews::place(uint32_t slot) {
    Record& r = records_[slot];
    const SpriteBox box = r.sprite->box();
    r.stale = false;
    r.shifted = false;
    r.topKnown = false;
    int32_t first = 0, last = -1;
    const bool fits =
        columnsOf(box.centre.x - box.reach, box.centre.x + box.reach, first, last) && last - first <= kMostColumns;
    r.centre = box.centre;
    r.reach = box.reach;
    // Most moves stay within the columns the sprite is listed in already.
    if (fits && !r.wide && first == r.firstColumn && last == r.lastColumn) return;
    unlist(slot);
    list(slot);
}

void SpriteViews::take(uint32_t slot, const draw::WorldArea& area, float margin, std::vector<uint32_t>& found) {
    Record& r = records_[slot];
    // A sprite still out of date turned somewhere far from the view, wherever its box was.
    if (r.stale || r.visited == visit_) return;
    r.visited = visit_;
    if (!outsideArea(r.centre, r.reach + margin, area)) found.push_back(slot);
}

void SpriteViews::near(const draw::WorldArea& area, float margin, std::vector<SpriteRenderer*>& out) {
    out.clear();
    std::size_t stillTurning = 0;
    for (uint32_t slot : stale_) {
        Record& r = records_[slot];
        if (!r.shifted && !r.topKnown) {
            // Turns keep every offset and scale down the chain as it was when the sprite was placed.
            r.top = topOf(*r.sprite, r.turnReach);
            r.topKnown = true;
        }
        if (!r.shifted && r.top && outsideArea(r.top->localPosition(), r.turnReach + margin, area))
            stale_[stillTurning++] = slot;
        else
            place(slot);
    }
    stale_.resize(stillTurning);
    ++visit_;
    found_.clear();
    int32_t first = 0, last = -1;
    if (columnsOf(area.left - margin, area.right + margin, first, last) && last - first <= 4 * kMostColumns) {
        for (int32_t c = first; c <= last; ++c) {
            const auto column = columns_.find(c);
            if (column == columns_.end()) continue;
            for (uint32_t slot : column->second) take(slot, area, margin, found_);
        }
        for (uint32_t slot : wide_) take(slot, area, margin, found_);
    } else {
        // A view wider than the columns are worth (or no camera at all): every sprite is looked at.
        for (uint32_t slot = 0; slot < records_.size(); ++slot)
            if (records_[slot].sprite) take(slot, area, margin, found_);
    }
    std::sort(found_.begin(), found_.end(), [&](uint32_t a, uint32_t b) { return records_[a].key < records_[b].key; });
    out.reserve(found_.size());
    for (uint32_t slot : found_) out.push_back(records_[slot].sprite);
}

} // namespace starhop
