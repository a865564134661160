"""Measures the exported sounds as the game will play them and draws their spectrograms.

Usage: art/sound/check [FOLDER]   (default: build/sound-check)
Prints, for every sound: length, loudness, peak and RMS level, and for a loop the size of the step
across its seam against the typical step between neighbouring samples (a click shows as a seam
step far above the rest). Writes a spectrogram of each sound, one of each loop's seam (the last
and first second side by side), and contact sheets of them all.
"""

import os
import subprocess
import sys
import tempfile

import numpy as np

import build
import dsp


def write_wav(signal, file):
    pcm = np.clip(np.round(signal * 32767), -32767, 32767).astype("<i2")
    channels = 1 if signal.ndim == 1 else 2
    subprocess.run(["sox", "-t", "raw", "-r", str(dsp.RATE), "-e", "signed", "-b", "16", "-c",
                    str(channels), "-", file], input=pcm.tobytes(), check=True)


def spectrogram(source, picture, title, width):
    subprocess.run(["sox", source, "-n", "remix", "-", "spectrogram", "-x", str(width), "-y", "257",
                    "-z", "90", "-t", title, "-o", picture], check=True)


def seam_step(signal):
    """The largest jump from the last sample to the first, and the 99.9th percentile of the jumps
    between neighbours inside the sound."""
    steps = np.abs(np.diff(signal, axis=0))
    steps = steps if steps.ndim == 1 else steps.max(axis=1)
    seam = np.abs(signal[0] - signal[-1]).max()
    return seam, np.percentile(steps, 99.9)


def main():
    os.chdir(os.path.dirname(os.path.abspath(__file__)))
    folder = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "../../build/sound-check")
    os.makedirs(folder, exist_ok=True)
    pictures, seams = [], []
    total = 0
    print(f"{'sound':30s} {'length':>7s} {'LUFS':>6s} {'peak':>6s} {'RMS':>6s}  seam step")
    for sound in build.SOUNDS:
        file = build.ASSETS + sound.path + ".ogg"
        total += os.path.getsize(file)
        signal = dsp.read_ogg(file)
        loudness = (dsp.integrated if sound.loops else dsp.momentary_max)(signal)
        rms = 10 * np.log10(np.mean(signal**2))
        line = (f"{sound.path[6:]:30s} {len(signal) / dsp.RATE:6.2f}s {loudness:6.1f} "
                f"{dsp.peak_db(signal):6.1f} {rms:6.1f}")
        name = sound.path[6:].replace("/", "-")
        picture = os.path.join(folder, name + ".png")
        title = f"{sound.path}  {loudness:.1f} LUFS  peak {dsp.peak_db(signal):.1f} dBFS"
        spectrogram(file, picture, title, 1200 if sound.loops else 500)
        pictures.append(picture)
        if sound.loops:
            seam, typical = seam_step(signal)
            line += f"  {seam:.4f} (99.9% of steps under {typical:.4f})"
            second = dsp.RATE
            joined = np.concatenate([signal[-second:], signal[:second]])
            with tempfile.TemporaryDirectory() as work:
                wav = os.path.join(work, "seam.wav")
                write_wav(joined, wav)
                seam_picture = os.path.join(folder, name + "-seam.png")
                spectrogram(wav, seam_picture, f"{sound.path}: the last second, then the first",
                            800)
                seams.append(seam_picture)
        print(line)
    print(f"{len(build.SOUNDS)} sounds, {total / 1024 / 1024:.2f} MiB")
    effects = [p for p, s in zip(pictures, build.SOUNDS) if not s.loops]
    loops = [p for p, s in zip(pictures, build.SOUNDS) if s.loops]
    for i in range(0, len(effects), 16):
        subprocess.run(["montage", *effects[i : i + 16], "-tile", "4x", "-geometry", "+4+4",
                        os.path.join(folder, f"sheet-effects-{i // 16 + 1}.png")], check=True)
    subprocess.run(["montage", *loops, *seams, "-tile", "2x", "-geometry", "+4+4",
                    os.path.join(folder, "sheet-loops.png")], check=True)
    print("pictures in", folder)


if __name__ == "__main__":
    main()
