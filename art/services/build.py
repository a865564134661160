#!/usr/bin/python3
"""Draws the local advert network's creatives and the invented games' pictures.

Every advert is one of the game's own friendly tips, and says plainly that it is an advert. The
games are the publisher's other titles as the local services advertise them: a frog that hops
puddles, a kingdom of kites, moles under the moon and a snail race.

Usage: build.py ASSETS_FOLDER
"""

import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "sprites"))

from icons import COIN_DEFS, coin_shape, pony, sparkle  # noqa: E402
from svg import GLOSS, LILAC, LILAC_PALE, PLUM, PLUM_SOFT, WHITE, document, radial, star_points, vertical  # noqa: E402

DISPLAY = 'font-family="Dosis" font-weight="800"'
BODY = 'font-family="Quicksand" font-weight="700"'


def lines(x, y, texts, size, attributes, spacing=1.18, anchor="middle"):
    """Text on several lines, the first baseline at y."""
    spans = "".join(
        f'<tspan x="{x}" dy="{0 if i == 0 else size * spacing}">{t}</tspan>' for i, t in enumerate(texts)
    )
    return f'<text x="{x}" y="{y}" font-size="{size}" text-anchor="{anchor}" {attributes}>{spans}</text>'


def outlined(x, y, texts, size, fill=WHITE, outline=PLUM, width=None, spacing=1.1):
    width = width or size * 0.22
    common = f'{DISPLAY} stroke-linejoin="round"'
    return (
        lines(x, y, texts, size, f'{common} fill="{outline}" stroke="{outline}" stroke-width="{width}"', spacing)
        + lines(x, y, texts, size, f'{common} fill="{fill}"', spacing)
    )


def badge(x, y, text="AD", scale=1.0):
    """The mark every advert carries: a small golden pill with plain letters."""
    w = (34 + 17 * len(text)) * scale
    h = 30 * scale
    return f"""
<g filter="url(#tight)">
<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{h / 2}" fill="#ffd84a" stroke="{PLUM}" stroke-width="{3 * scale}"/>
<text x="{x + w / 2}" y="{y + h * 0.74}" font-size="{20 * scale}" text-anchor="middle" {DISPLAY} fill="{PLUM}"
      letter-spacing="{1.5 * scale}">{text}</text></g>"""


def cloud(x, y, r, opacity=1.0):
    return (
        f'<g fill="{WHITE}" opacity="{opacity}"><circle cx="{x}" cy="{y}" r="{r}"/>'
        f'<circle cx="{x + r}" cy="{y + r * 0.2}" r="{r * 0.8}"/><circle cx="{x - r}" cy="{y + r * 0.25}" r="{r * 0.75}"/>'
        f'<rect x="{x - r * 1.7}" y="{y}" width="{r * 3.5}" height="{r * 0.95}" rx="{r * 0.45}"/></g>'
    )


def hills(w, h, top, colours=("#9fe36b", "#6fcf3e")):
    near, far = colours[1], colours[0]
    return (
        f'<path d="M0 {top + 40} Q{w * 0.3} {top - 30} {w * 0.6} {top + 20} T{w} {top} V{h} H0 Z" fill="{far}"/>'
        f'<path d="M0 {top + 90} Q{w * 0.45} {top + 20} {w} {top + 70} V{h} H0 Z" fill="{near}"/>'
    )


def pony_at(x, y, scale, skin=WHITE, mane="#ff74bb"):
    return f'<g transform="translate({x} {y}) scale({scale})" filter="url(#soft)">{pony(skin, mane, outline=PLUM)}</g>'


def coins_at(points, r):
    return "".join(coin_shape(x, y, r) for x, y in points)


# -- the advert network's creatives ------------------------------------------------------------

BANNER_W, BANNER_H = 640, 100

BANNER_TIPS = [
    ("Swipe up to hop over", "benches and ponds!", "#9be2ff", "#c9ecff", WHITE, "#ff74bb"),
    ("Double-tap for a", "rainbow shield!", "#ffd0f2", "#fff0fa", "#fff5c9", "#9a63f0"),
    ("Spell today's word", "for a big reward!", "#d7f7b0", "#f2ffe3", "#ffe8cf", "#ffa833"),
]


