/*
 * Reads saved progress in two ways. The readProgress functions and readHeldProgress go through
 * read, which uses a stored value only if holdsUsable accepts its type and range, and otherwise
 * goes on with the kind's default. The readOrCreate functions look only at whether the key exists,
 * with no check of type or range. A default created by either way is left to the store's batching,
 * while writeProgressNow flushes after each value.
 */
#include "game/menus/ProgressKeys.hpp"

#include <cmath>
#include <iostream>
#include <set>
#include <type_traits>

namespace starhop {

namespace {
// Says once per key and run that a stored value is not used, so a damaged file does not flood the log.
void reportIgnoredValue(const std::string& key, const std::string& why) {
    static std::set<std::string> reported;
    if (!reported.insert(key).second) return;
    std::cerr << "Ignoring the saved progress value under \"" << key << "\": " << why
              << "; using the default.\n";
}

// True when the key holds a usable value of the kind; a value that is there but unusable is reported.
template <class Value>
bool holdsUsable(const Store& store, const std::string& key, const ProgressKind<Value>& kind) {
    if (!store.hasKey(key)) return false;
    constexpr bool wantFloat = std::is_same_v<Value, float>;
    // A whole number under a float kind is refused even where its size would fit: an int 1 under
    // kEffectsVolume is reported and read as the default 1.0.
    if (store.hasFloat(key) != wantFloat) {
        reportIgnoredValue(key, wantFloat ? "it holds a whole number, not a time or volume"
                                          : "it holds a fraction, not a whole number");
        return false;
    }
    if constexpr (wantFloat) {
        const float value = store.getFloat(key);
        // NaN compares false with both bounds, so without isfinite it would pass as in range.
        if (!std::isfinite(value) || value < kind.lowest || value > kind.highest) {
            reportIgnoredValue(key, "it is out of range");
            return false;
        }
    } else {
        const int32_t value = store.getInt(key);
        if (value < kind.lowest || value > kind.highest) {
            reportIgnoredValue(key, std::to_string(value) + " is out of range");
            return false;
        }
    }
    return true;
}

// Runs hold once on either path, so a holder that takes over the value inside hold gets one even
// when the key is missing.
template <class Value>
Value read(Store& store, const std::string& key, const ProgressKind<Value>& kind,
           const std::function<Value(Value)>& hold) {
    if (holdsUsable(store, key, kind)) {
        if constexpr (std::is_same_v<Value, float>)
            return hold(store.getFloat(key));
        else
            return hold(store.getInt(key));
    }
    // Also reached when the key exists but is unusable. Under CreateWithDefault the bad value is
    // then replaced: a star record of 7 becomes -1 in the store. Under ReadAsDefault it stays: an
    // attempt count of -4 reads as 0 and remains -4.
    const Value kept = hold(kind.defaultValue);
    if (kind.whenMissing == WhenMissing::CreateWithDefault) {
        if constexpr (std::is_same_v<Value, float>)
            store.setFloat(key, kept);
        else
            store.setInt(key, kept);
    }
    return kept;
}
} // namespace

int32_t readOrCreateInt(Store& store, const std::string& key, int32_t defaultValue) {
    if (store.hasKey(key)) return store.getInt(key);
    store.setInt(key, defaultValue);
    return defaultValue;
}

float readOrCreateFloat(Store& store, const std::string& key, float defaultValue) {
    return readOrCreateHeldFloat(store, key, defaultValue, [](float value) { return value; });
}

float readOrCreateHeldFloat(Store& store, const std::string& key, float defaultValue,
                            const std::function<float(float)>& hold) {
    if (store.hasKey(key)) return hold(store.getFloat(key));
    const float kept = hold(defaultValue);
    store.setFloat(key, kept);
    return kept;
}

// The template argument is spelled out because a lambda cannot be deduced as a std::function
// parameter.
int32_t readProgress(Store& store, const std::string& key, const ProgressKind<int32_t>& kind) {
    return read<int32_t>(store, key, kind, [](int32_t value) { return value; });
}

float readProgress(Store& store, const std::string& key, const ProgressKind<float>& kind) {
    return read<float>(store, key, kind, [](float value) { return value; });
}

float readHeldProgress(Store& store, const std::string& key, const ProgressKind<float>& kind,
                       const std::function<float(float)>& hold) {
    return read<float>(store, key, kind, hold);
}

// The argument's type picks the overload and so the stored type: a best time passed as 12 instead
// of 12.0f would later be refused by readProgress.
void writeProgressNow(Store& store, const std::string& key, int32_t value) {
    store.setInt(key, value);
    store.flush();
}

void writeProgressNow(Store& store, const std::string& key, float value) {
    store.setFloat(key, value);
    store.flush();
}

} // namespace starhop
