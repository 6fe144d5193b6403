#pragma once
// The main menu, the leaderboard screen and the plain navigation buttons, as the scenes name them.
namespace starhop {

class ComponentRegistry;
class StaticFields;

void registerMainMenu(ComponentRegistry& r, StaticFields& s);

} // namespace starhop
