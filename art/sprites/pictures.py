"""The bigger pictures: the run's count-down digits and boost bar, the tutorial arrow and tap hint,
the revive clock, gift boxes and prize piles, the prize wheel, the calendar stamp, the logo and the
notification icons.
"""

import math

from icons import COIN_DEFS, GEM_DEFS, coin_edge, gem_shape, pony, sparkle
from svg import GLOSS, LILAC, PLUM, WHITE, document, radial, star_points, vertical


def digit(text):
    """A count-down digit: chunky white lettering with a deep outline, seen from across the run."""
    w, h = 200, 250
    defs = vertical("face", (0, WHITE), (0.55, "#fff7d0"), (1, "#ffd84a")) + vertical(
        "edge", "#ff74bb", "#8d57e8"
    )
    common = f'x="{w / 2}" y="{h - 36}" text-anchor="middle" font-family="Dosis" font-weight="800" font-size="250"'
    body = f"""
<g filter="url(#soft)">
<text {common} fill="{PLUM}" stroke="{PLUM}" stroke-width="36" stroke-linejoin="round">{text}</text>
<text {common} fill="url(#edge)" stroke="url(#edge)" stroke-width="24" stroke-linejoin="round">{text}</text>
<text {common} fill="url(#face)" stroke="{WHITE}" stroke-width="6" stroke-linejoin="round">{text}</text>
</g>"""
    return w, h, document(w, h, body, defs), None


BOOST_W, BOOST_H = 780, 112
BOOST_STEP = 250  # between the three steps' centres: 2.5 units, where the marker stops
# The meter spans most of the screen's width, so it is drawn a little coarser than the rest.
BOOST_SCALE = 0.8


def boost(level):
    """The head-start meter: three steps from the left, lit up to the level reached."""
    defs = vertical("lit", "#fff39a", "#ffb52e", "#ff6a1a") + GLOSS
    defs += vertical("dark", "#6b4a96", "#4a2d74")
    parts = [
        f'<rect x="8" y="12" width="{BOOST_W - 16}" height="{BOOST_H - 24}" rx="{(BOOST_H - 24) / 2}" '
        f'fill="{PLUM}" fill-opacity="0.6" stroke="{WHITE}" stroke-width="5"/>'
    ]
    centre = BOOST_W / 2
    for i in range(3):
        cx = centre + (i - 1) * BOOST_STEP
        lit = i < level
        x0, x1 = cx - 112, cx + 112
        fill = "url(#lit)" if lit else "url(#dark)"
        # The steps grow towards the right, so the meter reads as speeding up.
        top = 30 - i * 5
        parts.append(
            f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{BOOST_H - 2 * top}" rx="{(BOOST_H - 2 * top) / 2}" '
            f'fill="{fill}" stroke="{"#a53d00" if lit else "#3a1d5c"}" stroke-width="4"/>'
        )
        if lit:
            parts.append(
                f'<rect x="{x0 + 18}" y="{top + 5}" width="{x1 - x0 - 36}" height="{(BOOST_H - 2 * top) * 0.34}" '
                f'rx="8" fill="url(#gloss)"/>'
            )
        for k in range(2):
            ax = cx - 26 + k * 34
            colour = WHITE if lit else "#8f78b8"
            parts.append(
                f'<path d="M{ax} {BOOST_H / 2 - 14} l16 14 l-16 14" fill="none" stroke="{colour}" '
                f'stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'
            )
    body = f'<g filter="url(#tight)">{"".join(parts)}</g>'
    w, h = round(BOOST_W * BOOST_SCALE), round(BOOST_H * BOOST_SCALE)
    return w, h, document(BOOST_W, BOOST_H, body, defs, BOOST_SCALE), None


def boost_marker():
    w, h = 80, 80
    defs = vertical("m", WHITE, "#ffe3f3")
    body = f"""
<polygon points="12,14 68,14 40,66" fill="url(#m)" stroke="{PLUM}" stroke-width="7" stroke-linejoin="round" filter="url(#tight)"/>"""
    return w, h, document(w, h, body, defs), None


