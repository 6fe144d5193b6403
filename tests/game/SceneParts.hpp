#pragma once
// Pieces of the tiny scenes the game tests load: flat ground, walls, the real character and
// on-screen controls templates, and a level controller with its effects audio source.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace starhop::gametest {

using nlohmann::json;

// A solid box on the "Ground" layer, tagged "Ground", given by its centre and size.
json groundBox(float centreX, float centreY, float width, float height);
// Flat ground whose top is at y = 0, from x = left to x = right.
json flatGround(float left, float right);
// A tall wall from y = -40 to y = 40 whose face towards the character is at x = face.
json wallFacingLeftAt(float face);  // the wall lies to the right of face
json wallFacingRightAt(float face); // the wall lies to the left of face

// Where the character's body rests on ground whose top is at y = 0.
constexpr float kStandingY = 0.6f;
// The character's centre x that leaves it just clear of a wall face, close enough for its wall check.
constexpr float kBesideWall = 0.45f;

// The character template at (x, y); characterFields go onto its Zorv_MovementPlayer.
json character(float x, float y, const json& characterFields = json::object());
// The on-screen joystick and the jump and slide buttons.
json controls();
// The level controller (tagged "GameController") with an AudioSource and a GameManager;
// managerFields go onto the GameManager.
json levelController(const json& managerFields = json::object());
// A Text label other objects can point at by id.
json label(const std::string& id);

json scene(const std::string& name, const std::vector<json>& objects);

} // namespace starhop::gametest
