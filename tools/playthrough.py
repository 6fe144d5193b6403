#!/usr/bin/env python3
"""The whole game played from a fresh store, as one input file for the headless runner.

From the main menu to the level select, then every level in the game's order that the level select
opens, each with its own recorded run (assets/runs/NAME.txt) and its own seed, the boss levels when
the stars of their group open them; after each goal the result screen's stars are counted and the
run goes back to the level select for the next entry. At the end: back to the main menu and on to
the leaderboard. The file is made from whatever levels are in the game, so it is written afresh
rather than kept:

    tools/playthrough.py --starhop build/starhop --out playthrough.txt
    build/starhop --headless --scene MainMenu --input playthrough.txt

With --check it also replays the file on a fresh store and checks what the player would have earned:
every level finished once, the star total on the main menu equal to the stars of the levels played
(a perfect game, 189 stars, once all 63 are in the game), each boss entered from its entry once its
group's stars reached the gate. The exit status is 1 when anything is wrong.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

FRAME_TIME = 1 / 60
# Waits in frames, each a little longer than what it waits for.
MENU_START = 30  # the main menu's start-up before its first press
FADE = 180  # a button that leaves a screen fades for 2 s before the next scene loads
RESULT = 240  # the result screen counts the stars 3.5 s after the goal and stores them
# A boss entry opens at this many stars of its group (levels 1-20, 21-40, 41-60).
BOSS_GATES = {"BossScene01": 40, "BossScene02": 45, "BossScene03": 50}
STARS_PER_LEVEL = 3
# Platforms that swing on the game clock (PlatformMoveScript), which runs on across scenes: a level
# replays its run only if it starts where the swings stand at the start of its check, so the entry
# is pressed when the clock is a whole number of their periods. Waits are at most this long.
LONGEST_ALIGNING_WAIT = 3600


def game_order():
    order = []
    for group, boss in enumerate(["BossScene01", "BossScene02", "BossScene03"]):
        order += [f"Level{n:02d}" for n in range(group * 20 + 1, group * 20 + 21)] + [boss]
    return order


def group_of(scene):
    if scene.startswith("BossScene"):
        return int(scene[-1]) - 1
    return (int(scene[5:]) - 1) // 20


def level_select_entries(assets):
    """Scene -> (entry object name, the scene whose attempts open it)."""
    select = json.load(open(os.path.join(assets, "scenes", "LevelSelect.json")))
    script, buttons = None, []

    def walk(obj):
        nonlocal script
        for c in obj.get("components", []):
            if c.get("type") == "LevelSelectScript":
                script = c
            if c.get("type") == "Button":
                buttons.append((obj["name"], c["onClick"][0]))
        for child in obj.get("children", []):
            walk(child)

    for obj in select["objects"]:
        walk(obj)
    entries = {}
    for name, call in buttons:
        if call["method"] == "SelectSceneLevelOne":
            entries[call["argument"]] = (name, None)
        elif call["method"].startswith("Select"):
            num = call["argument"]
            gate = script["keyNumeroJogadas"][num]
            entries[script["cenas"][num]] = (name, gate[: -len("Jogadas")])
    return entries


def read_run(path):
    """The run's controls as (frame, words) at 1/60 s, and its seed."""
    controls, seed = [], 1
    for raw in open(path):
        words = raw.split("#")[0].split()
        if not words:
            continue
        if words[0] == "dt":
            if abs(float(words[1]) - FRAME_TIME) > 1e-12:
                sys.exit(f"{path}: a run at another frame time than 1/60 s cannot join the others")
            continue
        if words[0] == "frames":
            continue
        if words[0] == "seed":
            seed = int(words[1])
            continue
        if words[0].startswith("@"):
            frame = max(1, math.ceil(float(words[0][1:]) / FRAME_TIME - 1e-6))
        else:
            frame = int(words[0])
        controls.append((frame, words[1:]))
    return controls, seed


def swing_speeds(assets, scene):
    """The speeds of the platforms in a scene that swing on the game clock."""
    speeds = []

    def walk(obj):
        for c in obj.get("components", []):
            if c.get("type") == "PlatformMoveScript":
                speeds.append(float(c.get("speed", 1.0)))
        for child in obj.get("children", []):
            walk(child)

    for obj in json.load(open(os.path.join(assets, "scenes", scene + ".json")))["objects"]:
        walk(obj)
    return speeds


def aligned_start(earliest, speeds):
    """The first frame from `earliest` on at whose end every swing is back where it starts."""

    def misalignment(frame):
        worst = 0.0
        for speed in speeds:
            legs = frame * FRAME_TIME * abs(speed) / 2.0
            worst = max(worst, abs(legs - round(legs)))
        return worst

    candidates = range(earliest, earliest + LONGEST_ALIGNING_WAIT)
    return min(candidates, key=lambda frame: (misalignment(frame) > 1e-9, misalignment(frame), frame))


def goal_frames(starhop):
    """Each level's frames from its start to the goal, as the level checker replays its run."""
    out = subprocess.run([starhop, "--check-levels"], capture_output=True, text=True)
    report = json.loads(out.stdout)
    frames = {}
    for level in report["levels"]:
        if level["ok"]:
            frames[level["scene"]] = level["frames"]
    return frames


