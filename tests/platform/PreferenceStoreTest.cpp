/*
 * Checks that PreferenceStore keeps typed values across openings, saves them only on a flush, and
 * survives kills, a full disk and files it cannot read. The usual pattern is to write through one
 * store in an inner scope, let it close, and open a second on the same file, so that what is read
 * came from disk and not from memory. Damage is made behind the store's back with the sqlite3 tool
 * or raw bytes. Kills and the file size limit happen in a child process that talks to the test
 * over a channel.
 */
#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <signal.h>

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PreferenceStoreTest : public testing::Test {
protected:
    std::string ReadBytes(const fs::path& file) const {
        std::ifstream in{file, std::ios::binary};
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteBytes(const fs::path& file, std::string_view bytes) const {
        // The stream is a temporary, so it is closed and its bytes are in the file before the
        // function returns.
        std::ofstream{file, std::ios::binary} << bytes;
    }
    // Changes the file behind the store's back, as a player with a database tool might.
    void Tamper(std::string_view sql) const {
        // Needs the sqlite3 command on the machine. A failed ASSERT leaves only this helper, and
        // the calling test goes on.
        ASSERT_EQ(rig::RunProgram({"sqlite3", m_File.string(), std::string(sql)}), 0);
    }
    std::vector<fs::path> FilesBeside() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(m_Folder.Path()))
            files.push_back(entry.path());
        return files;
    }

    // Declared before the file path, which is built from it.
    rig::TempFolder m_Folder;
    fs::path m_File = m_Folder / "preferences.db";
};

TEST_F(PreferenceStoreTest, FlushedValuesComeBackAndUnflushedOnesDoNot) {
    {
        PreferenceStore store{m_File};
        store.SetInt("GemValue", 12);
        store.SetFloat("Sensitivity", 0.25f);
        store.SetString("PrevEventDate", "2016-12-14");
        store.SetInt("TotalRuns", 3);
        // Set and deleted before the same flush, so the key must never reach the file.
        store.DeleteKey("TotalRuns");
        EXPECT_TRUE(store.Flush());
        store.SetInt("GemValue", 99);  // the game is killed before the next flush
    }
    PreferenceStore store{m_File};
    // A store that flushed as it was destroyed would give 99 here.
    EXPECT_EQ(store.GetInt("GemValue"), 12);
    EXPECT_EQ(store.GetFloat("Sensitivity", 0.5f), 0.25f);
    EXPECT_EQ(store.GetString("PrevEventDate"), "2016-12-14");
    EXPECT_FALSE(store.HasKey("TotalRuns"));
    EXPECT_EQ(store.GetInt("TotalRuns", 7), 7);
    EXPECT_EQ(store.GetString("Absent"), "");
}

TEST_F(PreferenceStoreTest, AValueReadAsAnotherTypeReadsAsTheDefault) {
    {
        PreferenceStore store{m_File};
        store.SetInt("Coins", 150);
        store.SetFloat("Music", 1.0f);  // a whole number, but still a float
        store.SetString("GemValue", "5");
        ASSERT_TRUE(store.Flush());
    }
    const PreferenceStore store{m_File};
    EXPECT_EQ(store.GetInt("Coins"), 150);
    // Numbers are not converted between types: the integer 150 is not read as 150.0.
    EXPECT_EQ(store.GetFloat("Coins", -1), -1);
    EXPECT_EQ(store.GetString("Coins", "none"), "none");
    EXPECT_EQ(store.GetFloat("Music"), 1.0f);
    EXPECT_EQ(store.GetInt("Music", -1), -1);
    // The stored text is "5". Asking with defaults 5 and then 0 shows that the answer is the
    // default and not the text parsed as a number.
    EXPECT_EQ(store.GetInt("GemValue", 5), 5);
    EXPECT_EQ(store.GetInt("GemValue", 0), 0);
    EXPECT_TRUE(store.HasKey("GemValue"));
}

