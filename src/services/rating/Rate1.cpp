/*
 * Runs the star prompt and the feedback pop-up beside it. A pressed star sets the count, and the
 * count decides what the rate button does: open the store page and remember the rating, or merely
 * close. The pop-up builds a mail link with the device model and game version already in it. Both
 * close by switching off their own object, and the star prompt clears its answer each time it is
 * enabled.
 */
#include "services/rating/Rate1.h"

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "platform/Analytics.h"
#include "platform/Links.h"
#include "platform/PreferenceStore.h"
#include "platform/Program.h"
#include "platform/WebClient.h"
#include "services/NativeManager.h"
#include "services/PluginInterface.h"

namespace {

constexpr const char* kStoreLanguage = "en_GB";
// The mail's body leaves the player room to write above the device's facts.
constexpr const char* kBodyLead = "\n\n\n\n\n\n\nmodel:";

// Handles not set in the scene are skipped, so a prompt that lacks a button or star still works.
template <class T>
void Show(const engine::Handle<T>& item, bool shown) {
    if (item) item->Owner().SetActive(shown);
}

}  // namespace

void Rate1::Start() {
    Clear();
    if (Stars14Btn) Stars14Btn->OnClick.Subscribe(*this, [this] { Stars14Click(); });
    if (Stars5Btn) Stars5Btn->OnClick.Subscribe(*this, [this] { Stars5Click(); });
    for (int i = 0; i < kStars; ++i) {
        if (starButtons[i])
            starButtons[i]->OnClick.Subscribe(*this, [this, i] { StarPress(i + 1); });
    }
}

// Each time the prompt comes up it asks afresh: no stars of an earlier answer, and "Later" there
// from the start, so that a player who would rather not rate can close it without a star.
void Rate1::OnEnable() { Clear(); }

void Rate1::Clear() {
    starsSelected = 0;
    Show(Stars14Btn, true);
    Show(Stars5Btn, false);
    for (int i = 0; i < kStars; ++i) Show(starSprites[i], false);
}

// Sets all five sprites, not just the new ones, so going from five stars down to three puts out
// the last two.
void Rate1::StarPress(int stars) {
    starsSelected = stars;
    Show(Stars14Btn, true);
    Show(Stars5Btn, true);
    for (int i = 0; i < kStars; ++i) Show(starSprites[i], i < stars);
}

// The button shows for any number of stars, so the threshold is tested here. Three stars close the
// prompt with nothing stored, and the player still counts as not having rated.
void Rate1::Stars5Click() {
    if (starsSelected < kStoreStars) {
        Stars14Click();
        return;
    }
    Hide();
    // Set both in memory, for screens that ask during this run, and in the preferences, for later
    // runs.
    PluginInterface::NativeInstance().hasRated = true;
    platform::PreferenceStore::Shared().SetInt(PluginInterface::NativeManager::kHasRated, 1);
    // The language is joined with "&", so the store page's address must already carry a query.
    platform::Links::Open(fmt::format(
        "{}&hl={}", PluginInterface::StorePage(PluginInterface::GetPackageName()), kStoreLanguage));
    platform::Analytics::LogEvent("Rate_Me", "Stars", double(starsSelected));
}

void Rate1::Stars14Click() { Hide(); }

void Rate1::Hide() { Owner().SetActive(false); }

void Rate2::Start() {
    if (NotNowBtn) NotNowBtn->OnClick.Subscribe(*this, [this] { CloseClick(); });
    if (EmailUsBtn) EmailUsBtn->OnClick.Subscribe(*this, [this] { EmailClick(); });
}

// Form encoding writes a blank as "+" and a real plus as %2B, so each "+" left here stands for a
// blank and can be replaced: "a b" becomes "a+b", then "a%20b".
std::string Rate2::MyEscapeURL(std::string_view text) {
    std::string escaped = platform::FormEscape(text);
    std::string spaced;
    for (const char c : escaped) spaced += c == '+' ? std::string{"%20"} : std::string(1, c);
    return spaced;
}

void Rate2::EmailClick() {
    CloseClick();
    platform::Links::Open(SupportMailLink());
}

// Subject and body are escaped on their own before they are joined; an "&" in the product name or
// the line breaks of the body would otherwise break up the link.
std::string Rate2::SupportMailLink() {
    const std::string subject =
        MyEscapeURL(fmt::format("What I think of {}", platform::Program::ProductName()));
    const std::string body =
        MyEscapeURL(fmt::format("{}{}\nversion:{}", kBodyLead, engine::Screen::DeviceModel(),
                                platform::Program::Version()));
    return fmt::format("mailto:{}?subject={}&body={}", PluginInterface::GetKey("Links/Support"),
                       subject, body);
}

void Rate2::CloseClick() { Owner().SetActive(false); }
