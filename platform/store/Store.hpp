#pragma once
// The saved progress store: integer and float values under string keys, kept in memory and written
// to one SQLite database in batches, so a per-frame write never touches the disk.
#include <cstdint>
#include <memory>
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

    // Opens or creates the database file. A file that cannot be opened or is not a database is moved
    // aside (renamed, never deleted), a fresh one is started and one line on stderr says so.
    // Returns nullptr only when not even a fresh file can be made.
    // A missing parent folder is created. The file is moved aside to "<path>.broken-<YYYYmmdd-HHMMSS>"
    // when it is not a database, is damaged, or its progress table is not the game's. A good file that
    // cannot be written (read-only, or locked by another process for longer than a moment) is left alone
    // and gives nullptr, with one stderr line, so the caller can fall back to openInMemory().
    // Saving uses SQLite's rollback journal: a crash or kill loses at most the changes not yet flushed.
    static std::unique_ptr<Store> open(const std::string& path);
    // A store that lives only in memory (headless runs without --store, tests): flush() simply forgets
    // the pending changes and diskWrites() stays 0.
    static std::unique_ptr<Store> openInMemory();
    virtual ~Store() = default; // flushes what is pending

    virtual bool hasKey(const std::string& key) const = 0;
    // A missing key, or a key holding the other type, reads as 0.
    virtual int32_t getInt(const std::string& key) const = 0;
    virtual float getFloat(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, int32_t value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;

    // Writes every pending change in one transaction (scene change, quit, important progress).
    // If the write fails the changes stay pending for the next flush, and one stderr line says so.
    virtual void flush() = 0;
    // Called once per frame with the wall clock in seconds; flushes when the batch interval has passed.
    // The first tick starts the interval; a clock that goes backwards restarts it.
    virtual void tick(double wallSeconds) = 0;

    // Every key and value, sorted by key (for the headless report).
    virtual std::vector<Entry> entries() const = 0;
    // Number of transactions written to disk so far (batching is observable in tests).
    virtual std::size_t diskWrites() const = 0;
};

} // namespace starhop
