"""The game's sound effects, each a small recipe of tones, knocks and filtered noise, or a short
score through the same instruments as the music (scores/cues/) with a little synthesis on top.

Everything is cartoon-soft: rounded attacks, little above 8 kHz, hits that go "bonk", not "crash".
Each function takes a seeded random generator and returns a mono signal.
"""

import numpy as np

from dsp import (RATE, bandpass, bell, decay, fade, frames, glide, lowpass, mix, noise, periodic,
                 place, render_score, room, sine, sweep_filter, swell, times, to_mono, trim_tail,
                 wrap)

CUES = "scores/cues/"

# Pieces ----------------------------------------------------------------------------------------


def knock(freq, seconds=0.12, tau=0.03):
    """A hollow wooden tok, like a hoof on cobbles or a wood block: three quickly dying modes."""
    return bell(freq, seconds, [(1, 1, tau), (2.61, 0.45, tau * 0.6), (4.3, 0.18, tau * 0.35)],
                attack=0.0008)


def thump(start=140, end=50, seconds=0.25, tau=0.06):
    """A soft low bump: a sine that drops in pitch as it dies."""
    return sine(glide(start, end, seconds, 0.5), seconds) * decay(seconds, tau, 0.002)


def whoosh(rng, seconds, start, end, peak=0.4, q=1.4):
    """Air rushing past: noise through a band that sweeps from `start` to `end` Hz."""
    air = sweep_filter(noise(seconds, rng), glide(start, end, seconds), q)
    return air * swell(seconds, peak) / np.sqrt(q)


def ping(freq, seconds=0.35, tau=0.09):
    """A tiny glassy twinkle."""
    return bell(freq, seconds, [(1, 1, tau), (2.0, 0.15, tau * 0.5)])


def twinkles(rng, count, span, low, high, tau=0.09):
    """A scatter of twinkles over `span` seconds, each quieter than the last."""
    out = np.zeros(frames(span + 0.4))
    for i in range(count):
        freq = rng.uniform(low, high)
        out = place(out, ping(freq, 0.35, tau), rng.uniform(0, span), 0.9 ** i)
    return out


def chirp(start, end, seconds, wobble=0.0, wobble_rate=28):
    """A bird's tweet: a fast glide with a little trill."""
    t = times(seconds)
    freq = glide(start, end, seconds, 0.8) * (1 + wobble * np.sin(2 * np.pi * wobble_rate * t))
    return sine(freq, seconds) * swell(seconds, 0.25, 1.5, 1.5)


def bubbles(rng, count, span, low=350, high=900):
    out = np.zeros(frames(span + 0.1))
    for i in range(count):
        seconds = rng.uniform(0.02, 0.05)
        freq = rng.uniform(low, high)
        blip = sine(glide(freq, freq * 2.2, seconds), seconds) * swell(seconds, 0.3)
        out = place(out, blip, rng.uniform(0.0, span), rng.uniform(0.3, 1.0) * 0.93 ** i)
    return out


def score(name):
    """A cue from the scores folder, as a mono sound with the silence after it cut off."""
    return trim_tail(to_mono(render_score(CUES + name + ".abc")), floor_db=-60)


SOFTEN = 8000  # Hz: effects keep little above this, so none of them hiss or sizzle


def finish(x, longest, wet=0.12):
    """Every effect ends here: a touch of room, the top softened, no click at either end, and over
    in `longest` seconds at most."""
    return trim_tail(fade(lowpass(room(x, wet=wet), SOFTEN, order=3), 0.001, 0.01), longest)


# Coins and pick-ups ----------------------------------------------------------------------------


def coin(rng):
    """The coin: two bright round notes, B then E, short and soft enough to hear five hundred times
    a run. The player raises its pitch by up to nine semitones, so it starts in the middle."""
    first = bell(988, 0.075, [(1, 1, 0.06), (2, 0.2, 0.03), (3, 0.05, 0.02)])
    second = bell(1319, 0.42, [(1, 1, 0.13), (2, 0.18, 0.06), (3, 0.04, 0.03)])
    x = place(fade(first, 0.001, 0.012) * 0.75, second, 0.065)
    return finish(x, 0.3, wet=0.08)


def pickup_letter(rng):
    """A letter of the daily word: a celesta arpeggio with a glint on top, unlike any coin."""
    return finish(mix(score("PickupLetter"), 0.2 * twinkles(rng, 3, 0.25, 2600, 3400)), 0.8, 0.05)


# Running ---------------------------------------------------------------------------------------


