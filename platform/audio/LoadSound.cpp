// Reading sound files for any device: one read and one synthesis per file, then the cached clip.
#include "platform/audio/AudioDevice.hpp"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace starhop::audio {
namespace {

std::shared_ptr<const SoundClip> readClip(const std::filesystem::path& path, const std::string& name) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "audio: cannot read sound '" << name << "' from " << path.string() << "\n";
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return std::make_shared<const SoundClip>(synthesize(name, text.str()));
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
