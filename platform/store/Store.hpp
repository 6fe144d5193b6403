#pragma once
// The saved progress store: integer and float values under string keys, kept in memory and written
// to one SQLite database in batches, so a per-frame write never touches the disk.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace starhop {

class Store {
public:
    struct Entry {
        std::string key;
        bool isFloat = false;
        int32_t intValue = 0;
        float floatValue = 0.0f;
    };

    // Opens or creates the database file; a missing parent folder is created. A regular file that
    // SQLite reads but finds is not a database, is damaged, or whose progress table is not the game's
    // is moved aside to "<path>.broken-<YYYYmmdd-HHMMSS>" (renamed, never deleted), a fresh one is
    // started and one line on stderr says so. Anything else that stands in the way (a folder, a file
    // that cannot be read or written, a file locked by another copy of the game, a full disk) is left
    // exactly as it is and gives nullptr with one stderr line, so the caller can fall back to
    // openInMemory(). A file this call created itself is removed again when nothing could be saved in
    // it, so a failed first start leaves no empty file behind.
    // Saving uses SQLite's rollback journal: a crash or kill loses at most the changes not yet flushed.
    static std::unique_ptr<Store> open(const std::string& path);
    // A store that lives only in memory (headless runs without --store, tests): flush() simply forgets
    // the pending changes and diskWrites() stays 0.
    static std::unique_ptr<Store> openInMemory();
    virtual ~Store() = default; // flushes what is pending

    virtual bool hasKey(const std::string& key) const = 0;
    // True when the key holds a float; false when it holds an integer or is missing.
    virtual bool hasFloat(const std::string& key) const = 0;
    // A missing key, or a key holding the other type, reads as 0.
    virtual int32_t getInt(const std::string& key) const = 0;
    virtual float getFloat(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int32_t value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    // Byte strings, kept beside the values under keys of their own and written in the same
    // transactions, so a value and the bytes that belong with it reach the disk together.
    virtual std::optional<std::string> getBlob(const std::string& key) const = 0;
    virtual void setBlob(const std::string& key, std::string bytes) = 0;

    // Writes every pending change in one transaction (scene change, quit, important progress).
    // If the write fails the changes stay pending for the next flush, and one stderr line says so.
    // A file locked by another copy of the game is waited for only a moment, so a frame never stalls;
    // the batch interval retries.
    virtual void flush() = 0;
    // The last write before the program ends: waits longer for a locked file, and says whether every
    // change is now on disk.
    virtual bool flushBeforeExit() = 0;
    // Called once per frame with the wall clock in seconds; flushes when the batch interval has passed.
    // The first tick starts the interval; a clock that goes backwards restarts it.
    virtual void tick(double wallSeconds) = 0;

    // Changes that only mean something together (a completion's best time, set when the goal is
    // reached, and the stars it earns, set seconds later) must not reach the disk apart. While a hold is
    // open the batch interval writes nothing; the explicit flushes still write everything pending.
    // Holds nest; see StoreHold for the usual way to take one.
    virtual void holdBatches() = 0;
    virtual void releaseBatches() = 0;

    // True while changes wait because the latest write to disk failed (a full disk, a file locked or
    // made read-only); the game shows it and keeps retrying.
    virtual bool savingFails() const = 0;
    // False for a store in memory: nothing of this run outlives it.
    virtual bool keepsProgress() const = 0;

    // Every key and value, sorted by key (for the headless report).
    virtual std::vector<Entry> entries() const = 0;
    // Number of transactions written to disk so far (batching is observable in tests).
    virtual std::size_t diskWrites() const = 0;
};

// Holds the batch writes for as long as it lives, so the changes made meanwhile reach the disk in one
// transaction: at commit(), or with the next flush if the holder goes away first.
class StoreHold {
public:
    explicit StoreHold(Store& store) : store_(&store) { store.holdBatches(); }
    ~StoreHold() { release(); }
    StoreHold(const StoreHold&) = delete;
    StoreHold& operator=(const StoreHold&) = delete;

    // Writes everything pending now and ends the hold.
    void commit() {
        Store* store = store_;
        release();
        if (store) store->flush();
    }

private:
    void release() {
        if (store_) store_->releaseBatches();
        store_ = nullptr;
    }
    Store* store_;
};

} // namespace starhop
