"""The interface's icons. Glyphs are white shapes with a soft shadow, made to sit on the round
buttons of any colour and to read without words; objects (coins, gems, power-ups, prizes) are in
full colour with a deep outline, like the pickups on the track.
"""

import math

from svg import GLOSS, PLUM, PLUM_SOFT, WHITE, document, rounded_star, star_points, vertical

S = 128  # the icons' square, in pixels: 1.28 units at the toolkit's 100 pixels to the unit


def glyph(body, size=S, defs=""):
    """White shapes, their corners softened by a white round-joined stroke, over a soft shadow."""
    return document(
        size,
        size,
        f'<g fill="{WHITE}" stroke="{WHITE}" stroke-linejoin="round" stroke-linecap="round" '
        f'filter="url(#tight)">{body}</g>',
        defs,
    )


def obj(body, size=S, defs=""):
    return document(size, size, f'<g filter="url(#soft)">{body}</g>', defs)


# A pony's head in profile, facing right: the game's mark on the pets button, the notifications
# and the app icon. Parts are separate so the coloured versions can paint them apart.
PONY_NECK = "M40 124 C36 100 42 80 58 66 L86 86 C76 98 74 112 78 124 Z"
PONY_HEAD = '<ellipse cx="68" cy="58" rx="30" ry="28"/>'
PONY_MUZZLE = '<ellipse cx="92" cy="80" rx="23" ry="18" transform="rotate(22 92 80)"/>'
PONY_BRIDGE = '<polygon points="60,36 98,62 104,90 70,90 52,70"/>'
PONY_EAR = '<path d="M56 38 L52 8 L76 30 Z"/>'
PONY_MANE = (
    '<path d="M58 24 C30 22 20 48 28 72 C32 56 42 44 58 40 Z"/>'
    '<path d="M48 48 C22 58 20 88 32 106 C34 86 44 72 60 64 Z"/>'
    '<path d="M46 78 C24 92 28 116 38 126 C42 108 50 96 62 88 Z"/>'
    '<path d="M60 26 C70 16 88 20 92 32 C80 28 70 32 64 42 Z"/>'
)


def pony(skin, mane, outline=None, eye=PLUM):
    stroke = f'stroke="{outline}" stroke-width="7" paint-order="stroke" stroke-linejoin="round"' if outline else ""
    mane_circles = PONY_MANE
    shape = f'<path d="{PONY_NECK}"/>{PONY_HEAD}{PONY_BRIDGE}{PONY_MUZZLE}{PONY_EAR}'
    # The outline goes round the whole head first, so the parts inside stay seamless.
    out = ""
    if outline:
        out = f'<g fill="{outline}" stroke="{outline}" stroke-width="8" stroke-linejoin="round">{shape}{mane_circles}</g>'
    return f"""{out}
<g fill="{skin}">{shape}</g>
<g fill="{mane}">{mane_circles}</g>
<ellipse cx="80" cy="56" rx="7" ry="9" fill="{eye}"/>
<circle cx="82.5" cy="52.5" r="2.6" fill="{WHITE}"/>
<ellipse cx="104" cy="84" rx="3" ry="2.4" fill="{eye}" opacity="0.7"/>"""


def gear_points(cx, cy, outer, inner, teeth):
    points = []
    for i in range(teeth):
        base = 2 * math.pi * i / teeth
        for offset, radius in ((-0.2, inner), (-0.11, outer), (0.11, outer), (0.2, inner)):
            angle = base + offset * 2 * math.pi / teeth * 2.2
            points.append(f"{cx + radius * math.cos(angle):.1f},{cy + radius * math.sin(angle):.1f}")
    return " ".join(points)


def arrow(rotation):
    return glyph(
        f'<g transform="rotate({rotation} 64 64)">'
        '<polygon points="64,14 110,62 82,62 82,112 46,112 46,62 18,62" stroke-width="10"/></g>'
    )


def speaker():
    return '<polygon points="18,50 40,50 66,26 66,102 40,78 18,78" stroke-width="10"/>'


