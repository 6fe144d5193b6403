#!/usr/bin/env python3
"""Writes the three boss arenas from one description each: the scene's attack parts, cages, portal
and grid (its other objects are kept), the switches template, and the attack and bolt animations.

    tools/boss_arenas.py [01 02 03]

Every attack is a clip of the BossAttacks animation that brings out its hazard parts, moves them on
their own paths and opens the cages of its own switches; the rest, swap and defeat clips close them
all (the defeat opens them and shows the portal). After a change, record the arena's runs again.
"""
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")


def load(p):
    return json.load(open(f"{ROOT}/{p}"))


def save(p, d):
    with open(f"{ROOT}/{p}", "w") as f:
        json.dump(d, f, indent=1)
        f.write("\n")


def r(v):
    """Numbers as a level designer would write them."""
    return round(v, 3)


def hazard(name, sprite, size, collider, pos, order=6):
    return {"name": name, "tag": "Obstaculo", "layer": "Hazard", "active": False, "position": list(pos),
            "components": [{"type": "SpriteRenderer", "sprite": sprite, "size": size, "order": order},
                           {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "BoxCollider2D", "isTrigger": True, "size": collider}]}


def cover(letter, pos):
    """A switch's cage: solid ground standing on the switch's surface, its trigger wholly inside."""
    x, y = pos
    return {"name": f"Cover{letter}", "tag": "Ground", "layer": "Ground", "position": [x, r(y + 0.15)],
            "components": [{"type": "SpriteRenderer", "sprite": "gate", "size": [1.4, 1.3], "order": 5},
                           {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "BoxCollider2D", "size": [1.4, 1.3]}]}


def switch_objects(letter, pos, bolt_anim):
    """A switch half a unit above its surface, and the bolt it sends into the core."""
    x, y = pos
    sw = {"id": f"switch{letter}", "name": f"Switch{letter}", "layer": "Trigger", "position": [x, y],
          "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1.0, 0.9], "offset": [0, 0.1]},
                         {"type": "Zorv_Open", "anim_objects": [f"bolt{letter}", f"hint{letter}"],
                          "name_anim_bool": [f"Fire{letter}", "Spent"], "name_anim_bool_false": [],
                          "colorObject": f"lamp{letter}"}],
          "children": [
              {"name": "Base", "position": [0, -0.15],
               "components": [{"type": "SpriteRenderer", "sprite": "boss_switch", "size": [1.2, 0.6], "order": 3}]},
              {"id": f"lamp{letter}", "name": "Lamp", "position": [0, 0.25],
               "components": [{"type": "SpriteRenderer", "sprite": "boss_bolt", "size": [0.55, 0.55], "order": 4,
                               "color": "#73eff7ff"}]},
              {"id": f"hint{letter}", "name": "Hint", "position": [0, 1.1],
               "components": [{"type": "SpriteRenderer", "sprite": "boss_arrow", "size": [0.6, 0.6], "order": 4},
                              {"type": "Animator", "controller": "boss_hint"}]}]}
    bolt = {"id": f"bolt{letter}", "name": f"Bolt{letter}", "tag": "BalaBoss", "position": [x, r(y + 0.4)],
            "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                           {"type": "BoxCollider2D", "isTrigger": True, "size": [0.5, 0.5]},
                           {"type": "SpriteRenderer", "sprite": "boss_bolt", "size": [0.7, 0.7], "order": 12},
                           {"type": "Animator", "controller": bolt_anim}]}
    return [sw, bolt]


def bolts_animation(switches, core):
    states, clips = [], {}
    for letter, pos in switches:
        states.append({"name": f"Fly{letter}", "when": {f"Fire{letter}": True}, "clip": f"fly{letter}"})
        clips[f"fly{letter}"] = {"loop": False, "length": 0.7,
                                 "position": [[0, [pos[0], r(pos[1] + 0.4), 0]], [0.5, [core[0], core[1], 0]]],
                                 "scale": [[0, [1, 1, 1]], [0.5, [1.6, 1.6, 1]]],
                                 "color": [[0, "#ffffffff"], [0.5, "#ffffffff"], [0.6, "#ffffff00"]]}
    states.append({"name": "Ready", "clip": "ready"})
    clips["ready"] = {"loop": False, "color": [[0, "#ffffff00"]]}
    return {"states": states, "clips": clips}