def banner(first, second, top, bottom, skin, mane):
    defs = vertical("back", top, bottom) + COIN_DEFS
    body = f"""
<rect x="0" y="0" width="{BANNER_W}" height="{BANNER_H}" fill="url(#back)"/>
{cloud(560, 30, 16, 0.8)}{cloud(470, 76, 11, 0.6)}
<rect x="2" y="2" width="{BANNER_W - 4}" height="{BANNER_H - 4}" rx="14" fill="none" stroke="{PLUM}" stroke-width="4"/>
<circle cx="96" cy="52" r="40" fill="{WHITE}" stroke="{PLUM}" stroke-width="4"/>
{pony_at(60, 18, 0.56, skin, mane)}
{lines(366, 44, [first, second], 31, f'{BODY} fill="{PLUM}"', 1.05)}
{coin_shape(594, 56, 22)}
{badge(8, 6, "AD", 0.8)}"""
    return document(BANNER_W, BANNER_H, body, defs)


SCREEN_W, SCREEN_H = 540, 960

INTERSTITIAL_TIPS = [
    ("Pony tip", ["Coins in a row?", "Stay in your lane", "and keep galloping!"], "#8fd8ff", "#c9ecff"),
    ("Pony tip", ["A magnet pulls", "every coin to you", "for a little while!"], "#ffc0e6", "#ffe8f5"),
    ("Pony tip", ["Low branch ahead?", "Swipe down", "to slide under it!"], "#c9f59c", "#effde0"),
]


def card_scene(tip_index, top, bottom):
    """The picture on an interstitial's card: the pony with what the tip is about."""
    if tip_index == 0:
        extra = coins_at([(150 + i * 60, 430) for i in range(5)], 22)
    elif tip_index == 1:
        extra = f"""
<g transform="translate(360 350) rotate(-25)" filter="url(#soft)">
<path d="M-40 -10 V30 A40 40 0 0 0 40 30 V-10 H16 V30 A16 16 0 0 1 -16 30 V-10 Z" fill="#f65c44" stroke="{PLUM}" stroke-width="6"/>
<rect x="-40" y="-30" width="24" height="22" fill="{WHITE}" stroke="{PLUM}" stroke-width="6"/>
<rect x="16" y="-30" width="24" height="22" fill="{WHITE}" stroke="{PLUM}" stroke-width="6"/></g>
{coins_at([(170, 300), (230, 260), (300, 300)], 18)}"""
    else:
        extra = f"""
<path d="M90 300 Q270 250 460 310" fill="none" stroke="#8a5a2b" stroke-width="26" stroke-linecap="round"/>
<g fill="#55b83a">{"".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in ((140, 292, 26), (220, 276, 30), (330, 280, 28), (420, 298, 24)))}</g>"""
    return f"""
<clipPath id="box"><rect x="60" y="210" width="420" height="300" rx="34"/></clipPath>
<g clip-path="url(#box)">
<rect x="60" y="210" width="420" height="300" fill="url(#scene)"/>
{hills(540, 510, 430, ("#a9ec75", "#7ad44a"))}</g>
<rect x="60" y="210" width="420" height="300" rx="34" fill="none" stroke="{LILAC}" stroke-width="5"/>
{extra}
{pony_at(200, 356, 1.05)}
{sparkle(110, 250, 16)}{sparkle(440, 240, 12)}"""


def interstitial(index, title, tip, top, bottom):
    defs = vertical("sky", top, bottom) + vertical("scene", "#bfe9ff", "#e8f7ff") + COIN_DEFS + GLOSS
    body = f"""
<rect width="{SCREEN_W}" height="{SCREEN_H}" fill="url(#sky)"/>
{cloud(90, 120, 34, 0.9)}{cloud(430, 170, 26, 0.8)}{cloud(380, 860, 30, 0.7)}
<rect x="36" y="150" width="468" height="700" rx="44" fill="{WHITE}" stroke="{PLUM}" stroke-width="8" filter="url(#soft)"/>
<clipPath id="card"><rect x="36" y="150" width="468" height="700" rx="44"/></clipPath>
<g clip-path="url(#card)">{card_scene(index, top, bottom)}</g>
<rect x="120" y="118" width="300" height="74" rx="37" fill="#ff74bb" stroke="{PLUM}" stroke-width="6" filter="url(#tight)"/>
{outlined(270, 170, [title], 48)}
{lines(270, 600, tip, 40, f'{BODY} fill="{PLUM}"', 1.25)}
{lines(270, 810, ["Scamperly"], 30, f'{DISPLAY} fill="{PLUM_SOFT}"')}
{badge(24, 24, "ADVERT", 1.2)}"""
    return document(SCREEN_W, SCREEN_H, body, defs)


