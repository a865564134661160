#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace server {

// One of the two level documents as the level service keeps them: its records (a name and the
// record's JSON text) in the order they first arrived. On disk it is the very document the game
// reads, {"Version":1,"Tiles":[...]} or {"Version":1,"Level":"default","Segments":[...]}, so a
// designer can copy it into the game's assets.
class LevelDocument final {
public:
    enum class Kind { Tiles, Segments };

    struct Record {
        std::string Name;
        std::string Text;
    };

    explicit LevelDocument(Kind kind) : m_Kind(kind) {}

    Kind DocumentKind() const { return m_Kind; }

    // The records of a document file; nothing when it is missing or is not such a document.
    static std::optional<LevelDocument> Read(Kind kind, const std::filesystem::path& file);
    // Replaces the file in one step, flushed to the disk before this returns: after a crash the
    // file is either the old document or the new one. False when it could not be written.
    bool Write(const std::filesystem::path& file) const;

    std::string Text() const;
    static const char* FileName(Kind kind);

    const std::vector<Record>& Records() const { return m_Records; }
    Record* Find(std::string_view name);
    // Replaces the record of that name where it stands, or adds it at the end.
    void Put(std::string name, std::string text);
    bool Remove(std::string_view name);

private:
    Kind m_Kind;
    std::vector<Record> m_Records;
};

}  // namespace server
