#!/usr/bin/env python3
"""Counts the times the progress file is written while a screen stands idle in a window: the game runs
a scene with no input for a while, and every change of the database file (or its journal or write-ahead
log) between the settling time after the first frame and the end of the idle time counts as one write.
The settling time holds the scene's own load and the store's first batch, which commits what the load
changed (a play counted, a default kept) two seconds in; it is left out.

    xvfb-run -a bench/idle_store_writes.py --seconds 60 --scene Level02 --scene ConfigScene \\
        --program old=../old/build/starhop --program new=build/starhop

All runs go side by side, each with a fresh progress file of its own.
"""
import argparse
import os
import shlex
import subprocess
import tempfile
import threading
import time

SETTLE_SECONDS = 3.0  # the store commits in batches every 2 s


def stamps(path):
    found = {}
    for name in (path, path + "-journal", path + "-wal"):
        try:
            info = os.stat(name)
            found[name] = (info.st_mtime_ns, info.st_size)
        except FileNotFoundError:
            found[name] = None
    return found


def count_writes(binary, scene, seconds, results, key):
    folder = tempfile.mkdtemp(prefix="starhop-idle-")
    store = os.path.join(folder, "progress.db")
    read_end, write_end = os.pipe()
    env = dict(os.environ, STARHOP_FIRST_FRAME_FD=str(write_end))
    frames = int((seconds + SETTLE_SECONDS + 2) * 60)
    child = subprocess.Popen(shlex.split(binary) + ["--scene", scene, "--store", store, "--frames", str(frames)], env=env,
                             pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    os.read(read_end, 1)
    os.close(read_end)
    time.sleep(SETTLE_SECONDS)
    writes, last = 0, stamps(store)
    end = time.monotonic() + seconds
    while time.monotonic() < end and child.poll() is None:
        time.sleep(0.05)
        now = stamps(store)
        writes += now != last
        last = now
    child.wait()
    results[key] = writes


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", action="append", required=True, help="NAME=COMMAND LINE")
    parser.add_argument("--scene", action="append", required=True)
    parser.add_argument("--seconds", type=float, default=60.0)
    args = parser.parse_args()
    results, threads = {}, []
    for spec in args.program:
        name, _, binary = spec.partition("=")
        for scene in args.scene:
            thread = threading.Thread(target=count_writes, args=(binary, scene, args.seconds, results, (name, scene)))
            thread.start()
            threads.append(thread)
    for thread in threads:
        thread.join()
    for (name, scene), writes in sorted(results.items()):
        print(f"{name:>8} {scene:>12}: {writes} writes of the progress file in {args.seconds:.0f} s idle")


if __name__ == "__main__":
    main()