def jump(variant):
    """A springy "bwip" up, air rushing past, and the push of the hooves."""
    lift = (1.0, 1.12, 0.89)[variant]

    def make(rng):
        seconds = 0.24
        tone = sine(glide(240 * lift, 650 * lift, seconds, 0.7), seconds)
        tone = (tone + 0.12 * np.sin(2 * np.arcsin(np.clip(tone, -1, 1)))) * swell(seconds, 0.25)
        x = mix(0.55 * tone, 0.3 * whoosh(rng, 0.3, 700, 2600 * lift, 0.45),
                0.35 * knock(720 * lift, 0.1, 0.02))
        return finish(x, 0.35)

    return make


def slide(variant):
    """A long "shhhoo" down, as the pony tucks in and skids under."""
    start, end, seconds = ((3200, 650, 0.5), (2800, 560, 0.55), (3600, 720, 0.46))[variant]

    def make(rng):
        air = whoosh(rng, seconds, start, end, 0.15, 1.1)
        hum = sine(glide(420, 210, seconds), seconds) * swell(seconds, 0.1, 1, 2.5)
        return finish(mix(air, 0.18 * hum), 0.6)

    return make


def land(variant):
    """Hooves meet the ground: a soft bump, then clip-clop."""
    first, second, gap = ((900, 780, 0.045), (840, 720, 0.05), (960, 820, 0.04))[variant]

    def make(rng):
        dust = lowpass(noise(0.08, rng), 1400, circular=True) * decay(0.08, 0.02)
        x = mix(0.5 * thump(120, 50, 0.25, 0.05), 0.25 * dust)
        x = place(x, 0.55 * knock(first, 0.1, 0.022), 0.005)
        x = place(x, 0.4 * knock(second, 0.1, 0.02), 0.005 + gap)
        return finish(x, 0.3)

    return make


def dodge(variant):
    """A quick "fwip" past, for a change of lane."""
    start, end, seconds = ((900, 2600, 0.18), (2400, 1000, 0.2), (1100, 3000, 0.16))[variant]

    def make(rng):
        return finish(whoosh(rng, seconds, start, end, 0.45, 1.6), 0.25)

    return make


# Hits ------------------------------------------------------------------------------------------


def standard_hit(variant):
    """Bonk: a padded thump and a knock, a wobbly "boing" down, and a few stars."""
    pitch = (1.0, 0.9, 1.12)[variant]

    def make(rng):
        boing_time = 0.5
        t = times(boing_time)
        wobble = 1 + 0.05 * np.sin(2 * np.pi * 13 * t)
        boing = sine(glide(560 * pitch, 230 * pitch, boing_time, 0.8) * wobble, boing_time)
        x = mix(0.6 * thump(160, 45, 0.35, 0.09), 0.55 * knock(380 * pitch, 0.15, 0.035))
        x = place(x, 0.45 * boing * decay(boing_time, 0.17, 0.004), 0.02)
        x = place(x, 0.12 * twinkles(rng, 3, 0.25, 2200, 3100), 0.15)
        return finish(x, 0.9)

    return make


def splash(rng, seconds, impacts, spray, bubble_count, plop):
    x = np.zeros(frames(seconds))
    for at, gain in impacts:
        body = lowpass(noise(0.45, rng), 1800, circular=True) * decay(0.45, 0.08, 0.003)
        x = place(x, gain * body, at)
    spray_time = seconds - 0.1
    mist = bandpass(noise(spray_time, rng), 1500, 5500, circular=True)
    mist *= decay(spray_time, spray, 0.01)
    x = place(x, 0.3 * mist, 0.02)
    x = place(x, 0.7 * sine(glide(plop, plop * 0.42, 0.14), 0.14) * decay(0.14, 0.05), 0.0)
    x = place(x, 0.35 * bubbles(rng, bubble_count, seconds - 0.3), 0.08)
    return finish(x, seconds)


def pond_hit(variant):
    """Into the pond: a splash, a plop and bubbles."""
    plop = (260, 230)[variant]
    return lambda rng: splash(rng, 0.9, [(0, 1.0)], 0.12, 10, plop)


def water_hit(variant):
    """Into deep water: a bigger double splash with more spray."""
    plop = (200, 180)[variant]
    return lambda rng: splash(rng, 1.2, [(0, 1.0), (0.09, 0.6)], 0.2, 14, plop)


def bird_hit(variant):
    """Into a flock: a flurry of wings and a few startled tweets."""
    def make(rng):
        seconds = 0.9
        t = times(seconds)
        beats = (0.5 + 0.5 * np.sin(2 * np.pi * (15 + 2 * variant) * t)) ** 3
        wings = bandpass(noise(seconds, rng), 700, 3000, circular=True)
        wings *= beats * decay(seconds, 0.3, 0.01)
        x = 0.6 * wings
        for i in range(3 + variant):
            low = rng.uniform(2400, 2900)
            tweet = chirp(low, low * rng.uniform(1.35, 1.6), rng.uniform(0.05, 0.08), 0.03)
            x = place(x, 0.28 * tweet, 0.05 + i * rng.uniform(0.12, 0.18))
        return finish(lowpass(x, 6000, order=4), 0.9)

    return make


