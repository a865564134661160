/*
 * Keeps the preferences in a map in memory and carries them to one SQLite table on a flush.
 * Opening checks the file, loads its rows into the map and only then readies it for writing; a
 * file that proves unreadable is renamed aside and opening is tried once more. Setters change the
 * map and note the key; Flush hands the map, the noted keys and the cleared flag to
 * Database::Write, which applies them in one transaction. The notes are dropped only after the
 * commit, so a failed flush can be repeated. SqlError carries SQLite's failures up to Open and
 * Flush, which log them.
 */
#include "platform/PreferenceStore.h"

#include <array>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <sqlite3.h>

#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// One slot for the whole program, made on first use and empty until WatchFlushes fills it.
std::function<void(const PreferenceStore&)>& FlushWatcher() {
    static std::function<void(const PreferenceStore&)> watcher;
    return watcher;
}

constexpr std::string_view kSharedName = "preferences.db";

// Counted across every store, so no two stores share a revision.
std::uint64_t NextRevision() {
    // Counting starts at 1, so the 0 a store holds before Open is never handed out.
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}
// Only another reader of the file could hold it, and then for moments.
constexpr int kBusyMilliseconds = 2000;
// The files SQLite keeps beside the store; they belong to it and move with it.
constexpr std::array<std::string_view, 2> kCompanions{"-wal", "-shm"};

// Joins several lambdas into one callable, so that std::visit picks one by the type a Value holds.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Spelled out for compilers that do not yet deduce an aggregate's arguments themselves.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// A failed SQLite call, with its result code so that a bad file can be told from a bad disk.
class SqlError final : public std::runtime_error {
public:
    SqlError(int code, const std::string& message) : std::runtime_error(message), m_Code(code) {}

    // Not a store of ours: not a database, damaged, or laid out otherwise (our fixed statements
    // only fail to compile against someone else's tables).
    bool FileIsUnreadable() const {
        // An extended code keeps its primary code in the low byte: 267 & 0xff is 11,
        // SQLITE_CORRUPT. Codes such as a full disk or a busy file stay out of this list, as
        // moving the file would not help with those.
        const int primary = m_Code & 0xff;
        return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
    }

private:
    int m_Code;
};

struct ConnectionCloser {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
};
struct StatementFinaliser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinaliser>;

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// "preferences.db.unreadable-20240131-181500", numbered when that is taken, with room for the
// companions too.
fs::path FreeNameBeside(const fs::path& file) {
    // The time is written in UTC, so the names sort by age whatever the machine's time zone.
    const std::time_t now = std::chrono::system_clock::to_time_t(Clock::Current().Now());
    const fs::path stem =
        WithSuffix(file, fmt::format(".unreadable-{:%Y%m%d-%H%M%S}", fmt::gmtime(now)));
    // A name counts as taken when a companion alone is there, since a leftover log would otherwise
    // be paired with the wrong store.
    const auto taken = [](const fs::path& candidate) {
        std::error_code error;
        bool any = fs::exists(candidate, error);
        for (std::string_view companion : kCompanions)
            any = any || fs::exists(WithSuffix(candidate, companion), error);
        return any;
    };
    fs::path candidate = stem;
    // The first clash gives "-2", the next "-3"; each is built from the stem, so the numbers do
    // not pile up.
    for (int number = 2; taken(candidate); ++number)
        candidate = WithSuffix(stem, fmt::format("-{}", number));
    return candidate;
}

bool MoveWithoutReplacing(const fs::path& from, const fs::path& to) {
    std::error_code error;
    // A missing source counts as moved, because a store that was closed properly usually has no
    // companions.
    if (!fs::exists(from, error)) return true;
    // The kernel refuses an existing target in the same step as the rename, so a file that appears
    // after FreeNameBeside looked is still not overwritten.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    Log::Error("could not move {} to {}: {}", from.string(), to.string(), std::strerror(errno));
    return false;
}