GLYPHS = {
    "icon_home": glyph(
        '<polygon points="64,16 112,60 98,60 98,106 74,106 74,80 54,80 54,106 30,106 30,60 16,60" stroke-width="10"/>'
        '<rect x="82" y="24" width="14" height="26" rx="3" stroke-width="4"/>'
    ),
    "icon_pause": glyph(
        '<rect x="32" y="24" width="24" height="80" rx="9"/><rect x="72" y="24" width="24" height="80" rx="9"/>'
    ),
    "icon_play": glyph('<polygon points="42,22 106,64 42,106" stroke-width="16"/>'),
    "icon_options": glyph(
        f'<polygon points="{gear_points(64, 64, 52, 40, 8)}" stroke-width="6"/>'
        f'<circle cx="64" cy="64" r="17" fill="{PLUM_SOFT}" stroke="none"/>'
    ),
    "icon_shop": glyph(
        '<rect x="22" y="46" width="84" height="64" rx="12" stroke-width="6"/>'
        '<path d="M44 52 V40 a20 20 0 0 1 40 0 V52" fill="none" stroke-width="11"/>'
        f'<polygon points="{star_points(64, 80, 18, 8)}" fill="{PLUM_SOFT}" stroke="{PLUM_SOFT}" stroke-width="3"/>'
    ),
    "icon_pets": document(S, S, f'<g filter="url(#tight)">{pony(WHITE, WHITE)}</g>'),
    "icon_missions": glyph(
        '<rect x="26" y="20" width="76" height="94" rx="12" stroke-width="4"/>'
        f'<rect x="46" y="12" width="36" height="18" rx="7" fill="{PLUM_SOFT}" stroke="{WHITE}" stroke-width="5"/>'
        f'<path d="M42 66 l14 14 l28 -30" fill="none" stroke="{PLUM_SOFT}" stroke-width="11"/>'
    ),
    "icon_daily": glyph(
        '<rect x="18" y="28" width="92" height="84" rx="14" stroke-width="4"/>'
        f'<rect x="18" y="28" width="92" height="24" rx="10" fill="#ff74bb" stroke="none"/>'
        '<rect x="36" y="14" width="12" height="26" rx="6" stroke-width="2"/>'
        '<rect x="80" y="14" width="12" height="26" rx="6" stroke-width="2"/>'
        f'<polygon points="{star_points(64, 82, 22, 10)}" fill="#ffc21a" stroke="#e08a00" stroke-width="4"/>'
    ),
    "icon_wheel": glyph(
        '<circle cx="64" cy="68" r="46" stroke-width="2"/>'
        + "".join(
            f'<path d="M64 68 L{64 + 38 * math.sin(math.radians(a)):.1f} {68 - 38 * math.cos(math.radians(a)):.1f} '
            f'A38 38 0 0 1 {64 + 38 * math.sin(math.radians(a + 45)):.1f} {68 - 38 * math.cos(math.radians(a + 45)):.1f} Z" '
            f'fill="{c}" stroke="none"/>'
            for a, c in zip(range(0, 360, 45), ["#ff74bb", "#ffc21a", "#47b2f7", "#72d232"] * 2)
        )
        + f'<circle cx="64" cy="68" r="10" stroke="{PLUM_SOFT}" stroke-width="4"/>'
        '<polygon points="52,8 76,8 64,30" stroke-width="6"/>'
    ),
    "icon_moreGames": glyph(
        '<path d="M34 40 H94 a26 26 0 0 1 24 34 l-8 26 a14 14 0 0 1 -24 4 l-10 -12 H52 l-10 12 '
        'a14 14 0 0 1 -24 -4 l-8 -26 a26 26 0 0 1 24 -34 Z" stroke-width="4"/>'
        f'<path d="M40 56 v20 M30 66 h20" stroke="{PLUM_SOFT}" stroke-width="8"/>'
        f'<circle cx="88" cy="60" r="6" fill="#ff74bb" stroke="none"/><circle cx="100" cy="72" r="6" fill="#47b2f7" stroke="none"/>'
    ),
    "icon_video": glyph(
        '<rect x="14" y="50" width="74" height="56" rx="12" stroke-width="4"/>'
        '<polygon points="90,70 116,54 116,102 90,86" stroke-width="8"/>'
        '<circle cx="34" cy="34" r="16" stroke-width="2"/><circle cx="70" cy="34" r="16" stroke-width="2"/>'
        f'<polygon points="42,64 42,92 64,78" fill="#ff74bb" stroke="#ff74bb" stroke-width="4"/>'
    ),
    "icon_close": glyph(
        '<g transform="rotate(45 64 64)"><rect x="52" y="14" width="24" height="100" rx="11"/>'
        '<rect x="14" y="52" width="100" height="24" rx="11"/></g>'
    ),
    "icon_back": glyph(
        '<path d="M96 100 V74 a26 26 0 0 0 -26 -26 H46" fill="none" stroke-width="20"/>'
        '<polygon points="14,48 50,18 50,78" stroke-width="10"/>'
    ),
    "arrow_up": arrow(0),
    "arrow_right": arrow(90),
    "arrow_down": arrow(180),
    "arrow_left": arrow(270),
    "icon_sound_on": glyph(
        speaker()
        + '<path d="M80 46 a24 24 0 0 1 0 36 M92 32 a42 42 0 0 1 0 64" fill="none" stroke-width="10"/>'
    ),
    "icon_sound_off": glyph(
        speaker()
        + '<path d="M82 48 l30 32 M112 48 l-30 32" fill="none" stroke="#ff5a4a" stroke-width="12"/>'
    ),
    "icon_mail": glyph(
        '<rect x="14" y="30" width="100" height="72" rx="12" stroke-width="4"/>'
        f'<path d="M22 40 L64 72 L106 40" fill="none" stroke="{PLUM_SOFT}" stroke-width="8"/>'
    ),
    "icon_document": glyph(
        '<path d="M30 14 H78 L102 38 V114 H30 Z" stroke-width="8"/>'
        f'<path d="M78 14 V38 H102" fill="none" stroke="{PLUM_SOFT}" stroke-width="5" opacity="0.6"/>'
        f'<path d="M44 58 H88 M44 76 H88 M44 94 H74" stroke="{PLUM_SOFT}" stroke-width="7"/>'
    ),
    "icon_lock": glyph(
        '<path d="M40 58 V44 a24 24 0 0 1 48 0 V58" fill="none" stroke-width="13"/>'
        '<rect x="24" y="56" width="80" height="60" rx="14" stroke-width="4"/>'
        f'<circle cx="64" cy="80" r="9" fill="{PLUM_SOFT}" stroke="none"/>'
        f'<rect x="60" y="82" width="8" height="18" rx="3" fill="{PLUM_SOFT}" stroke="none"/>'
    ),
    "icon_plus": glyph('<rect x="50" y="16" width="28" height="96" rx="12"/><rect x="16" y="50" width="96" height="28" rx="12"/>'),
    "icon_customise": glyph(
        '<g transform="rotate(40 64 64)"><rect x="54" y="8" width="20" height="62" rx="9"/>'
        f'<rect x="50" y="64" width="28" height="14" rx="3" fill="#c9bbe6" stroke="#c9bbe6" stroke-width="2"/>'
        '<path d="M50 80 H78 C80 96 74 112 64 122 C54 112 48 96 50 80 Z" fill="#ff74bb" stroke="#ff74bb" stroke-width="4"/></g>'
    ),
    "icon_gift": glyph(
        '<rect x="18" y="52" width="92" height="60" rx="10" stroke-width="4"/>'
        '<rect x="12" y="38" width="104" height="24" rx="8" stroke-width="4"/>'
        f'<rect x="56" y="38" width="16" height="74" fill="#ff74bb" stroke="none"/>'
        '<path d="M64 38 C50 12 26 22 40 38 Z M64 38 C78 12 102 22 88 38 Z" stroke-width="6"/>'
    ),
    "icon_trophy": glyph(
        '<path d="M34 18 H94 V46 a30 30 0 0 1 -60 0 Z" stroke-width="6"/>'
        '<path d="M36 30 H20 a16 16 0 0 0 18 26 M92 30 H108 a16 16 0 0 1 -18 26" fill="none" stroke-width="8"/>'
        '<rect x="56" y="74" width="16" height="22" stroke-width="2"/><rect x="36" y="96" width="56" height="18" rx="6" stroke-width="4"/>'
        f'<polygon points="{star_points(64, 42, 14, 6)}" fill="#ffc21a" stroke="#e08a00" stroke-width="3"/>'
    ),
    "icon_info": glyph(
        '<circle cx="64" cy="64" r="50"/>'
        f'<circle cx="64" cy="38" r="9" fill="{PLUM_SOFT}" stroke="none"/>'
        f'<rect x="55" y="54" width="18" height="46" rx="8" fill="{PLUM_SOFT}" stroke="none"/>'
    ),
    "icon_like": glyph(
        '<rect x="14" y="56" width="22" height="56" rx="6" stroke-width="4"/>'
        '<path d="M44 58 L62 20 C74 18 78 28 74 44 L70 56 H104 C114 56 118 66 114 76 L104 104 '
        'C102 110 96 112 90 112 H44 Z" stroke-width="8"/>'
    ),
    "icon_follow": glyph(
        '<path d="M20 18 H108 a10 10 0 0 1 10 10 V86 a10 10 0 0 1 -10 10 H58 L34 116 V96 H20 '
        'a10 10 0 0 1 -10 -10 V28 a10 10 0 0 1 10 -10 Z" stroke-width="4"/>'
        '<path d="M64 80 C30 58 44 30 64 46 C84 30 98 58 64 80 Z" fill="#ff5a8f" stroke="#ff5a8f" stroke-width="4"/>'
    ),
    "icon_tail": glyph(
        '<path d="M30 20 C80 8 114 48 98 102 C94 80 80 50 30 36 Z" stroke-width="6"/>'
        '<path d="M30 28 C72 30 94 66 80 114 C74 86 62 58 30 44 Z" stroke-width="6"/>'
        '<path d="M30 36 C60 48 72 82 54 120 C52 92 46 66 30 52 Z" stroke-width="6"/>'
        '<path d="M40 24 C76 22 96 50 94 80" fill="none" stroke="#ff74bb" stroke-width="5"/>'
        '<rect x="14" y="18" width="24" height="36" rx="10" fill="#ffc21a" stroke="#ffc21a" stroke-width="2"/>'
    ),
    "icon_saddle": glyph(
        # Seen from the side, facing right: the tall cantle behind, the low pommel in front,
        # the flap under the seat and a stirrup hanging from it.
        '<path d="M12 40 C10 24 20 16 28 24 C36 44 54 52 74 50 C88 48 98 42 104 38 C108 34 114 36 '
        '114 42 C114 54 106 62 96 66 L88 70 H30 C18 64 12 54 12 40 Z" stroke-width="6"/>'
        '<path d="M30 70 H92 C94 84 88 98 78 102 H44 C34 98 28 84 30 70 Z" stroke-width="6"/>'
        f'<path d="M32 71 H90" stroke="{PLUM_SOFT}" stroke-width="4" opacity="0.45"/>'
        '<path d="M60 100 V110" stroke-width="7"/>'
        '<path d="M49 110 H71 L67 123 H53 Z" fill="none" stroke-width="6"/>'
        '<path d="M22 38 C32 54 56 60 76 57 C90 55 100 49 106 43" fill="none" stroke="#47b2f7" stroke-width="5"/>'
    ),
    "icon_mane": document(
        S,
        S,
        f'<g filter="url(#tight)">{pony(WHITE, "#ff74bb")}</g>',
    ),
}