def keyed(path):
    """[(seconds, (x, y))] as animation keys."""
    return [[t, [r(x), r(y), 0]] for t, (x, y) in path]


def attacks_animation(cfg):
    """Every clip names every part: which is out, where it goes, and which switch stands uncovered."""
    parts = cfg["parts"]  # names of hazard children
    covers = [f"Cover{l}" for l, _ in cfg["switches"]]
    rest_pos = cfg["rest"]  # part -> resting position
    states, clips = [], {}

    def clip(out=(), uncovered=(), paths=None, rot=None, loop=False, portal=False, length=12):
        c = {"loop": loop, "length": length, "childActive": {}, "childPosition": {}}
        for p in parts:
            c["childActive"][p] = [[0, p in out]]
        for cv in covers:
            c["childActive"][cv] = [[0, (cv not in uncovered) and not portal]]
        c["childActive"]["ExitPortal"] = [[0, portal]]
        for p in parts:
            c["childPosition"][p] = keyed(paths[p]) if paths and p in paths else keyed([(0, rest_pos[p])])
        if rot:
            c["childRotationZ"] = rot
        return c

    for st in cfg["states"]:
        name, when, clipname = st
        states.append({"name": name, "when": when, "clip": clipname} if when else {"name": name, "clip": clipname})
    for name, spec in cfg["clips"].items():
        if name == "rest":
            clips[name] = clip(length=0)
        elif name == "beaten":
            clips[name] = clip(portal=True, length=0)
        else:
            clips[name] = clip(**spec)
    return {"states": states, "clips": clips}


def build(n, cfg):
    scene = load(f"scenes/BossScene{n}.json")
    objs = scene["objects"]
    byid = {o.get("id"): o for o in objs}
    # camera
    cam = byid["camera"]
    cam["components"][0]["orthographicSize"] = cfg["ortho"]
    # controller
    gm = byid["controller"]["components"][0]
    gm["tempos_estrelas"] = cfg["stars"]
    byid["player"]["position"] = cfg["player"]
    # boss
    boss = byid["boss"]
    boss["position"] = list(cfg["core"])
    bc = boss["components"][1]
    bc["dano"] = cfg["dano"]
    byid["hpBar"]["position"] = list(cfg["hpbar"])
    # attacks
    att = byid["attacks"]
    att["position"] = [0, 0]
    kids = []
    for h in cfg["hazards"]:
        kids.append(h)
    for l, pos in cfg["switches"]:
        kids.append(cover(l, pos))
    portal = {"name": "ExitPortal", "active": False, "template": "GoalPortal", "id": "portal",
              "position": cfg["portal"]}
    kids.append(portal)
    att["children"] = kids
    scene["grid"]["origin"] = cfg["origin"]
    scene["grid"]["rows"] = cfg["rows"]
    save(f"scenes/BossScene{n}.json", scene)
    # switches
    tpl = {"name": f"BossSwitches{n}", "tag": "ObjectDestroy", "children": []}
    for l, pos in cfg["switches"]:
        tpl["children"] += switch_objects(l, pos, f"boss{n}_bolts")
    save(f"templates/BossSwitches{n}.json", tpl)
    save(f"animations/boss{n}_bolts.json", bolts_animation(cfg["switches"], cfg["core"]))
    save(f"animations/boss{n}_attacks.json", attacks_animation(cfg))


def sweeper(xl, xr, floor_y, high_y):
    return [(0, (xl, floor_y)), (1, (xl, floor_y)), (4.5, (xr, floor_y)), (5.5, (xr, high_y)),
            (9, (xl, high_y)), (10, (xl, floor_y)), (12, (xl, floor_y))]


def crusher(up, slams):
    """slams: [(x, low_y)] at 1.4, 5.0 and 8.6 s of the attack."""
    path = []
    times = [1.4, 5.0, 8.6]
    for i, ((x, low), t) in enumerate(zip(slams, times)):
        if i == 0:
            path.append((0, (x, up)))
        else:
            path.append((t - 1.2, (x, up)))
        path += [(t, (x, up)), (t + 0.3, (x, low)), (t + 1.0, (x, low)), (t + 1.8, (x, up))]
    path.append((12, (slams[-1][0], up)))
    return path


