/*
 * Links the typed preferences to the shared store: flags travel as integers, lists as JSON text.
 * ZQPrefBool::Value reads the store on the first call and answers from m_Data afterwards. The list
 * templates in the header reach the store, the log and the JSON code through the functions defined
 * here.
 */
#include "save/ZQPlayerPrefs.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/PreferenceStore.h"

namespace ZQUtils::ZQPlayerPrefs {
namespace {

platform::PreferenceStore& Store() { return platform::PreferenceStore::Shared(); }

std::string_view BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

ZQPrefBool::ZQPrefBool(std::string prefKey, bool defaultVal)
    : ZQPref(std::move(prefKey)), m_Data(defaultVal) {
    Log::Info("ZQPrefBool: {}\nDefault:{}", key, BoolText(defaultVal));
}

bool ZQPrefBool::Value() { return m_FirstGet ? SetUpPref() : m_Data; }

void ZQPrefBool::SetValue(bool value) {
    // m_FirstGet stays as it is, so a first read after this still asks the store, with this value
    // as the default.
    m_Data = value;
    SetBool(key, value);
}

bool ZQPrefBool::SetUpPref() {
    m_FirstGet = false;
    m_Data = GetBool(key, m_Data);
    return m_Data;
}

bool ZQPrefBool::GetBool(std::string_view prefKey, bool defaultVal) {
    return Store().GetInt(prefKey, defaultVal ? 1 : 0) == 1;
}

void ZQPrefBool::SetBool(std::string_view prefKey, bool value) {
    Store().SetInt(prefKey, value ? 1 : 0);
}

template <class T>
std::string WriteJsonList(const std::vector<T>& items) {
    return nlohmann::json(items).dump();
}

template <class T>
std::vector<T> ReadJsonList(std::string_view text) {
    if (text.empty()) return {};
    // Both parse and get report bad text by exceptions derived from std::exception, which
    // SetUpPref catches. Empty text must return earlier, since parse refuses it.
    const nlohmann::json parsed = nlohmann::json::parse(text);
    // SaveData writes null when no list is held.
    if (parsed.is_null()) return {};
    return parsed.get<std::vector<T>>();
}

// The template bodies are visible only here, so a list of another item type links only after its
// two lines are added.
template std::string WriteJsonList(const std::vector<std::int32_t>&);
template std::string WriteJsonList(const std::vector<float>&);
template std::string WriteJsonList(const std::vector<std::string>&);
template std::vector<std::int32_t> ReadJsonList(std::string_view);
template std::vector<float> ReadJsonList(std::string_view);
template std::vector<std::string> ReadJsonList(std::string_view);

namespace detail {

void LogListCreated(std::string_view prefKey) { Log::Info("ZQPrefList Create:{}", prefKey); }
void LogListSaved(std::string_view prefKey) { Log::Info("ZQPrefList SaveData:{}", prefKey); }

void LogUnreadableList(std::string_view prefKey, std::string_view typeName,
                       std::string_view error) {
    Log::Warning("SetUpPref:\"{}\" of type {} caught exception:\n{}", prefKey, typeName, error);
}

std::string ReadText(std::string_view prefKey) { return Store().GetString(prefKey); }
void WriteText(std::string_view prefKey, std::string_view text) {
    Store().SetString(prefKey, text);
}

}  // namespace detail
}  // namespace ZQUtils::ZQPlayerPrefs
