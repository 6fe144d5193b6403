#include "game/menus/ProgressKeys.hpp"

namespace starhop {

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

int32_t readProgress(Store& store, const std::string& key, const ProgressKind<int32_t>& kind) {
    if (kind.whenMissing == WhenMissing::ReadAsDefault)
        return store.hasKey(key) ? store.getInt(key) : kind.defaultValue;
    return readOrCreateInt(store, key, kind.defaultValue);
}

float readProgress(Store& store, const std::string& key, const ProgressKind<float>& kind) {
    if (kind.whenMissing == WhenMissing::ReadAsDefault)
        return store.hasKey(key) ? store.getFloat(key) : kind.defaultValue;
    return readOrCreateFloat(store, key, kind.defaultValue);
}

void writeProgressNow(Store& store, const std::string& key, int32_t value) {
    store.setInt(key, value);
    store.flush();
}

void writeProgressNow(Store& store, const std::string& key, float value) {
    store.setFloat(key, value);
    store.flush();
}

} // namespace starhop
