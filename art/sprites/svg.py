"""Small helpers for writing the interface's SVG: the shared soft shadow, gradients and shapes.

Every sprite is one SVG document; its ids are local to it, so helpers may reuse names freely.
"""

import math

# The interface's own colours. Outlines are a deep plum, never black, so the art stays friendly.
PLUM = "#3a1d5c"
PLUM_SOFT = "#5b3a86"
LILAC = "#c4adf0"
LILAC_PALE = "#efe8ff"
WHITE = "#ffffff"
SHADOW = "#2b1645"

# The button colours: top of the face, middle, bottom, and the rim that shows as the lip below.
BUTTONS = {
    "green": ("#b4f46a", "#72d232", "#44b022", "#2c8a16"),
    "blue": ("#9be2ff", "#47b2f7", "#2a84e0", "#1a5fb4"),
    "orange": ("#ffdc78", "#ffa833", "#f57d14", "#c45607"),
    "pink": ("#ffbde3", "#ff74bb", "#e9418f", "#b3246c"),
    "purple": ("#dcbcff", "#aa76f6", "#8350dc", "#5b2ca8"),
    "red": ("#ffa998", "#f65c44", "#d8322a", "#a11a1b"),
}


def document(width, height, body, defs="", scale=1):
    """An SVG of width x height drawing units, rendered at `scale` pixels to the unit."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{round(width * scale)}" height="{round(height * scale)}" viewBox="0 0 {width} {height}">\n'
        f"<defs>{SHADOW_FILTERS}{defs}</defs>\n{body}\n</svg>\n"
    )


# "soft": the drop shadow that lifts every icon and panel off the picture behind it; "tight": a
# smaller one for details inside a sprite. librsvg has no feDropShadow, so it is spelt out.
def _shadow(name, blur, drop, opacity):
    return (
        f'<filter id="{name}" x="-25%" y="-25%" width="150%" height="150%">'
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
        f'<feOffset dy="{drop}" result="b"/>'
        f'<feFlood flood-color="{SHADOW}" flood-opacity="{opacity}"/>'
        f'<feComposite in2="b" operator="in"/>'
        f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
    )


SHADOW_FILTERS = _shadow("soft", 3.5, 4, 0.38) + _shadow("tight", 1.5, 2, 0.3)


def vertical(name, *stops):
    """A top-to-bottom gradient; stops are colours spread evenly, or (offset, colour[, opacity])."""
    parts = []
    for i, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (i / max(1, len(stops) - 1), stop)
        offset, colour = stop[0], stop[1]
        opacity = f' stop-opacity="{stop[2]}"' if len(stop) > 2 else ""
        parts.append(f'<stop offset="{offset:.3f}" stop-color="{colour}"{opacity}/>')
    return f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">{"".join(parts)}</linearGradient>'


def radial(name, cx, cy, r, *stops):
    parts = []
    for i, stop in enumerate(stops):
        if isinstance(stop, str):
            stop = (i / max(1, len(stops) - 1), stop)
        opacity = f' stop-opacity="{stop[2]}"' if len(stop) > 2 else ""
        parts.append(f'<stop offset="{stop[0]:.3f}" stop-color="{stop[1]}"{opacity}/>')
    return (
        f'<radialGradient id="{name}" cx="{cx}" cy="{cy}" r="{r}">{"".join(parts)}'
        f"</radialGradient>"
    )


GLOSS = vertical("gloss", (0, WHITE, 0.85), (1, WHITE, 0.08))


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    coords = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / points)
        coords.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return " ".join(coords)


def rounded_star(cx, cy, outer, inner, points=5):
    """A star polygon whose outline, drawn round-joined, softens its tips."""
    return f'<polygon points="{star_points(cx, cy, outer, inner, points)}"/>'