TEST_F(PreferenceStoreTest, ValuesThisGameNeverWritesReadAsDefaults) {
    { PreferenceStore{m_File}.Flush(); }
    // The table has to exist already, which is why a store is opened and flushed first. 4294967296
    // is 2 to the 32nd, one more than 32 bits hold, and 1e300 is far beyond a float; the others
    // are a blob and a NULL.
    Tamper(
        "INSERT INTO entries VALUES ('Wide', 4294967296), ('Huge', 1e300), "
        "('Bytes', x'0102'), ('Nothing', NULL), ('Fine', 42)");
    const PreferenceStore store{m_File};
    for (const char* key : {"Wide", "Huge", "Bytes", "Nothing"}) {
        SCOPED_TRACE(key);
        // The key counts as present even though none of the getters can use its value.
        EXPECT_TRUE(store.HasKey(key));
        EXPECT_EQ(store.GetInt(key, 5), 5);
        EXPECT_EQ(store.GetFloat(key, 0.5f), 0.5f);
        EXPECT_EQ(store.GetString(key, "default"), "default");
    }
    EXPECT_EQ(store.GetInt("Fine"), 42);
}

TEST_F(PreferenceStoreTest, DeleteAllLeavesOnlyWhatWasSetAfterIt) {
    {
        PreferenceStore store{m_File};
        store.SetInt("Coins", 10);
        store.SetInt("Helmet", 2);
        ASSERT_TRUE(store.Flush());
        store.DeleteAll();
        // The deletion shows in memory at once, before any flush.
        EXPECT_FALSE(store.HasKey("Coins"));
        // The deletion and this new value go out in one flush, so the deletion has to be applied
        // first or Magnet would be lost.
        store.SetInt("Magnet", 3);
        ASSERT_TRUE(store.Flush());
    }
    const PreferenceStore store{m_File};
    EXPECT_FALSE(store.HasKey("Coins"));
    EXPECT_FALSE(store.HasKey("Helmet"));
    EXPECT_EQ(store.GetInt("Magnet"), 3);
}

TEST_F(PreferenceStoreTest, AFlushWithNothingNewWritesNothing) {
    PreferenceStore store{m_File};
    store.SetInt("Coins", 100);
    ASSERT_TRUE(store.Flush());
    // SQLite appends each commit to this write-ahead log, so its size shows whether a flush wrote
    // anything. The store must stay open throughout, since closing the last connection normally
    // removes the log. The path is copied first because += would change m_File.
    const fs::path log = fs::path(m_File) += "-wal";
    const auto written = fs::file_size(log);

    store.SetInt("Coins", 100);  // every screen change writes the balance again
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(fs::file_size(log), written);

    // A real change must make the log grow, which proves that the equal sizes above meant
    // something.
    store.SetInt("Coins", 101);
    EXPECT_TRUE(store.Flush());
    EXPECT_GT(fs::file_size(log), written);
}

// Each flush writes a whole new state: every key holds the step's number.
constexpr int kKeysPerState = 20;

// Neighbouring steps differ in every value and in which keys exist, so a mixture of two shows up.
// Step 3 gives twenty keys of 3, Half 1.5, Text "state 3" and Odd 3; step 4 changes them all and
// deletes Odd.
void SetState(PreferenceStore& store, int step) {
    for (int key = 0; key < kKeysPerState; ++key) store.SetInt(fmt::format("Key{}", key), step);
    store.SetFloat("Half", float(step) / 2);
    store.SetString("Text", fmt::format("state {}", step));
    if (step % 2 == 0) {
        store.DeleteKey("Odd");
    } else {
        store.SetInt("Odd", step);
    }
}

// The step that the whole file holds, or -1 when its keys disagree.
int WholeState(const PreferenceStore& store) {
    // Key0 names the step and everything else is measured against it. An empty store gives -1,
    // because its missing text reads as "" and not "state 0".
    const int step = store.GetInt("Key0");
    bool whole = store.GetFloat("Half") == float(step) / 2 &&
                 store.GetString("Text") == fmt::format("state {}", step) &&
                 store.GetInt("Odd", -1) == (step % 2 == 1 ? step : -1);
    for (int key = 1; key < kKeysPerState; ++key)
        whole = whole && store.GetInt(fmt::format("Key{}", key)) == step;
    return whole ? step : -1;
}

