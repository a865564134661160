"""The sprites that come in families: buttons in every colour with their pressed states, panels,
ribbons, bars and cards. Each function returns (width, height, svg, borders) where borders are the
sliced edges in pixels (left, bottom, right, top), or None for a sprite drawn whole.
"""

from svg import BUTTONS, GLOSS, LILAC, LILAC_PALE, PLUM, SHADOW, WHITE, document, radial, vertical


def _mix(a, b, share):
    """Colour a moved `share` of the way to colour b."""
    ca = [int(a[i : i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * share):02x}" for x, y in zip(ca, cb))


def _pressed(top, middle, bottom, rim):
    """A pressed face: each shade slides toward the next darker one, so it darkens without going
    grey."""
    return _mix(top, middle, 0.55), _mix(middle, bottom, 0.45), _mix(bottom, rim, 0.4)


def _button_paint(colour, pressed):
    """The rim colour and the gradients of a button's face, its gloss and, pressed, the shadow
    that falls into it from the top edge."""
    top, middle, bottom, rim = BUTTONS[colour]
    if pressed:
        top, middle, bottom = _pressed(top, middle, bottom, rim)
    defs = vertical("face", top, middle, bottom) + GLOSS
    defs += vertical("dent", (0, SHADOW, 0.35), (0.35, SHADOW, 0), (1, SHADOW, 0))
    return rim, defs


def pill(colour, width, height, pressed):
    """A glossy pill. Unpressed it stands on a lip of its rim colour; pressed, the face sinks onto
    the lip, darkens and its gloss flattens, so a finger sees it give way."""
    rim, defs = _button_paint(colour, pressed)
    margin = 6
    lip = height * 0.07
    face_h = height - 2 * margin - lip
    sink = lip * 0.75 if pressed else 0
    r = face_h / 2
    w = width - 2 * margin
    gloss_opacity = 0.5 if pressed else 1
    gloss_h = face_h * (0.34 if pressed else 0.42)
    gloss_y = margin + sink + face_h * (0.12 if pressed else 0.07)
    body = f"""
<rect x="{margin}" y="{margin + lip}" width="{w}" height="{face_h}" rx="{r}" fill="{rim}" filter="url(#tight)"/>
<rect x="{margin}" y="{margin + sink}" width="{w}" height="{face_h}" rx="{r}" fill="url(#face)"
      stroke="{rim}" stroke-width="{max(3, height * 0.025):.1f}"/>
<rect x="{margin + r * 0.45}" y="{gloss_y}" width="{w - r * 0.9}" height="{gloss_h}" rx="{gloss_h / 2}"
      fill="url(#gloss)" opacity="{gloss_opacity}"/>"""
    if pressed:
        body += f"""
<rect x="{margin}" y="{margin + sink}" width="{w}" height="{face_h}" rx="{r}" fill="url(#dent)"/>"""
    else:
        body += f"""
<ellipse cx="{margin + r * 0.62}" cy="{margin + face_h * 0.3}" rx="{r * 0.12}" ry="{r * 0.09}" fill="{WHITE}" opacity="0.9"/>"""
    half = height / 2
    return width, height, document(width, height, body, defs), (half, 0, half, 0)


def round_button(colour, size, pressed):
    rim, defs = _button_paint(colour, pressed)
    margin = 6
    lip = size * 0.06
    d = size - 2 * margin - lip
    r = d / 2
    cx = size / 2
    sink = lip * 0.75 if pressed else 0
    cy = margin + r + sink
    gloss = 0.5 if pressed else 1
    body = f"""
<circle cx="{cx}" cy="{margin + r + lip}" r="{r}" fill="{rim}" filter="url(#tight)"/>
<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#face)" stroke="{rim}" stroke-width="{size * 0.025:.1f}"/>
<ellipse cx="{cx}" cy="{cy - r * 0.48}" rx="{r * 0.66}" ry="{r * 0.38}" fill="url(#gloss)" opacity="{gloss}"/>"""
    if pressed:
        body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#dent)"/>'
    return size, size, document(size, size, body, defs), None


def panel(size=208, radius=42, fill=(WHITE, "#f4efff"), edge=LILAC, edge_width=6, sheen=True):
    """The rounded card every screen lays its content on, with a soft shadow under it."""
    margin = 14
    w = size - 2 * margin
    defs = vertical("fill", *fill) + vertical("sheen", (0, WHITE, 0.9), (1, WHITE, 0))
    body = f"""
<rect x="{margin}" y="{margin - 4}" width="{w}" height="{w}" rx="{radius}" fill="url(#fill)"
      stroke="{edge}" stroke-width="{edge_width}" filter="url(#soft)"/>"""
    if sheen:
        body += f"""
<rect x="{margin + edge_width + 2}" y="{margin + edge_width - 2}" width="{w - 2 * edge_width - 4}"
      height="{radius * 0.9}" rx="{radius - edge_width}" fill="url(#sheen)" opacity="0.7"/>"""
    border = margin + radius + 8
    return size, size, document(size, size, body, defs), (border, border, border, border)


def inset(size=160, radius=30, colour=LILAC_PALE, edge="#d9ccf6"):
    """A well sunk into a panel, for lists and counters: a shadow falls in from its top edge."""
    m = 4
    w = size - 2 * m
    defs = vertical("fall", (0, SHADOW, 0.22), (0.2, SHADOW, 0), (1, SHADOW, 0))
    body = f"""
<rect x="{m}" y="{m}" width="{w}" height="{w}" rx="{radius}" fill="{colour}" stroke="{edge}" stroke-width="3"/>
<rect x="{m}" y="{m}" width="{w}" height="{w}" rx="{radius}" fill="url(#fall)"/>"""
    border = m + radius + 6
    return size, size, document(size, size, body, defs), (border, border, border, border)


def row(size=160, radius=32, fill=(WHITE, "#faf7ff"), edge="#e0d4fa", lip="#d2c2f3"):
    """A list row: a white tile resting on a thin lip, so rows read as things to touch."""
    m = 6
    w = size - 2 * m
    h = w - 8
    defs = vertical("fill", *fill)
    body = f"""
<rect x="{m}" y="{m + 8}" width="{w}" height="{h}" rx="{radius}" fill="{lip}" filter="url(#tight)"/>
<rect x="{m}" y="{m}" width="{w}" height="{h}" rx="{radius}" fill="url(#fill)" stroke="{edge}" stroke-width="3"/>"""
    border = m + radius + 8
    return size, size, document(size, size, body, defs), (border, border + 8, border, border)


def hud_pill(width=220, height=96):
    """The see-through plum pill that holds the score and coins over the track."""
    m = 4
    h = height - 2 * m
    body = f"""
<rect x="{m}" y="{m}" width="{width - 2 * m}" height="{h}" rx="{h / 2}" fill="{PLUM}" fill-opacity="0.55"
      stroke="{WHITE}" stroke-opacity="0.55" stroke-width="4"/>
<rect x="{m + h * 0.35}" y="{m + 6}" width="{width - 2 * m - h * 0.7}" height="{h * 0.3}" rx="{h * 0.15}"
      fill="{WHITE}" fill-opacity="0.12"/>"""
    half = height / 2
    return width, height, document(width, height, body), (half, 0, half, 0)


def counter(width=220, height=96):
    """The top bar's white counter for coins and gems, with room at its left for the icon."""
    m = 8
    h = height - 2 * m - 4
    body = f"""
<rect x="{m}" y="{m}" width="{width - 2 * m}" height="{h}" rx="{h / 2}" fill="{WHITE}" stroke="{LILAC}"
      stroke-width="5" filter="url(#soft)"/>
<rect x="{m + 5}" y="{m + 5}" width="{width - 2 * m - 10}" height="{h * 0.42}" rx="{h * 0.2}" fill="{LILAC_PALE}" opacity="0.7"/>"""
    half = height / 2
    return width, height, document(width, height, body), (half, 0, half, 0)


RIBBONS = {
    "pink": ("#ff9ccf", "#f0559f", "#b82e74"),
    "blue": ("#8fd8ff", "#3f9eef", "#2068c0"),
    "purple": ("#c9a2ff", "#8d57e8", "#5c2eab"),
}


def ribbon(colour, width=420, height=150):
    """A title banner: a band with folded tails behind both ends. Sliced, the band stretches and
    the tails keep their shape."""
    light, mid, dark = RIBBONS[colour]
    band_top, band_h = 18, 90
    tail_top, tail_h = 50, 80
    defs = vertical("band", light, mid) + vertical("tail", mid, dark)
    tails = ""
    for flip in (False, True):
        x0 = 6
        points = [
            (x0, tail_top), (x0 + 96, tail_top), (x0 + 96, tail_top + tail_h),
            (x0, tail_top + tail_h), (x0 + 30, tail_top + tail_h / 2),
        ]
        fold = [(x0 + 66, tail_top + tail_h), (x0 + 96, tail_top + tail_h), (x0 + 96, band_top + band_h)]
        if flip:
            points = [(width - x, y) for x, y in points]
            fold = [(width - x, y) for x, y in fold]
        p = " ".join(f"{x},{y}" for x, y in points)
        f = " ".join(f"{x},{y}" for x, y in fold)
        tails += f'<polygon points="{p}" fill="url(#tail)" stroke="{PLUM}" stroke-opacity="0.35" stroke-width="3" stroke-linejoin="round"/>'
        tails += f'<polygon points="{f}" fill="{dark}"/>'
    x0 = 70
    body = f"""
<g filter="url(#soft)">{tails}
<rect x="{x0}" y="{band_top}" width="{width - 2 * x0}" height="{band_h}" rx="14" fill="url(#band)"
      stroke="{dark}" stroke-width="4"/></g>
<rect x="{x0 + 10}" y="{band_top + 8}" width="{width - 2 * x0 - 20}" height="{band_h * 0.32}" rx="10" fill="{WHITE}" opacity="0.3"/>
<path d="M{x0 + 10} {band_top + band_h - 12} H{width - x0 - 10}" stroke="{WHITE}" stroke-opacity="0.45"
      stroke-width="3" stroke-dasharray="10 8" stroke-linecap="round"/>"""
    return width, height, document(width, height, body, defs), (140, 0, 140, 0)


def track(width, height, margin, shade, edge):
    """The see-through capsule a meter fills: horizontal or upright, by its shape."""
    w, h = width - 2 * margin, height - 2 * margin
    return (
        f'<rect x="{margin}" y="{margin}" width="{w}" height="{h}" rx="{min(w, h) / 2}" fill="{PLUM}" '
        f'fill-opacity="{shade}" stroke="{WHITE}" stroke-opacity="0.75" stroke-width="{edge}"/>'
    )


def bar(kind, width=120, height=56):
    """A horizontal meter: a sunk track, or its green filling with a gloss stripe."""
    m = 3
    h = height - 2 * m
    if kind == "back":
        body = track(width, height, m, 0.28, 3)
        defs = ""
    else:
        defs = vertical("fill", "#b8f56c", "#62c92c", "#3ea41d") + GLOSS
        body = f"""
<rect x="{m}" y="{m}" width="{width - 2 * m}" height="{h}" rx="{h / 2}" fill="url(#fill)" stroke="#2c8a16" stroke-width="3"/>
<rect x="{m + h * 0.3}" y="{m + 5}" width="{width - 2 * m - h * 0.6}" height="{h * 0.3}" rx="{h * 0.15}" fill="url(#gloss)"/>"""
    half = height / 2
    return width, height, document(width, height, body, defs), (half, 0, half, 0)


def sprint(kind, width=64, height=380):
    """The coin-sprint meter beside the track, drawn whole: the game clips it from the bottom."""
    m = 5
    w = width - 2 * m
    if kind == "back":
        return width, height, document(width, height, track(width, height, m, 0.45, 4)), None
    defs = vertical("fill", "#fff39a", "#ffcf2e", "#ff9a1a") + vertical(
        "shine", (0, WHITE, 0.7), (1, WHITE, 0.1)
    )
    sparkles = "".join(
        f'<path d="M{width / 2 + dx} {y - 9} l3 6 l6 3 l-6 3 l-3 6 l-3 -6 l-6 -3 l6 -3 z" fill="{WHITE}" opacity="0.85"/>'
        for dx, y in ((-10, 80), (9, 170), (-8, 260), (10, 350))
    )
    body = f"""
<rect x="{m + 6}" y="{m + 6}" width="{w - 12}" height="{height - 2 * m - 12}" rx="{(w - 12) / 2}"
      fill="url(#fill)" stroke="#d9770b" stroke-width="3"/>
<rect x="{m + 12}" y="{m + 16}" width="{(w - 24) * 0.45}" height="{height - 2 * m - 32}" rx="{(w - 24) * 0.22}" fill="url(#shine)"/>
{sparkles}"""
    return width, height, document(width, height, body, defs), None


def segment(lit, width=44, height=60, colour=("#c6ff8a", "#5fd02a", "#2f9a16")):
    """One step of a level meter: lit in green, or an empty slot."""
    m = 4
    if lit:
        defs = vertical("fill", *colour) + GLOSS
        body = f"""
<rect x="{m}" y="{m}" width="{width - 2 * m}" height="{height - 2 * m}" rx="12" fill="url(#fill)"
      stroke="{colour[2]}" stroke-width="3"/>
<rect x="{m + 6}" y="{m + 5}" width="{width - 2 * m - 12}" height="{(height - 2 * m) * 0.35}" rx="7" fill="url(#gloss)"/>"""
    else:
        defs = vertical("fall", (0, SHADOW, 0.25), (0.4, SHADOW, 0.05))
        body = f"""
<rect x="{m}" y="{m}" width="{width - 2 * m}" height="{height - 2 * m}" rx="12" fill="#e2d8f7"
      stroke="#c2b1ea" stroke-width="3"/>
<rect x="{m}" y="{m}" width="{width - 2 * m}" height="{height - 2 * m}" rx="12" fill="url(#fall)"/>"""
    return width, height, document(width, height, body, defs), None


def card(state, size=176):
    """A square tile for pets, reward days, calendar squares and game tiles: white on a lip,
    gold-edged when chosen, sunk when pressed."""
    m = 8
    lip = 10
    w = size - 2 * m
    h = w - lip
    edge = {"normal": LILAC, "selected": "#ffb31a", "pressed": "#a992dc"}[state]
    fill = ("#ece4fb", "#ddd1f5") if state == "pressed" else (WHITE, "#f3eeff")
    sink = lip * 0.7 if state == "pressed" else 0
    defs = vertical("fill", *fill) + vertical("sheen", (0, WHITE, 0.95), (1, WHITE, 0))
    glow = ""
    if state == "selected":
        defs += vertical("gold", "#fff27a", "#ffc21a", "#ff9a0e")
        glow = f'<rect x="{m - 2}" y="{m - 2}" width="{w + 4}" height="{h + 4}" rx="38" fill="none" stroke="url(#gold)" stroke-width="10"/>'
    body = f"""
<rect x="{m}" y="{m + lip}" width="{w}" height="{h}" rx="36" fill="#c8b6ee" filter="url(#tight)"/>
<rect x="{m}" y="{m + sink}" width="{w}" height="{h}" rx="36" fill="url(#fill)" stroke="{edge}" stroke-width="5"/>
<rect x="{m + 10}" y="{m + sink + 8}" width="{w - 20}" height="{h * 0.3}" rx="24" fill="url(#sheen)" opacity="0.8"/>
{glow}"""
    border = m + 48
    return size, size, document(size, size, body, defs), (border, border + lip, border, border)


def toggle(on, width=200, height=112):
    """The sound switch: a green track with its knob to the right when on, a grey one when off."""
    m = 6
    h = height - 2 * m - 6
    track = ("#b4f46a", "#5fc92b", "#2c8a16") if on else ("#e6def6", "#c9bbe6", "#9d89c9")
    defs = vertical("track", track[0], track[1]) + vertical("knob", WHITE, "#eee6ff") + GLOSS
    kx = width - m - h / 2 if on else m + h / 2
    body = f"""
<rect x="{m}" y="{m}" width="{width - 2 * m}" height="{h}" rx="{h / 2}" fill="url(#track)" stroke="{track[2]}"
      stroke-width="4" filter="url(#tight)"/>
<circle cx="{kx}" cy="{m + h / 2}" r="{h / 2 - 7}" fill="url(#knob)" stroke="{LILAC}" stroke-width="3" filter="url(#tight)"/>
<ellipse cx="{kx}" cy="{m + h * 0.33}" rx="{h * 0.24}" ry="{h * 0.13}" fill="url(#gloss)"/>"""
    return width, height, document(width, height, body, defs), None


def knob(size=96):
    defs = radial("knob", 0.4, 0.35, 0.7, WHITE, "#eee6ff", "#d8cbf5") + GLOSS
    r = size / 2 - 8
    body = f"""
<circle cx="{size / 2}" cy="{size / 2}" r="{r}" fill="url(#knob)" stroke="#8d57e8" stroke-width="6" filter="url(#soft)"/>
<circle cx="{size / 2}" cy="{size / 2}" r="{r * 0.35}" fill="#c9a2ff"/>"""
    return size, size, document(size, size, body, defs), None


def family_sprites():
    """Every family member, by name."""
    sprites = {}
    for colour in BUTTONS:
        for pressed in (False, True):
            ending = "_pressed" if pressed else ""
            sprites[f"{colour}_btn{ending}"] = pill(colour, 176, 160, pressed)
            sprites[f"small_{colour}_btn{ending}"] = pill(colour, 148, 112, pressed)
            sprites[f"round_{colour}_btn{ending}"] = round_button(colour, 160, pressed)
    sprites["panel"] = panel()
    sprites["panel_inset"] = inset()
    sprites["panel_row"] = row()
    sprites["panel_row_gold"] = row(fill=("#fffbe8", "#fff1c2"), edge="#ffd36a", lip="#f0b43c")
    sprites["panel_notice"] = panel(
        size=180, radius=40, fill=("#c99bff", "#8d57e8"), edge=WHITE, edge_width=6
    )
    sprites["hud_pill"] = hud_pill()
    sprites["counter"] = counter()
    for colour in RIBBONS:
        sprites[f"ribbon_{colour}"] = ribbon(colour)
    sprites["progress_back"] = bar("back")
    sprites["progress_fill"] = bar("fill")
    sprites["sprint_back"] = sprint("back")
    sprites["sprint_fill"] = sprint("fill")
    sprites["level_on"] = segment(True)
    sprites["level_off"] = segment(False)
    sprites["power_on"] = segment(True, 30, 44, ("#fff7b0", "#ffd02a", "#e08a00"))
    sprites["power_off"] = segment(False, 30, 44)
    for state in ("normal", "selected", "pressed"):
        sprites["card" if state == "normal" else f"card_{state}"] = card(state)
    sprites["toggle_on"] = toggle(True)
    sprites["toggle_off"] = toggle(False)
    sprites["slider_knob"] = knob()
    return sprites