def tutorial_arrow():
    """The arrow that teaches each swipe. It points up; the game turns it for the other swipes."""
    w, h = 200, 260
    defs = vertical("a", WHITE, "#f3eaff")
    shape = "M100 14 L186 112 L134 112 L134 234 L66 234 L66 112 L14 112 Z"
    body = f"""
<g filter="url(#soft)">
<path d="{shape}" fill="#ff74bb" stroke="#ff74bb" stroke-width="26" stroke-linejoin="round" opacity="0.55"/>
<path d="{shape}" fill="url(#a)" stroke="{PLUM}" stroke-width="9" stroke-linejoin="round"/>
</g>
<path d="M100 40 L160 104" stroke="{WHITE}" stroke-width="6" stroke-linecap="round" opacity="0.8"/>"""
    return w, h, document(w, h, body, defs), None


def tap_hint():
    """A gloved finger tapping twice: rings spread from the finger's tip."""
    w, h = 180, 220
    defs = vertical("glove", WHITE, "#eee6ff")
    body = f"""
<g fill="none" stroke="{WHITE}" stroke-linecap="round">
<circle cx="80" cy="46" r="26" stroke-width="7" opacity="0.9"/>
<circle cx="80" cy="46" r="42" stroke-width="5" opacity="0.55"/></g>
<g filter="url(#soft)" stroke="{PLUM}" stroke-width="7" stroke-linejoin="round" fill="url(#glove)">
<path d="M68 48 a12 12 0 0 1 24 0 V110 l4 -2 a12 12 0 0 1 20 2 a12 12 0 0 1 20 4 a12 12 0 0 1 20 6
         V160 C156 190 136 206 108 206 H96 C76 206 62 196 52 178 L30 138 a12 12 0 0 1 20 -14 L68 146 Z"/>
</g>
<path d="M96 118 V150 M116 120 V150 M136 126 V152" stroke="{LILAC}" stroke-width="5" stroke-linecap="round"/>"""
    return w, h, document(w, h, body, defs), None


def clock_face():
    """The revive offer's clock: a white rim with hour marks around a hole where the fill shows."""
    s = 240
    marks = "".join(
        f'<rect x="117" y="22" width="6" height="{18 if i % 3 == 0 else 10}" rx="3" fill="{PLUM}" '
        f'opacity="0.75" transform="rotate({i * 30} 120 120)"/>'
        for i in range(12)
    )
    defs = vertical("rim", WHITE, "#e6dcfa")
    body = f"""
<path d="M120 8 a112 112 0 1 0 0.01 0 Z M120 30 a90 90 0 1 1 -0.01 0 Z" fill-rule="evenodd" fill="url(#rim)"
      stroke="{PLUM}" stroke-width="6" filter="url(#soft)"/>
{marks}
<rect x="104" y="0" width="32" height="16" rx="6" fill="#ff74bb" stroke="{PLUM}" stroke-width="5"/>"""
    return s, s, document(s, s, body, defs), None


