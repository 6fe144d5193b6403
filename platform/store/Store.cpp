// Opening the store: a missing folder is made, a file that is not a usable progress database is moved
// aside and replaced by a fresh one, and every outcome but a plain open says so in one stderr line.
#include "platform/store/Store.hpp"

#include "platform/store/BatchedStore.hpp"
#include "platform/store/BrokenFile.hpp"

#include <filesystem>
#include <iostream>

namespace starhop {
namespace {

std::unique_ptr<Store> storeOver(store::ProgressDatabase::OpenResult& opened) {
    return std::make_unique<store::BatchedStore>(std::move(opened.values), std::move(opened.blobs),
                                                 std::move(opened.database));
}

} // namespace

std::unique_ptr<Store> Store::open(const std::string& path) {
    using store::ProgressDatabase;
    if (path.empty()) {
        // SQLite would quietly make a temporary database that vanishes on close.
        std::cerr << "Cannot open the progress store: no file name given.\n";
        return nullptr;
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code folderError;
    if (!folder.empty()) std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        std::cerr << "Cannot create the folder " << folder.string() << " for the progress store ("
                  << folderError.message() << ").\n";
        return nullptr;
    }

    ProgressDatabase::OpenResult opened = ProgressDatabase::open(path);
    if (opened.status == ProgressDatabase::OpenStatus::Opened) return storeOver(opened);
    if (opened.status == ProgressDatabase::OpenStatus::Failed) {
        std::cerr << "Cannot use the progress store " << path << " (" << opened.error << "); nothing was changed.\n";
        return nullptr;
    }

    std::error_code moveError;
    const std::optional<std::string> movedTo = store::moveAside(path, moveError);
    if (!movedTo) {
        std::cerr << "The progress file " << path << " is unreadable (" << opened.error
                  << ") and could not be moved aside (" << moveError.message() << ").\n";
        return nullptr;
    }
    ProgressDatabase::OpenResult fresh = ProgressDatabase::open(path);
    if (fresh.status != ProgressDatabase::OpenStatus::Opened) {
        std::cerr << "The progress file " << path << " was unreadable (" << opened.error << "); moved it to "
                  << *movedTo << ", but a fresh store could not be started (" << fresh.error << ").\n";
        return nullptr;
    }
    std::cerr << "The progress file " << path << " was unreadable (" << opened.error << "); moved it to "
              << *movedTo << " and started a fresh store.\n";
    return storeOver(fresh);
}

std::unique_ptr<Store> Store::openInMemory() {
    return std::make_unique<store::BatchedStore>(store::ValueMap{}, store::BlobMap{}, nullptr);
}

} // namespace starhop
