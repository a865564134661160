#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/TypeNames.h"
#include "core/ZQUtils/EventList.h"

// Small objects that each own one key of the preference store and show it as a typed value,
// loaded on first read. None of them flushes the store.
namespace ZQUtils::ZQPlayerPrefs {

class ZQPref {
public:
    explicit ZQPref(std::string prefKey) : key(std::move(prefKey)) {}
    virtual ~ZQPref() = default;
    ZQPref(const ZQPref&) = delete;
    ZQPref& operator=(const ZQPref&) = delete;

    virtual void SaveData() {}

    std::string key;
};

// A flag stored as 1 or 0; anything else stored reads as false.
class ZQPrefBool final : public ZQPref {
public:
    ZQPrefBool(std::string prefKey, bool defaultVal);

    bool Value();
    void SetValue(bool value);
    // Loads the stored flag, as the first read does, and returns it.
    bool SetUpPref();

    static bool GetBool(std::string_view prefKey, bool defaultVal);
    static void SetBool(std::string_view prefKey, bool value);

private:
    bool m_FirstGet = true;
    bool m_Data;  // the default until loaded
};

// The JSON array texts the lists are stored as, for the item types the game keeps.
template <class T>
std::string WriteJsonList(const std::vector<T>& items);
// Throws on text that is not a JSON array of T; null and empty text give an empty list.
template <class T>
std::vector<T> ReadJsonList(std::string_view text);

// A list stored as the JSON text of its items, in order. With autosave, every Add on the list
// writes it.
template <class T>
class ZQPrefList : public ZQPref {
public:
    using List = EventList<T>;

    ZQPrefList(std::string prefKey, bool autoSave);
    ~ZQPrefList() override { StopAutoSave(); }

    // With autosave on, lets every Add on the held list write it.
    void AddAutoSave();
    // Writes the held list under the key.
    void SaveData() override;

    virtual std::shared_ptr<List> Value() { return nullptr; }
    virtual void SetValue(std::shared_ptr<List> /*list*/) {}

    bool autosave;

protected:
    void StopAutoSave();

    std::shared_ptr<List> data;  // none until set or loaded

private:
    std::shared_ptr<List> m_Subscribed;  // the list whose additions save this one
    engine::Event<>::Id m_Subscription = 0;
};

// The list that loads itself on first read; text that does not read gives an empty list (and a
// warning), and the stored text stays until the next save writes over it.
template <class T>
class ZQPrefListClean final : public ZQPrefList<T> {
public:
    using typename ZQPrefList<T>::List;

    ZQPrefListClean(std::string prefKey, bool autoSave)
        : ZQPrefList<T>(std::move(prefKey), autoSave) {}

    // Never none.
    std::shared_ptr<List> Value() override { return this->data ? this->data : SetUpPref(); }
    // Holds a list other than the one held, and saves it at once.
    void SetValue(std::shared_ptr<List> list) override;
    std::shared_ptr<List> SetUpPref();
};

namespace detail {
void LogListCreated(std::string_view prefKey);
void LogListSaved(std::string_view prefKey);
void LogUnreadableList(std::string_view prefKey, std::string_view typeName, std::string_view error);
std::string ReadText(std::string_view prefKey);
void WriteText(std::string_view prefKey, std::string_view text);
}  // namespace detail

// ---- templates

template <class T>
ZQPrefList<T>::ZQPrefList(std::string prefKey, bool autoSave)
    : ZQPref(std::move(prefKey)), autosave(autoSave) {
    detail::LogListCreated(key);
}

template <class T>
void ZQPrefList<T>::AddAutoSave() {
    if (!autosave || !data || m_Subscribed == data) return;
    StopAutoSave();
    m_Subscribed = data;
    m_Subscription = data->OnChangeEvent.Subscribe([this] { SaveData(); });
}

template <class T>
void ZQPrefList<T>::StopAutoSave() {
    if (m_Subscribed) m_Subscribed->OnChangeEvent.Unsubscribe(m_Subscription);
    m_Subscribed.reset();
}

template <class T>
void ZQPrefList<T>::SaveData() {
    detail::LogListSaved(key);
    detail::WriteText(key, data ? WriteJsonList<T>(*data) : "null");
}

template <class T>
void ZQPrefListClean<T>::SetValue(std::shared_ptr<List> list) {
    if (list == this->data) return;
    this->data = std::move(list);
    this->AddAutoSave();
    this->SaveData();
}

template <class T>
auto ZQPrefListClean<T>::SetUpPref() -> std::shared_ptr<List> {
    auto list = std::make_shared<List>();
    try {
        for (T& item : ReadJsonList<T>(detail::ReadText(this->key)))
            list->push_back(std::move(item));
    } catch (const std::exception& e) {
        detail::LogUnreadableList(this->key, FullTypeName(typeid(List)), e.what());
        list->clear();
    }
    this->data = std::move(list);
    this->AddAutoSave();
    return this->data;
}

}  // namespace ZQUtils::ZQPlayerPrefs
