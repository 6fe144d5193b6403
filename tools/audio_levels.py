#!/usr/bin/env python3
"""Prints how loud a recording of the game's sound output is, second by second.

Record with SDL's disk audio driver, which writes exactly what the sound card would have played:

    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=menu.raw xvfb-run -a build/starhop --scene MainMenu --frames 600
    tools/audio_levels.py menu.raw

The game opens the mixer as 16-bit mono at 44100 Hz; pass --rate and --channels if SDL chose otherwise.
"""
import argparse
import array
import math
import sys


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("capture", help="raw 16-bit little-endian samples")
    parser.add_argument("--rate", type=int, default=44100)
    parser.add_argument("--channels", type=int, default=1)
    args = parser.parse_args()

    samples = array.array("h")
    with open(args.capture, "rb") as f:
        data = f.read()
    samples.frombytes(data[: len(data) // 2 * 2])
    if sys.byteorder != "little":
        samples.byteswap()
    frame = args.rate * args.channels
    if not samples:
        sys.exit(f"{args.capture}: no samples")
    full = 32767.0
    total_squares = 0.0
    total_peak = 0
    clipped = 0
    for second, start in enumerate(range(0, len(samples), frame)):
        part = samples[start : start + frame]
        squares = sum(s * s for s in part)
        peak = max(abs(s) for s in part)
        clipped += sum(1 for s in part if abs(s) >= 32767)
        total_squares += squares
        total_peak = max(total_peak, peak)
        print(f"{second:4d} s  rms {math.sqrt(squares / len(part)) / full:.3f}  peak {peak / full:.3f}")
    seconds = len(samples) / frame
    print(f"{seconds:.1f} s in all  rms {math.sqrt(total_squares / len(samples)) / full:.3f}  "
          f"peak {total_peak / full:.3f}  clipped samples {clipped}")


if __name__ == "__main__":
    main()