VIDEO_SCENES = [
    ("Watch to the end", "for your reward!", "#5b2ca8", "#9a63f0", "Gallop through the park!"),
    ("Watch to the end", "for your reward!", "#1a5fb4", "#47b2f7", "Race through the city!"),
    ("Watch to the end", "for your reward!", "#a11a1b", "#f57d14", "Collect every letter!"),
]


def video(first, second, dark, light, tip):
    defs = vertical("stage", dark, light) + radial("spot", 0.5, 0.45, 0.5, (0, WHITE, 0.55), (1, WHITE, 0)) + COIN_DEFS
    rays = "".join(
        f'<polygon points="270,470 {270 + 700 * __import__("math").cos(a)},{470 + 700 * __import__("math").sin(a)} '
        f'{270 + 700 * __import__("math").cos(a + 0.16)},{470 + 700 * __import__("math").sin(a + 0.16)}" fill="{WHITE}" opacity="0.09"/>'
        for a in [i * 0.52 for i in range(12)]
    )
    body = f"""
<rect width="{SCREEN_W}" height="{SCREEN_H}" fill="url(#stage)"/>
{rays}
<ellipse cx="270" cy="470" rx="260" ry="260" fill="url(#spot)"/>
{coins_at([(120, 330), (420, 320), (90, 560), (450, 590), (270, 250)], 26)}
{pony_at(150, 360, 1.9)}
{sparkle(150, 250, 22)}{sparkle(410, 420, 18)}{sparkle(300, 700, 14)}
{outlined(270, 150, [first, second], 50, spacing=1.15)}
<rect x="50" y="770" width="440" height="92" rx="46" fill="{WHITE}" stroke="{PLUM}" stroke-width="6" filter="url(#soft)"/>
{lines(270, 828, [tip], 34, f'{BODY} fill="{PLUM}"')}
{badge(24, 24, "ADVERT", 1.2)}"""
    return document(SCREEN_W, SCREEN_H, body, defs)


def pill(text, top, bottom, rim, w=300, h=96):
    defs = vertical("face", top, bottom) + GLOSS
    body = f"""
<rect x="6" y="8" width="{w - 12}" height="{h - 18}" rx="{(h - 18) / 2}" fill="url(#face)" stroke="{rim}" stroke-width="6" filter="url(#tight)"/>
<rect x="24" y="14" width="{w - 48}" height="{(h - 18) * 0.36}" rx="14" fill="url(#gloss)"/>
{outlined(w / 2, h * 0.64, [text], 40, outline=rim)}"""
    return document(w, h, body, defs)


def close_button():
    s = 112
    defs = vertical("face", "#9a7ac8", PLUM_SOFT) + GLOSS
    body = f"""
<circle cx="56" cy="56" r="48" fill="url(#face)" stroke="{WHITE}" stroke-width="7" filter="url(#tight)"/>
<g stroke="{WHITE}" stroke-width="13" stroke-linecap="round"><path d="M38 38 L74 74 M74 38 L38 74"/></g>"""
    return document(s, s, body, defs)


# -- the invented games --------------------------------------------------------------------------

def frog(x, y, s):
    """Puddle Hop's frog, mid-hop."""
    return f"""
<g transform="translate({x} {y}) scale({s})" filter="url(#soft)" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round">
<ellipse cx="-46" cy="40" rx="34" ry="14" fill="#3fae2a" transform="rotate(-25 -46 40)"/>
<ellipse cx="46" cy="40" rx="34" ry="14" fill="#3fae2a" transform="rotate(25 46 40)"/>
<ellipse cx="0" cy="10" rx="62" ry="48" fill="#6fd23a"/>
<ellipse cx="0" cy="28" rx="38" ry="24" fill="#d8f7a8" stroke="none"/>
<circle cx="-30" cy="-34" r="22" fill="#6fd23a"/><circle cx="30" cy="-34" r="22" fill="#6fd23a"/>
<circle cx="-30" cy="-36" r="13" fill="{WHITE}"/><circle cx="30" cy="-36" r="13" fill="{WHITE}"/>
<circle cx="-27" cy="-34" r="6" fill="{PLUM}" stroke="none"/><circle cx="33" cy="-34" r="6" fill="{PLUM}" stroke="none"/>
<path d="M-24 6 Q0 24 24 6" fill="none"/>
<circle cx="-40" cy="0" r="7" fill="#ff9bc8" stroke="none"/><circle cx="40" cy="0" r="7" fill="#ff9bc8" stroke="none"/></g>"""


