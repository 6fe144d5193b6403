#pragma once
// Builds objects from scene and template files (assets/scenes/NAME.json, assets/templates/NAME.json).
// Everything in a file is checked before the world sees any of it.
#include "platform/core/FieldValues.hpp"
#include "platform/core/GameObject.hpp"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace starhop {

class World;

struct LoadedScene {
    std::string name;
    std::vector<std::unique_ptr<GameObject>> objects; // parents before children
};

class SceneLoader {
public:
    explicit SceneLoader(World& world);
    ~SceneLoader();

    bool sceneExists(const std::string& nameOrPath) const;
    LoadedScene loadScene(const std::string& nameOrPath);
    const ObjectTemplate& loadTemplate(const std::string& name);
    std::vector<std::unique_ptr<GameObject>> buildTemplate(const ObjectTemplate& objectTemplate);

    // Every scene under assets/scenes, by name, sorted.
    static std::vector<std::string> sceneNames(const std::string& assetsDir);

private:
    struct FileBuild;
    std::string scenePath(const std::string& nameOrPath) const;
    void buildTemplateInto(const ObjectTemplate& objectTemplate, FileBuild& build);
    GameObject* buildObject(const nlohmann::json& data, GameObject* parent, FileBuild& build);
    void buildGrid(const nlohmann::json& grid, FileBuild& build);
    void bindAll(FileBuild& build);
    void checkAllInsideWorld(FileBuild& build);
    BindContext contextFor(FileBuild& build);

    World& world_;
    std::map<std::string, std::unique_ptr<ObjectTemplate>> templates_;
    std::set<std::string> templatesInProgress_;
    // What is being built right now, for the limits on nesting, size and template cycles.
    std::vector<std::string> templateChain_;
    int nesting_ = 0;
    std::size_t objectsMade_ = 0;
};

} // namespace starhop
