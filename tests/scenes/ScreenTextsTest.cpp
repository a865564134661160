#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/MenuCharacterSelect.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/support/RealRun.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuMegaGiftBox.h"
#include "services/VideoRewardHelper.h"

// Every text the screens show reads as the game's own sentences: words one blank apart, and no
// word run into a number.
namespace scenes_test {
namespace {

NMenuManager& Menus() { return *NMenuManager::Manager; }

// What is wrong with one text a player sees, or nothing.
std::string FaultOf(const std::string& text) {
    if (text.find("  ") != std::string::npos) return "two blanks";
    for (std::size_t i = 1; i < text.size(); ++i) {
        const auto before = static_cast<unsigned char>(text[i - 1]);
        const auto at = static_cast<unsigned char>(text[i]);
        // "x5" is a multiplier; any other letter that runs into a number is a join gone wrong.
        const bool multiplier =
            (before == 'x' || before == 'X') && (i == 1 || !std::isalpha(text[i - 2]));
        if (std::isalpha(before) && std::isdigit(at) && !multiplier)
            return "a word run into a number";
    }
    return "";
}

// Every text shown anywhere now, with what is wrong with it; `seen` counts the texts read.
std::vector<std::string> Faults(const std::string& where, int& seen) {
    std::vector<std::string> faults;
    for (engine::ui::Text* text : engine::FindObjectsOfType<engine::ui::Text>()) {
        if (!text->Owner().ActiveInHierarchy() || text->String().empty()) continue;
        ++seen;
        for (const std::u32string& line : text->Lines()) {
            std::string shown;
            for (const char32_t c : line) shown += c < 0x80 ? char(c) : '?';
            if (const std::string fault = FaultOf(shown); !fault.empty())
                faults.push_back(where + ": \"" + shown + "\" (" + text->Owner().Name() +
                                 "): " + fault);
        }
        if (const std::string fault = FaultOf(text->String()); !fault.empty())
            faults.push_back(where + ": \"" + text->String() + "\": " + fault);
    }
    return faults;
}

// The box a text's lines take, in the world.
engine::ui::Rect DrawnBox(engine::ui::Text& text) {
    const engine::ui::Rect local = text.Bounds();
    const engine::Transform& place = text.GetTransform();
    const engine::Vec3 a = place.TransformPoint({local.Min, 0});
    const engine::Vec3 b = place.TransformPoint({local.Max, 0});
    return {glm::min(engine::Vec2{a}, engine::Vec2{b}), glm::max(engine::Vec2{a}, engine::Vec2{b})};
}

// Two texts side by side on one row read as one when less than about a letter's height apart,
// as the prizes panel's "100,000 coins" and "1 in 1,000,000" did: "100,000 coins1 in 1,000,000".
constexpr float kLeastGap = 0.8f;  // of the lower line's height

std::vector<std::string> Overlaps(const std::string& where) {
    std::vector<engine::ui::Text*> shown;
    for (engine::ui::Text* text : engine::FindObjectsOfType<engine::ui::Text>())
        if (text->Owner().ActiveInHierarchy() && !text->String().empty()) shown.push_back(text);
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            engine::ui::Text& a = *shown[i];
            engine::ui::Text& b = *shown[j];
            // The daily word's letters are laid over the word on purpose.
            if (a.String().starts_with(b.String()) || b.String().starts_with(a.String())) continue;
            // Side by side in one holder: a row's name and its count, a label and its value.
            // (Texts of different holders may stand over each other on purpose: a pop-up over a
            // screen, a list scrolled under its frame.)
            if (a.GetTransform().Parent() != b.GetTransform().Parent()) continue;
            const engine::ui::Rect boxA = DrawnBox(a), boxB = DrawnBox(b);
            const float gap = kLeastGap * std::min(boxA.Height(), boxB.Height());
            if (boxA.Max.x + gap > boxB.Min.x && boxB.Max.x + gap > boxA.Min.x &&
                boxA.Max.y > boxB.Min.y && boxB.Max.y > boxA.Min.y)
                faults.push_back(where + ": \"" + a.String() + "\" runs into \"" + b.String() +
                                 "\"");
        }
    return faults;
}

TEST(ScreenTexts, TheCheckFindsTheFaultsItLooksFor) {
    EXPECT_EQ(FaultOf("Collect 500  coins."), "two blanks");
    EXPECT_EQ(FaultOf("100,000 coins1 in 1,000,000"), "a word run into a number");
    EXPECT_EQ(FaultOf("x5000!"), "");
    EXPECT_EQ(FaultOf("1,234,567m"), "");
}

TEST(ScreenTexts, EveryScreenAndPopUpShowsItsTextsSpacedAsSentences) {
    RealRun game{{.AgeSet = true}};
    SaveData::SetCoins(123456);
    SaveData::SetGems(42);
    // Missions of every kind of text: counted ones, one-run ones and plain ones.
    SaveData::SetIntSecure("CurrentMissionA", 0);
    SaveData::SetIntSecure("CurrentMissionB", 3);
    SaveData::SetIntSecure("CurrentMissionC", 14);
    Mission::UpdateCurrentMissionSet();
    std::vector<std::string> faults;
    std::map<std::string, int> seen;
    const auto read = [&](const std::string& where) {
        for (const std::string& fault : Faults(where, seen[where])) faults.push_back(fault);
        for (const std::string& fault : Overlaps(where)) faults.push_back(fault);
    };
    const auto look = [&](const std::string& where, const std::function<void()>& open) {
        Menus().ClearToMainMenu();
        game.Game.Run(0.6);
        open();
        game.Game.Run(1.5);  // slides, grows, banners and counts all done
        read(where);
    };
    NMenuManager& menus = Menus();
    look("title", [] {});
    look("options", [&] { menus.DisplaySettingsMenu(); });
    look("missions", [&] { menus.DisplayMissionsMenu(); });
    look("shop", [&] { menus.DisplayShopMenu(); });
    look("pets", [&] { menus.DisplayCharacterSelect(); });
    look("dress up", [&] { menus.DisplayCustomise(); });
    look("free coins", [&] { menus.DisplayFreeCoinsGemsMenu(); });
    look("prizes", [&] { menus.DisplayPrizeMenu(); });
    look("calendar", [&] { menus.DisplayEventMenu(); });
    look("wheel", [&] { menus.DisplaySpinWheel(); });
    look("last pet", [&] { menus.DisplayMenuLastChar(); });
    look("not enough coins", [&] { menus.DisplayNotEnoughCoinsMenu(1234); });
    look("not enough gems", [&] { menus.DisplayNotEnoughGemsMenu(16); });
    look("message box", [] {
        ZQMsgBox::Show("Trial Run", "You can only trial a character once per day!",
                       ZQMsgBoxType::OK);
    });
    for (int box = 0; box < 12; ++box)
        look("gift box", [&] {
            menus.PushGiftBoxMenu(true);
            game.Game.Run(0.6);
            menus.m_MenuGiftBox->TapClick();
        });
    look("mega box", [&] {
        menus.PushMegaGiftBoxMenu(true);
        game.Game.Run(0.6);
        menus.m_MenuMegaGiftBox->TapClick();
    });
    for (const auto& grant :
         {&VideoRewardHelper::WatchVideoCoins, &VideoRewardHelper::WatchVideoGems})
        look("video reward", [&] {
            VideoRewardHelper& videos = *VideoRewardHelper::Instance();
            videos.alreadyRewardedForThisVideo = false;
            videos.lastVideoRewardType =
                grant == &VideoRewardHelper::WatchVideoCoins ? RewardType::Coins : RewardType::Gems;
            videos.VideoWatched();
        });

    game.PlayRunning();
    TempData::ScoreThisRun = 12345.6f;
    TempData::DistanceThisRun = 1500;
    TempData::CoinsCollectedOnRun = 1234;
    game.Game.Run(0.5);
    read("heads-up display");
    menus.DisplayPauseMenu();
    game.Game.Run(1);
    read("pause");
    menus.PopMenu();
    menus.OpenResurrectionMenu();
    game.Game.Run(1);
    read("revive");
    menus.PopMenu();
    TempData::BestScore = 12346;
    menus.DisplayHighScores(false);
    game.Game.Run(1);
    read("new best");
    menus.OnDeathMenuShow();
    game.Game.Run(1);
    read("results");

    EXPECT_THAT(faults, testing::IsEmpty());
    // Each place was read.
    for (const auto& [where, texts] : seen) EXPECT_GE(texts, 3) << where;
}

// The pets' names sit on their cards beside the portraits, each clear of its card's rim: a name
// that needs the whole box, as "Buttercup" does, ran onto the rim.
TEST(ScreenTexts, EachPetsNameStandsClearOfItsCardsRim) {
    RealRun game{{.AgeSet = true}};
    Menus().DisplayCharacterSelect();
    game.Game.Run(1.5);
    MenuCharacterSelect& pets = *Menus().m_MenuCharacterSelect;
    for (const auto& button : pets.petBtns) {
        engine::GameObject& card = button->Owner();
        engine::ui::Text* name = nullptr;
        for (engine::Transform* child : card.GetTransform().Children())
            if (child->Owner().Name() == "Name")
                name = child->Owner().GetComponent<engine::ui::Text>();
        ASSERT_NE(name, nullptr);
        const engine::ui::Rect drawn = DrawnBox(*name);
        const engine::ui::Rect local = *engine::ui::LocalRectOf(card);
        const engine::Transform& place = card.GetTransform();
        const engine::Vec3 a = place.TransformPoint({local.Min, 0});
        const engine::Vec3 b = place.TransformPoint({local.Max, 0});
        const float unit = (b.x - a.x) / local.Size().x;  // one of the card's units, in the world
        // The rim and its shadow take about a tenth of a unit; the text keeps half as much again.
        constexpr float kClear = 0.15f;
        EXPECT_LE(drawn.Max.x, b.x - kClear * unit) << name->String();
        EXPECT_GE(drawn.Min.y, a.y + kClear * unit) << name->String();
        EXPECT_LE(drawn.Max.y, b.y - kClear * unit) << name->String();
    }
}

}  // namespace
}  // namespace scenes_test
