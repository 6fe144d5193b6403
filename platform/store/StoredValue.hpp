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

} // namespace starhop::store