def kite(x, y, s, colours=("#ff5a5a", "#ffe14d", "#3fa9f5", "#6fd23a")):
    a, b, c, d = colours
    bows = "".join(
        f'<path d="M{-6 + i * 14} {96 + i * 34} l16 -10 l0 20 z" fill="{colours[i % 4]}"/>' for i in range(5)
    )
    return f"""
<g transform="translate({x} {y}) scale({s})" filter="url(#soft)" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round">
<path d="M0 70 Q30 120 10 160 Q-10 200 30 250" fill="none" stroke-width="4"/>
<polygon points="0,-90 60,0 0,70 -60,0" fill="{WHITE}"/>
<polygon points="0,-90 60,0 0,0" fill="{a}"/><polygon points="60,0 0,70 0,0" fill="{b}"/>
<polygon points="0,70 -60,0 0,0" fill="{c}"/><polygon points="-60,0 0,-90 0,0" fill="{d}"/>
<path d="M0 -90 V70 M-60 0 H60" fill="none" stroke-width="4"/>{bows}</g>"""


def castle(x, y, s):
    return f"""
<g transform="translate({x} {y}) scale({s})" stroke="{PLUM}" stroke-width="5" stroke-linejoin="round">
<rect x="-70" y="-40" width="140" height="90" fill="#efe8ff"/>
<rect x="-95" y="-80" width="44" height="130" fill="#dcbcff"/><rect x="51" y="-80" width="44" height="130" fill="#dcbcff"/>
<polygon points="-101,-80 -73,-120 -45,-80" fill="#ff74bb"/><polygon points="45,-80 73,-120 101,-80" fill="#ff74bb"/>
<path d="M-20 50 V10 A20 20 0 0 1 20 10 V50 Z" fill="{PLUM_SOFT}"/></g>"""


def mole(x, y, s):
    """Moonlit Moles' digger, with his lamp."""
    return f"""
<g transform="translate({x} {y}) scale({s})" filter="url(#soft)" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round">
<path d="M-70 70 Q-74 -40 0 -52 Q74 -40 70 70 Z" fill="#9a6a4a"/>
<ellipse cx="0" cy="20" rx="40" ry="34" fill="#d8b394" stroke="none"/>
<rect x="-36" y="-76" width="72" height="30" rx="12" fill="#ffd84a"/>
<circle cx="0" cy="-62" r="12" fill="{WHITE}"/>
<circle cx="-20" cy="-14" r="7" fill="{PLUM}" stroke="none"/><circle cx="20" cy="-14" r="7" fill="{PLUM}" stroke="none"/>
<ellipse cx="0" cy="6" rx="16" ry="11" fill="#ff8fb1"/>
<g fill="#ffc9ab"><ellipse cx="-64" cy="62" rx="24" ry="14"/><ellipse cx="64" cy="62" rx="24" ry="14"/></g></g>"""


def moon(x, y, r):
    """A crescent, its horns to the right."""
    return (
        f'<path d="M{x + r * 0.3} {y - r * 0.95} A{r} {r} 0 1 0 {x + r * 0.3} {y + r * 0.95} '
        f'A{r * 0.8} {r * 0.8} 0 1 1 {x + r * 0.3} {y - r * 0.95} Z" fill="#fff3b0" filter="url(#soft)"/>'
    )


def snail(x, y, s, number="7"):
    """Snail Derby's racer, number on its shell."""
    return f"""
<g transform="translate({x} {y}) scale({s})" filter="url(#soft)" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round">
<path d="M-110 60 Q-60 40 40 44 Q96 44 104 -4 Q110 -40 86 -44 Q70 -46 66 -20 Q62 20 20 20 Z" fill="#ffd07a"/>
<circle cx="-20" cy="-10" r="62" fill="#ff74bb"/>
<path d="M-20 -10 m0 -42 a42 42 0 1 1 -1 0 m1 16 a26 26 0 1 0 1 0" fill="none" stroke="{WHITE}" stroke-width="7"/>
<circle cx="-20" cy="-10" r="20" fill="{WHITE}"/>
<text x="-20" y="2" font-size="32" text-anchor="middle" {DISPLAY} fill="{PLUM}" stroke="none">{number}</text>
<path d="M84 -40 L74 -84 M96 -36 L104 -80" fill="none" stroke-width="5"/>
<circle cx="72" cy="-88" r="9" fill="{WHITE}"/><circle cx="106" cy="-84" r="9" fill="{WHITE}"/>
<circle cx="74" cy="-88" r="4" fill="{PLUM}" stroke="none"/><circle cx="108" cy="-84" r="4" fill="{PLUM}" stroke="none"/></g>"""


