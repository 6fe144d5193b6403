#pragma once
// One saved value as the store keeps it in memory and on disk.
#include <cstdint>
#include <map>
#include <string>

namespace starhop::store {

struct StoredValue {
    bool isFloat = false;
    int32_t intValue = 0;
    float floatValue = 0.0f;
};

// Ordered by key so listings come out sorted without extra work.
using ValueMap = std::map<std::string, StoredValue>;
// Byte strings under their own keys, for records too big for one value.
using BlobMap = std::map<std::string, std::string>;

} // namespace starhop::store
