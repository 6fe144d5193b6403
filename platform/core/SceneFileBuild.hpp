#pragma once
// What the scene loader gathers while it reads one file: the objects made so far, their ids, and the
// fields still to bind once every object of the file exists.
#include "platform/core/SceneLoader.hpp"

namespace starhop {

struct SceneLoader::FileBuild {
    std::string file;
    std::map<std::string, GameObject*> ids;
    struct PendingBind {
        Component* component;
        std::string typeName;
        nlohmann::json fields;
        std::string objectName;
    };
    std::vector<PendingBind> binds;
    std::vector<std::unique_ptr<GameObject>> objects;
};

} // namespace starhop