# -- objects ---------------------------------------------------------------------------------

COIN_DEFS = vertical("gold", "#fff07a", "#ffcf2e", "#f5a300") + vertical("rim", "#ffcf2e", "#e08a00")


def coin_shape(cx, cy, r, star=True):
    """A gold coin with a thick rim and a raised star, as the coins on the track look."""
    inner = r * 0.74
    parts = f"""
<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#rim)" stroke="#8a4a00" stroke-width="{r * 0.11:.1f}"/>
<circle cx="{cx}" cy="{cy}" r="{inner}" fill="url(#gold)" stroke="#d98a00" stroke-width="{r * 0.06:.1f}"/>"""
    if star:
        parts += f"""
<g stroke="#d98a00" stroke-width="{r * 0.07:.1f}" stroke-linejoin="round" fill="#fff6c2">
<polygon points="{star_points(cx, cy + r * 0.03, inner * 0.72, inner * 0.3)}"/></g>"""
    parts += f"""
<path d="M{cx - r * 0.62} {cy - r * 0.25} A{r * 0.68} {r * 0.68} 0 0 1 {cx + r * 0.15} {cy - r * 0.68}"
      fill="none" stroke="{WHITE}" stroke-opacity="0.75" stroke-width="{r * 0.1:.1f}" stroke-linecap="round"/>"""
    return parts