SWEEPER = lambda: hazard("Sweeper", "boss_saw", [1.3, 1.1], [1.0, 0.85], (0, -4.45))
CRUSHER = lambda: hazard("Crusher", "boss_crusher", [3.2, 1.2], [3.0, 1.0], (0, 0))


def guns(y):
    arm = lambda i, x: {"id": i, "name": i[0].upper() + i[1:], "position": [x, 0],
                        "components": [{"type": "SpriteRenderer", "sprite": "boss_saw", "size": [0.9, 0.8],
                                        "order": 6}]}
    return {"name": "Guns", "active": False, "position": [0, y],
            "children": [arm("armRight", 2.2), arm("armLeft", -2.2)]}


def wheel(radius, centre):
    saw = lambda name, x: {"name": name, "tag": "Obstaculo", "layer": "Hazard", "position": [x, 0],
                           "components": [{"type": "SpriteRenderer", "sprite": "boss_saw", "size": [1.4, 1.2],
                                           "order": 6},
                                          {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                                          {"type": "BoxCollider2D", "isTrigger": True, "size": [1.0, 0.9]}]}
    return {"name": "Wheel", "active": False, "position": list(centre),
            "children": [{"name": "WheelBar", "components": [{"type": "SpriteRenderer", "sprite": "slider_track",
                                                               "size": [2 * radius, 0.25], "order": 5,
                                                               "color": "#566c86ff"}]},
                         saw("WheelSaw0", radius), saw("WheelSaw1", -radius)]}


WHEEL_ROT = lambda: {"Wheel": [[0, 0], [1.0, 0], [11, -540], [12, -540]]}

ROWS_SMALL = [
    "S...................S",
    "S...................S",
    "S...................S",
    "S...................S",
    "S...................S",
    "S.....##.....##.....S",
    "S...................S",
    "SSSS.............SSSS",
    "S...................S",
    "S...................S",
    "SSSSSSSSS...SSSSSSSSS",
]
# bottom row y = -5.5; row i from top -> y = -5.5 + (len-1-i)

boss1 = {
    "ortho": 6, "stars": [41, 56], "player": [-2.5, -4.4], "core": (0, 1.5), "hpbar": (0, -0.35), "dano": 34,
    "origin": [-10.0, -5.5], "rows": ROWS_SMALL,
    "switches": [("A", (-8.0, -1.5)), ("B", (8.0, -1.5)), ("C", (3.5, 0.5))],
    "portal": [4.95, -3.8],
    "hazards": [SWEEPER(), CRUSHER(), guns(2.0)],
    "parts": ["Sweeper", "Crusher", "Guns"],
    "rest": {"Sweeper": (-9, -4.45), "Crusher": (-8, 0.6), "Guns": (0, 2.0)},
    "states": [("Beaten", {"DeadBool": True}, "beaten"), ("Sweep", {"Sweep": True}, "sweep"),
               ("Slam", {"Slam": True}, "slam"), ("MovementBool", {"MovementBool": True}, "guns"),
               ("Rest", None, "rest")],
    "clips": {
        "sweep": {"out": ["Sweeper"], "uncovered": ["CoverA"], "paths": {"Sweeper": sweeper(-9, 9, -4.45, -1.45)}},
        "slam": {"out": ["Crusher"], "uncovered": ["CoverB"],
                 "paths": {"Crusher": crusher(0.6, [(-8, -0.8), (-5.0, -3.8), (8, -0.8)])}},
        "guns": {"out": ["Guns"], "uncovered": ["CoverC"], "loop": True,
                 "paths": {"Guns": [(0, (0, 2.0)), (3, (-4.5, 2.0)), (9, (4.5, 2.0)), (12, (0, 2.0))]}},
        "rest": {}, "beaten": {}},
}

boss2 = {
    "ortho": 6, "stars": [53, 72], "player": [-2.5, -4.4], "core": (0, 1.5), "hpbar": (0, -0.35), "dano": 25,
    "origin": [-10.0, -5.5], "rows": ROWS_SMALL,
    "switches": [("A", (-8.0, -1.5)), ("B", (8.0, -1.5)), ("C", (-3.5, 0.5)), ("D", (3.5, 0.5))],
    "portal": [-5.6, -0.5],
    "hazards": [SWEEPER(), CRUSHER(), wheel(4.2, (0, -0.6))],
    "parts": ["Sweeper", "Crusher", "Wheel"],
    "rest": {"Sweeper": (-9, -4.45), "Crusher": (-8, 0.6), "Wheel": (0, -0.6)},
    "states": [("Beaten", {"Dead": True}, "beaten"), ("Sweep", {"Sweep": True}, "sweep"),
               ("Slam", {"Slam": True}, "slam"), ("Rain", {"Rain": True}, "rain"), ("Wheel", {"Wheel": True}, "wheel"),
               ("SwapIn", {"SwapIn": True}, "rest"), ("SwapOut", {"SwapOut": True}, "rest"),
               ("Shot", {"Shot": True}, "rest"), ("Rest", None, "rest")],
    "clips": {
        "sweep": {"out": ["Sweeper"], "uncovered": ["CoverA"], "paths": {"Sweeper": sweeper(-9, 9, -4.45, -1.45)}},
        "slam": {"out": ["Crusher"], "uncovered": ["CoverB"],
                 "paths": {"Crusher": crusher(0.6, [(-8, -0.8), (-5.0, -3.8), (8, -0.8)])}},
        "rain": {"uncovered": ["CoverC"]},
        "wheel": {"out": ["Wheel"], "uncovered": ["CoverD"], "rot": WHEEL_ROT()},
        "rest": {}, "beaten": {}},
}

ROWS_WIDE = [
    "S.................................S",
    "S.................................S",
    "S.................................S",
    "S.................................S",
    "S.................................S",
    "S.................................S",
    "S.................................S",
    "S.................................S",
    "S...........###.....###...........S",
    "S.................................S",
    "S.................................S",
    "S.....####...............####.....S",
    "SSSS...........................SSSS",
    "S.................................S",
    "S.................................S",
    "SSSSSSSSSSSSSSSS...SSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSS...SSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSS...SSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSS...SSSSSSSSSSSSSSSS",
    "SSSSSSSSSSSSSSSS...SSSSSSSSSSSSSSSS",
]

boss3 = {
    "ortho": 9.6, "stars": [53.5, 73], "player": [-6.5, -4.4], "core": (0, 2.7), "hpbar": (0, 0.8), "dano": 17,
    "origin": [-17.0, -9.5], "rows": ROWS_WIDE,
    "switches": [("A", (-15.0, -1.5)), ("B", (-9.5, -0.5)), ("C", (15.0, -1.5)), ("D", (9.5, -0.5)),
                 ("E", (-4.0, 2.5)), ("F", (4.0, 2.5))],
    "portal": [11.5, -3.8],
    "hazards": [SWEEPER(), CRUSHER(), wheel(5.2, (0, 0))],
    "parts": ["Sweeper", "Crusher", "Wheel"],
    "rest": {"Sweeper": (-15.5, -4.45), "Crusher": (-9.5, 0.5), "Wheel": (0, 0)},
    "states": [("Beaten", {"Dead": True}, "beaten"), ("Sweep", {"Sweep": True}, "sweep"),
               ("Slam", {"Slam": True}, "slam"), ("Rain", {"Rain": True}, "rain"), ("Wheel", {"Wheel": True}, "wheel"),
               ("SwapIn", {"SwapIn": True}, "rest"), ("SwapOut", {"SwapOut": True}, "rest"),
               ("ShotBoss", {"ShotBoss": True}, "rest"), ("Rest", None, "rest")],
    "clips": {
        "sweep": {"out": ["Sweeper"], "uncovered": ["CoverA"], "paths": {"Sweeper": sweeper(-15.5, 15.5, -4.45, -1.45)}},
        "slam": {"out": ["Crusher"], "uncovered": ["CoverB", "CoverD"],
                 "paths": {"Crusher": crusher(0.5, [(-9.5, -0.3), (5.0, -3.8), (9.5, -0.3)])}},
        "rain": {"uncovered": ["CoverC"]},
        "wheel": {"out": ["Wheel"], "uncovered": ["CoverE", "CoverF"], "rot": WHEEL_ROT()},
        "rest": {}, "beaten": {}},
}

ARENAS = {"01": boss1, "02": boss2, "03": boss3}

if __name__ == "__main__":
    for n in sys.argv[1:] or sorted(ARENAS):
        build(n, ARENAS[n])