def flag(x, y, s):
    squares = "".join(
        f'<rect x="{c * 20}" y="{r * 20}" width="20" height="20" fill="{PLUM if (r + c) % 2 else WHITE}"/>'
        for r in range(3) for c in range(4)
    )
    return f"""
<g transform="translate({x} {y}) scale({s})" stroke="{PLUM}" stroke-width="5">
<path d="M0 0 V140" /><g transform="translate(0 0)" stroke="none">{squares}</g>
<rect x="0" y="0" width="80" height="60" fill="none"/></g>"""


GAMES = {
    "puddlehop": {
        "title": ["Puddle", "Hop"],
        "sky": ("#7fd4ff", "#d5f3ff"),
        "ground": ("#a9ec75", "#7ad44a"),
        "scene": lambda w, h, s: (
            f'<ellipse cx="{w * 0.28}" cy="{h * 0.86}" rx="{90 * s}" ry="{22 * s}" fill="#5ab7f0" stroke="{PLUM}" stroke-width="4"/>'
            f'<ellipse cx="{w * 0.74}" cy="{h * 0.9}" rx="{70 * s}" ry="{18 * s}" fill="#5ab7f0" stroke="{PLUM}" stroke-width="4"/>'
            + frog(w * 0.52, h * 0.6, 1.35 * s)
            + sparkle(w * 0.2, h * 0.45, 14 * s) + sparkle(w * 0.82, h * 0.5, 10 * s)
        ),
        "pill": ("#b4f46a", "#44b022", "#2c8a16"),
    },
    "kitekingdom": {
        "title": ["Kite", "Kingdom"],
        "sky": ("#9be2ff", "#fff0d0"),
        "ground": ("#c9f59c", "#8fdc5a"),
        "scene": lambda w, h, s: (
            castle(w * 0.5, h * 0.84, 0.8 * s)
            + kite(w * 0.3, h * 0.42, 0.7 * s)
            + kite(w * 0.72, h * 0.36, 0.55 * s, ("#9a63f0", "#ff74bb", "#ffa833", "#3fa9f5"))
        ),
        "pill": ("#9be2ff", "#2a84e0", "#1a5fb4"),
    },
    "moonlitmoles": {
        "title": ["Moonlit", "Moles"],
        "sky": ("#1d2a6b", "#5b3a86"),
        "ground": ("#7a5236", "#5e3d26"),
        "scene": lambda w, h, s: (
            moon(w * 0.76, h * 0.2, 50 * s)
            + "".join(sparkle(w * fx, h * fy, 8 * s, "#fff3b0") for fx, fy in ((0.15, 0.15), (0.4, 0.1), (0.58, 0.26), (0.9, 0.42)))
            + f'<ellipse cx="{w * 0.5}" cy="{h * 0.92}" rx="{150 * s}" ry="{34 * s}" fill="#4a2f1c"/>'
            + mole(w * 0.5, h * 0.72, 1.25 * s)
        ),
        "pill": ("#ffdc78", "#f57d14", "#c45607"),
    },
    "snailderby": {
        "title": ["Snail", "Derby"],
        "sky": ("#ffd0f2", "#fff5e0"),
        "ground": ("#d7f7b0", "#a9ec75"),
        "scene": lambda w, h, s: (
            f'<path d="M0 {h * 0.9} H{w}" stroke="{WHITE}" stroke-width="{10 * s}" stroke-dasharray="{30 * s} {20 * s}"/>'
            + flag(w * 0.8, h * 0.52, 0.9 * s)
            + snail(w * 0.44, h * 0.78, 1.15 * s)
        ),
        "pill": ("#ffbde3", "#e9418f", "#b3246c"),
    },
}


