/*
 * Turns the text of a scene or template into a JSON tree and refuses values the engine cannot work
 * with. parseSceneText swaps a number too large for a double for a marker object, and
 * readSceneNumber and readWholeNumber spot that marker later, when the BindContext can tell which
 * field holds it. The other checks cover positions, asset names, template cycles and object
 * counts. Nothing is kept here between calls: the depth and object counters belong to the caller.
 */
#include "platform/core/SceneLimits.hpp"

#include "platform/core/SceneError.hpp"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace starhop::scene_limits {

using nlohmann::json;

namespace {
// Where the parser met a number beyond a double, the tree holds {kOverflowKey: "<the number>"}.
constexpr const char* kOverflowKey = "\x01number beyond range";
// Spliced into JSON text, where a raw control character is not allowed inside a string. The parser
// decodes it to kOverflowKey, so the two must change together.
constexpr const char* kOverflowKeyEscaped = "\\u0001number beyond range";
// A file with more of them than this is refused as a whole; each one costs a parse of the file.
constexpr int kMostOverflowingNumbers = 16;

std::optional<std::string> overflowedNumber(const json& v) {
    if (!v.is_object() || v.size() != 1 || !v.contains(kOverflowKey) || !v[kOverflowKey].is_string())
        return std::nullopt;
    return v[kOverflowKey].get<std::string>();
}

std::string shown(double number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

[[noreturn]] void refuseBeyond(const std::string& number, double largest, BindContext& ctx) {
    ctx.fail("the number " + number + " is beyond what the game can simulate (at most " + shown(largest) +
             " either way)");
}

bool isNumberStart(char c) {
    return c == '-' || (c >= '0' && c <= '9');
}
bool isNumberPart(char c) {
    return isNumberStart(c) || c == '+' || c == '.' || c == 'e' || c == 'E';
}

struct Span {
    std::size_t start, length;
};

// The first number outside the texts of a JSON document that a double cannot hold.
std::optional<Span> firstOverflowingNumber(const std::string& text) {
    bool inText = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"') {
            inText = true;
            continue;
        }
        if (!isNumberStart(c)) continue;
        std::size_t end = i;
        while (end < text.size() && isNumberPart(text[end]))
            ++end;
        const std::string token = text.substr(i, end - i);
        const double value = std::strtod(token.c_str(), nullptr);
        // strtod gives infinity on overflow, while 1e-400 gives a finite value and passes. In [1,
        // 1e400] the token starts at 4 and ends before 9, so the result is Span{4, 5}.
        if (!std::isfinite(value)) return Span{i, end - i};
        i = end - 1;
    }
    return std::nullopt;
}
} // namespace

float readSceneNumber(const json& v, BindContext& ctx) {
    // The marker is an object, so it has to be caught before the type test, which would only say
    // that a number was expected.
    if (auto number = overflowedNumber(v)) refuseBeyond(*number, kLargestNumber, ctx);
    if (!v.is_number()) ctx.fail("expected a number");
    const double number = v.get<double>();
    if (!std::isfinite(number) || std::fabs(number) > kLargestNumber)
        refuseBeyond(shown(number), kLargestNumber, ctx);
    return float(number);
}

int readWholeNumber(const json& v, BindContext& ctx) {
    if (auto number = overflowedNumber(v)) refuseBeyond(*number, INT_MAX, ctx);
    if (!v.is_number_integer()) ctx.fail("expected a whole number");
    // The parser stores non-negative whole numbers as unsigned and negative ones as signed, so the
    // value is compared in its own type before get<int> could cut it down: 2147483647 passes,
    // 2147483648 is refused.
    if (v.is_number_unsigned() ? v.get<unsigned long long>() > (unsigned long long)INT_MAX
                               : (v.get<long long>() < INT_MIN || v.get<long long>() > INT_MAX))
        refuseBeyond(v.dump(), INT_MAX, ctx);
    return v.get<int>();
}

// The test is written as a negated <= so that a NaN is refused too; z is not looked at.
void checkInsideWorld(const Vec3& position, BindContext& ctx) {
    for (float coordinate : {position.x, position.y})
        if (!(std::fabs(coordinate) <= kWorldBound))
            ctx.fail("the position " + shown(coordinate) + " lies outside the world (at most " +
                     shown(kWorldBound) + " from the origin on each axis)");
}

bool isAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
        name.find('\0') != std::string::npos)
        return false;
    std::size_t start = 0;
    // Running on while start equals the size catches a trailing slash: "ui/" leaves start at 3,
    // where the part is empty. For "ui/coin" start goes 0, 3, 8 and the loop ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string part = name.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

bool isSceneName(const std::string& name) {
    const std::string extension = ".json";
    const bool endsInExtension =
        name.size() >= extension.size() &&
        name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
    return isAssetName(name) && name.find('/') == std::string::npos && !endsInExtension;
}

std::string missingAsset(const char* kind, const std::string& name) {
    if (!isAssetName(name))
        return std::string("the ") + kind + " name \"" + name + "\" leads out of the assets folder";
    return std::string("no ") + kind + " named \"" + name + "\"";
}

void checkNotInside(const std::vector<std::string>& templatesBeingBuilt, const std::string& name,
                    BindContext& ctx) {
    bool found = false;
    std::string chain;
    for (const std::string& outer : templatesBeingBuilt) {
        // Once set, found stays set, so templates outside the cycle are left out: with level, ship
        // and turret being built, the name ship gives "ship > turret > ship".
        found = found || outer == name;
        if (found) chain += outer + " > ";
    }
    if (found) ctx.fail("the template \"" + name + "\" contains itself (" + chain + name + ")");
}

NestingLevel::NestingLevel(int& depth, std::size_t& objectsMade, BindContext& ctx) : depth_(depth) {
    // Each object of the scene itself starts a fresh count: the file's own size bounds how many there are.
    if (depth == 0) objectsMade = 0;
    if (depth > kDeepestNesting)
        ctx.fail("children are nested more than " + std::to_string(kDeepestNesting) + " deep");
    if (objectsMade >= kMostObjects)
        ctx.fail("more than " + std::to_string(kMostObjects) + " objects, template copies included");
    // Counted only after both checks: a constructor that throws gets no destructor call, so an
    // earlier increment of depth_ would never be undone. Depth 32 still passes, 33 is refused.
    ++objectsMade;
    ++depth_;
}

json parseSceneText(const std::string& path, const std::string& text) {
    std::string working = text;
    // One round more than the limit, so that the text is parsed again after the sixteenth
    // replacement; a seventeenth overflowing number ends the loop.
    for (int overflows = 0; overflows <= kMostOverflowingNumbers; ++overflows) {
        try {
            return json::parse(working);
        } catch (const json::parse_error& e) {
            throw SceneError(path + ": not valid JSON: " + e.what());
        } catch (const json::out_of_range& e) {
            const std::optional<Span> span = firstOverflowingNumber(working);
            if (!span) throw SceneError(path + ": not valid JSON: " + e.what());
            const std::string number = working.substr(span->start, span->length);
            // The number ends up inside quotes, so the next scan passes over it and finds the
            // following one.
            working.replace(span->start, span->length,
                            std::string("{\"") + kOverflowKeyEscaped + "\":\"" + number + "\"}");
        } catch (const json::exception& e) {
            throw SceneError(path + ": not valid JSON: " + e.what());
        }
    }
    throw SceneError(path + ": more than " + std::to_string(kMostOverflowingNumbers) +
                     " numbers beyond what the game can simulate");
}

} // namespace starhop::scene_limits
