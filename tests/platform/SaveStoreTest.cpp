/*
 * Damages, kills and starves a save store and checks that the next one finds whole records or
 * falls back to the kept copy. Open() gives a new store over the same folder, so what it loads
 * comes from save.db or last-loaded.db, while a store held in a variable also answers from memory.
 * SaveTwice() makes the two files differ, so that coins and gems tell which of them was read.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/Log.h"
#include "platform/desktop/DesktopSaveStore.h"
#include "platform/desktop/SavedPreferences.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

class SaveStoreTest : public testing::Test {
protected:
    std::shared_ptr<SaveStore> Open() const {
        return std::make_shared<DesktopSaveStore>(folder.Path(), Durability::Unsynced);
    }

    std::string Bytes(const char* name) const {
        std::ifstream file(folder.Path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Leaves "old" in the kept copy and "new" in the save.
    void SaveTwice() const {
        const auto store = Open();
        store->Save("coins", "old");
        store->KeepCopy();
        store->Save("coins", "new");
        store->Save("gems", "new");
    }

    TempFolder folder;
};

TEST_F(SaveStoreTest, PreferencesKeepTheirValueAndType) {
    SavedPreferences first(Open());
    first.SetInt("int", -7);
    first.SetFloat("float", 0.1f);
    first.SetString("string", "12");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");

    const SavedPreferences second(Open());
    EXPECT_EQ(second.GetInt("int", 0), -7);
    EXPECT_EQ(second.GetFloat("float", 0), 0.1f);
    EXPECT_EQ(second.GetString("string", ""), "12");
    // The stored text 12 would parse as a number, but the type counts too, so the default 3 comes
    // back.
    EXPECT_EQ(second.GetInt("string", 3), 3);
    EXPECT_TRUE(second.HasKey("int"));
    EXPECT_FALSE(second.HasKey("gone"));
}

TEST_F(SaveStoreTest, NothingIsStoredBeforeTheOutermostTransactionEnds) {
    const auto store = Open();
    EXPECT_TRUE(store->Transact([&] {
        // The inner transaction ends here, but nothing may reach the files before the outer one
        // ends; until then the value shows in this store and not in a second one.
        store->Transact([&] { store->Save("coins", "5"); });
        SavedPreferences(store).SetInt("taken", 1);
        EXPECT_EQ(store->Load("coins"), "5");
        EXPECT_FALSE(Open()->Load("coins"));
        EXPECT_FALSE(SavedPreferences(Open()).HasKey("taken"));
    }));
    EXPECT_EQ(Open()->Load("coins"), "5");
    EXPECT_TRUE(SavedPreferences(Open()).HasKey("taken"));
}

TEST_F(SaveStoreTest, AKillLeavesEveryTransactionWholeOrUndone) {
    for (int round = 0; round < 40; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const auto store = Open();
            for (int count = 0;; ++count) {
                const std::string record(5000, static_cast<char>('a' + count % 26));
                store->Transact([&] { store->Save("first", record), store->Save("second", record); });
                // Closing this end tells the parent that one whole transaction is stored, so there
                // is a record to load whenever the kill comes.
                if (count == 0) close(saved[1]);
            }
        }
        // The parent closes its own write end first, since read returns 0 only once no write end
        // is open; otherwise it would wait forever.
        close(saved[1]);
        char ignored;
        EXPECT_EQ(read(saved[0], &ignored, 1), 0);
        close(saved[0]);
        // The delay grows from 0 to 39 * 50 = 1950 microseconds, so that the kills land at
        // different points of the writing.
        usleep(round * 50);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const auto store = Open();
        ASSERT_TRUE(store->Load("first"));
        // Both records of a transaction repeat one letter and the next transaction takes the next
        // letter, so a half-stored one would show as a difference.
        ASSERT_EQ(store->Load("first"), store->Load("second"));
    }
}

TEST_F(SaveStoreTest, AnUnreadableFileIsSetAsideAndTheCopyTakesOver) {
    SaveTwice();
    const std::string sound = Bytes("save.db");
    std::string altered = sound;
    // Four past the start of gemsnew is the n of new, and flipping its lowest bit makes it an o:
    // the file keeps its size but holds oew.
    altered[altered.find("gemsnew") + 4] ^= 1;

    int number = 0;
    for (const std::string& damaged : {std::string(), sound.substr(0, sound.size() / 2), altered}) {
        folder.Write("save.db", damaged);
        EXPECT_EQ(Open()->Load("coins"), "old");
        const std::string aside = fmt::format("save.db.unreadable-{}", ++number);
        EXPECT_TRUE(exists(folder.Path() / aside));
        EXPECT_EQ(Bytes(aside.c_str()), damaged);
    }
}

TEST_F(SaveStoreTest, AFlippedBitNeverYieldsAMixedOrAlteredSave) {
    SaveTwice();
    const std::string sound = Bytes("save.db");
    Log::SetLevel(Log::Level::Error);
    for (size_t at = 0; at < sound.size(); ++at) {
        if (sound[at] == 0) continue;  // Mostly unused space.
        std::string damaged = sound;
        damaged[at] ^= static_cast<char>(1 << at % 8);
        folder.Write("save.db", damaged);

        const auto store = Open();
        // Either file may answer, but for both keys: gems of new demands coins of new, and without
        // it coins must be the copy's old.
        EXPECT_EQ(store->Load("coins"), store->Load("gems") == "new" ? "new" : "old") << "byte " << at;
        std::filesystem::remove(folder.Path() / "save.db.unreadable-1");
    }
    Log::SetLevel(Log::Level::Info);
}

TEST_F(SaveStoreTest, WithTheCopyUnreadableTooItStartsEmptyAndLosesNeitherFile) {
    folder.Write("save.db", "not a save");
    folder.Write("last-loaded.db", "nor a copy");
    EXPECT_FALSE(Open()->Load("coins"));
    SaveTwice();
    EXPECT_EQ(Bytes("save.db.unreadable-1"), "not a save");
    EXPECT_EQ(Bytes("last-loaded.db.unreadable-1"), "nor a copy");
}

TEST_F(SaveStoreTest, AFailedWriteIsReportedAndMadeGoodByTheNext) {
    SaveTwice();
    const auto store = Open();
    const int errors = Log::ErrorCount();
    bool stored = true;
    {
        const FullDisk full;
        // The second Save runs only if the first returns false; the two failures and that of
        // KeepCopy make the three errors counted below.
        stored = store->Save("coins", "newer") || store->Save("coins", "newer");
        store->KeepCopy();
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(Log::ErrorCount(), errors + 3);
    EXPECT_EQ(Open()->Load("coins"), "new");

    // Saving gems also stores the coins that failed before, which the store had kept in memory.
    EXPECT_TRUE(store->Save("gems", "newer"));
    EXPECT_EQ(Open()->Load("coins"), "newer");
    // The copy still says old, because KeepCopy could not replace it on the full disk.
    store->FallBack("a test");
    EXPECT_EQ(store->Load("coins"), "old");
}

TEST_F(SaveStoreTest, InAReadOnlyFolderEveryWriteFailsAndTheFilesStayAsTheyWere) {
    SaveTwice();
    const std::string save = Bytes("save.db"), copy = Bytes("last-loaded.db");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Permissions do not bind root, a read-only mount does; made in a process of its own, it goes with it.
        const char* path = folder.Path().c_str();
        // For root the folder is bound onto itself in a private mount namespace, and a second call
        // makes it read-only, since a new bind mount does not take that flag.
        const bool readOnly = geteuid() != 0
                                  ? chmod(path, 0555) == 0
                                  : unshare(CLONE_NEWNS) == 0 &&
                                        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                                        mount(path, path, nullptr, MS_BIND, nullptr) == 0 &&
                                        mount(nullptr, path, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
        if (!readOnly) _exit(2);
        const auto store = Open();
        const bool failed = !store->Save("coins", "newer") && !store->Transact([&] { store->Save("gems", "newer"); });
        store->KeepCopy();
        const bool held = store->Load("coins") == "newer" && store->Load("gems") == "newer";
        // Parent and child share the folder, so its permissions go back for the parent to be able
        // to clean it up.
        chmod(path, 0755);
        // _exit ends the child without running the destructor of the folder or any further test; 0
        // means passed, 1 failed and 2 skipped.
        _exit(failed && held ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "no folder can be made read-only here";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a write was taken for success, or lost from memory";
    EXPECT_EQ(Bytes("save.db"), save);
    EXPECT_EQ(Bytes("last-loaded.db"), copy);
    EXPECT_EQ(Open()->Load("coins"), "new");
}

}  // namespace
}  // namespace velmora
