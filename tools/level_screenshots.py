#!/usr/bin/env python3
"""Screenshots of every level with a recorded run, at each phone shape: one as the level starts and
one a second before the run reaches the goal portal, drawn by the game in a window under Xvfb.

    tools/level_screenshots.py [--out shots/levels] [--sizes 1280x720,1560x720,960x720] [SCENE...]

The pictures are named SCENE_WIDTHxHEIGHT_start.png and SCENE_WIDTHxHEIGHT_goal.png. Each window run
plays the level's recorded run on a fresh progress store in a scratch folder.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GAME = os.path.join(ROOT, "build", "starhop")
RUNS = os.path.join(ROOT, "assets", "runs")
# The start picture waits for the level's fade-in; the goal picture leaves time to see the approach.
START_FRAME = 90
BEFORE_GOAL_FRAMES = 60


def frames_to_goal(scene):
    report = subprocess.run([GAME, "--check-levels", "--scene", scene], capture_output=True, text=True)
    levels = json.loads(report.stdout)["levels"] if report.stdout else []
    return levels[0].get("frames") if levels and levels[0].get("finished") else None


def shoot(scene, size, frames, picture):
    with tempfile.TemporaryDirectory() as scratch:
        width, height = size.split("x")
        screen = "-screen 0 %dx%dx24" % (int(width) + 64, int(height) + 64)
        command = ["xvfb-run", "-a", "-s", screen, GAME, "--scene", scene, "--size", size,
                   "--input", os.path.join(RUNS, scene + ".txt"), "--frames", str(frames),
                   "--store", os.path.join(scratch, "progress.db"), "--screenshot", picture]
        done = subprocess.run(command, capture_output=True, text=True)
        if done.returncode != 0 or not os.path.exists(picture):
            sys.stderr.write("%s at %s: no screenshot (%s)\n" % (scene, size, done.stderr.strip()[-200:]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", default=os.path.join(ROOT, "shots", "levels"))
    parser.add_argument("--sizes", default="1280x720,1560x720,960x720")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("scenes", nargs="*")
    args = parser.parse_args()
    scenes = args.scenes or sorted(name[:-4] for name in os.listdir(RUNS) if name.endswith(".txt"))
    os.makedirs(args.out, exist_ok=True)
    work = []
    for scene in scenes:
        goal = frames_to_goal(scene)
        if goal is None:
            sys.stderr.write("%s: its recorded run does not reach the goal; only the start is shot\n" % scene)
        for size in args.sizes.split(","):
            work.append((scene, size, START_FRAME, os.path.join(args.out, "%s_%s_start.png" % (scene, size))))
            if goal:
                frame = max(1, goal - BEFORE_GOAL_FRAMES)
                work.append((scene, size, frame, os.path.join(args.out, "%s_%s_goal.png" % (scene, size))))
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        list(pool.map(lambda w: shoot(*w), work))
    print("%d pictures in %s" % (len(work), args.out))


if __name__ == "__main__":
    main()