def plan(assets, goals):
    """The levels the menus open, in the game's order, and why each of the others stays shut."""
    shipped = {f[:-5] for f in os.listdir(os.path.join(assets, "scenes")) if f.endswith(".json")}
    entries = level_select_entries(assets)
    played, shut, stars = [], [], [0, 0, 0]
    for scene in game_order():
        if scene not in shipped:
            continue
        if scene not in goals:
            shut.append((scene, "its recorded run does not pass the level check"))
            continue
        entry, gate = entries[scene]
        if gate is not None and gate not in played:
            shut.append((scene, f"its entry opens after {gate}, which the menus cannot open"))
            continue
        if scene in BOSS_GATES and stars[group_of(scene)] < BOSS_GATES[scene]:
            shut.append((scene, f"{stars[group_of(scene)]} stars in its group, {BOSS_GATES[scene]} open it"))
            continue
        played.append(scene)
        if scene not in BOSS_GATES:
            stars[group_of(scene)] += STARS_PER_LEVEL
    return played, shut, entries


def write_playthrough(assets, played, entries, goals):
    lines = ["# The whole game from a fresh store: written by tools/playthrough.py, not by hand."]
    # A fresh device is signed out of the game services: the leaderboard button signs the player in,
    # so every completion reports the star total to the leaderboard.
    frame = MENU_START
    lines.append(f"{frame} click LeaderboardButton")
    frame += MENU_START
    lines.append(f"{frame} click PlayButton")
    frame += FADE
    for scene in played:
        controls, seed = read_run(os.path.join(assets, "runs", scene + ".txt"))
        lines.append(f"# {scene}")
        # The controls of the menus carry over: the run starts, as recorded, with the joystick at rest.
        start = aligned_start(frame + 1, swing_speeds(assets, scene))
        lines.append(f"{start - 1} joystick 0")
        lines.append(f"{start - 1} seed {seed}")
        # The entry loads its level at the end of the frame of the press; the next is the level's frame 1.
        lines.append(f"{start} click {entries[scene][0]}")
        goal = goals[scene]
        for level_frame, words in controls:
            if level_frame <= goal:
                lines.append(f"{start + level_frame} {' '.join(words)}")
        frame = start + goal + RESULT
        lines.append(f"{frame} click MenuButton")
        frame += FADE
    lines.append("# back to the main menu, then its leaderboard")
    lines.append(f"{frame} click BackButton")
    frame += FADE
    lines.append(f"{frame} click LeaderboardButton")
    frame += FADE
    lines.append(f"frames {frame}")
    return "\n".join(lines) + "\n"


def check(starhop, path, played):
    """Replays the file on a fresh store and lists what is wrong (nothing for a full game)."""
    out = subprocess.run([starhop, "--headless", "--scene", "MainMenu", "--input", path],
                         capture_output=True, text=True)
    if out.returncode != 0:
        return [f"the run stopped: {out.stderr.strip()}"], {}
    report = json.loads(out.stdout)
    problems = []
    loads = [e["scene"] for e in report["events"] if e["type"] == "scene_load"]
    expected = ["MainMenu", "LevelSelect"]
    for scene in played:
        expected += [scene, "LevelSelect"]
    expected += ["MainMenu", "Leaderboard"]
    if loads != expected:
        problems.append(f"the scenes went {loads}, not {expected}")
    finished = sum(1 for e in report["events"] if e["type"] == "sequence" and e.get("name") == "GameOver")
    if finished != len(played):
        problems.append(f"{finished} goals reached, {len(played)} levels played")
    store = report["store"]
    total = store.get("StarsTextMenu")
    earned = STARS_PER_LEVEL * len(played)
    if total != earned:
        problems.append(f"the star total is {total}, the levels played earn {earned}")
    group_stars = [0, 0, 0]
    for scene in played:
        if scene in BOSS_GATES:
            if store.get(scene + "Finish") != 1:
                problems.append(f"{scene} is not marked as beaten")
            if group_stars[group_of(scene)] < BOSS_GATES[scene]:
                problems.append(f"{scene} opened with {group_stars[group_of(scene)]} stars in its group")
            continue
        stars = store.get(scene + "StarsCount")
        if stars != STARS_PER_LEVEL:
            problems.append(f"{scene} earned {stars} stars")
        else:
            group_stars[group_of(scene)] += stars
    if report["statics"].get("MainMenuScript.starsValue") != earned:
        problems.append(f"the main menu counts {report['statics'].get('MainMenuScript.starsValue')} stars")
    if report["scene"] != "Leaderboard":
        problems.append(f"the run ends on {report['scene']}, not on the leaderboard")
    texts = [o["text"] for o in report["objects"] if "text" in o]
    if f"Your best: {earned}" not in texts or not any(t.endswith(f"  {earned}") for t in texts):
        problems.append(f"the leaderboard does not show {earned}: {texts}")
    summary = {"levels": len(played), "stars": total, "perfect": total == STARS_PER_LEVEL * len(game_order()),
               "frames": report["frames"], "seconds": round(report["clock"], 1)}
    return problems, summary


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--starhop", required=True, help="the game binary")
    parser.add_argument("--assets", default=os.path.join(os.path.dirname(__file__), "..", "assets"))
    parser.add_argument("--out", help="where to write the input file (a temporary file with --check)")
    parser.add_argument("--check", action="store_true", help="replay it and check the stars")
    args = parser.parse_args()
    goals = goal_frames(args.starhop)
    played, shut, entries = plan(args.assets, goals)
    text = write_playthrough(args.assets, played, entries, goals)
    path = args.out
    if not path:
        handle, path = tempfile.mkstemp(prefix="playthrough-", suffix=".txt")
        os.close(handle)
    with open(path, "w") as f:
        f.write(text)
    for scene, why in shut:
        print(f"{scene} left out: {why}", file=sys.stderr)
    if not args.check:
        return 0
    problems, summary = check(args.starhop, path, played)
    if not args.out:
        os.remove(path)
    print(json.dumps({**summary, "left_out": [s for s, _ in shut], "ok": not problems, "problems": problems},
                     indent=1))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
