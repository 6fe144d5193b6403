#pragma once
// The line the window shows over the game while the player's progress is not reaching the disk: the
// progress file could not be used at start (the game plays on a store in memory), or the latest save
// failed and is being retried.
#include "platform/draw/DrawList.hpp"
#include "platform/draw/Drawer.hpp"
#include "platform/store/Store.hpp"

#include <optional>
#include <string>

namespace starhop {

// The notice to show now, if any.
std::optional<std::string> storeNoticeText(const Store& store);
// Adds the notice along the bottom edge of the screen, over everything else.
void addStoreNotice(draw::DrawList& list, const std::string& text, draw::ScreenSize screen);

} // namespace starhop