TEST_F(PreferenceStoreTest, AKilledGameLeavesOneWholeFlushedState) {
    constexpr int kKills = 8;
    constexpr int kLongestWaitMicroseconds = 20000;
    // Seeded afresh on each run, so the kills fall at different moments of a flush.
    std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<int> wait{0, kLongestWaitMicroseconds};
    int lastSeen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        // The child carries on from the step on disk and runs until it is killed. It reports a
        // step only after its flush has succeeded, so every number the parent receives is already
        // saved.
        rig::ChildProcess game{[&](rig::Channel& parent) {
            PreferenceStore store{m_File};
            for (int step = store.GetInt("Key0") + 1;; ++step) {
                SetState(store, step);
                if (!store.Flush()) return 1;
                parent.Send(step);
            }
        }};
        // Waiting for the first report makes sure this child has saved something new before it is
        // killed. If it ended without reporting, -1 fails the next check.
        int reported = game.ToChild().Receive().value_or(-1);
        ASSERT_GT(reported, lastSeen);
        std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
        game.Kill();
        // Wait gives the signal's number, negated, for a child ended by a signal. Only after that
        // are the remaining reports drained, so that the last one read is the last one sent.
        ASSERT_EQ(game.Wait(), -SIGKILL);
        while (const std::optional<int> step = game.ToChild().Receive()) reported = *step;

        // The flush under way when the kill came may or may not have landed, but whole.
        const PreferenceStore store{m_File};
        const int found = WholeState(store);
        // One step more than reported is right when the kill fell after the commit but before the
        // message.
        EXPECT_THAT(found, testing::AnyOf(reported, reported + 1));
        lastSeen = found;
    }
}

