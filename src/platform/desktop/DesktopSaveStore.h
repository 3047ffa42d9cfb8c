#pragma once

#include "platform/SaveStore.h"
#include "platform/desktop/RecordFile.h"

namespace velmora {

/// The save store in a folder: `save.db`, the copy `last-loaded.db`, and any `*.unreadable-N` that was set aside.
///
/// Everything is read and checked once, on opening, and answered from memory after that. No fault of the disk is
/// thrown: on a full or read-only one the game goes on, and every write reports its failure.
class DesktopSaveStore : public SaveStore {
public:
    DesktopSaveStore(const std::filesystem::path& folder, Durability durability);

    std::optional<std::string> Load(std::string_view key) const override;
    bool Save(std::string_view key, std::string_view record) override;
    bool Delete(std::string_view key) override;
    std::vector<std::string> KeysStartingWith(std::string_view prefix) const override;
    bool Transact(const std::function<void()>& changes) override;
    void KeepCopy() override;
    void FallBack(std::string_view reason) override;

    /// Called as each write to the disk is about to be committed, for tests that end the program at that moment.
    RecordFile::BeforeCommit beforeCommit;

private:
    bool Flush();
    void Rewrite();
    bool RestoreCopy();

    std::filesystem::path path;
    std::filesystem::path copyPath;
    Durability durability;

    RecordFile::Records records;
    RecordFile::Keys unwritten;
    /// Empty while the file has yet to be written whole.
    std::optional<RecordFile> file;
    /// Files that must be set aside before anything takes their name.
    std::set<std::filesystem::path> unreadable;
    bool holdsCopy = false;
    int openTransactions = 0;
};

}  // namespace velmora
