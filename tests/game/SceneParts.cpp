/*
 * Builds the JSON for a test level from small pieces: most helpers return one object, and scene()
 * wraps a list of them under a scene name. The floor and wall helpers only turn edges into a
 * centre and size for groundBox(). No state is kept between calls, so a test may change a returned
 * piece freely.
 */
#include "SceneParts.hpp"

namespace starhop::gametest {

namespace {
// Walls reach far above and below anything a test does.
constexpr float kWallHeight = 80.0f;
constexpr float kWallThickness = 1.0f;
} // namespace

json groundBox(float centreX, float centreY, float width, float height) {
    return {{"name", "Ground"},
            {"tag", "Ground"},
            {"layer", "Ground"},
            {"position", {centreX, centreY}},
            {"components", {{{"type", "BoxCollider2D"}, {"size", {width, height}}}}}};
}

// For -10 to 10 this gives a box 20 wide centred on x = 0; its centre at -0.5 and height of 1 put
// the top at y = 0.
json flatGround(float left, float right) {
    return groundBox((left + right) / 2.0f, -0.5f, right - left, 1.0f);
}

json wallFacingLeftAt(float face) {
    return groundBox(face + kWallThickness / 2.0f, 0.0f, kWallThickness, kWallHeight);
}

json wallFacingRightAt(float face) {
    return groundBox(face - kWallThickness / 2.0f, 0.0f, kWallThickness, kWallHeight);
}

json character(float x, float y, const json& characterFields) {
    json object = {{"template", "Player"}, {"position", {x, y}}};
    // With no fields the components key is left out and the template stands unchanged.
    if (!characterFields.empty()) {
        json fields = characterFields;
        fields["type"] = "Zorv_MovementPlayer";
        object["components"] = {fields};
    }
    return object;
}

json controls() {
    return {{"template", "CanvasJoystick"}};
}

json levelController(const json& managerFields) {
    json manager = {
        {"type", "GameManager"}, {"nomeChave", "TestLevelBest"}, {"nomeJogadas", "TestLevelJogadas"}};
    // Merged last, so a test's fields can replace the default keys above.
    manager.update(managerFields);
    return {{"name", "GameController"},
            {"tag", "GameController"},
            {"components", {{{"type", "AudioSource"}, {"volume", 1}}, manager}}};
}

json label(const std::string& id) {
    return {{"id", id}, {"name", id}, {"components", {{{"type", "Text"}, {"text", ""}}}}};
}

json scene(const std::string& name, const std::vector<json>& objects) {
    return {{"scene", name}, {"objects", objects}};
}

} // namespace starhop::gametest
