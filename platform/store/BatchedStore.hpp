#pragma once
// The store the game uses: values live in memory, changed keys are remembered, and they reach the
// progress file together, at most once per batch interval, so per-frame writes cost no disk work.
#include "platform/store/ProgressDatabase.hpp"
#include "platform/store/Store.hpp"

#include <optional>
#include <set>

namespace starhop::store {

// Long enough that a value changed every frame costs a few disk writes a minute, short enough that a
// phone killed in the background loses only a moment of play.
constexpr double kBatchIntervalSeconds = 2.0;

class BatchedStore final : public Store {
public:
    // Without a database the store keeps values in memory only, and flushing just forgets the changes.
    BatchedStore(ValueMap values, BlobMap blobs, std::unique_ptr<ProgressDatabase> database);
    ~BatchedStore() override;

    bool hasKey(const std::string& key) const override;
    bool hasFloat(const std::string& key) const override;
    int32_t getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    void setInt(const std::string& key, int32_t value) override;
    void setFloat(const std::string& key, float value) override;
    std::optional<std::string> getBlob(const std::string& key) const override;
    void setBlob(const std::string& key, std::string bytes) override;

    void flush() override;
    bool flushBeforeExit() override;
    void tick(double wallSeconds) override;
    void holdBatches() override { ++holds_; }
    void releaseBatches() override {
        if (holds_ > 0) --holds_;
    }
    bool savingFails() const override { return lastWriteFailed_; }
    bool keepsProgress() const override { return database_ != nullptr; }

    std::vector<Entry> entries() const override;
    std::size_t diskWrites() const override { return diskWrites_; }

private:
    void set(const std::string& key, StoredValue value);
    bool write(ProgressDatabase::Patience patience);

    ValueMap values_;
    std::set<std::string> pending_;
    BlobMap blobs_;
    std::set<std::string> pendingBlobs_;
    std::unique_ptr<ProgressDatabase> database_;
    std::size_t diskWrites_ = 0;
    std::optional<double> latestTickSeconds_;
    std::optional<double> batchStartSeconds_; // when the batch interval started counting
    bool lastWriteFailed_ = false;
    int holds_ = 0;
};

} // namespace starhop::store
