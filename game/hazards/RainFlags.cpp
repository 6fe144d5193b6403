// Both rains are off when the game starts.
#include "game/hazards/InstantiateBulletScript.hpp"
#include "game/hazards/InstantiateBulletScriptThree.hpp"

namespace starhop {

bool InstantiateBulletScript::statusInstantiate = false;
bool InstantiateBulletScriptThree::statusInstantiate = false;

} // namespace starhop
