/*
 * Runs colour, alpha and scale effects on bare scene objects and compares their values at chosen
 * moments. The GameRig comes first in each test, then the sprite or text, then the effect that is
 * pointed at it. Run moves the game on by seconds and Frames by single frames. Values caught in
 * mid-blend are compared with a tolerance, while values that should have landed or been left alone
 * are compared exactly.
 */
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Text.h"
#include "menus/effects/ColorChange.h"
#include "menus/effects/FadeColour.h"
#include "menus/effects/TextPulse.h"
#include "menus/effects/TweenSpriteAlpha.h"
#include "save/TempData.h"
#include "support/GameRig.h"

namespace {

namespace ui = engine::ui;
using engine::Vec4;

// Pure colours, so that one channel is enough to tell how far a blend has come.
constexpr Vec4 kRed{1, 0, 0, 1};
constexpr Vec4 kGreen{0, 1, 0, 1};
constexpr Vec4 kBlue{0, 0, 1, 1};

ui::Sprite& AddSprite(const char* name = "Sprite") {
    return engine::GameObject::Create(name).AddComponent<ui::Sprite>();
}

TEST(ColorChange, BlendsIntoEachNextColourInTurnStartingWithTheSecond) {
    rig::GameRig game;
    ui::Sprite& a = AddSprite("A");
    ui::Sprite& b = AddSprite("B");
    ColorChange& change = engine::GameObject::Create("Change").AddComponent<ColorChange>();
    change.sprites = {&a, &b};
    change.allowedColours = {kRed, kGreen, kBlue};
    change.startColour = kRed;
    // A blend lasts one second, so the checks fall halfway through each: at 0.5 s red to green
    // gives g = 0.5, at 1.5 s green to blue gives b = 0.5, and at 2.5 s the target is red.
    game.Run(0.5);
    EXPECT_EQ(change.targetColour, kGreen);
    EXPECT_NEAR(a.Color().g, 0.5f, 0.05f);
    EXPECT_EQ(b.Color(), a.Color());
    game.Run(1);
    EXPECT_EQ(change.targetColour, kBlue);
    EXPECT_NEAR(a.Color().b, 0.5f, 0.05f);
    game.Run(1);
    EXPECT_EQ(change.targetColour, kRed);  // round to the first again
}

// An empty list has no next colour to pick, and the sprite must keep its blue exactly.
TEST(ColorChange, WithNoColoursTheSpritesStayAsTheyAre) {
    rig::GameRig game;
    ui::Sprite& sprite = AddSprite();
    sprite.SetColor(kBlue);
    auto& change = engine::GameObject::Create("Change").AddComponent<ColorChange>();
    change.sprites = {&sprite};
    game.Run(1);
    EXPECT_EQ(sprite.Color(), kBlue);
}

TEST(FadeColour, BreathesBetweenHalfAndFullWhileItsSpriteShows) {
    rig::GameRig game;
    ui::Sprite& sprite = AddSprite();
    sprite.SetColor(kGreen);
    engine::GameObject& holder = engine::GameObject::Create("Fader");
    // The holder stays off until spriteToFade is set, because the breathing starts on enabling and
    // needs its sprite by then.
    holder.SetActive(false);
    holder.AddComponent<FadeColour>().spriteToFade = &sprite;
    holder.SetActive(true);
    std::vector<float> alphas;
    // The lowest and highest alpha come at different moments, so every frame is sampled.
    for (int i = 0; i < 30; ++i) {
        game.Frames();
        alphas.push_back(sprite.Alpha());
    }
    EXPECT_NEAR(*std::min_element(alphas.begin(), alphas.end()), 0.5f, 0.05f);
    EXPECT_NEAR(*std::max_element(alphas.begin(), alphas.end()), 1, 0.05f);
    EXPECT_EQ(sprite.Color().g, 1);  // the colour itself is kept

    sprite.Owner().SetActive(false);  // the breathing ends with its sprite
    game.Frames();
    const float stopped = sprite.Alpha();
    sprite.Owner().SetActive(true);
    game.Run(0.3);
    // Showing the sprite again is not enough to restart the fade; only enabling the holder does
    // that.
    EXPECT_EQ(sprite.Alpha(), stopped);
    holder.SetActive(false);  // enabling again starts it again
    holder.SetActive(true);
    game.Run(0.3);
    EXPECT_NE(sprite.Alpha(), stopped);
}

TEST(TextPulse, ThrobsWhileTheMultiplierRunsAndIsItselfAgainTheFrameItEnds) {
    rig::GameRig game;
    ui::Text& text = engine::GameObject::Create("Score").AddComponent<ui::Text>();
    // Blue is the text's own colour, set before the pulse exists, and is what it must return to.
    text.SetColor(kBlue);
    engine::GameObject& sparkles = engine::GameObject::Create("Sparkles");
    TextPulse& pulse = engine::GameObject::Create("Pulse").AddComponent<TextPulse>();
    pulse.textMesh = &text;
    pulse.pulseColor = kRed;
    pulse.particles = &sparkles;
    TempData::ScoreMultiplierTimeRemaining = 5;
    game.Run(0.5);
    EXPECT_EQ(text.Color(), kRed);
    EXPECT_TRUE(sparkles.ActiveSelf());
    EXPECT_GT(text.GetTransform().LocalScale().x, 1.05f);

    TempData::ScoreMultiplierTimeRemaining = 0;
    // A single frame is all the pulse gets to put back colour, scale and sparkles.
    game.Frames();
    EXPECT_EQ(text.Color(), kBlue);
    EXPECT_FALSE(sparkles.ActiveSelf());
    EXPECT_EQ(text.GetTransform().LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(pulse.pulse, 0);
}

TEST(TweenSpriteAlpha, FadesASpriteOrElseATextAndAZeroDurationLandsAtOnce) {
    rig::GameRig game;
    ui::Sprite& sprite = AddSprite();
    TweenSpriteAlpha& fade = TweenSpriteAlpha::Begin(sprite.Owner(), 0.4f, 0);
    // Half of the 0.4 s fade from 1 to 0, hence 0.5. The next 0.3 s run past the end, where alpha
    // must be exactly 0.
    game.Run(0.2);
    EXPECT_NEAR(sprite.Alpha(), 0.5f, 0.05f);
    game.Run(0.3);
    EXPECT_EQ(sprite.Alpha(), 0);
    EXPECT_FALSE(fade.IsRunning());

    ui::Text& text = engine::GameObject::Create("Label").AddComponent<ui::Text>();
    // No frame runs before the checks, so Begin itself must set the final 0.25 when the duration
    // is zero. The object has a text and no sprite, which makes the text the one to fade.
    TweenSpriteAlpha& snap = TweenSpriteAlpha::Begin(text.Owner(), 0, 1, 0.25f);
    EXPECT_EQ(text.Alpha(), 0.25f);
    EXPECT_FALSE(snap.IsRunning());
}

}  // namespace