def metal_hit(variant):
    """Into a lamp post or a sign: a round "bonnng", more bell than clang."""
    root = (330, 280)[variant]

    def make(rng):
        partials = [(1, 1, 0.6), (2.0, 0.45, 0.4), (2.76, 0.55, 0.3), (5.4, 0.2, 0.12),
                    (8.93, 0.08, 0.06)]
        ring = bell(root, 1.3, partials, 0.001)
        tap = bandpass(noise(0.06, rng), 800, 4000, circular=True) * decay(0.06, 0.01, 0.0005)
        x = mix(0.5 * ring, 0.5 * thump(150, 55, 0.3, 0.07), 0.3 * tap)
        return finish(lowpass(x, 5000), 1.2)

    return make


def wood_hit(variant):
    """Into a fence or a crate: a wooden "thock" and a small rattle."""
    root = (190, 230)[variant]

    def make(rng):
        body = bell(root, 0.4, [(1, 1, 0.09), (2.4, 0.6, 0.05), (5.1, 0.3, 0.025)], 0.0008)
        x = mix(0.7 * body, 0.45 * thump(140, 50, 0.3, 0.07))
        x = place(x, 0.35 * knock(root * 2.1, 0.12, 0.025), 0.07)
        x = place(x, 0.2 * knock(root * 2.5, 0.1, 0.02), 0.12)
        return finish(x, 0.5)

    return make


# Menus -----------------------------------------------------------------------------------------


def ui_click(rng):
    """A button: a small round bubble pop."""
    pop = sine(glide(520, 1300, 0.035), 0.035) * swell(0.035, 0.15, 1, 1.5)
    x = mix(0.8 * pop, 0.25 * knock(1800, 0.05, 0.008))
    return finish(x, 0.12, wet=0.05)


def menu_forward(rng):
    return finish(mix(score("MenuForward"), 0.03 * whoosh(rng, 0.2, 1200, 3000, 0.5)), 0.45, 0.04)


def menu_back(rng):
    return finish(mix(score("MenuBack"), 0.03 * whoosh(rng, 0.2, 2800, 1100, 0.5)), 0.45, 0.04)


def shop_upgrade(rng):
    """A purchase: the coin rings out and a glockenspiel runs up."""
    x = mix(score("ShopUpgrade"), 0.5 * coin(rng))
    return finish(x, 1.0, 0.04)


def equip(rng):
    """A pet chosen: a swish and a harp."""
    return finish(mix(score("Equip"), 0.05 * whoosh(rng, 0.3, 900, 3200, 0.6)), 1.0, 0.04)


def open_gift_box(rng):
    """A lid pops off, and sparkles tumble out on a harp."""
    pop = sine(glide(380, 900, 0.05), 0.05) * swell(0.05, 0.1, 1, 2)
    puff = bandpass(noise(0.15, rng), 600, 3000, circular=True) * decay(0.15, 0.03, 0.001)
    x = mix(0.4 * pop, 0.2 * puff)
    x = place(x, score("OpenGiftBox"), 0.06)
    x = place(x, 0.15 * twinkles(rng, 6, 0.8, 2200, 3600), 0.15)
    return finish(x, 1.5, 0.05)


def resurrect(rng):
    """Back on your hooves: a harp sweeps up over warm strings, with a shimmer."""
    x = mix(score("Resurrect"), 0.12 * twinkles(rng, 8, 1.2, 2000, 3400, 0.12))
    return finish(x, 1.8, 0.05)


def mission_complete(rng):
    return finish(score("MissionComplete"), 1.6, 0.03)


def menu_bongo_try(rng):
    """Off we go again: a bongo roll and a happy whistle."""
    return finish(score("MenuBongoTry"), 1.0, 0.03)


def video_reward(rng):
    """The jingle for a reward earned by watching a video."""
    x = mix(score("VideoReward"), 0.1 * twinkles(rng, 6, 1.6, 2400, 3600))
    return finish(x, 2.6, 0.03)


# Counting --------------------------------------------------------------------------------------


def tick(freq, tau=0.025):
    """A clock's wood-block tick."""
    return knock(freq, 0.12, tau)


COUNTDOWN_NOTES = (784, 740, 659, 587)  # G5 for 0, then F#5, E5, D5 for 1, 2, 3 seconds left


def countdown(step):
    """The resume count-down's steps, indexed by the seconds left: climbing towards "go"."""
    def make(rng):
        note = COUNTDOWN_NOTES[step]
        tone = bell(note, 0.5, [(1, 1, 0.14), (2, 0.5, 0.08), (4, 0.1, 0.03)])
        return finish(mix(0.7 * tone, 0.35 * tick(note * 1.2)), 0.45, 0.05)

    return make


