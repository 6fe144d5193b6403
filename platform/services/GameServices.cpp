#include "platform/services/GameServices.hpp"

namespace starhop {
namespace {

// The game has one scene thread and one active platform at a time, as the scripts expect.
GameServices* activePlatform = nullptr;

} // namespace

GameServices::~GameServices() {
    if (activePlatform == this) activePlatform = nullptr;
}

void GameServices::activate() {
    activePlatform = this;
}

GameServices* GameServices::active() {
    return activePlatform;
}

} // namespace starhop