def coin_edge(cx, cy, rx, ry):
    """A coin seen from the side, for piles."""
    return f"""
<ellipse cx="{cx}" cy="{cy + ry * 0.45}" rx="{rx}" ry="{ry}" fill="#d98a00" stroke="#8a4a00" stroke-width="5"/>
<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="url(#gold)" stroke="#8a4a00" stroke-width="5"/>
<ellipse cx="{cx}" cy="{cy}" rx="{rx * 0.68}" ry="{ry * 0.62}" fill="none" stroke="#e09400" stroke-width="4"/>
<path d="M{cx - rx * 0.55} {cy - ry * 0.2} q{rx * 0.3} {-ry * 0.5} {rx * 0.7} {-ry * 0.5}" fill="none"
      stroke="{WHITE}" stroke-opacity="0.8" stroke-width="4" stroke-linecap="round"/>"""


def coin_pile(width, height, layout):
    body = "".join(coin_edge(x, y, 34, 15) for x, y in layout)
    return document(width, height, f'<g filter="url(#soft)">{body}</g>', COIN_DEFS)


GEM_DEFS = (
    vertical("gemTop", "#ffe0f6", "#ff9be0")
    + vertical("gemLeft", "#ff78d4", "#e0399f")
    + vertical("gemRight", "#d62ba0", "#9c1478")
)