def countdown_go(rng):
    return finish(score("CountdownGo"), 1.0, 0.03)


def save_me_countdown(rng):
    """The revive offer's clock: a tick-tock each half second for the three seconds the offer
    stands (after its 0.3 s opening), climbing a little and growing as time runs out."""
    x = np.zeros(frames(3.5))
    for i in range(7):
        freq = (1150 if i % 2 == 0 else 900) * 2 ** (i / 24)
        x = place(x, (0.55 + 0.07 * i) * tick(freq), 0.3 + 0.5 * i)
    return finish(x, 3.5, 0.06)


def score_tally(rng):
    """The end-of-run count-up: a quick patter of soft ticks, climbing as the numbers grow."""
    x = np.zeros(frames(1.3))
    count = 24
    for i in range(count):
        freq = 880 * 2 ** (i / count * 0.75)
        blip = bell(freq, 0.08, [(1, 1, 0.018), (2, 0.3, 0.01)])
        gain = 0.6 if i % 4 else 0.85
        x = place(x, gain * blip, i * 0.05)
    return finish(x, 1.3, 0.04)


# Power-ups (loops) -----------------------------------------------------------------------------
# A loop is built from pieces that repeat a whole number of times in its length, with circular
# filters, and with twinkles folded round its end, so that it runs on without a seam.


def magnet_loop(rng):
    """The magnet: a bright magnetic hum that goes "wub-wub", and every half second a quick glint
    up G major, as coins fly in. In the music's key, since it plays over it."""
    period = 2.0
    t = times(period)
    wobble = 0.5 + 0.5 * np.sin(2 * np.pi * periodic(8, period) * t)
    hum = np.zeros(len(t))
    for freq, gain in ((392, 1.0), (587, 0.45), (784, 0.35), (1175, 0.1)):
        f = periodic(freq, period)
        vibrato = 0.006 * f * np.sin(2 * np.pi * periodic(5, period) * t)
        hum += gain * np.sin(2 * np.pi * np.cumsum(f + vibrato) / RATE)
    hum *= 0.55 + 0.45 * wobble
    glints = np.zeros(frames(period + 0.5))
    for pull in range(4):
        for step, freq in enumerate((1568, 1976, 2349)):
            glints = place(glints, ping(freq, 0.3, 0.05), pull * 0.5 + step * 0.04, 0.8 ** step)
    return lowpass(hum + 0.3 * wrap(glints, period), 6000, circular=True)


def shield_loop(rng):
    """The rainbow shield: a shimmering chord, slowly beating, with sparkles drifting over it."""
    period = 3.0
    t = times(period)
    pad_ = np.zeros(len(t))
    for freq, gain in ((392, 1.0), (494, 0.8), (587, 0.7), (784, 0.4)):
        for detune in (-1, 1):
            f = periodic(freq, period) + detune / period
            pad_ += gain * np.sin(2 * np.pi * f * t + detune)
    pad_ *= 0.75 + 0.25 * np.sin(2 * np.pi * t / period)
    sparkle = np.zeros(frames(period + 0.5))
    for i in range(8):  # evenly spread, each a little early or late
        at = (i + rng.uniform(-0.3, 0.3)) * period / 8 % period
        sparkle = place(sparkle, ping(rng.uniform(2000, 3500), 0.35, 0.12), at, rng.uniform(0.6, 1))
    sparkle = wrap(sparkle, period)
    return lowpass(pad_, 3000, circular=True) + 0.6 * sparkle


def head_start_loop(rng):
    """The head start's boost: a rushing whoosh over a bright, pulsing engine purr."""
    period = 2.0
    t = times(period)
    rush = bandpass(noise(period, rng), 500, 3000, order=4, circular=True)
    rush *= 0.7 + 0.3 * np.sin(2 * np.pi * periodic(2, period) * t)
    purr = np.zeros(len(t))
    base = periodic(110, period)
    for k in range(1, 7):
        purr += np.sin(2 * np.pi * base * k * t) / k
    purr = lowpass(purr, 900, circular=True)
    purr *= 0.8 + 0.2 * np.sin(2 * np.pi * periodic(8, period) * t)
    zoom = np.zeros(len(t))
    for k, freq in enumerate((660, 880, 1100, 1320)):
        zoom += np.sin(2 * np.pi * periodic(freq, period) * t) * (
            0.5 + 0.5 * np.sin(2 * np.pi * periodic(4, period) * t - k * np.pi / 2)) ** 4
    return 0.35 * rush + 0.5 * purr + 0.12 * zoom
