#!/usr/bin/env python3
"""What a window run costs once it is drawing: CPU of the main thread per frame, CPU of the whole
process (in % of one core), and peak memory. Several programs are run in turns (A, B, A, B, ...) so
that a busy machine weighs on all of them alike; medians are printed.

Each program must write one byte to the pipe named by STARHOP_FIRST_FRAME_FD after its first drawn
frame (the game and bench/bare_window do); counting starts there, so loading is left out.

    xvfb-run -a -s "-screen 0 1280x720x24" bench/window_cpu.py --runs 7 \\
        --program "old=../old/build/starhop --scene Level02" \\
        --program "new=build/starhop --scene Level02" --frames 480 --renderer software

"--frames N" is appended to every program's command line. --renderer sets SDL_RENDER_DRIVER.
"""
import argparse
import os
import shlex
import statistics
import subprocess
import time

TICKS = os.sysconf("SC_CLK_TCK")


def thread_seconds(pid):
    """CPU seconds of the main thread, from the scheduler's nanosecond count."""
    with open(f"/proc/{pid}/task/{pid}/schedstat") as f:
        return int(f.read().split()[0]) / 1e9


def process_seconds(pid):
    """CPU seconds of the whole process, ended threads included."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def one_run(command, frames, renderer):
    env = dict(os.environ)
    if renderer:
        env["SDL_RENDER_DRIVER"] = renderer
    read_end, write_end = os.pipe()
    env["STARHOP_FIRST_FRAME_FD"] = str(write_end)
    child = subprocess.Popen(command + ["--frames", str(frames)], env=env, pass_fds=(write_end,),
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    if os.read(read_end, 1) != b"\x01":
        child.wait()
        raise SystemExit(f"{command[0]} ended before its first frame")
    os.close(read_end)
    started = time.monotonic()
    main0, proc0 = thread_seconds(child.pid), process_seconds(child.pid)
    main1, proc1, last = main0, proc0, started
    while True:
        try:
            main1, proc1 = thread_seconds(child.pid), process_seconds(child.pid)
            last = time.monotonic()
        except (FileNotFoundError, ProcessLookupError, IndexError):
            pass
        ended, status, usage = os.wait4(child.pid, os.WNOHANG)
        if ended:
            break
        time.sleep(0.02)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        raise SystemExit(f"{command[0]} failed with status {status}")
    wall = max(last - started, 1e-9)
    if os.environ.get("WINDOW_CPU_DEBUG"):
        print(command[0], "main", main0, main1, "process", proc0, proc1, "wall", wall)
    return {
        "main_ms_per_frame": 1000.0 * (main1 - main0) / max(frames - 1, 1),
        "process_core_percent": 100.0 * (proc1 - proc0) / wall,
        "peak_mb": usage.ru_maxrss / 1024.0,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", action="append", required=True, help="NAME=COMMAND LINE")
    parser.add_argument("--frames", type=int, default=480)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--renderer", default="", help="SDL_RENDER_DRIVER, e.g. software or opengl")
    args = parser.parse_args()
    programs = []
    for spec in args.program:
        name, _, line = spec.partition("=")
        programs.append((name, shlex.split(line)))
    results = {name: [] for name, _ in programs}
    for _ in range(args.runs):
        for name, command in programs:
            results[name].append(one_run(command, args.frames, args.renderer))
    print(f"renderer {args.renderer or 'default'}, {args.frames} frames, medians of {args.runs} runs")
    for name, runs in results.items():
        main_ms = statistics.median(r["main_ms_per_frame"] for r in runs)
        core = statistics.median(r["process_core_percent"] for r in runs)
        peak = statistics.median(r["peak_mb"] for r in runs)
        print(f"{name:>12}: main thread {main_ms:6.2f} ms/frame  process {core:6.1f} % of a core  "
              f"peak memory {peak:6.1f} MB")


if __name__ == "__main__":
    main()
