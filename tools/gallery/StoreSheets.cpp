/*
 * Builds lists of labelled shots, each pairing a label with a closure that stages one store or
 * reward screen, and often with the second at which its picture is due. Nothing is staged while a
 * list is built; the work happens when a closure is run. A closure first switches to the sheet's
 * own save, then writes the state it needs, builds its screen or model over the backdrop and, for
 * screens, leaves Show to a component that fires at scene start. The preference store, the random
 * generator, the mission list and the country code are shared by the whole process, so a shot must
 * set whatever it depends on.
 */
#include "gallery/StoreSheets.h"

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "menus/NMenuManager.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuCustomise.h"
#include "menus/store/MenuShop.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "runner/GamePlayer.h"
#include "save/Mission.h"
#include "save/MissionCompleteMenu.h"
#include "save/SaveData.h"
#include "scenes/PetTemplates.h"
#include "scenes/TrackLook.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"
#include "screens/rewards/Menu12Days.h"
#include "screens/rewards/MenuFreeCoinGem.h"
#include "screens/rewards/MenuPrizes.h"
#include "screens/rewards/MenuWheelSpin.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuMegaGiftBox.h"
#include "services/PluginInterface.h"
#include "services/VideoRewardHelper.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "track/PetTitleCharacterManager.h"