// The companions go first: a log left where the store was would be replayed into the new one.
bool MoveAside(const fs::path& file, std::string_view reason) {
    const fs::path aside = FreeNameBeside(file);
    for (std::string_view companion : kCompanions)
        if (!MoveWithoutReplacing(WithSuffix(file, companion), WithSuffix(aside, companion)))
            return false;
    // When a companion will not move, the main file keeps its name and Open makes no new store in
    // its place; the preferences then live in memory only.
    if (!MoveWithoutReplacing(file, aside)) return false;
    Log::Warning(
        "the preferences in {} could not be read ({}); moved them to {} and started afresh",
        file.string(), reason, aside.string());
    return true;
}

}  // namespace

// The SQLite file: one table of key and value, each value stored as the type it was set as.
class PreferenceStore::Database final {
public:
    // Opens the file and reads every entry into values. Nothing is written to a file that turns
    // out not to be ours until it has been read through, so that one moved aside is as it was.
    Database(const fs::path& file, Values& values) {
        sqlite3* connection = nullptr;
        const int result = sqlite3_open_v2(file.c_str(), &connection,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite can hand back a connection even when opening fails. Owning it before the check
        // gets it closed, and lets Check read the error message from it.
        m_Connection.reset(connection);
        Check(result);
        sqlite3_busy_timeout(connection, kBusyMilliseconds);
        CheckIntegrity();
        // A file just created has no table yet, and values stays as it was.
        if (HasEntries()) values = Load();
        Execute("PRAGMA journal_mode = WAL");
        // With a write-ahead log, FULL syncs the log at each commit, so a flush that reported
        // success also outlives a power cut.
        Execute("PRAGMA synchronous = FULL");
        // In a STRICT table an ANY column keeps a value exactly as bound. Without STRICT the text
        // "12" would be turned into the number 12 and then read as the default by GetString.
        Execute(
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value ANY) "
            "STRICT");
        // These compile only once the table exists, so they come after its creation. They are kept
        // for the life of the connection and bound afresh for each row.
        m_Put = Prepare("INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)");
        m_Delete = Prepare("DELETE FROM entries WHERE key = ?1");
        m_DeleteAll = Prepare("DELETE FROM entries");
    }

