#include "game/bosses/Zorv_ScirptBoss.hpp"

namespace starhop {

bool Zorv_ScirptBoss::DeadPlayerBossLevel = false;
bool Zorv_ScirptBoss::SwapColor = false;
bool Zorv_ScirptBoss::deadBool = false;

} // namespace starhop