namespace tools {
namespace {

namespace ui = engine::ui;
using namespace scenes::store;

// The label canvas stands at the origin; ours far to the side, so neither camera sees the other.
constexpr engine::Vec3 kBesideTheLabel{1000, 0, 0};
constexpr Vec4 kSky{0.56f, 0.8f, 0.97f, 1};
constexpr Vec4 kHaze{0.78f, 0.9f, 0.99f, 1};
constexpr Vec4 kGrass{0.55f, 0.8f, 0.35f, 1};

// Runs a shot's last steps once the scene has woken, as the menu manager shows screens.
class OnStart final : public engine::Component {
public:
    // Runs inside Start, before the wait for Later begins. An empty function is skipped.
    std::function<void()> Action;
    std::function<void()> Later;  // after the screen's slide-in
    // Seconds counted from Start, not from the end of any animation, so a slower slide-in needs a
    // longer delay here.
    float LaterDelay = 0.45f;

protected:
    void Start() override {
        if (Action) Action();
        // Without a Later there is nothing to wait for, so no routine is started.
        if (!Later) return;
        StartRoutine([this]() -> engine::Routine {
            AWAIT(engine::Wait(LaterDelay));
            Later();
        });
    }
};

// Called while the scene is being built, so the action is stored before Start comes. Later stays
// empty. Callers capture their screen by reference, so the screen has to live at least until the
// scene starts.
void WhenStarted(std::function<void()> action) {
    engine::GameObject::Create("Shot").AddComponent<OnStart>().Action = std::move(action);
}

// The shots set coins, levels and unlocks; they do it on a save of their own, never the
// player's, and nothing here flushes it.
void UseSheetSave() {
    // The initialiser of a static local runs once per process, on the first call, so later shots
    // find the store as the previous shot left it. A shot that needs an empty store has to clear
    // it itself, as ScreenShot does.
    static const bool once = [] {
        // The process id in the folder name keeps two galleries running at once from sharing a
        // save.
        platform::DataFolder::UseRoot(std::filesystem::temp_directory_path() /
                                      ("scamperly-store-sheet-" + std::to_string(getpid())));
        // Must come after UseRoot: cleared before the root is moved, the store emptied would be
        // the player's own.
        platform::PreferenceStore::Shared().DeleteAll();
        return true;
    }();
    (void)once;
}

// The world the screens stand over, as a plain sky, haze and grass.
ui::Canvas& Backdrop() {
    ui::Canvas& canvas = ui::MakeCanvas("Interface");
    canvas.GetTransform().SetPosition(kBesideTheLabel);
    ScreenWash(canvas, "Sky", kSky);
    ui::Sprite& haze = ui::Image(canvas, "Haze", "", {0, 9}, Anchor::StretchBottom);
    haze.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    haze.SetColor(kHaze);
    // Made after the haze and 4 high against its 9, which leaves a band of haze 5 high between
    // grass and sky.
    ui::Sprite& grass = ui::Image(canvas, "Grass", "", {0, 4}, Anchor::StretchBottom);
    grass.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    grass.SetColor(kGrass);
    return canvas;
}

// A screen shown as the menu manager shows it, after a save set up by `save`.
template <class Screen>
Shot ScreenShot(std::string label, std::function<void()> save,
                Screen& (*build)(ui::Parent, MenuTopBar*)) {
    // The closure owns `save` and a plain function pointer to the builder, so it can run long
    // after the caller's arguments are gone. No time is given, so the shot uses the default of
    // Shot.
    return {std::move(label), [save = std::move(save), build] {
                UseSheetSave();
                // UseSheetSave clears the store on its first call alone. This clears it for each
                // screen, so values from an earlier shot that `save` doesn't mention cannot show
                // up here.
                platform::PreferenceStore::Shared().DeleteAll();
                // An empty `save` is allowed and leaves the screen to open on the cleared store.
                if (save) save();
                Screen& screen = build(Backdrop(), nullptr);
                // The capture refers to the screen object itself, not to the local reference, so
                // it outlives this closure for as long as the scene keeps the screen.
                WhenStarted([&screen] { screen.Show(); });
            }};
}

// Sets five different values, from coin boost at 0 to double score at 5, so one picture holds rows
// in several states.
void ShopSave() {
    SaveData::SetCoins(12480);
    SaveData::SetGems(35);
    SaveData::SetMagnet(3);
    SaveData::SetDoubleJump(1);
    SaveData::SetDoubleScore(5);
    SaveData::SetCoinBoost(0);
    SaveData::SetHelmet(2);
}

void NewPlayerSave() {
    SaveData::SetCoins(0);
    SaveData::SetGems(5);
    // The braced list deduces a single pointer type, so a setter added here must have the same
    // signature as the others.
    for (auto* setLevel : {&SaveData::SetMagnet, &SaveData::SetDoubleJump,
                           &SaveData::SetDoubleScore, &SaveData::SetCoinBoost})
        setLevel(0);
    SaveData::SetHelmet(0);
}

// The pets' registry as the game scene has it, and the light the title models stand in.
void StagePets() {
    // Both callers run this after writing the save and before building their screen, so the models
    // are registered by the time the screen asks for pets.
    scenes::RegisterPetModels();
    engine::GameObject::Create("Pets").AddComponent<PetTitleCharacterManager>();
    StageLight();
}

// Leaves pet 3 as the one unlocked pet among ids 1 and up. Id 0 is not touched by the loop.
void PetSave(int pet, bool germany) {
    SaveData::SetCoins(32000);
    SaveData::SetGems(300);
    SaveData::SetCarrots(20);
    // Writes the locked ones too, so an unlock made by an earlier shot, such as the calendar's
    // Reindeer, does not carry over.
    for (int id = 1; id < SaveData::kPetCount; ++id) SaveData::SetPetUnlocked(id, id == 3);
    SaveData::SetCurrentCharacter(pet);
    // Written whatever the value, so a flag left by an earlier shot cannot decide this one.
    platform::PreferenceStore::Shared().SetInt("isGermany", germany ? 1 : 0);
}

// Opens the screen with `equipped` as the current pet, then picks `shown` 0.15 seconds before the
// picture. With the default 0.5 the choice falls at 0.35; with 0.6 it falls at 0.45, later in the
// slide-in. `seconds` must exceed 0.15, or the delay turns negative.
Shot PetShot(std::string label, int equipped, int shown, double seconds = 0.5) {
    return {std::move(label),
            [equipped, shown, seconds] {
                UseSheetSave();
                PetSave(equipped, false);
                StagePets();
                MenuCharacterSelect& pets = BuildPetSelect(Backdrop(), nullptr);
                auto& start = engine::GameObject::Create("Shot").AddComponent<OnStart>();
                start.Action = [&pets] { pets.Show(); };
                // A choice made once the screen has slid in, a little before the picture.
                start.LaterDelay = float(seconds) - 0.15f;
                // When both ids are the same, as in the shot with 3 and 3, no choice is made and
                // the picture shows the screen as it opened.
                start.Later = [&pets, equipped, shown] {
                    if (shown != equipped) pets.SelectCharacter(shown);
                };
            },
            seconds};
}

// The customisation screen over the pet selection's twin, as a player reaches it, with an item
// of the tab previewed.
Shot CustomiseShot(std::string label, MenuCustomise::Kind tab, int previewed) {
    // Needs more staging than the other screens: the pets, a menu manager and a dressed runner all
    // exist before BuildStore runs, and the screens are then driven through the same calls a
    // player's taps would cause.
    return {std::move(label), [tab, previewed] {
                UseSheetSave();
                PetSave(3, false);
                SaveData::SetCurrentTail(4);
                SaveData::SetCurrentSaddle(2);
                // The current tail 4 and saddle 2 are among those unlocked here. Tail 12 and
                // saddle 7, which DressUpShots previews, are not, so those pictures show a preview
                // of an item this shot never unlocked.
                for (int tail : {4, 9, 17}) SaveData::SetTailUnlocked(tail, true);
                SaveData::SetSaddleUnlocked(2, true);
                StagePets();
                engine::GameObject::Create("Menus").AddComponent<NMenuManager>();
                auto& runner = engine::GameObject::Create("Runner").AddComponent<GamePlayer>();
                scenes::DressRunnerCatalogue(runner);
                const scenes::store::StoreScreens screens = BuildStore(Backdrop(), nullptr);
                // `screens` is copied into the action, since the local is gone by the time the
                // scene starts; the copy still points at the same screens.
                WhenStarted([screens, tab, previewed] {
                    // Pet selection goes through its full Show and Hide before Customise opens, in
                    // the order a player passes through them.
                    screens.Pets->Show();
                    screens.Pets->Hide();
                    MenuCustomise& customise = *screens.Customise;
                    customise.Show();
                    // Tails has no branch of its own, so for that kind the screen stays on the tab
                    // Show opens with. The tab is switched before ItemClicked, so that the click
                    // lands on an item of the visible tab.
                    if (tab == MenuCustomise::Kind::Saddles) customise.SaddlesOptionSelected();
                    if (tab == MenuCustomise::Kind::Mane) customise.ManeOptionSelected();
                    customise.ItemClicked(tab, previewed);
                });
            }};
}

// A box on its screen, closed, or opened by a tap some seconds before the picture, its prizes
// drawn from the seed.
template <class Box>
Shot BoxShot(std::string label, Box& (*build)(ui::Parent, MenuTopBar*), bool open,
             std::uint64_t seed, double seconds) {
    // The tap follows Show at once, so for an opened box `seconds` is also the time since the tap.
    // Two shots with one seed and different seconds show two moments of the same opening: the gift
    // box with seed 1 bursts at 0.9 and shows its prize at 2.0.
    return {std::move(label),
            [build, open, seed] {
                UseSheetSave();
                StageLight();
                // Seeded before the box is built, so draws made while building and draws made at
                // the tap both follow from the seed. A change in how many numbers are drawn
                // changes the prizes pictured.
                engine::Random::Seed(seed);
                Box& box = build(Backdrop(), nullptr);
                WhenStarted([&box, open] {
                    box.Show();
                    if (open) box.TapClick();
                });
            },
            seconds};
}

// The wheel at rest, turning, or stopped on a prize: spun by a watched video some seconds
// before the picture.
Shot WheelShot(std::string label, bool spin, std::uint64_t seed, double seconds) {
    return {std::move(label),
            [spin, seed] {
                UseSheetSave();
                // Seeded before the build, as for the boxes. Seed 2 is used for three of the
                // shots, which makes them the same spin at 1.5, 3.9 and 5.0 seconds.
                engine::Random::Seed(seed);
                MenuWheelSpin& wheel = BuildWheel(Backdrop(), nullptr);
                WhenStarted([&wheel, spin] {
                    wheel.Show();
                    // The spin is a routine, and it is the video helper that runs it rather than
                    // the wheel. It starts right after Show, so `seconds` counts from the start of
                    // the spin.
                    if (spin) VideoRewardHelper::Instance()->StartRoutine(wheel.Spin());
                });
            },
            seconds};
}

// The calendar opened on a day after `stamped` days were stamped, some seconds before the
// picture.
Shot CalendarShot(std::string label, int stamped, double seconds) {
    // `stamped` counts the days already done, so the day that opens is one later: 7 gives day 8,
    // and 11 gives the twelfth.
    return {std::move(label),
            [stamped] {
                UseSheetSave();
                StageLight();
                SaveData::SetEventDaysCompleted(stamped);
                SaveData::SetPrevEventDate("");
                // Written for both outcomes, so the unlock follows `stamped` and not what an
                // earlier calendar shot left.
                SaveData::SetPetUnlocked(Menu12Days::kReindeer, stamped >= Menu12Days::kDays);
                Menu12Days& calendar = BuildCalendar(Backdrop(), nullptr);
                WhenStarted([&calendar] { calendar.Show(); });
            },
            seconds};
}

// Only the like follows `taken`. The tweet is reset either way, so the liked page shows one reward
// taken beside one still open.
void FreeCoinsSave(bool taken) {
    SaveData::SetFacebooked(taken);
    SaveData::SetTweeted(false);
}

// The prizes panel as a player in that country sees it.
Shot PrizesShot(std::string label, std::string country) {
    return {std::move(label), [country = std::move(country)] {
                UseSheetSave();
                // The code lives on a shared instance and stays there after the shot. It is set
                // before BuildPrizes, so it is in place whether the panel reads it while building
                // or when shown.
                PluginInterface::HouseAdInstance().m_CountryCode = country;
                MenuPrizes& prizes = BuildPrizes(Backdrop(), nullptr);
                WhenStarted([&prizes] { prizes.Show(); });
            }};
}

// The mission-complete screen with slot A's mission done, some seconds into its show.
Shot MissionCompleteShot(std::string label, int starsInRank, double seconds) {
    return {std::move(label),
            [starsInRank] {
                UseSheetSave();
                // The stars held before this mission pays its own: 0 for a rank just begun, 2 for
                // the shot in which the rank fills.
                Mission::StarsInRank = starsInRank;
                // Progress equal to the goal completes the mission, whatever that goal is.
                // Missions 1 and 2 keep the progress they have.
                Mission::MissionList[0].SetProgress(float(Mission::MissionList[0].Goal()));
                MissionCompleteMenu& screen = BuildMissionComplete(Backdrop(), nullptr);
                // The screen gets pointers into the shared list, so it sees the progress set
                // above. They must be in place before Show runs at scene start.
                screen.currentMissionA = &Mission::MissionList[0];
                screen.currentMissionB = &Mission::MissionList[1];
                screen.currentMissionC = &Mission::MissionList[2];
                WhenStarted([&screen] { screen.Show(); });
            },
            seconds};
}

// One of the boxes' prize models on a card, as big as a gift box shows it, turning.
Shot PrizeShot(const std::string& model) {
    // The model's name serves as the label and as the end of its path under "Rewards/".
    return {model,
            [model] {
                UseSheetSave();
                StageLight();
                ui::Canvas& canvas = Backdrop();
                ui::Sprite& card = Card(canvas, "Card", {8, 8}, {0, 0}, "pink", "");
                // The holder carries position and scale, so the prize beneath it keeps its own
                // local transform. It stands 4 units off the card's plane on the z axis, so the
                // model does not cut into the card.
                engine::GameObject& holder =
                    engine::GameObject::Create("Holder", &card.GetTransform());
                holder.GetTransform().SetLocalPosition({0, -1.8f, -4});
                holder.GetTransform().SetLocalScale(engine::Vec3{4.5f});
                engine::GameObject& prize = scenes::track::ModelTemplate("Rewards/" + model)
                                                .Instantiate(&holder.GetTransform());
                // Done after Instantiate and recursively, so the child parts of the model move to
                // the interface layer along with its root.
                prize.SetLayerRecursively(GamePlayer::UI_LAYER);
                // The jackpot only has its opening; the prizes idle.
                auto* animation = prize.GetComponent<engine::Animation>();
                if (animation && animation->State("idle")) animation->Play("idle");
            },
            0.4};
}

}  // namespace

// The names must match the model files under "Rewards/" letter for letter; their order is the
// order on the sheet.
std::vector<Shot> PrizeModelShots() {
    std::vector<Shot> shots;
    for (const char* model : {"Carrot", "HorseShoe", "Horn", "SmallCoins", "BigCoins", "Gem",
                              "Shield", "DoubleShield", "HeadStart", "DoubleHeadStart", "Jackpot"})
        shots.push_back(PrizeShot(model));
    return shots;
}

// The first three shots share one setup and differ in time alone, so they read as a strip of one
// animation at 0.6, 0.75 and 1.4 seconds.
std::vector<Shot> MissionCompleteShots() {
    return {
        MissionCompleteShot("mission complete", 0, 0.6),
        MissionCompleteShot("the star flies", 0, 0.75),
        MissionCompleteShot("the row slides out", 0, 1.4),
        MissionCompleteShot("a full rank slides away", 2, 1.6),
    };
}

std::vector<Shot> FreeRewardShots() {
    return {
        ScreenShot(
            "free coins and gems", [] { FreeCoinsSave(false); }, &BuildFreeCoins),
        ScreenShot(
            "free coins, page liked", [] { FreeCoinsSave(true); }, &BuildFreeCoins),
        PrizesShot("prizes", "GB"),
        PrizesShot("prizes, in Germany", "DE"),
    };
}

// The two shots with 11 stamped are one opening at 1.1 and 4.0 seconds, before and after the
// reveal. With 12 stamped, no day of the twelve is left.
std::vector<Shot> CalendarShots() {
    return {
        CalendarShot("calendar, first day", 0, 1.0),
        CalendarShot("calendar, a stamp landing", 4, 0.45),
        CalendarShot("calendar, day 8", 7, 1.0),
        CalendarShot("calendar, twelfth day", 11, 1.1),
        CalendarShot("calendar, the Reindeer", 11, 4.0),
        CalendarShot("calendar, won", 12, 4.0),
    };
}

std::vector<Shot> WheelShots() {
    return {
        WheelShot("wheel", false, 1, 0.5),           WheelShot("wheel, turning", true, 2, 1.5),
        WheelShot("wheel, slowing", true, 2, 3.9),   WheelShot("wheel, won", true, 2, 5.0),
        WheelShot("wheel, won again", true, 5, 5.0), WheelShot("wheel, and again", true, 11, 5.0),
    };
}

std::vector<Shot> StoreScreenShots() {
    return {
        ScreenShot("shop", ShopSave, &BuildShop),
        ScreenShot("shop, new player", NewPlayerSave, &BuildShop),
        PetShot("pets, Misty equipped", 3, 3),
        PetShot("pets, Shadow for coins", 3, 4),
        PetShot("pets, Snowy for carrots", 0, 5),
        PetShot("pets, the sparkles of a choice", 0, 2, 0.6),
    };
}

std::vector<Shot> DressUpShots() {
    return {
        CustomiseShot("dress up, a tail", MenuCustomise::Kind::Tails, 12),
        CustomiseShot("dress up, a saddle", MenuCustomise::Kind::Saddles, 7),
        CustomiseShot("dress up, a mane", MenuCustomise::Kind::Mane, 5),
    };
}

std::vector<Shot> GiftBoxShots() {
    return {
        BoxShot("gift box, closed", &BuildGiftBox, false, 1, 0.5),
        BoxShot("gift box, bursting", &BuildGiftBox, true, 1, 0.9),
        BoxShot("gift box, a prize", &BuildGiftBox, true, 1, 2.0),
        BoxShot("gift box, another", &BuildGiftBox, true, 7, 2.0),
        BoxShot("mega box, bursting", &BuildMegaGiftBox, true, 3, 1.0),
        BoxShot("mega box, three prizes", &BuildMegaGiftBox, true, 3, 2.2),
        BoxShot("mega box, closed", &BuildMegaGiftBox, false, 3, 0.5),
    };
}

// Nothing in the shot sets the size its label names; whoever draws this list has to supply it.
std::vector<Shot> StoreLargeShots() {
    return {ScreenShot("shop at 1080 x 1920", ShopSave, &BuildShop)};
}

}  // namespace tools