TEST_F(PreferenceStoreTest, AFullDiskKeepsTheLastGoodStateAndTheNextFlushSavesIt) {
    constexpr std::size_t kRoomLeft = 16 * 1024;
    // At 64 KiB the note cannot fit under the 16 KiB limit, so the flush has to fail.
    const std::string note(4 * kRoomLeft, 'x');
    {
        PreferenceStore store{m_File};
        store.SetInt("Coins", 100);
        ASSERT_TRUE(store.Flush());
    }
    // Each exit code names the step that went wrong: 1, the flush succeeded without room; 2, there
    // was not exactly one error saying "kept"; 3, the values were lost from memory; 4, the retry
    // failed.
    rig::ChildProcess game{[&](rig::Channel& parent) {
        int errors = 0;
        const Log::Listener listener{[&](Log::Level level, std::string_view line) {
            errors += level == Log::Level::Error && line.find("kept") != std::string_view::npos;
        }};
        PreferenceStore store{m_File};
        // Set once the store is open, so that the flush is what meets the limit.
        rig::LimitFileSize(kRoomLeft);
        store.SetInt("Coins", 250);
        store.SetString("Note", note);
        if (store.Flush()) return 1;
        if (errors != 1) return 2;
        if (store.GetInt("Coins") != 250 || store.GetString("Note") != note) return 3;
        parent.Send(0);
        parent.Receive();  // while the parent looks at the file
        rig::LiftFileSizeLimit();
        // Nothing is set again before this retry, so the store must still remember what the failed
        // flush left unsaved.
        return store.Flush() ? 0 : 4;
    }};
    // The child now waits for an answer, which holds the file still while a second store reads it
    // here.
    ASSERT_EQ(game.ToChild().Receive(), 0);
    {
        const PreferenceStore onDisk{m_File};
        EXPECT_EQ(onDisk.GetInt("Coins"), 100);
        EXPECT_FALSE(onDisk.HasKey("Note"));
    }
    game.ToChild().Send(0);
    ASSERT_EQ(game.Wait(), 0);
    const PreferenceStore store{m_File};
    EXPECT_EQ(store.GetInt("Coins"), 250);
    EXPECT_EQ(store.GetString("Note"), note);
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsMovedAsideAndTheGameStartsAfresh) {
    std::string wholeStore;
    {
        PreferenceStore store{m_File};
        for (int i = 0; i < 200; ++i)
            store.SetString(fmt::format("Key{}", i), std::string(50, 'v'));
        ASSERT_TRUE(store.Flush());
    }
    // Read after the store has closed, when SQLite has folded its log into the main file and that
    // file is complete by itself.
    wholeStore = ReadBytes(m_File);
    struct Case {
        const char* What;
        std::string Bytes;
    };
    const Case cases[] = {
        {"text", "Coins=100\nGems=5\n"},
        {"noise", std::string(8192, '\xa5')},
        {"cut short", wholeStore.substr(0, wholeStore.size() / 2 + 100)},
    };
    // A fixed calendar gives every move the same time stamp, so later ones must be numbered.
    static DrivenClock clock{std::chrono::sys_days{std::chrono::January / 31 / 2024}};
    // The installed clock is used by reference, so it is static and outlives this test's body.
    Clock::Install(clock);
    std::vector<fs::path> asides;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        WriteBytes(m_File, c.Bytes);
        std::string warning;
        // Listening starts before the store opens the bad file. Only the latest line is kept, so
        // the notice of the move has to be the last one heard.
        const Log::Listener listener{[&](Log::Level, std::string_view line) { warning = line; }};
        {
            PreferenceStore store{m_File};
            EXPECT_FALSE(store.HasKey("Key0"));
            store.SetInt("Coins", 7);
            EXPECT_TRUE(store.Flush());
        }
        // Opens the file once more to show that the fresh one can be read back.
        EXPECT_EQ(PreferenceStore{m_File}.GetInt("Coins"), 7);

        // The first move has no number, the second ends in -2 and the third in -3, since asides
        // holds one entry by the second round.
        const fs::path aside =
            fmt::format("{}.unreadable-20240131-000000{}", m_File.string(),
                        asides.empty() ? "" : fmt::format("-{}", asides.size() + 1));
        EXPECT_THAT(warning, HasSubstr(aside.string()));
        EXPECT_EQ(ReadBytes(aside), c.Bytes);
        asides.push_back(aside);
    }
    EXPECT_THAT(FilesBeside(), testing::IsSupersetOf(asides));
}

TEST_F(PreferenceStoreTest, AnotherProgramsDatabaseIsMovedAsideToo) {
    // This is a sound SQLite file with a table of the expected name, so only the table's layout
    // shows that it belongs to something else.
    Tamper("CREATE TABLE entries (name TEXT, data TEXT); INSERT INTO entries VALUES ('a', 'b')");
    const std::string before = ReadBytes(m_File);
    PreferenceStore store{m_File};
    EXPECT_FALSE(store.HasKey("a"));
    store.SetInt("Coins", 1);
    EXPECT_TRUE(store.Flush());
    bool found = false;
    // The time stamp is not predicted here, so the moved file is found by the marker in its name
    // and by its unchanged bytes.
    for (const fs::path& file : FilesBeside())
        found = found || (file.string().find(".unreadable-") != std::string::npos &&
                          ReadBytes(file) == before);
    EXPECT_TRUE(found);
}

TEST(PreferenceStore, TheSharedStoreLivesInTheDataFolder) {
    const rig::TempFolder root;
    // The root is set before the shared store is first asked for here, so that it opens in the
    // temporary folder.
    DataFolder::UseRoot(root.Path());
    PreferenceStore::Shared().SetInt("AgeSet", 1);
    ASSERT_TRUE(PreferenceStore::Shared().Flush());
    EXPECT_EQ(PreferenceStore::Shared().File(), root / "preferences.db");
    EXPECT_EQ(PreferenceStore{root / "preferences.db"}.GetInt("AgeSet"), 1);
}

}  // namespace
}  // namespace platform