def gem_shape(cx, cy, s):
    """A cut gem in magenta: a bright table, lit facets on the left, shade on the right."""
    def p(points):
        return " ".join(f"{cx + x * s:.1f},{cy + y * s:.1f}" for x, y in points)

    return f"""
<g stroke="#6e0f57" stroke-width="{6 * s:.1f}" stroke-linejoin="round">
<polygon points="{p([(-40, -16), (-20, -40), (20, -40), (40, -16), (0, 44)])}" fill="url(#gemLeft)"/></g>
<polygon points="{p([(-20, -40), (20, -40), (12, -16), (-12, -16)])}" fill="url(#gemTop)"/>
<polygon points="{p([(20, -40), (40, -16), (12, -16)])}" fill="#ff9be0"/>
<polygon points="{p([(-20, -40), (-40, -16), (-12, -16)])}" fill="#ffd0f2"/>
<polygon points="{p([(12, -16), (40, -16), (0, 44)])}" fill="url(#gemRight)"/>
<polygon points="{p([(-12, -16), (12, -16), (0, 44)])}" fill="#f257bd"/>
<g fill="none" stroke="#6e0f57" stroke-width="{2.5 * s:.1f}" stroke-opacity="0.5">
<polyline points="{p([(-40, -16), (40, -16)])}"/><polyline points="{p([(-12, -16), (0, 44), (12, -16)])}"/></g>
<path d="M{cx - 26 * s:.1f} {cy - 20 * s:.1f} l{8 * s:.1f} {-12 * s:.1f}" stroke="{WHITE}" stroke-width="{5 * s:.1f}" stroke-linecap="round"/>"""


def sparkle(x, y, r, colour=WHITE):
    return (
        f'<path d="M{x} {y - r} Q{x + r * 0.18} {y - r * 0.18} {x + r} {y} Q{x + r * 0.18} {y + r * 0.18} '
        f'{x} {y + r} Q{x - r * 0.18} {y + r * 0.18} {x - r} {y} Q{x - r * 0.18} {y - r * 0.18} {x} {y - r} Z" '
        f'fill="{colour}"/>'
    )


SHIELD_PATH = "M64 10 C84 22 100 24 114 24 C114 72 100 102 64 120 C28 102 14 72 14 24 C28 24 44 22 64 10 Z"


def shield():
    colours = ["#ff5a5a", "#ffa833", "#ffe14d", "#6fd23a", "#3fa9f5", "#9a63f0"]
    bands = "".join(
        f'<path d="M{24 + i * 7} 104 A{40 - i * 7} {40 - i * 7} 0 0 1 {104 - i * 7} 104" fill="none" '
        f'stroke="{c}" stroke-width="8"/>'
        for i, c in enumerate(colours)
    )
    defs = vertical("shield", WHITE, "#e9f3ff") + GLOSS
    defs += f'<clipPath id="inside"><path d="{SHIELD_PATH}"/></clipPath>'
    body = f"""
<path d="{SHIELD_PATH}" fill="url(#shield)" stroke="#2a5fae" stroke-width="7" stroke-linejoin="round"/>
<g clip-path="url(#inside)" transform="translate(0 -14)">{bands}</g>
<path d="{SHIELD_PATH}" fill="none" stroke="{WHITE}" stroke-width="3" transform="translate(64 66) scale(0.86) translate(-64 -66)"/>
<path d="M30 30 C44 28 54 24 64 18 L64 52 C50 54 36 50 26 44 Z" fill="url(#gloss)" opacity="0.8"/>"""
    return obj(body, defs=defs)


def magnet():
    defs = vertical("red", "#ff8a7a", "#ef3b34", "#b81e1e") + vertical("steel", WHITE, "#cfd8e8", "#9aa8c0")
    body = f"""
<g transform="rotate(-35 64 64)">
<path d="M26 18 V66 a38 38 0 0 0 76 0 V18 H74 V66 a10 10 0 0 1 -20 0 V18 Z" fill="url(#red)"
      stroke="#6e1010" stroke-width="6" stroke-linejoin="round"/>
<rect x="26" y="10" width="28" height="24" rx="4" fill="url(#steel)" stroke="#4a5570" stroke-width="5"/>
<rect x="74" y="10" width="28" height="24" rx="4" fill="url(#steel)" stroke="#4a5570" stroke-width="5"/>
<path d="M36 44 V66 a28 28 0 0 0 12 22" fill="none" stroke="{WHITE}" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>
</g>
<path d="M98 86 l10 8 M104 74 l14 2 M90 98 l6 12" stroke="#ffc21a" stroke-width="6" stroke-linecap="round"/>"""
    return obj(body, defs=defs)


