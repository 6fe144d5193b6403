/*
 * Turns argv into an Options value, or into an error text with no options at all. parseCommandLine
 * walks the arguments once and hands numeric texts to small readers that check their range. Rules
 * about combinations of options wait until the loop is over, so the order of the arguments does
 * not matter to them. Nothing is printed and no file is opened here; the result carries the
 * message.
 */
#include "app/CommandLine.hpp"

#include "app/NumberText.hpp"
#include "app/RunLimits.hpp"

namespace starhop {

namespace {
bool readFrames(const std::string& text, long& out) {
    auto v = wholeNumber(text, kMostFrames);
    if (v) out = *v;
    return v.has_value();
}

// "1560x720": both sides between a small phone's and an 8K screen's.
bool readWindowSize(const std::string& text, int& width, int& height) {
    constexpr long kSmallest = 200, kLargest = 7680;
    // Splits at the first 'x': in "1560x720" it is at index 4, which leaves "1560" and "720".
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    auto w = wholeNumber(std::string_view(text).substr(0, x), kLargest);
    auto h = wholeNumber(std::string_view(text).substr(x + 1), kLargest);
    // The upper bound went into wholeNumber, so only the lower one is left to test: "199x720"
    // fails on its width.
    if (!w || !h || *w < kSmallest || *h < kSmallest) return false;
    width = int(*w);
    height = int(*h);
    return true;
}

// Both ends of the range are accepted. A time that passes is above zero, so 0.0 in
// Options::frameTime can mean that no --dt was given.
bool readSeconds(const std::string& text, double& out) {
    auto v = decimalNumber(text);
    if (!v || *v < kShortestFrameTime || *v > kLongestFrameTime) return false;
    out = *v;
    return true;
}
} // namespace

const char* usageText() {
    return "usage: starhop [--scene NAME] [--store FILE] [--frames N] [--screenshot FILE.png] [--record FILE "
           "[--dt SECONDS]] [--seed N] [--input FILE] [--size WIDTHxHEIGHT]\n"
           "       starhop --headless --scene NAME [--frames N] [--dt SECONDS] [--input FILE] [--store "
           "FILE] [--seed N]\n"
           "       starhop --list-scenes\n"
           "       starhop --check-levels [--scene NAME]\n";
}

ParsedOptions parseCommandLine(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument as the value and moves i onto it, so the loop does not read it
        // again as an option. The text is taken as it stands, even if it begins with dashes.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") o.headless = true;
        else if (arg == "--list-scenes") o.listScenes = true;
        else if (arg == "--check-levels") o.checkLevels = true;
        else if (arg == "--scene") {
            // An empty name is refused because an empty scene means "not given" in the checks
            // below.
            if (!value(o.scene) || o.scene.empty()) return {std::nullopt, "--scene needs a scene name or file"};
        } else if (arg == "--frames") {
            if (!value(v) || !readFrames(v, o.frames))
                return {std::nullopt,
                        "--frames needs a whole number of frames from 0 to " + std::to_string(kMostFrames)};
        } else if (arg == "--dt") {
            if (!value(v) || !readSeconds(v, o.frameTime))
                return {std::nullopt, "--dt needs a frame time in seconds, from 0.0001 to 1"};
        } else if (arg == "--input") {
            if (!value(o.inputFile)) return {std::nullopt, "--input needs a file"};
        } else if (arg == "--store") {
            if (!value(o.storeFile)) return {std::nullopt, "--store needs a file"};
        } else if (arg == "--seed") {
            // The assignment stores the optional and tests it at once. The seed is optional
            // because 0 is a valid seed and could not mean "not given".
            if (!value(v) || !(o.seed = wholeNumber(v, kLargestSeed)))
                return {std::nullopt, "--seed needs a whole number from 0 to " + std::to_string(kLargestSeed)};
        } else if (arg == "--record") {
            if (!value(o.recordFile) || o.recordFile.empty()) return {std::nullopt, "--record needs a file"};
        } else if (arg == "--size") {
            std::string size;
            if (!value(size) || !readWindowSize(size, o.windowWidth, o.windowHeight))
                return {std::nullopt, "--size needs WIDTHxHEIGHT in pixels, each from 200 to 7680"};
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return {std::nullopt, "--screenshot needs a file"};
        } else {
            return {std::nullopt, "unknown argument \"" + arg + "\""};
        }
    }
    // An option counts as given once its field has left its default: frames starts at -1, so even
    // --frames 0 is caught.
    if (o.checkLevels && (o.headless || o.listScenes || o.frames >= 0 || o.frameTime > 0.0 || !o.inputFile.empty() ||
                          !o.storeFile.empty() || !o.screenshot.empty() || !o.recordFile.empty()))
        return {std::nullopt, "--check-levels takes only --scene NAME"};
    if (o.headless && o.scene.empty()) return {std::nullopt, "--headless needs --scene NAME"};
    if (o.headless && !o.recordFile.empty()) return {std::nullopt, "--record is for the window game"};
    return {o, ""};
}

} // namespace starhop
