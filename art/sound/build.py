"""Builds every sound of the game into assets/Sound, and the list of which sound board slot plays
which of them (assets/Sound/SoundBoard.json), from the recipes and scores beside this file.

Every sound is set to a loudness chosen for its part in the game, measured the way the ear hears
(see dsp.py), with its peaks kept under CEILING, then encoded and decoded again to check the peaks.
"""

import json
import os
import zlib
from dataclasses import dataclass

import numpy as np

import ambience
import dsp
import effects
import music

ASSETS = "../../assets/"
CEILING = -2.0  # dBFS for peaks before encoding: the encoder's ripple stays well under full scale
DECODED_CEILING = -0.3  # dBFS that no decoded file may pass


@dataclass
class Sound:
    path: str  # resource path: the file is assets/<path>.ogg
    make: object  # recipe: random generator -> signal
    loudness: float  # LUFS: of its loudest moment, or of the whole sound when it loops
    loops: bool = False  # music, ambience and power-ups loop, and are measured as a whole
    quality: int = 4  # Vorbis quality, 0..10


def menu(name, make, loudness):
    return Sound("Sound/Menu/" + name, make, loudness)


def run(name, make, loudness):
    return Sound("Sound/Run/" + name, make, loudness)


def variants(path, recipe, count, loudness, first=1):
    """Numbered takes of one recipe (path1, path2, ...), for the slots that pick one at random."""
    return [Sound(f"{path}{i + first}", recipe(i), loudness) for i in range(count)]


HIT = -15  # a crash ends the run: the loudest of the effects, but still a "bonk"

# The levels: the music at -17 and effects around it; busy sounds (coins, lane changes, ticks)
# sit lower than rare ones (a revive, a mission done), and loops lower still, as they go on under
# the music.
SOUNDS = [
    Sound("Sound/Music/MainTheme", music.main_theme, -17, loops=True, quality=4),
    Sound("Sound/Ambience/Street", ambience.street, -26, loops=True, quality=3),
    menu("Click", effects.ui_click, -21),
    menu("Forward", effects.menu_forward, -19),
    menu("Back", effects.menu_back, -19),
    menu("Upgrade", effects.shop_upgrade, -17),
    menu("Equip", effects.equip, -17),
    menu("TryAgain", effects.menu_bongo_try, -17),
    menu("GiftBox", effects.open_gift_box, -16),
    menu("MissionComplete", effects.mission_complete, -16),
    menu("ScoreTally", effects.score_tally, -21),
    menu("VideoReward", effects.video_reward, -16),
    run("Coin", effects.coin, -19),
    run("Letter", effects.pickup_letter, -17),
    *variants("Sound/Run/Jump", effects.jump, 3, -19),
    *variants("Sound/Run/Slide", effects.slide, 3, -20),
    *variants("Sound/Run/Land", effects.land, 3, -20),
    *variants("Sound/Run/Dodge", effects.dodge, 3, -21),
    run("Revive", effects.resurrect, -16),
    Sound("Sound/PowerUps/Magnet", effects.magnet_loop, -24, loops=True),
    Sound("Sound/PowerUps/Shield", effects.shield_loop, -24, loops=True),
    Sound("Sound/PowerUps/HeadStart", effects.head_start_loop, -22, loops=True),
    *variants("Sound/Countdown/Tick", effects.countdown, 4, -19, first=0),
    Sound("Sound/Countdown/Go", effects.countdown_go, -16),
    Sound("Sound/Countdown/ReviveClock", effects.save_me_countdown, -19),
    *variants("Sound/Hits/Standard", effects.standard_hit, 3, HIT),
    *variants("Sound/Hits/Pond", effects.pond_hit, 2, HIT),
    *variants("Sound/Hits/Birds", effects.bird_hit, 2, HIT),
    *variants("Sound/Hits/Water", effects.water_hit, 2, HIT),
    *variants("Sound/Hits/Metal", effects.metal_hit, 2, HIT),
    *variants("Sound/Hits/Wood", effects.wood_hit, 2, HIT),
]