def coin_boost():
    body = coin_edge(52, 98, 34, 14) + coin_edge(52, 82, 34, 14) + coin_edge(52, 66, 34, 14)
    body += f"""
<g stroke="#1d6a0e" stroke-width="6" stroke-linejoin="round" fill="#6fd23a">
<polygon points="96,14 122,46 106,46 106,82 86,82 86,46 70,46"/></g>
<path d="M90 40 V76" stroke="#b9f57e" stroke-width="5" stroke-linecap="round"/>
{sparkle(24, 34, 10)}"""
    return obj(body, defs=COIN_DEFS)


def spring():
    defs = vertical("coil", "#f4f8ff", "#b8c6dc", "#7f90b0") + vertical("pad", "#ff8ac8", "#e8418f")
    coils = "".join(
        f'<ellipse cx="64" cy="{100 - i * 15}" rx="36" ry="10" fill="none" stroke="#4a5570" stroke-width="11"/>'
        f'<ellipse cx="64" cy="{100 - i * 15}" rx="36" ry="10" fill="none" stroke="url(#coil)" stroke-width="6"/>'
        for i in range(5)
    )
    body = f"""
<rect x="26" y="104" width="76" height="16" rx="6" fill="#9aa8c0" stroke="#4a5570" stroke-width="5"/>
{coils}
<rect x="24" y="18" width="80" height="22" rx="10" fill="url(#pad)" stroke="#8a1d55" stroke-width="6"/>
<rect x="34" y="22" width="40" height="6" rx="3" fill="{WHITE}" opacity="0.6"/>
<path d="M64 2 l10 10 h-20 z" fill="#6fd23a" stroke="#1d6a0e" stroke-width="3" stroke-linejoin="round"/>"""
    return obj(body, defs=defs)


def times_two():
    defs = vertical("burst", "#c99bff", "#8d57e8") + vertical("gold", "#fff07a", "#ffc21a", "#ff9a0e")
    body = f"""
<polygon points="{star_points(64, 64, 60, 48, 12, -90)}" fill="url(#burst)" stroke="{PLUM}" stroke-width="6" stroke-linejoin="round"/>
<text x="64" y="86" text-anchor="middle" font-family="Dosis" font-weight="800" font-size="66"
      fill="url(#gold)" stroke="{PLUM}" stroke-width="10" stroke-linejoin="round" paint-order="stroke">x2</text>"""
    return obj(body, defs=defs)


def booster_arrow():
    defs = vertical("flame", "#fff07a", "#ffa833", "#f5571a")
    chevron = "M64 {y} L110 {y2} L110 {y3} L64 {y4} L18 {y3} L18 {y2} Z"
    body = ""
    for y in (48, 12):
        body += (
            f'<path d="{chevron.format(y=y, y2=y + 40, y3=y + 64, y4=y + 26)}" fill="url(#flame)" '
            f'stroke="#8a2a00" stroke-width="6" stroke-linejoin="round"/>'
        )
    body += f'<path d="M30 {12 + 52} L64 {12 + 18} L98 {12 + 52}" fill="none" stroke="{WHITE}" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>'
    body += '<path d="M40 118 v-4 M64 124 v-10 M88 118 v-4" stroke="#ffa833" stroke-width="6" stroke-linecap="round"/>'
    return obj(body, defs=defs)


def carrot():
    defs = vertical("carrot", "#ffb347", "#ff7a1a")
    body = f"""
<g transform="rotate(35 64 64)">
<path d="M52 26 C46 8 56 2 64 18 C70 2 84 6 76 26 C88 16 96 26 80 34 Z" fill="#5fc92b" stroke="#1d6a0e" stroke-width="5" stroke-linejoin="round"/>
<path d="M46 34 C52 26 76 26 82 34 C84 60 74 96 64 122 C54 96 44 60 46 34 Z" fill="url(#carrot)" stroke="#9a3d00" stroke-width="6" stroke-linejoin="round"/>
<path d="M52 52 h8 M66 68 h9 M55 86 h7" stroke="#c25400" stroke-width="4" stroke-linecap="round"/>
<path d="M54 38 C52 56 54 72 58 88" fill="none" stroke="{WHITE}" stroke-opacity="0.55" stroke-width="5" stroke-linecap="round"/>
</g>"""
    return obj(body, defs=defs)


