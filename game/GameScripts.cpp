/*
 * Ties the game's script classes to the strings that scene files use for them. Each helper below
 * adds its classes to the component registry, pairing a string with a member pointer for every
 * field or method it exposes, and adds class-wide fields to a second list under "Class.field".
 * registerGameScripts runs once per process: engine components and physics layers first, then
 * these helpers, then the registration functions of the other areas, all filling the same two
 * shared objects. It has to run before a scene that uses these names is loaded.
 */
#include "game/GameScripts.hpp"

#include "game/GameLayers.hpp"
#include "game/bosses/RegisterBosses.hpp"
#include "game/camera/CameraFollow.hpp"
#include "game/camera/RegisterScreenEdges.hpp"
#include "game/camera/RegisterVerticalCameras.hpp"
#include "game/hazards/RegisterHazards.hpp"
#include "game/level/GameManager.hpp"
#include "game/level/InLevelMenu.hpp"
#include "game/level/LevelExits.hpp"
#include "game/level/StarTimesNote.hpp"
#include "game/level/TouchControlsLook.hpp"
#include "game/level/TutorialSign.hpp"
#include "game/menus/RegisterLevelSelect.hpp"
#include "game/menus/RegisterMainMenu.hpp"
#include "game/menus/RegisterMusicAndOptions.hpp"
#include "game/menus/SliderMusicScript.hpp"
#include "game/menus/SliderSoundEffectScript.hpp"
#include "game/player/CrouchCollider.hpp"
#include "game/player/Zorv_MovementPlayer.hpp"
#include "game/props/RegisterProps.hpp"
#include "game/touch/RegisterTouch.hpp"
#include "platform/core/AudioSource.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/ui/Image.hpp"
#include "platform/core/ui/Slider.hpp"
#include "platform/core/ui/Text.hpp"

