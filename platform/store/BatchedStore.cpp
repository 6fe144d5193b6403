#include "platform/store/BatchedStore.hpp"

#include <cstdint>
#include <cstring>
#include <iostream>

namespace starhop::store {
namespace {

uint32_t floatBits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Bit for bit, so a float that only changed sign (0 and -0) or a NaN still counts as what it is.
bool sameStoredValue(const StoredValue& a, const StoredValue& b) {
    return a.isFloat == b.isFloat && a.intValue == b.intValue && floatBits(a.floatValue) == floatBits(b.floatValue);
}

} // namespace

BatchedStore::BatchedStore(ValueMap values, BlobMap blobs, std::unique_ptr<ProgressDatabase> database)
    : values_(std::move(values)), blobs_(std::move(blobs)), database_(std::move(database)) {}

BatchedStore::~BatchedStore() {
    flushBeforeExit();
}

bool BatchedStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

bool BatchedStore::hasFloat(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->second.isFloat;
}

int32_t BatchedStore::getInt(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() && !found->second.isFloat ? found->second.intValue : 0;
}

float BatchedStore::getFloat(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() && found->second.isFloat ? found->second.floatValue : 0.0f;
}

void BatchedStore::setInt(const std::string& key, int32_t value) {
    set(key, {false, value, 0.0f});
}

void BatchedStore::setFloat(const std::string& key, float value) {
    set(key, {true, 0, value});
}

std::optional<std::string> BatchedStore::getBlob(const std::string& key) const {
    const auto found = blobs_.find(key);
    if (found == blobs_.end()) return std::nullopt;
    return found->second;
}

void BatchedStore::setBlob(const std::string& key, std::string bytes) {
    if (const auto found = blobs_.find(key); found != blobs_.end() && found->second == bytes) return;
    blobs_[key] = std::move(bytes);
    pendingBlobs_.insert(key);
}

void BatchedStore::set(const std::string& key, StoredValue value) {
    // A slider followed every frame sets its value again and again; only a change is worth a write.
    if (const auto found = values_.find(key); found != values_.end() && sameStoredValue(found->second, value))
        return;
    values_[key] = value;
    pending_.insert(key);
}

void BatchedStore::flush() {
    write(ProgressDatabase::Patience::Moment);
}

bool BatchedStore::flushBeforeExit() {
    return write(ProgressDatabase::Patience::Long);
}

bool BatchedStore::write(ProgressDatabase::Patience patience) {
    if (pending_.empty() && pendingBlobs_.empty()) return true;
    // The interval restarts even when the write fails, so a broken disk is retried once per batch,
    // not every frame.
    batchStartSeconds_ = latestTickSeconds_;
    if (database_) {
        std::string error;
        if (!database_->write({values_, pending_, blobs_, pendingBlobs_}, patience, error)) {
            // Once per run of failures: a full disk would otherwise repeat this line every interval.
            if (!lastWriteFailed_)
                std::cerr << "Could not save progress to " << database_->path() << " (" << error
                          << "); will keep trying.\n";
            lastWriteFailed_ = true;
            return false;
        }
        if (lastWriteFailed_) std::cerr << "Progress saved to " << database_->path() << " again.\n";
        lastWriteFailed_ = false;
        ++diskWrites_;
    }
    pending_.clear();
    pendingBlobs_.clear();
    return true;
}

void BatchedStore::tick(double wallSeconds) {
    latestTickSeconds_ = wallSeconds;
    // The first tick starts the clock; a clock set backwards restarts it instead of stalling saves.
    if (!batchStartSeconds_ || wallSeconds < *batchStartSeconds_) batchStartSeconds_ = wallSeconds;
    if (holds_ == 0 && (!pending_.empty() || !pendingBlobs_.empty()) &&
        wallSeconds - *batchStartSeconds_ >= kBatchIntervalSeconds)
        flush();
}

std::vector<Store::Entry> BatchedStore::entries() const {
    std::vector<Entry> listed;
    listed.reserve(values_.size());
    for (const auto& [key, value] : values_)
        listed.push_back({key, value.isFloat, value.intValue, value.floatValue});
    return listed;
}

} // namespace starhop::store