def horseshoe():
    defs = vertical("iron", "#f4f8ff", "#c0ccdf", "#8494b2")
    holes = "".join(
        f'<rect x="{x - 4}" y="{y - 6}" width="8" height="12" rx="3" fill="#4a5570" transform="rotate({a} {x} {y})"/>'
        for x, y, a in ((30, 84, 10), (27, 60, 0), (36, 38, -30), (98, 84, -10), (101, 60, 0), (92, 38, 30))
    )
    body = f"""
<path d="M20 108 C8 60 30 16 64 16 C98 16 120 60 108 108 H84 C92 70 82 42 64 42 C46 42 36 70 44 108 Z"
      fill="url(#iron)" stroke="#3a4560" stroke-width="7" stroke-linejoin="round"/>
<rect x="14" y="102" width="34" height="16" rx="5" fill="#c0ccdf" stroke="#3a4560" stroke-width="6"/>
<rect x="80" y="102" width="34" height="16" rx="5" fill="#c0ccdf" stroke="#3a4560" stroke-width="6"/>
{holes}
<path d="M30 64 C32 40 46 26 62 24" fill="none" stroke="{WHITE}" stroke-width="5" stroke-linecap="round"/>"""
    return obj(body, defs=defs)


def horn():
    """A unicorn's horn: a slim pearly cone with a pink groove winding up it."""
    defs = vertical("horn", "#fffdf4", "#ffe7a8", "#f5b700")
    grooves = ""
    for i in range(6):
        f0 = 0.2 + i * 0.13
        f1 = f0 - 0.09
        x0, y0 = 64 - 20 * f0, 6 + 106 * f0
        x1, y1 = 64 + 20 * f1, 6 + 106 * f1
        grooves += f'<path d="M{x0:.1f} {y0:.1f} L{x1:.1f} {y1:.1f}" stroke="#ff8ac8" stroke-width="{3 + i * 0.8:.1f}" stroke-linecap="round"/>'
    body = f"""
<g transform="rotate(22 64 64)">
<path d="M64 6 L84 112 Q64 124 44 112 Z" fill="url(#horn)" stroke="#9a5a00" stroke-width="6" stroke-linejoin="round"/>
{grooves}
<path d="M61 20 L52 100" stroke="{WHITE}" stroke-opacity="0.8" stroke-width="4" stroke-linecap="round"/>
</g>
{sparkle(106, 28, 13)}{sparkle(24, 92, 9)}"""
    return obj(body, defs=defs)


def rosette():
    """The gold medal at the edge of a pet's name plate."""
    defs = vertical("gold", "#fff07a", "#ffc21a", "#f08c00") + vertical("blue", "#8fd8ff", "#2068c0")
    body = f"""
<polygon points="38,76 22,120 44,110 54,126 64,84" fill="url(#blue)" stroke="#123f7a" stroke-width="5" stroke-linejoin="round"/>
<polygon points="90,76 106,120 84,110 74,126 64,84" fill="url(#blue)" stroke="#123f7a" stroke-width="5" stroke-linejoin="round"/>
<polygon points="{star_points(64, 56, 52, 44, 16)}" fill="url(#gold)" stroke="#8a4a00" stroke-width="6" stroke-linejoin="round"/>
<circle cx="64" cy="56" r="32" fill="#ffe066" stroke="#d98a00" stroke-width="4"/>
<path d="M48 72 C40 44 52 30 64 30 C76 30 88 44 80 72 H72 C76 54 72 44 64 44 C56 44 52 54 56 72 Z" fill="#d98a00"/>
<path d="M40 44 A28 28 0 0 1 60 28" fill="none" stroke="{WHITE}" stroke-opacity="0.8" stroke-width="5" stroke-linecap="round"/>"""
    return obj(body, defs=defs)


def star(lit):
    if lit:
        defs = vertical("star", "#fff7a0", "#ffd02a", "#ff9f0e") + GLOSS
        body = f"""
<g stroke="#a85a00" stroke-width="8" stroke-linejoin="round" fill="url(#star)">{rounded_star(64, 68, 58, 26)}</g>
<polygon points="{star_points(58, 52, 20, 9)}" fill="{WHITE}" opacity="0.45"/>"""
    else:
        defs = vertical("star", "#e2d8f7", "#cbbdea")
        body = f'<g stroke="#9c86c9" stroke-width="8" stroke-linejoin="round" fill="url(#star)">{rounded_star(64, 68, 58, 26)}</g>'
    return obj(body, defs=defs)


def green_badge(mark, mark_width):
    """A glossy green disc with a white mark edged in deep green: the tick and the plus."""
    defs = vertical("green", "#b4f46a", "#5fc92b", "#2f9a16") + GLOSS
    body = f"""
<circle cx="64" cy="64" r="53" fill="url(#green)" stroke="#1d6a0e" stroke-width="7"/>
<ellipse cx="64" cy="38" rx="34" ry="18" fill="url(#gloss)"/>
<g fill="none" stroke-linecap="round" stroke-linejoin="round">
<path d="{mark}" stroke="#1d6a0e" stroke-width="{mark_width + 10}"/>
<path d="{mark}" stroke="{WHITE}" stroke-width="{mark_width}"/></g>"""
    return obj(body, defs=defs)