def game_backdrop(game, w, h, ground_top, s, scene_shift=0):
    """The game's sky and ground across the whole picture, and its scene moved along by
    `scene_shift` to leave room for words."""
    sky_top, sky_bottom = game["sky"]
    defs = vertical("sky", sky_top, sky_bottom) + GLOSS + COIN_DEFS
    body = f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
    if sky_top != "#1d2a6b":
        body += cloud(w * 0.18, h * 0.16, 26 * s, 0.9) + cloud(w * 0.86, h * 0.26, 20 * s, 0.8)
    body += hills(w, h, ground_top, game["ground"])
    body += f'<g transform="translate({scene_shift} 0)">{game["scene"](w, h, s)}</g>'
    return defs, body


def game_tile(slug):
    """The more-games tile: the game's scene with its name across the bottom."""
    game = GAMES[slug]
    w = h = 400
    defs, scene = game_backdrop(game, w, h, h * 0.7, 0.8)
    body = f"""
<clipPath id="tile"><rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="60"/></clipPath>
<g clip-path="url(#tile)">{scene}</g>
<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="60" fill="none" stroke="{WHITE}" stroke-width="10"/>
{outlined(w / 2, 84, [" ".join(game["title"])], 58)}"""
    return document(w, h, body, defs)


def game_small(slug):
    """The small house advert: the scene at the left, the name and a play button at the right."""
    game = GAMES[slug]
    w, h = 600, 300
    defs, scene = game_backdrop(game, w, h, h * 0.68, 0.7, scene_shift=-130)
    top, bottom, rim = game["pill"]
    defs += vertical("pill", top, bottom)
    body = f"""
<clipPath id="tile"><rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40"/></clipPath>
<g clip-path="url(#tile)">{scene}</g>
<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="none" stroke="{WHITE}" stroke-width="8"/>
{outlined(430, 104, game["title"], 62, spacing=1.0)}
<rect x="330" y="196" width="200" height="70" rx="35" fill="url(#pill)" stroke="{rim}" stroke-width="6" filter="url(#tight)"/>
{outlined(430, 244, ["Play!"], 40, outline=rim)}"""
    return document(w, h, body, defs)


def game_full(slug):
    """The full-screen house advert: the scene large, the name above and a play button below."""
    game = GAMES[slug]
    w, h = SCREEN_W, SCREEN_H
    defs, scene = game_backdrop(game, w, h, h * 0.62, 1.5)
    top, bottom, rim = game["pill"]
    defs += vertical("pill", top, bottom)
    stars = "".join(
        f'<polygon points="{star_points(170 + i * 50, 336, 22, 10)}" fill="#ffd84a" stroke="{PLUM}" stroke-width="4"/>'
        for i in range(5)
    )
    body = f"""
{scene}
{outlined(w / 2, 170, game["title"], 96, spacing=0.95)}
<g filter="url(#tight)">{stars}</g>
<rect x="110" y="820" width="320" height="104" rx="52" fill="url(#pill)" stroke="{rim}" stroke-width="8" filter="url(#soft)"/>
{outlined(w / 2, 890, ["Play free!"], 52, outline=rim)}"""
    return document(w, h, body, defs)


def pictures():
    out = {}
    for i, tip in enumerate(BANNER_TIPS):
        out[f"Adverts/Banner{i + 1}"] = banner(*tip)
    for i, (title, tip, top, bottom) in enumerate(INTERSTITIAL_TIPS):
        out[f"Adverts/Interstitial{i + 1}"] = interstitial(i, title, tip, top, bottom)
    for i, scene in enumerate(VIDEO_SCENES):
        out[f"Adverts/Video{i + 1}"] = video(*scene)
    for n in range(1, 6):
        out[f"Adverts/Countdown{n}"] = pill(f"Reward in {n}", "#dcbcff", "#8350dc", "#5b2ca8")
    out["Adverts/RewardEarned"] = pill("Reward earned!", "#b4f46a", "#44b022", "#2c8a16", w=340)
    out["Adverts/Close"] = close_button()
    for slug in GAMES:
        out[f"Services/Pictures/{slug}_tile"] = game_tile(slug)
        out[f"Services/Pictures/{slug}_small"] = game_small(slug)
        out[f"Services/Pictures/{slug}_full"] = game_full(slug)
    return out


def main():
    assets = Path(sys.argv[1])
    with tempfile.TemporaryDirectory() as scratch:
        for name, svg in pictures().items():
            source = Path(scratch) / (name.replace("/", "_") + ".svg")
            source.write_text(svg)
            target = assets / f"{name}.png"
            target.parent.mkdir(parents=True, exist_ok=True)
            subprocess.run(["rsvg-convert", "--format", "png", "--output", str(target), str(source)], check=True)


if __name__ == "__main__":
    main()
