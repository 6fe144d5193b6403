#!/usr/bin/env python3
"""Makes a long copy of a level for measuring: the level's grid and its placed objects repeated side
by side, so a frame's cost can be compared between a level and one many times its size.

    python3 tools/multiply_level.py assets/scenes/Level02.json 10 build/Level02x10.json

The camera, the level controller and the character stay single (objects tagged "MainCamera",
"GameController" or "Player", and copies of a template whose name holds "Player"); so do objects
without a position of their own (the screen's canvases). Each repeat of an object gets its own ids
("wheel" becomes "wheel~2"), and references inside the repeat follow, so a wheel still turns itself.
"""
import copy
import json
import sys

SINGLE_TAGS = {"MainCamera", "GameController", "Player"}
# Fields that hold names of other kinds (pictures, templates, sounds), which may equal an id.
NOT_REFERENCES = {"sprite", "template", "name", "tag", "type", "text", "layer", "clip", "controller"}


def stays_single(obj):
    return ("position" not in obj or obj.get("tag") in SINGLE_TAGS
            or "Player" in obj.get("template", ""))


def ids_in(obj, found):
    if "id" in obj:
        found.add(obj["id"])
    for child in obj.get("children", []):
        ids_in(child, found)
    return found


def renamed(value, names):
    """The value with every id of this repeat replaced by its repeat's id, wherever it is referenced."""
    if isinstance(value, dict):
        return {key: (item if key in NOT_REFERENCES else renamed(item, names)) for key, item in value.items()}
    if isinstance(value, list):
        return [renamed(item, names) for item in value]
    if isinstance(value, str):
        return names.get(value, value)
    return value


def repeat_of(obj, index, shift):
    names = {name: f"{name}~{index}" for name in ids_in(obj, set())}
    copied = renamed(copy.deepcopy(obj), names)
    position = list(copied["position"])
    position[0] += shift
    copied["position"] = position
    return copied


def multiply(scene, times):
    grid = scene.get("grid")
    if not grid or not grid.get("rows"):
        raise SystemExit("the scene has no grid to repeat")
    columns = max(len(row) for row in grid["rows"])
    width = columns * grid.get("cell", 1)
    grid["rows"] = [row.ljust(columns, ".") * times for row in grid["rows"]]
    placed = [obj for obj in scene["objects"] if not stays_single(obj)]
    for index in range(2, times + 1):
        scene["objects"] += [repeat_of(obj, index, (index - 1) * width) for obj in placed]
    scene["scene"] = f"{scene.get('scene', 'Level')}x{times}"
    return scene


def main():
    if len(sys.argv) != 4 or not sys.argv[2].isdigit() or int(sys.argv[2]) < 1:
        raise SystemExit("usage: multiply_level.py SCENE.json TIMES OUT.json")
    with open(sys.argv[1]) as f:
        scene = json.load(f)
    with open(sys.argv[3], "w") as f:
        json.dump(multiply(scene, int(sys.argv[2])), f, indent=1)


if __name__ == "__main__":
    main()