def tick():
    return green_badge("M36 66 L56 86 L94 44", 12)


def badge_new():
    defs = vertical("red", "#ff8a7a", "#ef3b34")
    body = f"""
<polygon points="{star_points(64, 64, 58, 46, 14)}" fill="url(#red)" stroke="#7a1010" stroke-width="6" stroke-linejoin="round"/>
<rect x="55" y="26" width="18" height="50" rx="8" fill="{WHITE}"/>
<circle cx="64" cy="92" r="10" fill="{WHITE}"/>"""
    return obj(body, defs=defs)


def lock():
    defs = vertical("gold", "#fff07a", "#ffc21a", "#e08a00") + vertical("steel", "#f4f8ff", "#9aa8c0")
    body = f"""
<path d="M38 60 V42 a26 26 0 0 1 52 0 V60" fill="none" stroke="#4a5570" stroke-width="18"/>
<path d="M38 60 V42 a26 26 0 0 1 52 0 V60" fill="none" stroke="url(#steel)" stroke-width="9"/>
<rect x="20" y="56" width="88" height="64" rx="16" fill="url(#gold)" stroke="#8a4a00" stroke-width="7"/>
<circle cx="64" cy="82" r="10" fill="#8a4a00"/><rect x="59" y="84" width="10" height="22" rx="4" fill="#8a4a00"/>
<rect x="30" y="62" width="44" height="10" rx="5" fill="{WHITE}" opacity="0.5"/>"""
    return obj(body, defs=defs)


def trophy():
    defs = vertical("gold", "#fff07a", "#ffc21a", "#e08a00")
    body = f"""
<path d="M34 30 H16 a18 18 0 0 0 22 28 M94 30 H112 a18 18 0 0 1 -22 28" fill="none" stroke="#8a4a00" stroke-width="14" stroke-linecap="round"/>
<path d="M34 30 H16 a18 18 0 0 0 22 28 M94 30 H112 a18 18 0 0 1 -22 28" fill="none" stroke="#ffc21a" stroke-width="6" stroke-linecap="round"/>
<path d="M30 14 H98 V46 a34 34 0 0 1 -68 0 Z" fill="url(#gold)" stroke="#8a4a00" stroke-width="7" stroke-linejoin="round"/>
<rect x="54" y="78" width="20" height="22" fill="#e09400" stroke="#8a4a00" stroke-width="6"/>
<rect x="32" y="98" width="64" height="22" rx="6" fill="#a855f7" stroke="{PLUM}" stroke-width="6"/>
<polygon points="{star_points(64, 44, 16, 7)}" fill="{WHITE}" opacity="0.9"/>
<path d="M42 24 V46 a22 22 0 0 0 8 16" fill="none" stroke="{WHITE}" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>"""
    return obj(body, defs=defs)


def plus_button():
    return green_badge("M64 36 V92 M36 64 H92", 15)


def ad_marker():
    """The little marker that sits beside an advert's banner: a yellow tag with a megaphone."""
    defs = vertical("tag", "#fff07a", "#ffc21a")
    body = f"""
<rect x="10" y="28" width="108" height="72" rx="18" fill="url(#tag)" stroke="#8a4a00" stroke-width="6"/>
<polygon points="34,56 52,56 80,38 80,90 52,72 34,72" fill="{WHITE}" stroke="#8a4a00" stroke-width="5" stroke-linejoin="round"/>
<path d="M90 52 q8 12 0 24" fill="none" stroke="#8a4a00" stroke-width="6" stroke-linecap="round"/>"""
    return obj(body, defs=defs)


OBJECTS = {
    "coin": obj(coin_shape(64, 64, 54), defs=COIN_DEFS),
    "gem": obj(gem_shape(64, 62, 1.25) + sparkle(100, 26, 11), defs=GEM_DEFS),
    "food_carrot": carrot(),
    "pet_horseShoe": horseshoe(),
    "pet_horn": horn(),
    "pet_titlecoin": rosette(),
    "store_powerMagnet": magnet(),
    "store_powerCoinMult": coin_boost(),
    "spring": spring(),
    "x2": times_two(),
    "shield": shield(),
    "store_boosterArrow": booster_arrow(),
    "star": star(True),
    "star_empty": star(False),
    "tick": tick(),
    "badge_new": badge_new(),
    "lock": lock(),
    "trophy": trophy(),
    "plus_btn": plus_button(),
    "ad_marker": ad_marker(),
}
