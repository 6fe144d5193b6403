#pragma once
// Scene-file parts the contact tests build their tiny scenes from.
#include <nlohmann/json.hpp>

namespace starhop::core_test {

inline nlohmann::json box(nlohmann::json size, bool trigger = false) {
    return {{"type", "BoxCollider2D"}, {"size", std::move(size)}, {"isTrigger", trigger}};
}
// Writes each contact the object's colliders report into the journal.
inline const nlohmann::json kProbe = {{"type", "ContactProbe"}};

} // namespace starhop::core_test