namespace starhop {

namespace {
// The string is what a scene file writes and the member pointer is where the value belongs, so a
// member can be renamed in C++ while its string stays. The compiler checks the member but not the
// string: a changed string still compiles and no longer matches scenes written with the old one.
void registerLevel(ComponentRegistry& r, StaticFields& s) {
    using G = GameManager;
    // One statement up to the semicolon: the chained calls all describe the class named in add. A
    // new scene value needs its line here as well as its member in the class.
    r.add<G>("GameManager")
        .field("displaytmp", &G::displaytmp)
        .field("deaths_text", &G::deaths_text)
        .field("best_texttmp", &G::best_texttmp)
        .field("current_texttmp", &G::current_texttmp)
        .field("deaths_texttmp", &G::deaths_texttmp)
        .field("player_objeto", &G::player_objeto)
        .field("effect_start", &G::effect_start)
        .field("posicoes_player", &G::posicoes_player)
        .field("nomeChave", &G::nomeChave)
        .field("nomeJogadas", &G::nomeJogadas)
        .field("gameOverAnimObject", &G::gameOverAnimObject)
        .field("gameMenu", &G::gameMenu)
        .field("estrelas", &G::estrelas)
        .field("stars_effect", &G::stars_effect)
        .field("star", &G::star)
        .field("stardark", &G::stardark)
        .field("tempos_estrelas", &G::tempos_estrelas)
        .field("objetos_gameOver", &G::objetos_gameOver)
        .field("particle_gameOver", &G::particle_gameOver)
        .field("objetosInstanciar", &G::objetosInstanciar)
        .field("posicoes_objetos", &G::posicoes_objetos)
        .field("levelStarsInteiro", &G::levelStarsInteiro)
        .field("StarsMenuName", &G::StarsMenuName)
        .field("starsCount", &G::starsCount)
        .field("transitionGameAnim", &G::transitionGameAnim)
        .field("buttons", &G::buttons)
        .field("gameOverEndSound", &G::gameOverEndSound)
        .field("respawnSound", &G::respawnSound)
        .field("teleportSound", &G::teleportSound)
        .field("starSounds", &G::starSounds)
        .field("canvasMove", &G::canvasMove)
        .field("prefabJoystick", &G::prefabJoystick)
        .field("bossFinishLevel", &G::bossFinishLevel)
        .field("bossChaveLevel", &G::bossChaveLevel)
        .field("nextStarText", &G::nextStarText)
        .method("ChangeScene", &G::ChangeScene)
        .method("BacktoMenu", &G::BacktoMenu)
        .method("BacktoMenuNoLifes", &G::BacktoMenuNoLifes);
    r.add<InLevelMenu>("InLevelMenu")
        .field("pauseButton", &InLevelMenu::pauseButton)
        .field("panel", &InLevelMenu::panel)
        .field("dim", &InLevelMenu::dim)
        .field("quitButton", &InLevelMenu::quitButton)
        .method("Open", &InLevelMenu::Open)
        .method("Close", &InLevelMenu::Close)
        .method("Quit", &InLevelMenu::Quit);
    r.add<TouchControlsLook>("TouchControlsLook").field("shownAlpha", &TouchControlsLook::shownAlpha);
    r.add<StarTimesNote>("StarTimesNote").field("label", &StarTimesNote::label);
    r.add<TutorialSign>("TutorialSign")
        .field("touchText", &TutorialSign::touchText)
        .field("keysText", &TutorialSign::keysText);
    // No scene values for this one, only three actions that can be reached by name.
    r.add<LevelExits>("LevelExits")
        .method("Retry", &LevelExits::Retry)
        .method("Next", &LevelExits::Next)
        .method("Leave", &LevelExits::Leave);
    // Class-wide fields are handed over by address, not by value, so the list can be read for
    // their current values later. The class name in front keeps equal field names of different
    // classes apart.
    s.add("GameManager.contagem_inteiro", &G::contagem_inteiro);
    s.add("GameManager.deaths", &G::deaths);
    s.add("GameManager.best_float", &G::best_float);
    s.add("GameManager.jogadas", &G::jogadas);
    s.add("GameManager.gameover_booleana", &G::gameover_booleana);
    s.add("GameManager.dead_state", &G::dead_state);
    s.add("GameManager.teleportation_state", &G::teleportation_state);
    s.add("GameManager.gameManagerSound", &G::gameManagerSound);
}

void registerPlayer(ComponentRegistry& r, StaticFields& s) {
    using P = Zorv_MovementPlayer;
    r.add<P>("Zorv_MovementPlayer")
        .field("amountOfJumps", &P::amountOfJumps)
        .field("jumpForce", &P::jumpForce)
        .field("groundCheckRadius", &P::groundCheckRadius)
        .field("wallCheckDistance", &P::wallCheckDistance)
        .field("wallSlideSpeed", &P::wallSlideSpeed)
        .field("wallHopForce", &P::wallHopForce)
        .field("wallJumpForce", &P::wallJumpForce)
        .field("wallHopDirection", &P::wallHopDirection)
        .field("wallJumpDirection", &P::wallJumpDirection)
        .field("groundCheck", &P::groundCheck)
        .field("wallCheck", &P::wallCheck)
        .field("whatIsGround", &P::whatIsGround)
        .field("effect", &P::effect)
        .field("jumpSound", &P::jumpSound)
        .field("portalSound", &P::portalSound)
        .field("deadSound", &P::deadSound)
        .field("slideSound", &P::slideSound)
        .field("airJumpSound", &P::airJumpSound)
        .field("wallJumpSound", &P::wallJumpSound)
        .field("speed", &P::speed);
    // gameOver belongs to the class and not to one character object, so it goes to s and not among
    // the fields above. A static member left out of s still works in the game but is missing from
    // the headless report.
    s.add("Zorv_MovementPlayer.gameOver", &P::gameOver);
    r.add<CrouchCollider>("CrouchCollider")
        .field("crouchSize", &CrouchCollider::crouchSize)
        .field("crouchOffset", &CrouchCollider::crouchOffset);
}

// Both sliders keep their volume in a class-wide field, one value however many slider objects
// exist, while slideSound is set for each object.
void registerMenus(ComponentRegistry& r, StaticFields& s) {
    r.add<SliderMusicScript>("SliderMusicScript").field("slideSound", &SliderMusicScript::slideSound);
    r.add<SliderSoundEffectScript>("SliderSoundEffectScript")
        .field("slideSound", &SliderSoundEffectScript::slideSound);
    s.add("SliderMusicScript.volumeSound", &SliderMusicScript::volumeSound);
    s.add("SliderSoundEffectScript.volumeSoundEffect", &SliderSoundEffectScript::volumeSoundEffect);
}
// The positions and smooth are set per camera object; gameOverCamera is shared by all CameraFollow
// objects.
void registerCamera(ComponentRegistry& r, StaticFields& s) {
    using C = CameraFollow;
    r.add<C>("CameraFollow")
        .field("smooth", &C::smooth)
        .field("posBarreiraFinal", &C::posBarreiraFinal)
        .field("posCameraFinal", &C::posCameraFinal)
        .field("posTeleportation", &C::posTeleportation)
        .field("posTeleportationBase", &C::posTeleportationBase)
        .field("posTeleportationBarreira", &C::posTeleportationBarreira)
        .field("posCameraFinalTeleportation", &C::posCameraFinalTeleportation);
    s.add("CameraFollow.gameOverCamera", &C::gameOverCamera);
}
} // namespace

void registerGameScripts() {
    // Callers need not keep track of earlier calls: the level benchmark, for one, calls this at
    // the start of every run.
    static bool done = false;
    if (done) return;
    // Set before the work, so a call made from inside one of the steps below returns at once. If a
    // step throws, later calls do not try again.
    done = true;
    registerEngineComponents();
    registerGameLayers();
    // Bound as references so that the helpers fill the shared instances and not copies of them.
    auto& r = ComponentRegistry::instance();
    auto& s = StaticFields::instance();
    registerLevel(r, s);
    registerPlayer(r, s);
    registerMenus(r, s);
    registerCamera(r, s);
    // Functions given r alone are handed no list for class-wide fields; to report one through
    // them, their signature has to take s too, as registerProps does.
    registerVerticalCameras(r);
    registerProps(r, s);
    registerTriggerProps(r);
    registerHazards(r, s);
    registerBosses(r, s);
    registerLevelSelect(r);
    registerMainMenu(r, s);
    registerMusicAndOptions(r, s);
    registerScreenEdges(r);
    registerTouch(r);
}

} // namespace starhop
