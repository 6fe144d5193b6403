#!/usr/bin/env python3
"""Plays the recorded runs on one progress file with the headless runner and kills the game at random
moments, again and again, the way a phone ends a game in the background. After every kill it opens the
file as the next start would and checks it:

- SQLite's own integrity check passes;
- the star total is the sum of the star records (r + 1 for each record r >= 0) plus 3 for each boss
  completion mark that holds 1;
- each level's star count is its record plus one (0 while the record is -1);
- no record, count or best time got worse than before the kill, and the total never fell.

    python3 tools/kill_storm.py [--kills 500] [--binary build/starhop] [--seed 1] [--keep FILE]
                                [--fresh-every K]

With --fresh-every K the storm starts a new progress file every K runs, so first completions (the
biggest saves) are killed again and again rather than only on the first pass.

Prints one line per problem and a summary; exits 1 when any check failed.
"""
import argparse
import json
import pathlib
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
TOTAL_KEY = "StarsTextMenu"
BOSS_STARS = 3
# Frames that take every recorded run of a level to its goal and on past the stars (3.5 s after it).
LEVEL_FRAMES = 3000
MENU_RUN = (ROOT / "tests/app/data/menu_to_level01_and_back.txt", "MainMenu", 1700)


def script_fields(scene_file, script):
    """Every field set on the given script anywhere in a scene file (nested objects included)."""
    found = []

    def walk(node):
        if isinstance(node, dict):
            if node.get("type") == script:
                found.append(node)
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    walk(json.loads(scene_file.read_text()))
    return found


def progress_keys():
    """The star record keys (the main menu's list), each level's record and count key pairs, and
    the boss completion mark keys, as the shipped scenes name them."""
    records = []
    for fields in script_fields(ASSETS / "scenes/MainMenu.json", "MainMenuScript"):
        records.extend(fields.get("chaveStars", []))
    pairs, marks = [], []
    for scene in sorted((ASSETS / "scenes").glob("*.json")):
        for fields in script_fields(scene, "GameManager"):
            if scene.stem.startswith("BossScene"):
                if fields.get("bossChaveLevel"):
                    marks.append(fields["bossChaveLevel"])
            elif fields.get("StarsMenuName") and fields.get("starsCount"):
                pairs.append((fields["StarsMenuName"], fields["starsCount"], fields.get("nomeChave")))
    return records, pairs, marks


def recorded_runs():
    runs = [(path, path.stem, LEVEL_FRAMES) for path in sorted((ASSETS / "runs").glob("Level*.txt"))]
    if MENU_RUN[0].exists():
        runs.append(MENU_RUN)
    return runs


def read_store(path):
    """(integrity verdict, {key: value}) as the next start finds the file, journal played back. A game
    killed before it made the file, or before its first save, leaves no file or one without tables:
    a fresh start, with nothing in it."""
    if not pathlib.Path(path).exists():
        return "ok", {}
    # mode=rw: the check must not create a file the game did not.
    connection = sqlite3.connect(f"file:{path}?mode=rw", uri=True)
    try:
        verdict = connection.execute("PRAGMA integrity_check").fetchone()[0]
        tables = connection.execute("SELECT count(*) FROM sqlite_master WHERE type = 'table'").fetchone()[0]
        if tables == 0:
            return verdict, {}
        rows = connection.execute("SELECT key, kind, int_value, float_value FROM progress").fetchall()
    except sqlite3.DatabaseError as error:
        return str(error), {}
    finally:
        connection.close()
    return verdict, {key: (float_value if kind == 1 else int_value) for key, kind, int_value, float_value in rows}


def problems_in(values, before, records, pairs, marks):
    found = []
    total = values.get(TOTAL_KEY, 0)
    expected = sum(values.get(key, -1) + 1 for key in records if values.get(key, -1) >= 0)
    expected += BOSS_STARS * sum(1 for key in marks if values.get(key, 0) == 1)
    if total != expected:
        found.append(f"total {total} but the records add up to {expected}")
    for record_key, count_key, best_key in pairs:
        record, count = values.get(record_key, -1), values.get(count_key, 0)
        if count != record + 1:
            found.append(f"{count_key} is {count} but {record_key} is {record}")
        if record >= 0 and not values.get(best_key):
            found.append(f"{record_key} is {record} with no best time under {best_key}")
    for key, old in before.items():
        new = values.get(key)
        if key in records or key == TOTAL_KEY or any(key == p[1] for p in pairs):
            if new is None or new < old:
                found.append(f"{key} fell from {old} to {new}")
        elif any(key == p[2] for p in pairs) and old and (not new or new > old):
            found.append(f"best time {key} got worse: {old} -> {new}")
    return found


def timed_run(binary, store, run):
    """How long the run takes when nothing stops it, in seconds."""
    path, scene, frames = run
    start = time.monotonic()
    subprocess.run([binary, "--headless", "--scene", scene, "--frames", str(frames), "--input", str(path),
                    "--store", store], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    return time.monotonic() - start


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--kills", type=int, default=500)
    parser.add_argument("--binary", default=str(ROOT / "build/starhop"))
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="play on this progress file instead of a fresh one (it is changed)")
    parser.add_argument("--fresh-every", type=int, default=0, help="start a new progress file every K runs")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    records, pairs, marks = progress_keys()
    runs = recorded_runs()
    scratch = tempfile.TemporaryDirectory(prefix="starhop-kill-storm-")
    store = args.keep or str(pathlib.Path(scratch.name) / "progress.db")

    # How long each run lasts, measured on a scratch file so the storm's file starts empty.
    durations = [timed_run(args.binary, str(pathlib.Path(scratch.name) / "timing.db"), run) for run in runs]

    failures, killed, finished, mid_transaction = [], 0, 0, 0
    _, before = read_store(store) if pathlib.Path(store).exists() else ("ok", {})
    for kill in range(1, args.kills + 1):
        if args.fresh_every and kill % args.fresh_every == 0:
            store = str(pathlib.Path(scratch.name) / f"progress-{kill}.db")
            before = {}
        index = rng.randrange(len(runs))
        path, scene, frames = runs[index]
        game = subprocess.Popen([args.binary, "--headless", "--scene", scene, "--frames", str(frames), "--input",
                                 str(path), "--store", store], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(rng.uniform(0.0, durations[index] * 1.1))
        if game.poll() is None:
            game.send_signal(signal.SIGKILL)
        game.wait()
        if game.returncode == 0:
            finished += 1
        elif game.returncode == -signal.SIGKILL:
            killed += 1
        else:
            failures.append(f"kill {kill}: {scene} exited with {game.returncode}")
        if pathlib.Path(store + "-journal").exists():
            mid_transaction += 1

        verdict, values = read_store(store)
        if verdict != "ok":
            failures.append(f"kill {kill}: integrity check says {verdict}")
        for problem in problems_in(values, before, records, pairs, marks):
            failures.append(f"kill {kill} ({scene}): {problem}")
        before = values

    for failure in failures:
        print(failure)
    print(f"{args.kills} runs: {killed} killed while running ({mid_transaction} left a journal "
          f"behind, killed inside a save), {finished} finished; runs last "
          + ", ".join(f"{run[1]} {d * 1000:.0f} ms" for run, d in zip(runs, durations)))
    print(f"final store: total {before.get(TOTAL_KEY, 0)}, "
          + ", ".join(f"{p[0]} {before.get(p[0], -1)}" for p in pairs))
    print("broken invariants: " + str(len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