def paths(prefix, count, first=1):
    return [f"{prefix}{i}" for i in range(first, first + count)]


# Which slot plays which sound, by component. Music and ambience play on the main camera's audio
# source, which loops; the power-up loops are played looping by the sound player.
BOARD = {
    "GameAudioController": {
        "StandardUIClick": "Sound/Menu/Click",
        "MenuForward": "Sound/Menu/Forward",
        "MenuBack": "Sound/Menu/Back",
        "ShopUpgrade": "Sound/Menu/Upgrade",
        "MenuBongoTry": "Sound/Menu/TryAgain",
        "MoneyChings": ["Sound/Run/Coin"],
        "Countdown": paths("Sound/Countdown/Tick", 4, 0),
        "CountdownGo": "Sound/Countdown/Go",
        "ScoreTally": "Sound/Menu/ScoreTally",
        "SaveMeCountdown": "Sound/Countdown/ReviveClock",
        "Resurrect": "Sound/Run/Revive",
        "OpenGiftBox": "Sound/Menu/GiftBox",
        "PickupLetter": "Sound/Run/Letter",
        "MissionComplete": "Sound/Menu/MissionComplete",
        "Equip": "Sound/Menu/Equip",
        "Magnet": "Sound/PowerUps/Magnet",
        "Shield": "Sound/PowerUps/Shield",
        "HeadStart": "Sound/PowerUps/HeadStart",
        "Jumps": paths("Sound/Run/Jump", 3),
        "Slides": paths("Sound/Run/Slide", 3),
        "Lands": paths("Sound/Run/Land", 3),
        "Dodges": paths("Sound/Run/Dodge", 3),
        "StandardHits": paths("Sound/Hits/Standard", 3),
        "PondHits": paths("Sound/Hits/Pond", 2),
        "BirdHits": paths("Sound/Hits/Birds", 2),
        "WaterHits": paths("Sound/Hits/Water", 2),
        "MetalHits": paths("Sound/Hits/Metal", 2),
        "WoodHits": paths("Sound/Hits/Wood", 2),
        "MainMusic": "Sound/Music/MainTheme",
        "AmbientNoise": "Sound/Ambience/Street",
    },
    "AudioManager": {
        "videoRewardClip": "Sound/Menu/VideoReward",
    },
}


def board_paths():
    for slots in BOARD.values():
        for value in slots.values():
            yield from (value if isinstance(value, list) else [value])


def build(sound):
    rng = np.random.default_rng(zlib.crc32(sound.path.encode()))
    signal = sound.make(rng)
    measure = dsp.integrated if sound.loops else dsp.momentary_max
    signal = dsp.set_loudness(signal, sound.loudness, measure, CEILING)
    file = ASSETS + sound.path + ".ogg"
    dsp.write_ogg(signal, file, sound.quality, zlib.crc32(sound.path.encode()) & 0x7FFFFFFF)
    decoded = dsp.read_ogg(file)
    peak = dsp.peak_db(decoded)
    assert peak < DECODED_CEILING, f"{sound.path} peaks at {peak:.2f} dBFS once encoded"
    print(f"{sound.path:32s} {len(decoded) / dsp.RATE:6.2f} s  {measure(decoded):6.1f} LUFS"
          f"  peak {peak:5.1f} dBFS  {os.path.getsize(file) / 1024:6.1f} KiB")
    return file


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    made = {sound.path for sound in SOUNDS}
    assert set(board_paths()) == made, "every sound is on the board, and the board has them all"
    files = {build(sound) for sound in SOUNDS}
    # A sound dropped from the list leaves no stale file behind.
    for folder, _, names in os.walk(ASSETS + "Sound"):
        for name in names:
            file = os.path.join(folder, name)
            if name.endswith(".ogg") and file not in files:
                os.remove(file)
    with open(ASSETS + "Sound/SoundBoard.json", "w") as out:
        json.dump(BOARD, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
