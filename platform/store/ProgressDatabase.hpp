#pragma once
// The progress file on disk: one SQLite connection with the progress table checked, all rows read at
// open, and a prepared statement for saving changes in one transaction.
#include "platform/store/StoredValue.hpp"

#include <memory>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace starhop::store {

class ProgressDatabase {
public:
    enum class OpenStatus {
        Opened,
        Unreadable, // a regular file SQLite read and found is not a usable progress database: move it aside
        Failed,     // the file may be fine (or is not ours to touch); it just cannot be used here and now
    };
    // How long a write waits for a file that another copy of the game is writing.
    enum class Patience {
        Moment, // during play: a frame must not stall; the batch interval retries
        Long,   // the last write before the program ends
    };
    struct OpenResult {
        OpenStatus status = OpenStatus::Failed;
        std::unique_ptr<ProgressDatabase> database; // set when Opened
        ValueMap values;                            // every saved row, when Opened
        BlobMap blobs;                              // every saved byte string, when Opened
        std::string error;                          // why not, when not Opened
    };

    static OpenResult open(const std::string& path);
    ProgressDatabase(const ProgressDatabase&) = delete;
    ProgressDatabase& operator=(const ProgressDatabase&) = delete;

    // What one write saves: the values and byte strings of the given keys.
    struct Changes {
        const ValueMap& values;
        const std::set<std::string>& keys;
        const BlobMap& blobs;
        const std::set<std::string>& blobKeys;
    };
    // Saves the changes in one transaction. On failure nothing is saved and the reason is returned
    // in error.
    bool write(const Changes& changes, Patience patience, std::string& error);

    const std::string& path() const { return path_; }

    struct CloseConnection {
        void operator()(sqlite3* connection) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Connection = std::unique_ptr<sqlite3, CloseConnection>;
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

private:
    ProgressDatabase(std::string path, Connection connection, Statement upsert, Statement upsertBlob);
    static OpenResult openFile(const std::string& path, bool existed);

    std::string path_;
    Connection connection_; // declared first so it is closed after the statement is finalized
    Statement upsert_;
    Statement upsertBlob_;
};

} // namespace starhop::store
