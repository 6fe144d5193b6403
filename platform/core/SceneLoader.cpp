/*
 * Builds game objects from scene and template JSON in two passes. buildObject creates the objects,
 * records their ids and queues the component entries; bindAll then writes the queued fields, so a
 * field can refer to an object that comes later in the file. A template reference builds a fresh
 * copy in a FileBuild of its own, and its objects move into the outer one. loadScene finishes with
 * checks over the whole file. Parsed templates stay in templates_, while templateChain_, nesting_
 * and objectsMade_ carry the limits through the recursion.
 */
#include "platform/core/SceneFileBuild.hpp"

#include "platform/core/Files.hpp"
#include "platform/core/Registry.hpp"
#include "platform/core/SceneError.hpp"
#include "platform/core/SceneLimits.hpp"
#include "platform/core/World.hpp"

#include <filesystem>

namespace starhop {

using nlohmann::json;

namespace {
// buildObject refuses a key that is not listed here, so a new entry has to be added both here and
// there.
const std::set<std::string> kObjectKeys = {"id",       "name",  "tag",        "layer",    "active",
                                           "position", "rotation", "scale", "components", "children", "template"};

json parseFile(const std::string& path) {
    auto text = files::readText(path);
    if (!text) throw SceneError(path + ": cannot read the file");
    return scene_limits::parseSceneText(path, *text);
}

// A bare ".json" counts as a name, since the size must exceed 5; "level1" is a name too,
// "level1.json" a path.
bool looksLikePath(const std::string& s) {
    return s.find('/') != std::string::npos || (s.size() > 5 && s.substr(s.size() - 5) == ".json");
}

// One component's view of the scene file being loaded, for its whole-file checks.
class FileCheck : public SceneCheck {
public:
    // Keeps a reference to the object list, so it must not outlive it; the component is read only
    // here, for its object's name and its type name.
    FileCheck(const std::vector<std::unique_ptr<GameObject>>& objects, BindContext ctx, const Component& component)
        : objects_(objects), ctx_(std::move(ctx)) {
        ctx_.object = component.gameObject().name();
        typeName_ = component.typeName();
    }

    std::vector<const GameObject*> objectsTagged(const std::string& tag) const override {
        std::vector<const GameObject*> out;
        for (const auto& object : objects_)
            if (object->tag() == tag) out.push_back(object.get());
        return out;
    }

