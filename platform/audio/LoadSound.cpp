// Reading sound files for any device: one read and one synthesis per file, then the cached clip.
// Synthesised clips are also shared by every device of the process: the music takes a tenth of a
// second per track to render, and tests and tools open many devices one after another.
#include "platform/audio/AudioDevice.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace starhop::audio {
namespace {

// Keyed by the file's path and its whole text, so an edited file is rendered again. The same text
// always gives the same samples, which is what makes sharing them safe.
std::shared_ptr<const SoundClip> renderedOnce(const std::string& path, const std::string& name,
                                              const std::string& text) {
    static std::map<std::string, std::shared_ptr<const SoundClip>> rendered;
    const std::string key = path + '\n' + text;
    const auto found = rendered.find(key);
    if (found != rendered.end()) return found->second;
    auto clip = std::make_shared<const SoundClip>(synthesize(name, text));
    rendered.emplace(key, clip);
    return clip;
}

std::shared_ptr<const SoundClip> readClip(const std::filesystem::path& path, const std::string& name) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "audio: cannot read sound '" << name << "' from " << path.string() << "\n";
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return renderedOnce(path.string(), name, text.str());
    } catch (const std::runtime_error& e) {
        std::cerr << "audio: " << e.what() << " (" << path.string() << ")\n";
        return nullptr;
    }
}

} // namespace

std::shared_ptr<const SoundClip> AudioDevice::load(const std::string& soundsDir, const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(soundsDir) / (name + ".json");
    const auto cached = cache_.find(path.string());
    if (cached != cache_.end()) return cached->second;
    auto clip = readClip(path, name);
    cache_.emplace(path.string(), clip);
    return clip;
}

} // namespace starhop::audio
