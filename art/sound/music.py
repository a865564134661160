"""The music: scores rendered through the General MIDI sound font."""

from dsp import render_score, second_pass

# 40 bars of four beats at 150 beats a minute. At 44.1 kHz that is a whole number of frames, and
# of the synthesiser's 64-frame blocks, so both times through the tune line up to the sample.
THEME_SECONDS = 40 * 4 * 60 / 150


def main_theme(rng):
    return second_pass(render_score("scores/MainTheme.abc"), THEME_SECONDS)