    // One transaction: all of it reaches the file, or none of it.
    void Write(const Values& values, const std::set<std::string, std::less<>>& changed,
               bool cleared) {
        // IMMEDIATE takes the write lock now, so a wait for another holder of the file happens
        // here and not halfway through. If this fails, no transaction is open and there is nothing
        // to roll back.
        Execute("BEGIN IMMEDIATE");
        try {
            // Clearing comes before the keys, or it would wipe what they insert. After DeleteAll
            // and then SetInt("a", 1), the table is emptied and the row for a put back.
            if (cleared) Run(m_DeleteAll.get());
            for (const std::string& key : changed) {
                const auto found = values.find(key);
                // A changed key that is gone from the map was deleted. Deleting a key that never
                // reached the disk matches no row and is no error.
                sqlite3_stmt* statement = found == values.end() ? m_Delete.get() : m_Put.get();
                // SQLITE_STATIC makes SQLite use the text in place, without a copy. The key and
                // the value must therefore stay untouched until Run has stepped the statement;
                // both belong to the caller's containers, which do not change here.
                sqlite3_bind_text(statement, 1, key.data(), int(key.size()), SQLITE_STATIC);
                if (found != values.end()) Bind(statement, 2, found->second);
                Run(statement);
            }
            Execute("COMMIT");
        } catch (const SqlError&) {
            // Some failures, a full disk among them, can make SQLite roll back by itself, and a
            // second ROLLBACK would then be an error. Autocommit is off only while a transaction
            // is still open.
            if (!sqlite3_get_autocommit(m_Connection.get()))
                sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    bool HasEntries() {
        const Statement find =
            Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'entries'");
        const int result = sqlite3_step(find.get());
        Check(result);
        return result == SQLITE_ROW;
    }

    // Fails on a table of that name laid out otherwise.
    Values Load() {
        Values values;
        const Statement select = Prepare("SELECT key, value FROM entries");
        int result = SQLITE_OK;
        while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
            if (!key) continue;
            // The length comes from SQLite and not from a terminator, so a key with a zero byte
            // inside stays whole.
            values.emplace(std::string(key, std::size_t(sqlite3_column_bytes(select.get(), 0))),
                           ValueIn(select.get(), 1));
        }
        // The loop ends on any code but a row, so this tells the end of the table from a read that
        // broke off. A partial map is never returned.
        Check(result);
        return values;
    }

    // Gives back a value only when it fits a type the setters write. The integer 3000000000, the
    // float 1e300, a null and a blob all become Unreadable: the key still exists, but its getters
    // return the fallback.
    static Value ValueIn(sqlite3_stmt* row, int column) {
        switch (sqlite3_column_type(row, column)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 value = sqlite3_column_int64(row, column);
                if (value >= std::numeric_limits<std::int32_t>::min() &&
                    value <= std::numeric_limits<std::int32_t>::max())
                    return std::int32_t(value);
                break;
            }
            case SQLITE_FLOAT: {
                const double value = sqlite3_column_double(row, column);
                // The range is checked first because converting a double beyond float's range is
                // undefined.
                if (std::fabs(value) <= FLT_MAX) return float(value);
                break;
            }
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
                return std::string(text, std::size_t(sqlite3_column_bytes(row, column)));
            }
            default:
                break;
        }
        return Unreadable{};
    }

    // An Unreadable value goes in as null, which ValueIn reads back as Unreadable.
    static void Bind(sqlite3_stmt* statement, int index, const Value& value) {
        std::visit(Overloaded{
                       [&](Unreadable) { sqlite3_bind_null(statement, index); },
                       [&](std::int32_t number) { sqlite3_bind_int(statement, index, number); },
                       [&](float number) { sqlite3_bind_double(statement, index, number); },
                       [&](const std::string& text) {
                           sqlite3_bind_text(statement, index, text.data(), int(text.size()),
                                             SQLITE_STATIC);
                       },
                   },
                   value);
    }

    // Takes a row and the end of the rows as success too, so that results of sqlite3_step can pass
    // through it.
    void Check(int result) const {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw SqlError(result, sqlite3_errmsg(m_Connection.get()));
    }

    void Execute(const char* sql) {
        Check(sqlite3_exec(m_Connection.get(), sql, nullptr, nullptr, nullptr));
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        const int result = sqlite3_prepare_v2(m_Connection.get(), sql, -1, &statement, nullptr);
        Statement owned{statement};
        Check(result);
        return owned;
    }

    // For statements that return no rows. The reset on both paths matters: SQLite refuses new
    // bindings on a statement that has been stepped and not reset.
    void Run(sqlite3_stmt* statement) {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_DONE) {
            // The message is copied before the reset, which may replace it.
            const SqlError error{result, sqlite3_errmsg(m_Connection.get())};
            sqlite3_reset(statement);
            throw error;
        }
        sqlite3_reset(statement);
    }

    // Damage in a page the first read does not reach would otherwise only show at a later write.
    void CheckIntegrity() {
        const Statement check = Prepare("PRAGMA quick_check");
        Check(sqlite3_step(check.get()));
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        // Thrown as SQLITE_CORRUPT, so that Open moves the file aside as it does for damage SQLite
        // reports itself.
        if (!verdict || std::strcmp(verdict, "ok") != 0)
            throw SqlError(SQLITE_CORRUPT, verdict ? verdict : "no verdict from the check");
    }

    // Declared before the statements so that it is destroyed after them: sqlite3_close refuses to
    // close a connection that still has unfinalised statements.
    Connection m_Connection;
    Statement m_Put;
    Statement m_Delete;
    Statement m_DeleteAll;
};

PreferenceStore::PreferenceStore(fs::path file) { Open(std::move(file)); }

