// Loading sound files through a device: cached once, failures reported once and answered with nullptr.
#include "platform/audio/AudioDevice.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace starhop::audio {
namespace {

// Loads sounds by folder and name through a silent device, so no sound card is needed, and checks
// both the pointer that comes back and what was written to stderr. GoogleTest builds the fixture
// anew for each test, so every test opens its own device and makes its first load on it.
class LoadSound : public testing::Test {
protected:
    std::unique_ptr<AudioDevice> device = AudioDevice::openSilent();
    const std::string dir = STARHOP_TEST_DATA;
};

TEST_F(LoadSound, SynthesisesTheFileAndReturnsTheCachedClipAfterwards) {
    const auto first = device->load(dir, "beep");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "beep");
    // 4410 samples are a tenth of a second at 44100 Hz, so the beep file must keep that length.
    EXPECT_EQ(first->samples.size(), size_t(4410));
    // Compares pointers, not samples: a second rendering with equal samples would still fail.
    EXPECT_EQ(device->load(dir, "beep"), first);
}

TEST_F(LoadSound, SameNameInAnotherFolderIsAnotherSound) {
    // Loaded first so that a cache keyed on the name alone would wrongly answer the second folder
    // with this clip.
    ASSERT_NE(device->load(dir, "beep"), nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(device->load(dir + "/nowhere", "beep"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr(), "");
}

TEST_F(LoadSound, MissingFileGivesNullptrAndOneLineOnce) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(device->load(dir, "no_such_sound"), nullptr);
    // Both failing calls sit inside one capture, so the newline count below covers the pair.
    EXPECT_EQ(device->load(dir, "no_such_sound"), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("'no_such_sound'"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(LoadSound, MalformedFileGivesNullptrAndSaysWhy) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(device->load(dir, "broken"), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("sound 'broken'"), std::string::npos) << said;
    EXPECT_NE(said.find("unknown wave \"kazoo\""), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace
} // namespace starhop::audio
