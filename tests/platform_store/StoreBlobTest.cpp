// Byte strings kept beside the values: they come back whole after the store is closed and opened
// again, go to disk in the same transaction as the values set with them, and a packed record that is
// damaged, hostile or too big unpacks to a refusal with its reason.
#include "TempFolder.hpp"
#include "platform/store/Compression.hpp"
#include "platform/store/Store.hpp"

#include <gtest/gtest.h>

namespace starhop {
namespace {

using test_support::TempFolder;

TEST(StoreBlobs, SurviveCloseAndReopenByteForByte) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    std::string binary;
    for (int i = 0; i < 256; ++i)
        binary += char(i);
    {
        auto store = Store::open(path);
        store->setFloat("LevelBest", 12.5f);
        store->setBlob("LevelBest.run", binary);
        store->setBlob("Empty", "");
    }
    auto reopened = Store::open(path);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->getBlob("LevelBest.run"), binary);
    EXPECT_EQ(reopened->getBlob("Empty"), std::string());
    EXPECT_EQ(reopened->getBlob("Missing"), std::nullopt);
    EXPECT_EQ(reopened->getFloat("LevelBest"), 12.5f);
}

TEST(StoreBlobs, GoToDiskInTheValuesTransaction) {
    TempFolder folder;
    const std::string path = folder.file("progress.db");
    auto store = Store::open(path);
    store->setFloat("LevelBest", 9.0f);
    store->setBlob("LevelBest.ghost", "track");
    store->flush();
    EXPECT_EQ(store->diskWrites(), 1u) << "one transaction for the value and its bytes";
    store->setBlob("LevelBest.ghost", "track");
    store->flush();
    EXPECT_EQ(store->diskWrites(), 1u) << "the same bytes again are no change";
}

TEST(PackedBytes, UnpackToWhatWasPacked) {
    const std::string text(100000, 'a');
    const std::string packed = store::packBytes(text);
    EXPECT_LT(packed.size(), text.size() / 50) << "a repetitive record packs small";
    std::string why;
    EXPECT_EQ(store::unpackBytes(packed, text.size(), why), text);
}

struct BadPack {
    const char* what;
    std::string bytes;
    std::size_t limit;
};

class PackedBytesRefused : public testing::TestWithParam<BadPack> {};

TEST_P(PackedBytesRefused, WithAReason) {
    std::string why;
    EXPECT_EQ(store::unpackBytes(GetParam().bytes, GetParam().limit, why), std::nullopt);
    EXPECT_FALSE(why.empty());
}

std::string packedText() {
    return store::packBytes(std::string(5000, 'x') + "end");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PackedBytesRefused,
    testing::Values(BadPack{"empty", "", 1000}, BadPack{"length only", std::string("\x05\0\0\0", 4), 1000},
                    BadPack{"not zlib", std::string("\x05\0\0\0garbage", 11), 1000},
                    BadPack{"cut short", packedText().substr(0, 20), 10000},
                    BadPack{"over the limit", packedText(), 4000},
                    // Claims four gigabytes: refused before anything is allocated.
                    BadPack{"huge claim", std::string("\xff\xff\xff\xff", 4) + packedText().substr(4), 10000},
                    BadPack{"wrong length", std::string("\x10\0\0\0", 4) + packedText().substr(4), 10000}),
    [](const testing::TestParamInfo<BadPack>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

} // namespace
} // namespace starhop