// Also serves to reopen a store in place, so everything left from the previous file is dropped
// first. The old connection closes before the new one opens, as both may name the same file.
void PreferenceStore::Open(fs::path file) {
    m_Database.reset();
    m_Values.clear();
    m_Changed.clear();
    m_Cleared = false;
    m_File = std::move(file);
    m_Revision = NextRevision();
    const auto open = [this] { m_Database = std::make_unique<Database>(m_File, m_Values); };
    try {
        open();
    } catch (const SqlError& error) {
        // By now the half-built Database has been unwound and its connection closed, so no open
        // handle follows the file to its new name. The second attempt is the last; if it fails
        // too, m_Database stays null.
        if (error.FileIsUnreadable() && MoveAside(m_File, error.what())) {
            try {
                open();
                return;
            } catch (const SqlError& again) {
                Log::Error("could not make new preferences in {}: {}", m_File.string(),
                           again.what());
                return;
            }
        }
        Log::Error("could not open the preferences in {}: {}; nothing will be saved",
                   m_File.string(), error.what());
    }
}

PreferenceStore::~PreferenceStore() = default;

PreferenceStore& PreferenceStore::Shared() {
    static PreferenceStore store{DataFolder::Root() / kSharedName};
    return store;
}

// The object itself stays, so references from Shared() remain valid; its new revision tells
// holders of old values to read again.
void PreferenceStore::ReopenShared() { Shared().Open(DataFolder::Root() / kSharedName); }

template <class T>
T PreferenceStore::Read(std::string_view key, T fallback) const {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) return fallback;
    // Types are not converted: a key set with SetInt("a", 3) gives GetFloat its fallback, not 3.0.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return Read(key, fallback);
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    return Read(key, fallback);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    return Read(key, std::string(fallback));
}

bool PreferenceStore::HasKey(std::string_view key) const { return m_Values.contains(key); }

void PreferenceStore::Write(std::string_view key, Value value) {
    const auto found = m_Values.find(key);
    if (found == m_Values.end()) {
        m_Values.emplace(std::string(key), std::move(value));
    } else if (found->second == value) {
        return;  // the coin balance is written on every screen change, mostly unchanged
    } else {
        found->second = std::move(value);
    }
    m_Changed.emplace(key);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) { Write(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) { Write(key, value); }

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = m_Values.find(key);
    // An absent key needs no note: either it was never stored, or its deletion is already noted by
    // key or by the cleared flag.
    if (found == m_Values.end()) return;
    m_Values.erase(found);
    m_Changed.emplace(key);
}

void PreferenceStore::DeleteAll() {
    m_Values.clear();
    // The cleared flag covers the earlier notes, so only keys set from here on need writing. A
    // value set again after this is noted even if the file holds the same one.
    m_Changed.clear();
    m_Cleared = true;
    m_Revision = NextRevision();
}

std::string PreferenceStore::Describe() const {
    std::string lines;
    for (const auto& [key, value] : m_Values) {
        lines += key;
        if (const auto* whole = std::get_if<std::int32_t>(&value))
            lines += fmt::format("=i:{}\n", *whole);
        else if (const auto* number = std::get_if<float>(&value))
            lines += fmt::format("=f:{}\n", *number);
        else if (const auto* text = std::get_if<std::string>(&value))
            lines += fmt::format("=s:{}\n", *text);
        else
            lines += "=?\n";
    }
    return lines;
}

void PreferenceStore::WatchFlushes(std::function<void(const PreferenceStore&)> watcher) {
    FlushWatcher() = std::move(watcher);
}

bool PreferenceStore::Flush() {
    if (m_Changed.empty() && !m_Cleared) return true;
    if (!m_Database) {
        Log::Error("the preferences were not saved: {} could not be opened", m_File.string());
        return false;
    }
    // Called only when there are changes and a database to take them, and before the write, so the
    // watcher also hears a flush that then fails.
    if (FlushWatcher()) FlushWatcher()(*this);
    try {
        m_Database->Write(m_Values, m_Changed, m_Cleared);
    } catch (const SqlError& error) {
        Log::Error(
            "could not save the preferences to {}: {}; the changes are kept for the next "
            "save",
            m_File.string(), error.what());
        return false;
    }
    // Reached only after the commit. Dropping the notes any earlier would lose the changes of a
    // failed flush.
    m_Changed.clear();
    m_Cleared = false;
    return true;
}

}  // namespace platform