    [[noreturn]] void fail(const std::string& field, const std::string& problem) const override {
        BindContext ctx = ctx_;
        ctx.field = typeName_ + "." + field;
        ctx.fail(problem);
    }

private:
    const std::vector<std::unique_ptr<GameObject>>& objects_;
    BindContext ctx_;
    std::string typeName_;
};
} // namespace

SceneLoader::SceneLoader(World& world) : world_(world) {}
SceneLoader::~SceneLoader() = default;

std::string SceneLoader::scenePath(const std::string& nameOrPath) const {
    if (looksLikePath(nameOrPath)) return nameOrPath;
    return world_.settings().assetsDir + "/scenes/" + nameOrPath + ".json";
}

bool SceneLoader::sceneExists(const std::string& nameOrPath) const { return files::exists(scenePath(nameOrPath)); }

std::vector<std::string> SceneLoader::sceneNames(const std::string& assetsDir) {
    std::vector<std::string> names;
    for (auto& file : files::list(assetsDir + "/scenes", ".json")) names.push_back(file.substr(0, file.size() - 5));
    return names;
}

// The returned context refers to build and to this loader, so it must not outlive either.
// findObject looks into build.ids at the time of the call and therefore also finds ids added after
// the context was made. The folder strings are captured by value because they are locals of this
// function.
BindContext SceneLoader::contextFor(FileBuild& build) {
    BindContext ctx;
    ctx.file = build.file;
    ctx.assetsDir = world_.settings().assetsDir;
    ctx.findObject = [&build](const std::string& id) -> GameObject* {
        auto it = build.ids.find(id);
        return it == build.ids.end() ? nullptr : it->second;
    };
    ctx.findTemplate = [this](const std::string& name) -> TemplateRef { return &loadTemplate(name); };
    std::string templates = world_.settings().assetsDir + "/templates/";
    // Names from the file find nothing outside the assets folder.
    using scene_limits::isAssetName;
    ctx.templateExists = [templates](const std::string& name) {
        return isAssetName(name) && files::exists(templates + name + ".json");
    };
    std::string sounds = world_.settings().assetsDir + "/sounds";
    ctx.findSound = [this, sounds](const std::string& name) {
        return isAssetName(name) ? world_.audio().load(sounds, name) : nullptr;
    };
    std::string sprites = world_.settings().assetsDir + "/sprites/";
    ctx.spriteExists = [sprites](const std::string& name) {
        return isAssetName(name) && files::exists(sprites + name + ".txt");
    };
    return ctx;
}

LoadedScene SceneLoader::loadScene(const std::string& nameOrPath) {
    std::string path = scenePath(nameOrPath);
    json data = parseFile(path);
    FileBuild build;
    build.file = path;
    BindContext ctx = contextFor(build);
    if (!data.is_object()) ctx.fail("a scene file holds one JSON object");
    for (auto& [key, value] : data.items())
        if (key != "scene" && key != "objects" && key != "grid") ctx.fail("unknown scene entry \"" + key + "\"");
    LoadedScene scene;
    // The file's stem is the default, level1 for assets/scenes/level1.json; a "scene" entry
    // replaces it.
    scene.name = std::filesystem::path(path).stem().string();
    if (data.contains("scene")) readValue(data["scene"], scene.name, ctx);
    if (data.contains("objects")) {
        if (!data["objects"].is_array()) ctx.fail("\"objects\" must be an array");
        for (const auto& object : data["objects"]) buildObject(object, nullptr, build);
    }
    if (data.contains("grid")) buildGrid(data["grid"], build);
    // Waits until the objects and the grid are built, because a field may name any id in the file.
    bindAll(build);
    checkAllInsideWorld(build);
    // Only now is every field of every object in place for checks that look across the file.
    for (const auto& object : build.objects)
        for (const auto& component : object->components())
            component->validate(FileCheck(build.objects, contextFor(build), *component));
    // Handed over only after the last check; when an earlier step throws, the objects built so far
    // are destroyed with build.
    scene.objects = std::move(build.objects);
    return scene;
}

const ObjectTemplate& SceneLoader::loadTemplate(const std::string& name) {
    auto it = templates_.find(name);
    if (it != templates_.end()) return *it->second;
    std::string path = world_.settings().assetsDir + "/templates/" + name + ".json";
    auto objectTemplate = std::make_unique<ObjectTemplate>();
    objectTemplate->name = name;
    objectTemplate->file = path;
    if (!scene_limits::isAssetName(name) || !files::exists(path))
        throw SceneError(path + ": " + scene_limits::missingAsset("template", name));
    objectTemplate->data = parseFile(path);
    ObjectTemplate& stored = *objectTemplate;
    // Stored before the trial build, so that a field inside the template that refers to the same
    // template finds this entry at the top instead of loading it again without end. The map holds
    // a pointer, so stored stays valid while nested loads insert more templates.
    templates_[name] = std::move(objectTemplate);
    // Building it once checks every field now rather than at the first copy in the middle of play.
    if (templatesInProgress_.insert(name).second) {
        try {
            // The built objects are dropped at once; only the errors matter here.
            buildTemplate(stored);
        } catch (...) {
            // A failed template is forgotten, so the next request reads the file and reports the
            // error again rather than returning a broken entry. stored is gone after this, hence
            // the rethrow.
            templatesInProgress_.erase(name);
            templates_.erase(name);
            throw;
        }
        templatesInProgress_.erase(name);
    }
    return stored;
}

std::vector<std::unique_ptr<GameObject>> SceneLoader::buildTemplate(const ObjectTemplate& objectTemplate) {
    // Puts the name on templateChain_ until the build ends, also when it ends by an exception. If
    // A holds B and B holds A, the trial builds make the chain A, B, and checkNotInside refuses
    // the second A.
    scene_limits::TemplateBeingBuilt building(templateChain_, objectTemplate.name);
    FileBuild build;
    buildTemplateInto(objectTemplate, build);
    return std::move(build.objects);
}

void SceneLoader::buildTemplateInto(const ObjectTemplate& objectTemplate, FileBuild& build) {
    build.file = objectTemplate.file;
    buildObject(objectTemplate.data, nullptr, build);
    // Fields inside a template are bound against the copy's own ids, before the copy joins the
    // outer file.
    bindAll(build);
}

GameObject* SceneLoader::buildObject(const json& data, GameObject* parent, FileBuild& build) {
    BindContext ctx = contextFor(build);
    if (!data.is_object()) ctx.fail("an object is a JSON object");
    // Read through readValue, so a name or id that is not a text is refused like any other wrong value.
    std::string name = data.contains("id") && data["id"].is_string() ? data["id"].get<std::string>() : "Object";
    ctx.object = name;
    if (data.contains("name")) {
        ctx.field = "name";
        readValue(data["name"], name, ctx);
        ctx.field.clear();
    }
    ctx.object = name;
    // Lives until this call returns, so children and template copies built below count as deeper
    // levels. It comes after ctx.object is set so that a refusal names the object.
    scene_limits::NestingLevel level(nesting_, objectsMade_, ctx);
    for (auto& [key, value] : data.items())
        if (!kObjectKeys.count(key)) ctx.fail("unknown object entry \"" + key + "\"");

    GameObject* object = nullptr;
    std::map<std::string, GameObject*> copyIds; // the ids inside a template copy, by the template's own ids
    if (data.contains("template")) {
        std::string templateName;
        ctx.field = "template";
        readValue(data["template"], templateName, ctx);
        if (!ctx.templateExists(templateName)) ctx.fail(scene_limits::missingAsset("template", templateName));
        // Must come before loadTemplate: a template still being built is already in templates_, so
        // it would be returned and copied into itself until the nesting limit stopped it.
        scene_limits::checkNotInside(templateChain_, templateName, ctx);
        const ObjectTemplate& base = loadTemplate(templateName);
        // A separate build keeps the copy's ids from clashing with this file's ids or with a
        // second copy of the same template.
        FileBuild copy;
        buildTemplateInto(base, copy);
        // The root is first because buildObject adds a parent before its children. The pointer
        // stays valid below, where only ownership moves.
        object = copy.objects.front().get();
        if (data.contains("name")) object->setName(name);
        for (auto& o : copy.objects) build.objects.push_back(std::move(o));
        copyIds = std::move(copy.ids);
    } else {
        build.objects.push_back(std::make_unique<GameObject>(name));
        object = build.objects.back().get();
    }
    ctx.object = object->name();
    if (parent) object->transform().setParent(&parent->transform(), false);
    // Without an id of its own, a copy's inner ids cannot be reached from this file. Nested copies
    // extend the path: "panel/clock" inside the copy "hud" becomes "hud/panel/clock".
    if (data.contains("id")) {
        ctx.field = "id";
        std::string id;
        readValue(data["id"], id, ctx);
        if (build.ids.count(id)) ctx.fail("the id \"" + id + "\" is used twice");
        build.ids[id] = object;
        // The objects inside a copy are reachable from this file by a path through the copy's id:
        // "hud/clockText" is the object with id "clockText" in the copy whose id is "hud".
        for (const auto& [innerId, inner] : copyIds) build.ids[id + "/" + innerId] = inner;
    }
    // From here on an entry is applied only when present, so a template copy keeps its own value
    // for whatever the file leaves out.
    if (data.contains("tag")) {
        ctx.field = "tag";
        std::string tag;
        readValue(data["tag"], tag, ctx);
        object->setTag(tag);
    }
    if (data.contains("layer")) {
        ctx.field = "layer";
        std::string layer;
        readValue(data["layer"], layer, ctx);
        int index = layerFromName(layer);
        if (index < 0) ctx.fail("no layer named \"" + layer + "\"");
        object->setLayer(index);
    }
    if (data.contains("active")) {
        ctx.field = "active";
        bool active = true;
        readValue(data["active"], active, ctx);
        object->setActive(active);
    }
    Vec3 v;
    if (data.contains("position")) {
        ctx.field = "position";
        readValue(data["position"], v, ctx);
        scene_limits::checkInsideWorld(v, ctx);
        object->transform().setLocalPosition(v);
    }
    if (data.contains("rotation")) {
        ctx.field = "rotation";
        readValue(data["rotation"], v, ctx);
        object->transform().setLocalEulerAngles(v);
    }
    if (data.contains("scale")) {
        ctx.field = "scale";
        readValue(data["scale"], v, ctx);
        // v is shared with position and rotation above, so z is set outright: a scale of [2, 3]
        // becomes 2, 3, 1.
        if (data["scale"].size() == 2) v.z = 1.0f;
        object->transform().setLocalScale(v);
    }
    if (data.contains("components")) {
        ctx.field = "components";
        if (!data["components"].is_array()) ctx.fail("expected an array of components");
        for (const auto& entry : data["components"]) {
            if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
                ctx.fail("each component needs a \"type\"");
            std::string typeName = entry["type"].get<std::string>();
            const ComponentType* type = ComponentRegistry::instance().find(typeName);
            if (!type) ctx.fail("unknown component or script \"" + typeName + "\"");
            Component* component = nullptr;
            // A template's component of the same type takes the scene's values on top of its own.
            for (auto& c : object->components())
                if (c->typeName() == typeName) component = c.get();
            // Two entries of the same type on one object therefore fill one component, and the
            // later entry's fields win.
            if (!component) component = &object->addComponent(type->make(), typeName);
            // Only queued, since ids further down are not known yet. A template's own fields were
            // already bound in buildTemplateInto, so these values land on top of them.
            build.binds.push_back({component, typeName, entry, object->name()});
        }
    }
    if (data.contains("children")) {
        ctx.field = "children";
        if (!data["children"].is_array()) ctx.fail("expected an array of objects");
        for (const auto& child : data["children"]) buildObject(child, object, build);
    }
    return object;
}

void SceneLoader::checkAllInsideWorld(FileBuild& build) {
    // Positions inside the bound can still add up beyond it through parents and grid cells.
    BindContext ctx = contextFor(build);
    ctx.field = "position";
    // An unrotated, unscaled parent at x 6000 with a child at x 6000 passes both checks in
    // buildObject, but the child's 12000 is refused here.
    for (const auto& object : build.objects) {
        ctx.object = object->name();
        scene_limits::checkInsideWorld(object->transform().position(), ctx);
    }
}

void SceneLoader::bindAll(FileBuild& build) {
    BindContext ctx = contextFor(build);
    for (auto& pending : build.binds) {
        // No null test is needed for entries from buildObject, which queues one only after the
        // registry has found its type.
        const ComponentType* type = ComponentRegistry::instance().find(pending.typeName);
        ctx.object = pending.objectName;
        // The keys come in sorted order, not in the order of the file, so a field's bind must not
        // count on another field written above it.
        for (auto& [key, value] : pending.fields.items()) {
            if (key == "type") continue;
            ctx.field = pending.typeName + "." + key;
            auto field = type->fields.find(key);
            if (field == type->fields.end()) ctx.fail("unknown field");
            field->second.bind(*pending.component, value, ctx);
        }
    }
    // Emptied so that another bindAll on the same build would not write these fields a second
    // time.
    build.binds.clear();
}

} // namespace starhop
