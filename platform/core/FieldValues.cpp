/*
 * Converts JSON values from a scene file into typed component fields, with one readValue overload
 * per field type, chosen by the type of out. Each overload checks the JSON's shape first and
 * reports a mismatch through BindContext::fail, which throws, so the code after a check can rely
 * on it. Names of templates, sounds, sprites and objects are looked up through the context during
 * the read, so a misspelt name stops the load. Number limits are left to scene_limits.
 */
#include "platform/core/FieldValues.hpp"

#include "platform/core/SceneError.hpp"
#include "platform/core/SceneLimits.hpp"

#include <cmath>

namespace starhop {

// Builds the message from the outside in and leaves out the object or field part when it is empty,
// as for a problem with the file as a whole.
void BindContext::fail(const std::string& problem) const {
    std::string where = file;
    if (!object.empty()) where += ": object \"" + object + "\"";
    if (!field.empty()) where += ": field \"" + field + "\"";
    throw SceneError(where + ": " + problem);
}

void readValue(const nlohmann::json& v, bool& out, BindContext& ctx) {
    if (!v.is_boolean()) ctx.fail("expected true or false");
    out = v.get<bool>();
}

void readValue(const nlohmann::json& v, int& out, BindContext& ctx) {
    out = scene_limits::readWholeNumber(v, ctx);
}

void readValue(const nlohmann::json& v, float& out, BindContext& ctx) {
    out = scene_limits::readSceneNumber(v, ctx);
}

void readValue(const nlohmann::json& v, std::string& out, BindContext& ctx) {
    if (!v.is_string()) ctx.fail("expected a text");
    out = v.get<std::string>();
}

// Decodes one UTF-8 character into a single UTF-16 unit, and an empty text into 0. For "é", bytes
// C3 A9, the two-byte branch gives (0x03 << 6) | 0x29 = 0xE9. Four-byte characters, such as most
// emoji, do not fit in char16_t and are refused.
void readValue(const nlohmann::json& v, char16_t& out, BindContext& ctx) {
    if (!v.is_string()) ctx.fail("expected a text of one character");
    const std::string text = v.get<std::string>();
    // Plain char may be signed, so the byte goes through unsigned char to keep values from 0x80 up
    // positive.
    const auto byte = [&](std::size_t i) { return unsigned(static_cast<unsigned char>(text[i])); };
    const auto follows = [&](std::size_t i) { return (byte(i) & 0xC0u) == 0x80u; };
    if (text.empty()) out = 0;
    else if (text.size() == 1 && byte(0) < 0x80u) out = char16_t(byte(0));
    else if (text.size() == 2 && (byte(0) & 0xE0u) == 0xC0u && follows(1))
        out = char16_t(((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu));
    else if (text.size() == 3 && (byte(0) & 0xF0u) == 0xE0u && follows(1) && follows(2))
        out = char16_t(((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu));
    else ctx.fail("expected a text of one character, or an empty text");
}

static float numberAt(const nlohmann::json& v, std::size_t i, BindContext& ctx) {
    // Objects are let through because readSceneNumber gets the final say on them; other kinds are
    // refused here with a message that mentions the vector.
    if (!v[i].is_number() && !v[i].is_object()) ctx.fail("expected numbers in the vector");
    return scene_limits::readSceneNumber(v[i], ctx);
}

void readValue(const nlohmann::json& v, Vec2& out, BindContext& ctx) {
    if (!v.is_array() || v.size() != 2) ctx.fail("expected [x, y]");
    out = {numberAt(v, 0, ctx), numberAt(v, 1, ctx)};
}

void readValue(const nlohmann::json& v, Vec3& out, BindContext& ctx) {
    if (!v.is_array() || (v.size() != 2 && v.size() != 3)) ctx.fail("expected [x, y] or [x, y, z]");
    out = {numberAt(v, 0, ctx), numberAt(v, 1, ctx), v.size() == 3 ? numberAt(v, 2, ctx) : 0.0f};
}

void readValue(const nlohmann::json& v, TemplateRef& out, BindContext& ctx) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) ctx.fail("expected a template name");
    // Existence is asked first, so a missing template is reported by name before findTemplate is
    // called.
    if (!ctx.templateExists(v.get<std::string>())) ctx.fail(scene_limits::missingAsset("template", v.get<std::string>()));
    out = ctx.findTemplate(v.get<std::string>());
}

void readValue(const nlohmann::json& v, SoundRef& out, BindContext& ctx) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) ctx.fail("expected a sound name");
    out = ctx.findSound(v.get<std::string>());
    if (!out) ctx.fail(scene_limits::missingAsset("sound", v.get<std::string>()));
}

void readValue(const nlohmann::json& v, SpriteRef& out, BindContext& ctx) {
    // Both null and "" mean no sprite and skip the existence check.
    if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
        out.name.clear();
        return;
    }
    if (!v.is_string()) ctx.fail("expected a sprite name");
    if (!ctx.spriteExists(v.get<std::string>())) ctx.fail(scene_limits::missingAsset("sprite", v.get<std::string>()));
    out.name = v.get<std::string>();
}

void readValue(const nlohmann::json& v, LayerMask& out, BindContext& ctx) {
    if (!v.is_array()) ctx.fail("expected a list of layer names");
    out.bits = 0;
    for (const auto& name : v) {
        if (!name.is_string()) ctx.fail("expected layer names");
        int layer = layerFromName(name.get<std::string>());
        if (layer < 0) ctx.fail("no layer named \"" + name.get<std::string>() + "\"");
        // Layers 3 and 5 give 8 | 32 = 40. A repeated name changes nothing, and an empty list
        // leaves the mask at 0.
        out.bits |= 1u << layer;
    }
}

static int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void readValue(const nlohmann::json& v, draw::Color& out, BindContext& ctx) {
    if (!v.is_string()) ctx.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9) ctx.fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    if (s[0] != '#') ctx.fail("a colour starts with #");
    // Alpha starts at 255, so the short form is opaque. "#FF8000" fills 255, 128, 0 at i = 0, 2, 4
    // and stops at i = 6; the long form runs once more and replaces the alpha.
    uint8_t parts[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = hexDigit(s[i + 1]), lo = hexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) ctx.fail("bad hexadecimal digit in colour");
        parts[i / 2] = uint8_t(hi * 16 + lo);
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
}

// A null result means the scene wrote null; an unknown id throws instead.
GameObject* readObjectReference(const nlohmann::json& v, BindContext& ctx) {
    if (v.is_null()) return nullptr;
    if (!v.is_string()) ctx.fail("expected an object id");
    GameObject* object = ctx.findObject(v.get<std::string>());
    if (!object) ctx.fail("no object with id \"" + v.get<std::string>() + "\" in this file");
    return object;
}

Vec3 templatePosition(const ObjectTemplate& objectTemplate) {
    // A template without "position" gets an empty array, and at() reads 0 past its end. The same
    // rule gives [2, 5] a z of 0.
    const nlohmann::json& p =
        objectTemplate.data.contains("position") ? objectTemplate.data["position"] : nlohmann::json::array();
    auto at = [&p](std::size_t i) { return i < p.size() ? p[i].get<float>() : 0.0f; };
    return {at(0), at(1), at(2)};
}

} // namespace starhop
