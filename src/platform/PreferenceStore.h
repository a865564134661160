#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The player's preferences: 32-bit integers, floats and texts under text keys, kept in a file.
// Reads and writes work on a copy in memory; Flush() puts every change since the last good flush
// on the disk in one transaction, so the file always holds one whole flushed state, whenever the
// game is killed. The game flushes at the end of a run, after rewards, on pause and on quit.
//
// A value reads as the caller's default when its key is absent, when it was stored as another
// type, and when it is stored in a form this game does not write (a file edited by hand): the
// save code counts on tampered values reading as their defaults.
//
// Main thread only.
class PreferenceStore final {
public:
    // Opens the file, making it when missing. A file that is not a readable store is moved aside
    // (never overwritten; the log says where to) and the store starts empty. When the file cannot
    // be opened at all, the store runs from memory and every flush that has changes fails.
    explicit PreferenceStore(std::filesystem::path file);
    // Drops changes that were not flushed, as a killed game would.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The game's store in the data folder, opened on first use.
    static PreferenceStore& Shared();
    // Opens the game's store again, in place, in the data folder as it is now, dropping changes
    // that were not flushed: for a program that moves the data folder once the store is open, as
    // the test rig does for each game it starts.
    static void ReopenShared();

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    // True for any stored value, even one that reads as the default.
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // True when the disk holds the working copy; at once, without touching the disk, when nothing
    // changed since the last good flush. A failed flush (a full disk) is logged, leaves the file
    // at its last good state and keeps the changes in memory for the next flush to try again.
    bool Flush();

    const std::filesystem::path& File() const { return m_File; }
    // Changes whenever the values may have changed other than through a setter (the store was
    // opened or emptied), and is never the same for two stores: whoever holds values read from
    // a store reads them again once its revision has moved on.
    std::uint64_t Revision() const { return m_Revision; }

    // Every value as a "key=value" line in key order, the type marked (i: whole number, f:
    // float, s: text, ?: unreadable): what the disk holds once the next flush succeeds.
    std::string Describe() const;
    // Hears each flush of any store just before it writes its changes, with the store as it will
    // be on the disk; for tools that kill the game and check what it kept. One watcher at a time;
    // an empty function stops watching.
    static void WatchFlushes(std::function<void(const PreferenceStore&)> watcher);

private:
    // Stored, but as nothing this game reads: reads as the default whatever the type asked for.
    struct Unreadable {
        bool operator==(const Unreadable&) const = default;
    };
    using Value = std::variant<Unreadable, std::int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    class Database;

    void Open(std::filesystem::path file);
    template <class T>
    T Read(std::string_view key, T fallback) const;
    void Write(std::string_view key, Value value);

    std::filesystem::path m_File;
    std::unique_ptr<Database> m_Database;  // null when the file could not be opened
    Values m_Values;
    std::set<std::string, std::less<>> m_Changed;  // set or deleted since the last good flush
    bool m_Cleared = false;                        // everything deleted since the last good flush
    std::uint64_t m_Revision = 0;
};

}  // namespace platform
