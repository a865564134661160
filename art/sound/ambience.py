"""The street's background: a friendly town on a sunny day, as a stereo loop.

A far-off hum of traffic, a breeze in the trees, birds, now and then a car going by at the end of
the street and a bicycle bell. Every part is made to repeat: beds are circular noise, slow swells
fit a whole number of times into the loop, and events that run past the end are folded back.
"""

import numpy as np

from dsp import (bell, frames, glide, lowpass, noise, periodic, place, shape_spectrum, sine, swell,
                 times, to_stereo, wrap)

LOOP = 24.0  # seconds


def slow_wander(rng, n, cutoff=0.25):
    """A smooth random curve between 0 and 1 that joins up with itself."""
    curve = shape_spectrum(rng.standard_normal(n), lambda f: (f > 0) * (f < cutoff), True)
    curve -= curve.min()
    return curve / curve.max()


def traffic_bed(rng):
    """The town far away: a soft low rumble, a little different in each ear."""
    n = frames(LOOP)
    t = times(LOOP)
    channels = []
    for side in range(2):
        rumble = shape_spectrum(
            rng.standard_normal(n),
            lambda f: np.where(f > 30, 1 / np.sqrt(np.maximum(f, 1) / 30), 0)
            / np.sqrt(1 + (f / 380) ** 4), True)
        swing = 0.75 + 0.25 * np.sin(2 * np.pi * periodic(1 / 8, LOOP) * t + side * 2)
        channels.append(rumble * swing)
    bed = np.stack(channels, axis=1)
    return bed / np.abs(bed).max()


def breeze(rng):
    """Leaves stirring: airy noise that rises and falls slowly."""
    n = frames(LOOP)
    channels = []
    for _ in range(2):
        air = shape_spectrum(rng.standard_normal(n),
                             lambda f: 1 / np.sqrt(1 + (1500 / np.maximum(f, 1)) ** 4)
                             / np.sqrt(1 + (f / 4000) ** 8), True)
        channels.append(air * (0.2 + 0.8 * slow_wander(rng, n) ** 2))
    bed = np.stack(channels, axis=1)
    return bed / np.abs(bed).max()


def tweet(start, end, seconds, trill=0.0):
    t = times(seconds)
    freq = glide(start, end, seconds, 0.8) * (1 + trill * np.sin(2 * np.pi * 30 * t))
    return sine(freq, seconds) * swell(seconds, 0.3, 1.5, 1.5)


def song(rng, kind):
    """One bird's phrase. Three kinds: falling whistles, a two-note call, a trill."""
    out = np.zeros(frames(1.6))
    if kind == 0:
        at = 0.0
        for i in range(int(rng.integers(3, 6))):
            top = rng.uniform(3000, 3400)
            out = place(out, tweet(top, top * 0.8, 0.09, 0.01), at, 0.9 ** i)
            at += rng.uniform(0.13, 0.18)
    elif kind == 1:
        high, low = rng.uniform(3300, 3700), rng.uniform(2600, 2900)
        for i in range(2):
            out = place(out, tweet(high, high * 1.02, 0.14), i * 0.5)
            out = place(out, tweet(low, low * 0.98, 0.16), i * 0.5 + 0.18, 0.8)
    else:
        base = rng.uniform(3600, 4200)
        for i in range(int(rng.integers(6, 10))):
            out = place(out, tweet(base, base * 1.15, 0.035), i * 0.06, 0.7)
    return out


def birds(rng):
    track = np.zeros((frames(LOOP + 2), 2))
    for i in range(11):
        phrase = song(rng, int(rng.integers(0, 3)))
        near = rng.uniform(0.3, 1.0)
        phrase = lowpass(phrase, 4000 + 3000 * near)
        at = i * LOOP / 11 + rng.uniform(0, 1.2)
        track = place(track, to_stereo(near * phrase, rng.uniform(-0.8, 0.8)), at)
    return wrap(track, LOOP)


def car_passing(rng, seconds=5.0, direction=1):
    """A car going by at the end of the street: a swelling purr that moves across."""
    t = times(seconds)
    engine = np.zeros(len(t))
    drop = glide(1.04, 0.96, seconds, 1.0)  # the pitch falls a touch as it passes
    for k, gain in ((1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12)):
        engine += gain * sine(62 * k * drop, seconds)
    tyres = lowpass(noise(seconds, rng), 700, circular=True)
    tyres /= np.abs(tyres).max()
    body = (0.5 * engine + tyres)[: len(t)] * swell(seconds, 0.5, 2.5, 2.5)
    u = np.linspace(-1, 1, len(t)) * direction * 0.8
    angle = (u + 1) * np.pi / 4
    return np.stack([body * np.cos(angle), body * np.sin(angle)], axis=1)


def bicycle_bell():
    """Tring-tring, far off."""
    ring = np.zeros(frames(1.2))
    strike = bell(2250, 0.5, [(1, 1, 0.18), (2.4, 0.4, 0.1), (3.8, 0.2, 0.06)])
    for burst in (0.0, 0.35):
        for k in range(5):
            ring = place(ring, strike, burst + k * 0.045, 0.7 ** k)
    return lowpass(ring, 4500)


def street(rng):
    track = 0.5 * traffic_bed(rng) + 0.12 * breeze(rng) + 0.35 * birds(rng)
    cars = np.zeros((frames(LOOP + 6), 2))
    for at, direction in ((2.0, 1), (13.5, -1)):
        cars = place(cars, car_passing(rng, 5.0, direction), at, 0.45)
    track += wrap(cars, LOOP)
    bells = np.zeros((frames(LOOP + 2), 2))
    bells = place(bells, to_stereo(bicycle_bell(), -0.5), 19.0, 0.12)
    return track + wrap(bells, LOOP)

