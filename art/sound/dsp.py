"""Small sound-making kit for the game's effects: oscillators, envelopes, noise, filters, loops,
loudness and the scores rendered through the General MIDI sound font.

Signals are float64 numpy arrays at RATE: shape (n,) for mono, (n, 2) for stereo. Every random
draw comes from a generator seeded by the caller, so an export is the same each time.
"""

import os
import subprocess
import tempfile

import numpy as np

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"  # from fluid-soundfont-gm
# fluidsynth's master gain for scores: low enough that a full band never clips before we
# measure and set the level ourselves.
SCORE_GAIN = 0.4


def frames(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(frames(seconds)) / RATE


# Building blocks -------------------------------------------------------------------------------


def phase_of(freq, n):
    """Phase in radians of an oscillator whose frequency (Hz, a number or an array) may glide."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    return 2 * np.pi * np.concatenate(([0.0], np.cumsum(f[:-1]))) / RATE


def sine(freq, seconds, phase=0.0):
    n = frames(seconds)
    return np.sin(phase_of(freq, n) + phase)


def glide(start, end, seconds, curve=1.0):
    """A frequency moving from start to end in equal musical steps (curve > 1 lingers at start)."""
    u = np.linspace(0, 1, frames(seconds)) ** curve
    return start * (end / start) ** u


def decay(seconds, tau, attack=0.002):
    """An envelope that rises in `attack` seconds and then dies away with time constant tau, down
    to nothing at the end, so that a sound cut short there does not click."""
    t = times(seconds)
    rise = np.clip(t / attack, 0, 1) if attack > 0 else 1.0
    return fade(rise * np.exp(-t / tau), 0, min(0.01, seconds / 5))


def swell(seconds, peak, attack_curve=2.0, release_curve=2.0):
    """An envelope rising to 1 at `peak` (a fraction of the length) and falling back to 0."""
    u = np.linspace(0, 1, frames(seconds))
    up = np.clip(u / peak, 0, 1) ** attack_curve
    down = np.clip((1 - u) / (1 - peak), 0, 1) ** release_curve
    return np.where(u < peak, up, down)


def bell(freq, seconds, partials, attack=0.0015):
    """A struck tone: (ratio, amplitude, decay time) for each partial of the fundamental freq."""
    out = np.zeros(frames(seconds))
    for ratio, amplitude, tau in partials:
        out += amplitude * sine(np.asarray(freq) * ratio, seconds) * decay(seconds, tau, attack)
    return out


def noise(seconds, rng):
    return rng.standard_normal(frames(seconds))


def pad(x, n):
    if len(x) >= n:
        return x[:n]
    shape = (n - len(x),) + x.shape[1:]
    return np.concatenate([x, np.zeros(shape)])


def place(into, sound, at, gain=1.0):
    """Adds `sound` into `into` starting at `at` seconds, growing `into` when needed."""
    start = frames(at)
    end = start + len(sound)
    if end > len(into):
        into = pad(into, end)
    into[start:end] += gain * sound
    return into


def mix(*parts):
    n = max(len(p) for p in parts)
    return sum(pad(p, n) for p in parts)


def fade(x, fade_in=0.0015, fade_out=0.01):
    """Short raised-cosine edges, so that no clip starts or stops with a click."""
    x = x.copy()
    shape = (-1, 1) if x.ndim == 2 else (-1,)
    for length, at_end in ((min(frames(fade_in), len(x)), False),
                           (min(frames(fade_out), len(x)), True)):
        if length <= 0:
            continue
        ramp = (0.5 - 0.5 * np.cos(np.linspace(0, np.pi, length))).reshape(shape)
        if at_end:
            x[len(x) - length :] *= ramp[::-1]
        else:
            x[:length] *= ramp
    return x


def trim_tail(x, longest=None, floor_db=-48.0):
    """Ends a sound where it has died away below floor_db under its peak, and at `longest` seconds
    at most, fading into the cut. Short clips matter: a clip holds one of the sound player's few
    voices until it ends."""
    level = np.abs(x) if x.ndim == 1 else np.abs(x).max(axis=1)
    loud = np.nonzero(level > level.max() * 10 ** (floor_db / 20))[0]
    end = (loud[-1] if len(loud) else 0) + frames(0.01)
    if longest is not None:
        end = min(end, frames(longest))
    end = min(end, len(x))
    return fade(x[:end], 0, min(0.08, end / RATE / 4))


def to_stereo(x, pan=0.0):
    """Places a mono sound between the speakers at constant power (-1 left, 1 right)."""
    if x.ndim == 2:
        return x
    angle = (pan + 1) * np.pi / 4
    return np.stack([x * np.cos(angle), x * np.sin(angle)], axis=1) * np.sqrt(2)


def to_mono(x):
    return x if x.ndim == 1 else x.mean(axis=1)


# Filters ---------------------------------------------------------------------------------------
# Static filters work on the spectrum of the whole sound. A loop filters circularly, so that what
# leaves its end comes back at its start; a one-shot sound gets a silent tail to ring into first.

RING = 0.1  # seconds of silence a one-shot sound is given to ring into when it is filtered


def shape_spectrum(x, gain_at, circular=False):
    """Multiplies the spectrum by gain_at(frequencies in Hz), with zero phase."""
    if not circular:
        # The filter's faint ringing before the onset wraps round to the end of the pad.
        x = pad(x, len(x) + frames(RING))
    spectrum = np.fft.rfft(x, axis=0)
    gains = gain_at(np.fft.rfftfreq(len(x), 1 / RATE))
    if x.ndim == 2:
        gains = gains[:, None]
    out = np.fft.irfft(spectrum * gains, n=len(x), axis=0)
    return out if circular else out[: len(out) - frames(RING / 4)]


def lowpass(x, cutoff, order=2, circular=False):
    return shape_spectrum(x, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** (2 * order)), circular)


def highpass(x, cutoff, order=2, circular=False):
    return shape_spectrum(
        x, lambda f: 1 / np.sqrt(1 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)), circular)


def bandpass(x, low, high, order=2, circular=False):
    return highpass(lowpass(x, high, order, circular), low, order, circular)


def sweep_filter(x, cutoff, q=1.0, mode="band"):
    """A state-variable filter whose cutoff (Hz, number or array) moves over the sound."""
    n = len(x)
    cut = np.broadcast_to(np.asarray(cutoff, dtype=float), (n,))
    g = np.tan(np.pi * np.clip(cut, 10, RATE * 0.45) / RATE)
    k = 1 / q
    a1 = 1 / (1 + g * (g + k))
    a2 = g * a1
    a3 = g * a2
    out = np.empty(n)
    ic1 = ic2 = 0.0
    pick = {"low": 0, "band": 1, "high": 2}[mode]
    for i in range(n):
        v3 = x[i] - ic2
        v1 = a1[i] * ic1 + a2[i] * v3
        v2 = ic2 + a2[i] * ic1 + a3[i] * v3
        ic1 = 2 * v1 - ic1
        ic2 = 2 * v2 - ic2
        out[i] = (v2, v1, x[i] - k * v1 - v2)[pick]
    return out


def room(x, seconds=0.35, wet=0.15, seed=7, brightness=5000):
    """A small soft room: the sound convolved with a short decaying noise tail."""
    rng = np.random.default_rng(seed)
    tail = lowpass(noise(seconds, rng), brightness, circular=True)
    tail *= decay(seconds, seconds / 6.0, 0.004)
    tail /= np.sqrt(np.sum(tail**2))
    mono = to_mono(x)
    n = len(mono) + len(tail)
    wet_part = np.fft.irfft(np.fft.rfft(mono, n) * np.fft.rfft(tail, n), n)
    return pad(mono, n) * (1 - wet) + wet_part * wet * 3


# Loops -----------------------------------------------------------------------------------------


def periodic(freq, period):
    """The nearest frequency that fits a whole number of cycles into `period` seconds."""
    return max(1, round(freq * period)) / period


def second_pass(x, period, crossfade=0.01):
    """A seamless loop from a sound rendered twice in a row: keeps the second time through (which
    starts with the first time's ringing tails) and cross-fades its last few milliseconds into the
    end of the first time through, whose last sample flows straight into the second's first."""
    n = frames(period)
    assert len(x) >= 2 * n, "render the score twice before cutting the loop out"
    loop = x[n : 2 * n].copy()
    first_end = x[n - frames(crossfade) : n]
    ramp = np.linspace(0, 1, len(first_end))
    if x.ndim == 2:
        ramp = ramp[:, None]
    loop[-len(first_end) :] = loop[-len(first_end) :] * (1 - ramp) + first_end * ramp
    return loop


def wrap(x, period):
    """Folds whatever runs past `period` seconds back onto the start, so the sound loops."""
    n = frames(period)
    loop = pad(x[:n].copy(), n)
    rest = x[n:]
    while len(rest):
        loop[: min(n, len(rest))] += rest[:n]
        rest = rest[n:]
    return loop


# Scores ----------------------------------------------------------------------------------------


def render_score(abc_path):
    """Renders an ABC score through abc2midi and fluidsynth: stereo, with the sound font's echo."""
    with tempfile.TemporaryDirectory() as work:
        midi = os.path.join(work, "score.mid")
        raw = os.path.join(work, "score.raw")
        subprocess.run(["abc2midi", abc_path, "-o", midi], check=True, capture_output=True)
        subprocess.run(
            ["fluidsynth", "-q", "-n", "-i", "-g", str(SCORE_GAIN), "-r", str(RATE), "-T", "raw",
             "-O", "float", "-F", raw, SOUND_FONT, midi],
            check=True, capture_output=True)
        audio = np.fromfile(raw, dtype=np.float32).astype(np.float64)
    return audio.reshape(-1, 2)


# Loudness --------------------------------------------------------------------------------------
# The measure of broadcast loudness: each channel weighted like the ear (a gentle lift above 2 kHz
# and a roll-off of the lowest bass), mean square over 400 ms windows, in LUFS.

MOMENTARY = 0.4


def _biquad_gain(b, a, f):
    z = np.exp(-1j * 2 * np.pi * f / RATE)
    return np.abs((b[0] + b[1] * z + b[2] * z**2) / (a[0] + a[1] * z + a[2] * z**2))


def _ear_weighting(f):
    w0 = 2 * np.pi * 1681.974450955533 / RATE
    big_a = 10 ** (3.999843853973347 / 40)
    alpha = np.sin(w0) / (2 * 0.7071752369554196)
    c, root = np.cos(w0), 2 * np.sqrt(big_a) * alpha
    shelf = _biquad_gain(
        [big_a * ((big_a + 1) + (big_a - 1) * c + root),
         -2 * big_a * ((big_a - 1) + (big_a + 1) * c),
         big_a * ((big_a + 1) + (big_a - 1) * c - root)],
        [(big_a + 1) - (big_a - 1) * c + root, 2 * ((big_a - 1) - (big_a + 1) * c),
         (big_a + 1) - (big_a - 1) * c - root], f)
    w0 = 2 * np.pi * 38.13547087602444 / RATE
    alpha = np.sin(w0) / (2 * 0.5003270373238773)
    c = np.cos(w0)
    low_cut = _biquad_gain([(1 + c) / 2, -(1 + c), (1 + c) / 2], [1 + alpha, -2 * c, 1 - alpha], f)
    return shelf * low_cut


def _window_powers(x):
    """Mean square, summed over the channels, of each 400 ms window (100 ms apart)."""
    weighted = shape_spectrum(pad(x, max(len(x), frames(MOMENTARY))), _ear_weighting, True)
    if weighted.ndim == 1:
        weighted = weighted[:, None]
    power = np.sum(weighted**2, axis=1)
    width, step = frames(MOMENTARY), frames(0.1)
    sums = np.concatenate(([0.0], np.cumsum(power)))
    starts = np.arange(0, len(power) - width + 1, step)
    return (sums[starts + width] - sums[starts]) / width


def lufs(power):
    return -0.691 + 10 * np.log10(max(power, 1e-12))


def momentary_max(x):
    """How loud the loudest moment of a sound is; a sound shorter than a window counts as the
    window, which is how the ear hears short sounds: quieter than long ones of the same level."""
    return lufs(_window_powers(x).max())


def integrated(x):
    """The loudness of a whole long sound, ignoring its quiet gaps (gated as in broadcasting)."""
    powers = _window_powers(x)
    powers = powers[powers > 10 ** ((-70 + 0.691) / 10)]
    relative = 10 ** ((lufs(powers.mean()) - 10 + 0.691) / 10)
    return lufs(powers[powers > relative].mean())


def peak_db(x):
    return 20 * np.log10(max(np.abs(x).max(), 1e-12))


LIMIT_MOST = 4.0  # dB: how far the limiter may hold a sound's peaks down
LIMIT_WINDOW = 0.004  # seconds: the limiter eases in and out over this, too fast to hear


def limit(x, ceiling_db):
    """Holds the peaks under the ceiling with a gain that dips smoothly round each one: for the
    first knock of a hoof or a thump, whose peak is far above its loudness."""
    ceiling = 10 ** (ceiling_db / 20)
    level = np.abs(x) if x.ndim == 1 else np.abs(x).max(axis=1)
    need = np.minimum(1, ceiling / np.maximum(level, 1e-12))
    reach = frames(LIMIT_WINDOW)
    padded = np.pad(need, reach, constant_values=1)
    lowest = np.lib.stride_tricks.sliding_window_view(padded, 2 * reach + 1).min(axis=1)
    kernel = np.ones(reach) / reach
    gain = np.convolve(np.pad(lowest, (reach // 2, reach - reach // 2 - 1), mode="edge"), kernel,
                       "valid")
    return x * (gain if x.ndim == 1 else gain[:, None])


def set_loudness(x, target, measure, ceiling_db):
    """Scales a sound to the target loudness. Peaks that would pass the ceiling are held down by
    up to LIMIT_MOST dB; a sound that needs more than that stops short of its target instead."""
    gain = 10 ** ((target - measure(x)) / 20)
    most = 10 ** ((ceiling_db + LIMIT_MOST) / 20) / np.abs(x).max()
    x = x * min(gain, most)
    return limit(x, ceiling_db) if np.abs(x).max() > 10 ** (ceiling_db / 20) else x


# Files -----------------------------------------------------------------------------------------


def write_ogg(x, path, quality, serial):
    """Writes Ogg Vorbis through oggenc. The stream's serial number is fixed, so an unchanged sound
    exports to the same bytes."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    pcm = np.clip(np.round(x * 32767), -32767, 32767).astype("<i2")
    channels = 1 if x.ndim == 1 else 2
    subprocess.run(
        ["oggenc", "-Q", "-r", "-B", "16", "-C", str(channels), "-R", str(RATE), "-q", str(quality),
         "-s", str(serial), "--discard-comments", "-o", path, "-"],
        input=pcm.tobytes(), check=True)


def read_ogg(path):
    """Decodes an exported file again, to measure what the game will play."""
    decoded = subprocess.run(["oggdec", "-Q", "-R", "-b", "16", "-o", "-", path],
                             check=True, capture_output=True).stdout
    channels = int(subprocess.run(["soxi", "-c", path], check=True, capture_output=True,
                                  text=True).stdout)
    audio = np.frombuffer(decoded, dtype="<i2").astype(np.float64) / 32768
    return audio if channels == 1 else audio.reshape(-1, 2)
