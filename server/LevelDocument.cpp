/*
 * Keeps a level document as a list of named JSON texts and moves it between memory and disk. Read
 * parses a file and passes its records through Put; Text joins them again behind the fixed
 * opening, and Write puts that text in place of the old file. The type does no locking, so callers
 * that share a document between threads must guard it themselves.
 */
#include "server/LevelDocument.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace server {
namespace {

using Json = nlohmann::ordered_json;

const char* ArrayKey(LevelDocument::Kind kind) {
    return kind == LevelDocument::Kind::Tiles ? "Tiles" : "Segments";
}

// The document's opening, as the level editor writes it.
const char* Head(LevelDocument::Kind kind) {
    return kind == LevelDocument::Kind::Tiles ? R"({"Version":1,"Tiles":[)"
                                              : R"({"Version":1,"Level":"default","Segments":[)";
}

// One call may take only part of the text, so the loop goes on from there until nothing is left;
// an error gives up at once.
bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0) return false;
        text.remove_prefix(std::size_t(written));
    }
    return true;
}

// The folder's own entry must reach the disk too, or a crash could forget the rename.
bool SyncFolder(const std::filesystem::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

}  // namespace

const char* LevelDocument::FileName(Kind kind) {
    return kind == Kind::Tiles ? "ServerData_tiles.json" : "ServerData_segments.json";
}

std::optional<LevelDocument> LevelDocument::Read(Kind kind, const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    const Json document = Json::parse(text.str(), nullptr, false);
    if (!document.is_object() || !document.contains(ArrayKey(kind))) return std::nullopt;
    const Json& records = document[ArrayKey(kind)];
    if (!records.is_array()) return std::nullopt;
    LevelDocument read{kind};
    for (const Json& record : records) {
        // One record without a string Name refuses the whole file. Of two with the same name, the
        // later text takes the earlier one's place in the list.
        if (!record.is_object() || !record.contains("Name") || !record["Name"].is_string())
            return std::nullopt;
        read.Put(record["Name"].get<std::string>(), record.dump());
    }
    return read;
}

std::string LevelDocument::Text() const {
    std::string text = Head(m_Kind);
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        if (i > 0) text += ',';
        text += m_Records[i].Text;
    }
    return text + "]}";
}

bool LevelDocument::Write(const std::filesystem::path& file) const {
    std::filesystem::path fresh = file;
    fresh += ".new";
    // The new text goes to a neighbour in the same folder, as a rename cannot cross file systems;
    // O_TRUNC clears what an interrupted write may have left there.
    const int handle = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (handle < 0) return false;
    // The contents are flushed before the rename, or a crash could leave the document's name on a
    // file without them.
    const bool written = WriteAll(handle, Text()) && ::fsync(handle) == 0;
    const bool closed = ::close(handle) == 0;
    if (!written || !closed || ::rename(fresh.c_str(), file.c_str()) != 0) {
        ::unlink(fresh.c_str());
        return false;
    }
    return SyncFolder(file.parent_path());
}

// The pointer goes into the vector, so adding or removing a record may invalidate it.
LevelDocument::Record* LevelDocument::Find(std::string_view name) {
    const auto found = std::ranges::find(m_Records, name, &Record::Name);
    return found == m_Records.end() ? nullptr : &*found;
}

// The text is not checked here and Text() copies it as it stands, so it must already be valid
// JSON.
void LevelDocument::Put(std::string name, std::string text) {
    if (Record* existing = Find(name))
        existing->Text = std::move(text);
    else
        m_Records.push_back({std::move(name), std::move(text)});
}

bool LevelDocument::Remove(std::string_view name) {
    return std::erase_if(m_Records, [name](const Record& r) { return r.Name == name; }) > 0;
}

}  // namespace server
