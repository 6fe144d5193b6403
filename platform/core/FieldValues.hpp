/*
 * Turns JSON values into typed script fields and back through two overload sets. The type of the
 * output argument picks the readValue overload, and the templates for references and vectors build
 * on the others, so a vector of references reads each element as a single reference. Names are
 * looked up through the callbacks held in BindContext, and a value that does not fit ends in its
 * fail. toJson covers fewer types.
 */
#pragma once
// How each kind of script field is read from a scene file, and shown in the headless report. Only
// scene loading and script registration see this (and JSON); scripts include FieldTypes.hpp.
#include "platform/audio/AudioDevice.hpp"
#include "platform/core/FieldTypes.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Handle.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Physics2D.hpp"
#include "platform/draw/DrawList.hpp"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace starhop {

struct ObjectTemplate {
    std::string name;
    std::string file;
    nlohmann::json data;
};

// Resolves names while one file loads, and words the refusal when something does not fit.
class BindContext {
public:
    std::string file;
    std::string assetsDir;
    std::string object;
    std::string field;
    std::function<GameObject*(const std::string&)> findObject;
    std::function<TemplateRef(const std::string&)> findTemplate;
    std::function<bool(const std::string&)> templateExists;
    std::function<SoundRef(const std::string&)> findSound;
    std::function<bool(const std::string&)> spriteExists;

    // Must leave by throwing or ending the program: the readers below carry on after the call as
    // if the value were good, for instance sizing a vector from something that is no array.
    [[noreturn]] void fail(const std::string& problem) const;
};

void readValue(const nlohmann::json& v, bool& out, BindContext& ctx);
void readValue(const nlohmann::json& v, int& out, BindContext& ctx);
void readValue(const nlohmann::json& v, float& out, BindContext& ctx);
void readValue(const nlohmann::json& v, std::string& out, BindContext& ctx);
// One 16-bit character, written as a text of one character; the empty text is the character 0.
void readValue(const nlohmann::json& v, char16_t& out, BindContext& ctx);
void readValue(const nlohmann::json& v, Vec2& out, BindContext& ctx);
void readValue(const nlohmann::json& v, Vec3& out, BindContext& ctx);
void readValue(const nlohmann::json& v, TemplateRef& out, BindContext& ctx);
void readValue(const nlohmann::json& v, SoundRef& out, BindContext& ctx);
void readValue(const nlohmann::json& v, SpriteRef& out, BindContext& ctx);
void readValue(const nlohmann::json& v, LayerMask& out, BindContext& ctx);
void readValue(const nlohmann::json& v, draw::Color& out, BindContext& ctx);
GameObject* readObjectReference(const nlohmann::json& v, BindContext& ctx);

template <class T> void readValue(const nlohmann::json& v, Ref<T>& out, BindContext& ctx) {
    GameObject* object = readObjectReference(v, ctx);
    // No object is an accepted answer and leaves the reference empty; an object that lacks the
    // wanted component is refused.
    if (!object) {
        out.reset();
        return;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        out.reset(object);
    } else {
        T* component = object->getComponent<T>();
        if (!component) ctx.fail("object \"" + object->name() + "\" has no component of the expected type");
        out.reset(component);
    }
}

template <class T> void readValue(const nlohmann::json& v, std::vector<T>& out, BindContext& ctx) {
    if (!v.is_array()) ctx.fail("expected an array");
    // Old elements go first, so resize gives each slot a fresh default before it is read: [4, 5]
    // read into a vector of three ints leaves just 4 and 5.
    out.clear();
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) readValue(v[i], out[i], ctx);
}

inline nlohmann::json toJson(bool v) { return v; }
inline nlohmann::json toJson(int v) { return v; }
inline nlohmann::json toJson(float v) { return v; }
inline nlohmann::json toJson(const std::string& v) { return v; }
template <class T> nlohmann::json toJson(const Ref<T>& r) {
    // A reference to a destroyed object tests false as well, so it becomes null and is not
    // followed.
    if (!r) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) return r->name();
    else return r->gameObject().name();
}
template <class T> nlohmann::json toJson(const std::vector<T>& v) {
    // Started as an array because a default json is null, and an empty vector would then come out
    // as null instead of [].
    nlohmann::json out = nlohmann::json::array();
    for (const auto& e : v) out.push_back(toJson(e));
    return out;
}

} // namespace starhop
