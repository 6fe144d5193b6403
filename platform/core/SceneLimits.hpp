#pragma once
// What a scene or template file may ask of the engine. Physics and drawing work in 32-bit floats:
// far from the origin a float cannot tell a short ray's two ends apart, so positions stay inside a
// bound where it still can; every other number must be one a float holds with room to compute with.
// Children nest only so deep, and one load makes only so many objects, so a hostile file is refused
// quickly instead of exhausting the stack or the time of a frame. Names of other assets stay inside
// the assets folder.
#include "platform/core/FieldValues.hpp"
#include "platform/core/Math.hpp"

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace starhop::scene_limits {

// Positions, in world units, on either axis. At 10,000 a float still resolves a millimetre.
constexpr float kWorldBound = 10000.0f;
// Any other number in a scene: sizes, speeds, forces, times, angles.
constexpr float kLargestNumber = 1.0e6f;
// Children inside children (template copies included) below an object of the scene.
constexpr int kDeepestNesting = 32;
// Objects one scene load may make, with every template copy and grid tile counted.
constexpr std::size_t kMostObjects = 100000;

// A number of a field, refused unless finite and within kLargestNumber.
float readSceneNumber(const nlohmann::json& v, BindContext& ctx);
// A whole number of a field, refused unless it fits an int.
int readWholeNumber(const nlohmann::json& v, BindContext& ctx);
// Refuses a position beyond kWorldBound on x or y.
void checkInsideWorld(const Vec3& position, BindContext& ctx);

// True for a name that stays inside its assets folder: not empty, not absolute, no "." or ".."
// part, no backslash, no NUL.
bool isAssetName(const std::string& name);
// True for the name of a scene under assets/scenes, as scripts give it (a button's scene): an asset
// name with no folder part and no ".json". Only the command line may name a scene file by its path.
bool isSceneName(const std::string& name);
// The refusal for a name of the given kind ("template", "sound", ...) that is not there: either it
// leads out of the assets folder, or there is no such file.
std::string missingAsset(const char* kind, const std::string& name);

// Refuses a template that is already being built further up: a template containing itself, directly
// or through others.
void checkNotInside(const std::vector<std::string>& templatesBeingBuilt, const std::string& name,
                    BindContext& ctx);

// One level of objects being built, for as long as it lives: refuses the level beyond
// kDeepestNesting and the object beyond kMostObjects below one object of the scene.
class NestingLevel {
public:
    NestingLevel(int& depth, std::size_t& objectsMade, BindContext& ctx);
    ~NestingLevel() { --depth_; }
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;

private:
    int& depth_;
};

// One template being built, for as long as it lives; see checkNotInside.
class TemplateBeingBuilt {
public:
    TemplateBeingBuilt(std::vector<std::string>& chain, const std::string& name) : chain_(chain) {
        chain_.push_back(name);
    }
    ~TemplateBeingBuilt() { chain_.pop_back(); }
    TemplateBeingBuilt(const TemplateBeingBuilt&) = delete;
    TemplateBeingBuilt& operator=(const TemplateBeingBuilt&) = delete;

private:
    std::vector<std::string>& chain_;
};

// Parses a scene or template file. A number too large for a double (1e400) cannot be held by the
// parser; it is kept in the tree as a marker the number readers refuse with the file, object and
// field. Throws SceneError for text that is not JSON.
nlohmann::json parseSceneText(const std::string& path, const std::string& text);

} // namespace starhop::scene_limits