def clock_fill():
    s = 190
    defs = radial("f", 0.4, 0.35, 0.75, "#ffd1ea", "#ff74bb", "#e9418f")
    body = f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2 - 2}" fill="url(#f)"/>'
    return s, s, document(s, s, body, defs), None


def clock_hand():
    """The clock's hand, drawn twice as long as it is so that it turns about the sprite's middle."""
    w, h = 40, 200
    body = f"""
<g filter="url(#tight)">
<path d="M20 20 L28 100 H12 Z" fill="{PLUM}" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>
<circle cx="20" cy="100" r="13" fill="#ffc21a" stroke="{PLUM}" stroke-width="5"/></g>"""
    return w, h, document(w, h, body), None


def gift_box(mega):
    """A wrapped box, lit from the upper left: light lid, bright front, shaded side."""
    s = 256
    if mega:
        wrap = ("#c99bff", "#8d57e8", "#5c2eab")
        band = ("#fff07a", "#ffc21a", "#d98a00")
    else:
        wrap = ("#ff9ccf", "#f0559f", "#b82e74")
        band = ("#fff07a", "#ffc21a", "#d98a00")
    defs = (
        vertical("front", wrap[0], wrap[1])
        + vertical("side", wrap[1], wrap[2])
        + vertical("lid", WHITE, wrap[0])
        + vertical("band", band[0], band[1])
    )
    outline = PLUM
    sparkles = sparkle(210, 40, 16) + sparkle(40, 70, 10) if not mega else (
        sparkle(214, 36, 20) + sparkle(34, 60, 14) + sparkle(226, 150, 10)
    )
    stars = ""
    if mega:
        for x, y in ((70, 170), (120, 200), (162, 160)):
            stars += f'<polygon points="{star_points(x, y, 12, 5)}" fill="#fff07a" opacity="0.9"/>'
    body = f"""
<g filter="url(#soft)" stroke="{outline}" stroke-width="6" stroke-linejoin="round">
<polygon points="190,112 222,96 222,206 190,232" fill="url(#side)"/>
<rect x="44" y="112" width="146" height="120" fill="url(#front)"/>
<polygon points="34,88 196,88 230,72 230,104 196,122 34,122" fill="url(#lid)"/>
<polygon points="34,88 196,88 196,122 34,122" fill="url(#lid)"/>
<rect x="102" y="112" width="32" height="120" fill="url(#band)"/>
<rect x="98" y="88" width="40" height="34" fill="url(#band)"/>
<path d="M118 88 C80 30 40 50 66 86 Z" fill="url(#band)"/>
<path d="M118 88 C156 30 196 50 170 86 Z" fill="url(#band)"/>
<circle cx="118" cy="86" r="14" fill="{band[1]}"/>
</g>
{stars}
<rect x="52" y="128" width="12" height="90" rx="6" fill="{WHITE}" opacity="0.35"/>
<path d="M74 60 C86 56 98 64 108 78" fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round" opacity="0.7"/>
{sparkles}"""
    return s, s, document(s, s, body, defs), None


def coin_pile(size, layout):
    w, h = size
    body = "".join(coin_edge(x, y, 34, 15) for x, y in layout)
    return w, h, document(w, h, f'<g filter="url(#soft)">{body}</g>', COIN_DEFS), None


# Coins stacked for the daily word's rewards, bigger each day (500, 750, 1050 and 1500 coins).
PILES = {
    "reward_coins1": [(100, 110), (100, 94)],
    "reward_coins2": [(70, 118), (130, 118), (70, 102), (130, 102), (100, 86)],
    "reward_coins3": [(50, 120), (100, 124), (150, 120), (50, 104), (100, 108), (150, 104), (75, 90), (125, 90), (100, 74)],
    "reward_coins4": [
        (40, 124), (80, 128), (120, 128), (160, 124), (40, 108), (80, 112), (120, 112), (160, 108),
        (60, 94), (100, 96), (140, 94), (60, 78), (100, 80), (140, 78), (80, 64), (120, 64), (100, 50),
    ],
}


def gem_cluster():
    s = 192
    body = (
        gem_shape(60, 112, 0.95) + gem_shape(136, 112, 0.95) + gem_shape(98, 80, 1.25)
        + sparkle(160, 36, 14) + sparkle(30, 60, 9)
    )
    return s, s, document(s, s, f'<g filter="url(#soft)">{body}</g>', GEM_DEFS), None


def starburst():
    """Rays behind a prize, fading out from the middle. Soft, so a small picture stretches well."""
    s = 256
    c = s / 2
    defs = radial("fade", 0.5, 0.5, 0.5, (0, "#fffbd0", 0.95), (0.55, "#ffe066", 0.55), (1, "#ffe066", 0))
    rays = ""
    for i in range(16):
        a0 = math.radians(i * 22.5 - 5)
        a1 = math.radians(i * 22.5 + 5)
        rays += (
            f'<polygon points="{c},{c} {c + c * math.cos(a0):.1f},{c + c * math.sin(a0):.1f} '
            f'{c + c * math.cos(a1):.1f},{c + c * math.sin(a1):.1f}"/>'
        )
    body = f"""
<mask id="m"><rect width="{s}" height="{s}" fill="black"/><g fill="white">{rays}</g>
<circle cx="{c}" cy="{c}" r="{s * 0.16}" fill="white"/></mask>
<rect width="{s}" height="{s}" fill="url(#fade)" mask="url(#m)"/>"""
    return s, s, document(s, s, body, defs), None


def stamp():
    """The calendar's stamp for a day visited: a pink seal with a horseshoe."""
    s = 160
    body = f"""
<g transform="rotate(-12 80 80)" filter="url(#tight)">
<circle cx="80" cy="80" r="66" fill="#ff74bb" fill-opacity="0.25" stroke="#e9418f" stroke-width="9"/>
<circle cx="80" cy="80" r="52" fill="none" stroke="#e9418f" stroke-width="4" stroke-dasharray="6 6"/>
<path d="M54 108 C44 74 58 44 80 44 C102 44 116 74 106 108 H92 C98 82 92 62 80 62 C68 62 62 82 68 108 Z"
      fill="#e9418f"/>
</g>"""
    return s, s, document(s, s, body), None


def wheel_pointer():
    w, h = 120, 160
    defs = vertical("p", "#ff8a7a", "#ef3b34", "#b81e1e") + GLOSS
    body = f"""
<g filter="url(#soft)">
<path d="M60 150 L16 56 A48 48 0 1 1 104 56 Z" fill="url(#p)" stroke="{WHITE}" stroke-width="8" stroke-linejoin="round"/>
<path d="M60 150 L16 56 A48 48 0 1 1 104 56 Z" fill="none" stroke="#7a1010" stroke-width="3" stroke-linejoin="round"/>
<circle cx="60" cy="46" r="17" fill="#ffc21a" stroke="#8a4a00" stroke-width="5"/></g>
<ellipse cx="46" cy="24" rx="18" ry="9" fill="url(#gloss)"/>"""
    return w, h, document(w, h, body, defs), None


def wheel_hub():
    s = 160
    defs = vertical("g", "#fff07a", "#ffc21a", "#e08a00") + GLOSS
    body = f"""
<g filter="url(#soft)">
<circle cx="80" cy="80" r="64" fill="url(#g)" stroke="#8a4a00" stroke-width="8"/>
<polygon points="{star_points(80, 84, 40, 17)}" fill="#fff6c2" stroke="#d98a00" stroke-width="5" stroke-linejoin="round"/></g>
<ellipse cx="80" cy="42" rx="38" ry="16" fill="url(#gloss)"/>"""
    return s, s, document(s, s, body, defs), None


def swatch():
    """A round glossy dot the game tints with an item's colour."""
    s = 96
    defs = GLOSS
    body = f"""
<circle cx="48" cy="48" r="40" fill="{WHITE}" stroke="#b9b0c9" stroke-width="6" filter="url(#tight)"/>
<ellipse cx="48" cy="30" rx="24" ry="12" fill="url(#gloss)"/>"""
    return s, s, document(s, s, body, defs), None


def picture_sprites():
    sprites = {text: digit(text) for text in ("1", "2", "3")}
    for level in (1, 2, 3):
        sprites[f"boost{level}"] = boost(level)
    sprites.update(
        {
            "boost_arrow": boost_marker(),
            "tut_arrow": tutorial_arrow(),
            "tap_hint": tap_hint(),
            "clock_face": clock_face(),
            "clock_fill": clock_fill(),
            "clock_hand": clock_hand(),
            "gift_box": gift_box(False),
            "gift_box_mega": gift_box(True),
            "prize_gems": gem_cluster(),
            "starburst": starburst(),
            "tick_stamp": stamp(),
            "wheel_pointer": wheel_pointer(),
            "wheel_hub": wheel_hub(),
            "swatch": swatch(),
        }
    )
    for name, layout in PILES.items():
        sprites[name] = coin_pile((200, 160), layout)
    return sprites


# -- pictures of their own -------------------------------------------------------------------

# The wheel's segments, counter-clockwise from twelve o'clock: the wheel turns clockwise, so a
# turn of d degrees brings segment floor(d / 45) to a pointer at the top.
WHEEL_SEGMENTS = [
    ("orange", "#ffc061", "#ff9420"),
    ("red", "#ff8a7a", "#ef3b34"),
    ("purple", "#c99bff", "#8d57e8"),
    ("blue", "#6fb8ff", "#2a78e0"),
    ("lightBlue", "#a8ecff", "#4cc8f5"),
    ("lightGreen", "#d4ff9a", "#9be05a"),
    ("green", "#8fe27a", "#3fb43a"),
    ("yellow", "#fff39a", "#ffd21a"),
]


def wheel():
    s = 840
    c = s / 2
    r = 380
    defs = "".join(radial(f"seg{i}", 0.5, 0.5, 0.5, (0.3, a), (1, b)) for i, (_, a, b) in enumerate(WHEEL_SEGMENTS))
    defs += vertical("rim", "#fff07a", "#ffc21a", "#e08a00")
    segments = ""
    for i in range(8):
        # Counter-clockwise from the top: screen angles go the other way from SVG's.
        a0 = math.radians(-90 - i * 45)
        a1 = math.radians(-90 - (i + 1) * 45)
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        segments += (
            f'<path d="M{c} {c} L{x0:.1f} {y0:.1f} A{r} {r} 0 0 0 {x1:.1f} {y1:.1f} Z" '
            f'fill="url(#seg{i})" stroke="{WHITE}" stroke-width="8" stroke-linejoin="round"/>'
        )
    bulbs = "".join(
        f'<circle cx="{c + (r + 20) * math.cos(math.radians(k * 15 - 90 + 7.5)):.1f}" '
        f'cy="{c + (r + 20) * math.sin(math.radians(k * 15 - 90 + 7.5)):.1f}" r="9" '
        f'fill="{WHITE if k % 2 else "#fff07a"}" stroke="#8a4a00" stroke-width="3"/>'
        for k in range(24)
    )
    body = f"""
<g filter="url(#soft)">
<circle cx="{c}" cy="{c}" r="{r + 34}" fill="url(#rim)" stroke="#8a4a00" stroke-width="8"/>
<circle cx="{c}" cy="{c}" r="{r + 4}" fill="{PLUM}"/>
{segments}</g>
{bulbs}
<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="{PLUM}" stroke-width="6"/>"""
    return document(s, s, body, defs)


LOGO_LETTERS = [
    ("S", "#ff74bb", "#e0318a"),
    ("c", "#ffa833", "#f26a0c"),
    ("a", "#ffd84a", "#f5a300"),
    ("m", "#8fe25a", "#3fa81e"),
    ("p", "#5fd6d0", "#1f9ea8"),
    ("e", "#62b8ff", "#2a78e0"),
    ("r", "#b88cff", "#7a45e0"),
    ("l", "#ff8ad0", "#e0318a"),
    ("y", "#ffa833", "#f26a0c"),
]


def logo():
    """The game's name in chunky bouncing letters, each its own colour, under a rainbow."""
    w, h = 1100, 560
    defs = "".join(vertical(f"l{i}", (0, WHITE), (0.25, a), (1, b)) for i, (_, a, b) in enumerate(LOGO_LETTERS))
    defs += vertical("shine", (0, WHITE, 0.85), (0.45, WHITE, 0.0))
    # How far each letter drops below the line, so the word bounces along like a pony.
    bounce = [0, 24, 6, 28, 10, 30, 12, 0, 26]
    font = 'font-family="Dosis" font-weight="800" font-size="218" text-anchor="middle" letter-spacing="2"'

    def word(letter_attributes):
        spans, last = "", 0
        for i, ((letter, _, dark), drop) in enumerate(zip(LOGO_LETTERS, bounce)):
            spans += f'<tspan dy="{drop - last}" {letter_attributes(i, dark)}>{letter}</tspan>'
            last = drop
        return spans

    at = f'x="{w / 2}" y="392"'
    rainbow = "".join(
        f'<path d="M190 350 A360 225 0 0 1 910 350" fill="none" stroke="{colour}" stroke-width="22" '
        f'transform="translate(0 {-i * 20})"/>'
        for i, colour in enumerate(["#9a63f0", "#3fa9f5", "#6fd23a", "#ffe14d", "#ffa833", "#ff5a5a"])
    )
    clouds = "".join(
        f'<g fill="{WHITE}" filter="url(#soft)">'
        f'<circle cx="{x}" cy="{y}" r="{r}"/><circle cx="{x + r}" cy="{y + r * 0.2}" r="{r * 0.8}"/>'
        f'<circle cx="{x - r}" cy="{y + r * 0.25}" r="{r * 0.75}"/><rect x="{x - r * 1.7}" y="{y}" '
        f'width="{r * 3.5}" height="{r * 0.95}" rx="{r * 0.45}"/></g>'
        for x, y, r in ((176, 318, 40), (924, 318, 40))
    )
    body = f"""
<g stroke-linecap="round">{rainbow}</g>
{clouds}
<text {at} {font} fill="{PLUM}" stroke="{PLUM}" stroke-width="56" stroke-linejoin="round" filter="url(#soft)">{word(lambda i, d: "")}</text>
<text {at} {font} fill="{WHITE}" stroke="{WHITE}" stroke-width="32" stroke-linejoin="round">{word(lambda i, d: "")}</text>
<text {at} {font} stroke-width="5" stroke-linejoin="round">{word(lambda i, d: f'fill="url(#l{i})" stroke="{d}"')}</text>
<text {at} {font} fill="url(#shine)">{word(lambda i, d: "")}</text>
{sparkle(1020, 150, 30)}{sparkle(84, 200, 22)}{sparkle(560, 62, 18)}"""
    return document(w, h, body, defs)


def notification_small():
    """The system bar's small notification icon: a white pony's head, nothing else, as such icons
    must be."""
    return document(96, 96, f'<g transform="scale(0.75)">{pony(WHITE, WHITE, eye="none")}</g>')


def notification_large():
    """The large notification icon, also the game's window icon: the pony on a sky tile."""
    s = 256
    defs = vertical("sky", "#8fd8ff", "#c9ecff") + vertical("skin", WHITE, "#f4eeff")
    rainbow = "".join(
        f'<circle cx="128" cy="236" r="{150 - i * 14}" fill="none" stroke="{colour}" stroke-width="14"/>'
        for i, colour in enumerate(["#ff5a5a", "#ffa833", "#ffe14d", "#6fd23a", "#3fa9f5", "#9a63f0"])
    )
    body = f"""
<clipPath id="tile"><rect x="8" y="8" width="240" height="240" rx="56"/></clipPath>
<rect x="8" y="8" width="240" height="240" rx="56" fill="url(#sky)"/>
<g clip-path="url(#tile)" opacity="0.8">{rainbow}</g>
<g transform="translate(40 36) scale(1.45)" filter="url(#tight)">{pony("url(#skin)", "#ff74bb", outline=PLUM)}</g>
<rect x="8" y="8" width="240" height="240" rx="56" fill="none" stroke="{WHITE}" stroke-width="8"/>"""
    return document(s, s, body, defs)


STANDALONE = {
    "Logo": logo,
    "Wheel": wheel,
    "icon_0": notification_small,
    "notif_icon_lrg": notification_large,
}
