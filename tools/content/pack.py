"""The level pack: the nine teaching levels of levels.py followed by the rest of the sixty, written to
assets/levels/ with the level list (assets/data/LevelSOContainer.json).

The new levels are put together from small road pieces (lanes), each a puzzle of its own that stands in a
vertical strip of the level: a convoy behind a light, a convoy with no light, a convoy that meets a second
light, a convoy that must join another of its colour because road works close its own way, a convoy that
must crash to reach a key, a key lane that opens another lane's padlock, a crossing whose pedestrian waits
for a sensor on the next lane, a wide light over two lanes. Strips sit side by side; pieces that turn off
their strip stand at the edge of the level. Mechanics come one at a time, then together; every tenth
level is a boss level that combines the most.

Each level records its par (the fewest taps that win) and the mechanic it teaches; `gw_solve --all
--verify` proves both, and the pack's test fails when a level and its record part.
"""

from content import write_json
from levels import LEVELS, Level
from templates import BUS, CAR, TRUCK

# Strip centres: two strips at +-1.7, three at -3.4, 0 and 3.4 (the view is widened for three).
TWO = (-1.7, 1.7)
THREE = (-3.4, 0.0, 3.4)
TOP = 15
BOTTOM = -14


def strip_road(lv, c, cuts=()):
    lv.road((c, BOTTOM), (c, TOP), cuts=cuts)


def exit_of(c, down):
    return [(c, BOTTOM)] if down else [(c, TOP)]


def light_lane(lv, tag, c, colors, head=-1.2, kind=CAR, down=False, locked=False, road=True):
    """A convoy behind a light, driving straight off the screen."""
    if road:
        strip_road(lv, c)
    area = lv.area(tag, kind, colors, (c, -head if down else head), yaw=180 if down else 0,
                   targets=exit_of(c, down))
    light = lv.light_for(tag + "Light", area, locked=locked)
    return area, light


def free_lane(lv, tag, c, colors, head=-1.2, kind=CAR, down=False, road=True):
    """A convoy with no light: a tap on a car sends it."""
    if road:
        strip_road(lv, c)
    return lv.area(tag, kind, colors, (c, -head if down else head), yaw=180 if down else 0, targets=exit_of(c, down))


def order_lane(lv, tag, c, colors, kind=CAR):
    """A convoy that meets a second red light on its way and waits for it."""
    area, _ = light_lane(lv, tag, c, colors, head=-3.4, kind=kind)
    second = lv.light_at(tag + "Second", (c, 2.2))
    second.next_directions.append((area, "ToForward"))
    return area


def merge_lane(lv, tag, c, color, side, front=2, back=3, kind=CAR):
    """Two convoys of one colour on a lane: the front one behind a light, the back one free, whose own way
    turns off into a road closed by road works. Only by joining the front convoy does it get out."""
    turn = 4.6
    strip_road(lv, c, cuts=[(turn - 1.0, turn + 1.0)])
    lv.road((c, turn), (c + side * 15, turn), cuts=[(c - 1.0, c + 1.0)] if side > 0 else [(c - 1.0, c + 1.0)])
    first = lv.area(tag + "Front", kind, [color] * front, (c, 1.6), targets=[(c, TOP)])
    lv.light_for(tag + "Light", first)
    lv.area(tag + "Back", kind, [color] * back, (c, 1.6 - front * kind.spacing - 1.6),
            targets=[(c, turn), (c + side * 15, turn)], arrow="ToRight" if side > 0 else "ToLeft")
    lv.works(tag, (c + side * 1.5, turn), side)


def crash_lane(lv, tag, c, side, color, cross_color, kind=CAR, cross_kind=CAR, count=3, head=-2.3):
    """A free convoy whose way is blocked by a padlocked convoy standing across it; the key lies on the
    free convoy's way before the crossing, so it must drive over the key, crash and slide back."""
    strip_road(lv, c, cuts=[(0.0, 2.0)])
    lv.road((c - side * 3.0, 1.0), (c + side * 15, 1.0), cuts=[(c - 1.0, c + 1.0)])
    lv.area(tag, kind, [color] * count, (c, head), targets=[(c, TOP)])
    cross = lv.area(tag + "Cross", cross_kind, [cross_color] * 2, (c, 1.0), yaw=90 if side > 0 else 270,
                    targets=[(c + side * 15, 1.0)])
    light = lv.light_for(tag + "Light", cross, locked=True)
    lv.key((c, -0.9), light, oid=tag + "Key")


def key_lanes(lv, tag, c_key, c_lock, key_colors, lock_colors, key_light=False, kind=CAR, lock_kind=CAR):
    """A lane whose convoy drives over the key of the padlocked light on the next lane."""
    if key_light:
        light_lane(lv, tag + "Keys", c_key, key_colors, head=-2.0, kind=kind)
    else:
        free_lane(lv, tag + "Keys", c_key, key_colors, head=-2.0, kind=kind)
    _, light = light_lane(lv, tag + "Locks", c_lock, lock_colors, head=-1.6, kind=lock_kind, locked=True)
    lv.key((c_key, 2.2), light, oid=tag + "Key")
    return light


def crossing_lanes(lv, tag, c_sensor, c_walk, sensor_colors, walk_colors, who="Grandma", sensor_light=False):
    """A crossing with a pedestrian on the light's lane who starts across only when a car drives over the
    sensor on the next lane: the light's convoy must wait for her."""
    if sensor_light:
        light_lane(lv, tag + "Senders", c_sensor, sensor_colors, head=-3.0)
    else:
        free_lane(lv, tag + "Senders", c_sensor, sensor_colors, head=-3.0)
    light_lane(lv, tag + "Waiters", c_walk, walk_colors, head=-2.4)
    lv.crossing((c_walk, 2.4), yaw=90)
    away = 1 if c_walk > c_sensor else -1
    lv.pedestrian(tag + who, (c_walk, 2.4), 90 if away > 0 else 270, 1.7, who=who,
                  trigger=((c_sensor, 3.6), 0))


def wide_lanes(lv, tag, c, left, right, left_kind=CAR, right_kind=CAR, locked=False):
    """Two lanes side by side under one wide light: one tap sends both."""
    lv.road((c, BOTTOM), (c, TOP), lanes=2)
    a = lv.area(tag + "Left", left_kind, left, (c - 0.8, -1.2), targets=[(c - 0.8, TOP)])
    b = lv.area(tag + "Right", right_kind, right, (c + 0.8, -1.2), targets=[(c + 0.8, TOP)])
    return lv.light_for(tag + "Light", a, b, locked=locked)


def trees(lv, points, scale=0.8):
    for p in points:
        lv.tree(p, scale)


def three(lv):
    lv.size = 10.0


def edge_trees(lv, strips):
    xs = sorted(strips)
    gaps = [(a + b) / 2 for a, b in zip(xs, xs[1:])]
    for g in gaps:
        trees(lv, [(g, -6.5), (g, 6.8)])


# ---------------------------------------------------------------- the pack, in play order
# Each builder returns a Level; the table below records its number, par and what it teaches.


def lights_two(n, name, colors=("Red", "Blue"), down=False):
    lv = Level(n, name)
    light_lane(lv, "A", TWO[0], [colors[0]] * 3)
    light_lane(lv, "B", TWO[1], [colors[1]] * 3, down=down)
    edge_trees(lv, TWO)
    return lv


def lights_three(n, name, colors=("Green", "Orange", "Purple"), downs=(False, True, False)):
    lv = Level(n, name)
    three(lv)
    for i, c in enumerate(THREE):
        light_lane(lv, "L%d" % i, c, [colors[i]] * 3, down=downs[i])
    edge_trees(lv, THREE)
    return lv


def order_two(n, name, second_order=False):
    lv = Level(n, name)
    order_lane(lv, "A", TWO[0], ["Yellow"] * 3)
    if second_order:
        order_lane(lv, "B", TWO[1], ["Pink"] * 2)
    else:
        light_lane(lv, "B", TWO[1], ["Pink"] * 3, down=True)
    edge_trees(lv, TWO)
    return lv


def taps_three(n, name, colors=("Blue", "Yellow", "Red"), downs=(False, True, False), lights=(False, False, False)):
    lv = Level(n, name)
    three(lv)
    for i, c in enumerate(THREE):
        if lights[i]:
            light_lane(lv, "T%d" % i, c, [colors[i]] * 3, down=downs[i])
        else:
            free_lane(lv, "T%d" % i, c, [colors[i]] * 3, down=downs[i])
    edge_trees(lv, THREE)
    return lv


def turns(n, name, with_order=False):
    """Two targets: convoys that turn off their strip at the edges of the level."""
    lv = Level(n, name)
    left, right = TWO
    lv.road((left, BOTTOM), (left, 4.6), cuts=[])
    lv.road((left, 4.6), (-15, 4.6), cuts=[(left - 1, left + 1)])
    lv.road((right, BOTTOM), (right, 4.6))
    lv.road((right, 4.6), (15, 4.6), cuts=[(right - 1, right + 1)])
    a = lv.area("Lefts", CAR, ["Orange"] * 3, (left, -1.6), targets=[(left, 4.6), (-15, 4.6)], arrow="ToLeft")
    lv.light_for("LeftsLight", a)
    b = lv.area("Rights", CAR, ["White"] * 3, (right, -1.6), targets=[(right, 4.6), (15, 4.6)], arrow="ToRight")
    if with_order:
        b.head = (right, -3.6)
        lv.light_for("RightsLight", b)
        second = lv.light_at("RightsSecond", (right, 2.4))
        second.next_directions.append((b, "ToRight"))
    edge_trees(lv, TWO)
    return lv


def merge_two(n, name, color="Green", other="light", back=3):
    lv = Level(n, name)
    merge_lane(lv, "M", TWO[1], color, +1, back=back)
    if other == "light":
        light_lane(lv, "O", TWO[0], ["Blue"] * 3, down=True)
    elif other == "merge":
        merge_lane(lv, "N", TWO[0], "Purple", -1, back=2)
    lv.tree((0, -6.5), 0.8)
    return lv


def crash_two(n, name, other="light"):
    lv = Level(n, name)
    crash_lane(lv, "C", TWO[1], +1, "Blue", "Yellow")
    if other == "light":
        light_lane(lv, "O", TWO[0], ["Green"] * 3, down=True)
    else:
        free_lane(lv, "O", TWO[0], ["Orange"] * 2, down=True)
    lv.tree((0, -6.5), 0.8)
    return lv


def keys_two(n, name, key_light=False, colors=("Orange", "White")):
    lv = Level(n, name)
    key_lanes(lv, "K", TWO[0], TWO[1], [colors[0]] * 2, [colors[1]] * 3, key_light=key_light)
    edge_trees(lv, TWO)
    return lv


def keys_chain(n, name):
    """Three lanes, two padlocks: the left lane holds the middle lane's key, the middle lane the right's."""
    lv = Level(n, name)
    three(lv)
    a, b, c = THREE
    free_lane(lv, "Firsts", a, ["Red"] * 2, head=-2.0)
    _, middle = light_lane(lv, "Middles", b, ["Blue"] * 3, head=-1.6, locked=True)
    _, right = light_lane(lv, "Rights", c, ["Yellow"] * 3, head=-1.6, locked=True)
    lv.key((a, 2.2), middle, oid="MiddleKey")
    lv.key((b, 3.4), right, oid="RightKey")
    edge_trees(lv, THREE)
    return lv


def crossing_two(n, name, who="Grandma", sensor_light=False):
    lv = Level(n, name)
    crossing_lanes(lv, "P", TWO[0], TWO[1], ["Pink"] * 2, ["NavyBlue"] * 3, who=who, sensor_light=sensor_light)
    edge_trees(lv, TWO)
    return lv


def crossing_three(n, name, extra="light", moves=0):
    lv = Level(n, name, moves=moves)
    three(lv)
    crossing_lanes(lv, "P", THREE[1], THREE[2], ["Pink"] * 2, ["NavyBlue"] * 3)
    if extra == "light":
        light_lane(lv, "E", THREE[0], ["Green"] * 3, down=True)
    elif extra == "order":
        order_lane(lv, "E", THREE[0], ["Green"] * 3)
    elif extra == "free":
        free_lane(lv, "E", THREE[0], ["Orange"] * 3, down=True)
    edge_trees(lv, THREE)
    return lv


def wide_two(n, name, kinds=(CAR, BUS), locked=False):
    lv = Level(n, name)
    light = wide_lanes(lv, "W", 1.2, ["Orange"] * 3, ["Pink"] * 2, left_kind=kinds[0], right_kind=kinds[1],
                       locked=locked)
    if locked:
        free_lane(lv, "K", -2.4, ["Green"] * 2, head=-2.0)
        lv.key((-2.4, 2.2), light, oid="WideKey")
    else:
        light_lane(lv, "O", -2.4, ["Green"] * 3, down=True)
    trees(lv, [(-0.6, -6.5), (-0.6, 6.8)])
    return lv


def wide_three(n, name, moves=0):
    lv = Level(n, name, moves=moves)
    three(lv)
    wide_lanes(lv, "W", 2.6, ["Red"] * 3, ["Yellow"] * 3, right_kind=BUS)
    light_lane(lv, "O", -1.2, ["Purple"] * 3, down=True)
    free_lane(lv, "F", -4.0, ["White"] * 2)
    return lv


def kinds_two(n, name):
    """Buses and trucks: a bus queue and a truck queue, and a crossing truck convoy to crash into."""
    lv = Level(n, name)
    # The buses stand further back, so that the long head bus starts clear of the key.
    crash_lane(lv, "C", TWO[1], +1, "Red", "Red", kind=BUS, cross_kind=TRUCK, count=2, head=-3.3)
    light_lane(lv, "T", TWO[0], ["Yellow"] * 2, kind=TRUCK, down=True)
    lv.tree((0, -6.5), 0.8)
    return lv


def merge_crash(n, name, moves=0):
    """A merge on the left strip (turning left into road works), a crash with a key on the right."""
    lv = Level(n, name, moves=moves)
    merge_lane(lv, "M", TWO[0], "Green", -1)
    crash_lane(lv, "C", TWO[1], +1, "Blue", "Yellow")
    lv.tree((0, -6.5), 0.8)
    return lv


def merge_crossing(n, name, moves=0):
    lv = Level(n, name, moves=moves)
    three(lv)
    merge_lane(lv, "M", THREE[2], "Green", +1, back=2)
    crossing_lanes(lv, "P", THREE[1], THREE[0], ["Pink"] * 2, ["NavyBlue"] * 2)
    return lv


def keys_crossing(n, name, moves=0):
    lv = Level(n, name, moves=moves)
    three(lv)
    key_lanes(lv, "K", THREE[2], THREE[1], ["Orange"] * 2, ["White"] * 3, key_light=True)
    free_lane(lv, "F", THREE[0], ["Purple"] * 3, down=True)
    edge_trees(lv, THREE)
    return lv


def three_strips(*pieces):
    """A builder of a three-strip level made of `pieces` (each adds its lanes to the level)."""
    def build(n, name, moves=0):
        lv = Level(n, name, moves=moves)
        three(lv)
        for piece in pieces:
            piece(lv)
        return lv
    return build


# The boss levels and their budget variants: three strips of pieces taught before.
boss_one = three_strips(
    lambda lv: crossing_lanes(lv, "P", THREE[0], THREE[1], ["Pink"] * 2, ["NavyBlue"] * 3, sensor_light=True),
    lambda lv: order_lane(lv, "E", THREE[2], ["Green"] * 3))
boss_crash_cross = three_strips(
    lambda lv: crash_lane(lv, "C", THREE[2], +1, "Blue", "Yellow"),
    lambda lv: crossing_lanes(lv, "P", THREE[0], THREE[1], ["Pink"] * 2, ["NavyBlue"] * 2))
boss_merge_keys = three_strips(
    lambda lv: merge_lane(lv, "M", THREE[0], "Green", -1, back=2),
    lambda lv: key_lanes(lv, "K", THREE[1], THREE[2], ["Orange"] * 2, ["White"] * 2, key_light=True))
boss_all = three_strips(
    lambda lv: merge_lane(lv, "M", THREE[0], "Green", -1, back=2),
    lambda lv: crossing_lanes(lv, "P", THREE[1], THREE[2], ["Pink"] * 2, ["NavyBlue"] * 2, sensor_light=True))
wide_crash_merge = three_strips(
    lambda lv: merge_lane(lv, "M", THREE[0], "Purple", -1, back=2),
    lambda lv: crash_lane(lv, "C", THREE[2], +1, "Blue", "Yellow"))


def _(builder, *args, **kwargs):
    return lambda n, name: builder(n, name, *args, **kwargs)


# (builder, name, teaches, boss), from level 10 on; levels 1 to 9 come from levels.py.
PACK = [
    (_(boss_one), "Rush Hour", "pedestrian", True),                                    # 10
    (_(lights_two), "Two Lights", "", False),
    (_(lights_two, ("White", "Purple"), True), "Both Ways", "", False),
    (_(lights_three), "Three Lights", "", False),
    (_(order_two), "Wait Again", "", False),
    (_(order_two, True), "Two by Two", "", False),
    (_(taps_three), "Three Taps", "", False),
    (_(taps_three, ("Green", "Pink", "Orange"), (True, False, True), (True, False, False)), "Mixed Lanes", "", False),
    (_(turns), "Turn Off", "", False),
    (_(turns, True), "Turn and Wait", "", False),
    (_(merge_crash), "Join and Bump", "crash", True),                                  # 20
    (_(merge_two), "Road Works", "merge", False),
    (_(merge_two, "Orange", "light", 2), "Join Up", "merge", False),
    (_(merge_two, "Green", "merge"), "Double Join", "merge", False),
    (_(crash_two), "Crash for the Key", "crash", False),
    (_(crash_two, "free"), "Bump and Back", "crash", False),
    (_(keys_two), "Padlock", "key", False),
    (_(keys_two, True, ("Purple", "Green")), "Key Behind a Light", "key", False),
    (_(keys_chain), "Key Chain", "key", False),
    (_(crossing_two), "Wait for Her", "pedestrian", False),
    (_(boss_crash_cross), "Crossroads Boss", "crash", True),                           # 30
    (_(crossing_two, "Grandpa", True), "Grandpa Crossing", "pedestrian", False),
    (_(crossing_three), "Busy Crossing", "pedestrian", False),
    (_(crossing_three, "order"), "Crossing in Order", "pedestrian", False),
    (_(merge_two, "Pink", "light", 2), "Works Ahead", "patrol", False),
    (_(merge_crossing), "Works and Walkers", "patrol", False),
    (_(crossing_three, "free", 3), "Three Moves", "moves", False),
    (_(merge_crash, 5), "Five Moves", "moves", False),
    (_(keys_crossing), "Key on the Right", "key", False),
    (_(wide_two), "Wide Light", "", False),
    (_(boss_merge_keys), "Works Boss", "merge", True),                                 # 40
    (_(wide_two, (CAR, CAR), True), "Wide Padlock", "key", False),
    (_(wide_three), "Three Lanes", "", False),
    (_(kinds_two), "Buses and Trucks", "crash", False),
    (_(wide_two, (BUS, TRUCK)), "Big Wheels", "", False),
    (_(wide_two, (TRUCK, BUS)), "Heavy Lanes", "", False),
    (_(wide_crash_merge), "Everything at Once", "crash", False),
    (_(keys_crossing), "Keys and Crossing", "key", False),
    (_(merge_crossing, 4), "Tight Works", "moves", False),
    (_(crossing_three, "order", 4), "Counted Crossing", "moves", False),
    (_(boss_all), "Grand Boss", "pedestrian", True),                                   # 50
    (_(crash_two, "free"), "Bump Again", "crash", False),
    (_(keys_chain), "Long Chain", "key", False),
    (_(merge_two, "Purple", "merge", 2), "Twin Works", "merge", False),
    (_(boss_one, 5), "Rush Budget", "moves", False),
    (_(boss_crash_cross, 5), "Crash Budget", "moves", False),
    (_(merge_crash), "Works and Crash", "crash", False),
    (_(boss_merge_keys, 6), "Locked Works", "moves", False),
    (_(wide_crash_merge, 5), "Last Stretch", "moves", False),
    (_(crossing_three, "light", 4), "Final Crossing", "moves", False),
    (_(boss_all, 4), "Final Boss", "moves", True),                             # 60
]

# What gw_solve proves of each level: number -> par. 0 until the solver has been run.
PARS = {
    1: 1,
    2: 2,
    3: 2,
    4: 1,
    5: 2,
    6: 3,
    7: 2,
    8: 2,
    9: 3,
    10: 4,
    11: 2,
    12: 2,
    13: 3,
    14: 3,
    15: 4,
    16: 3,
    17: 3,
    18: 2,
    19: 3,
    20: 5,
    21: 3,
    22: 3,
    23: 4,
    24: 4,
    25: 4,
    26: 2,
    27: 2,
    28: 3,
    29: 2,
    30: 5,
    31: 2,
    32: 3,
    33: 4,
    34: 3,
    35: 4,
    36: 3,
    37: 5,
    38: 3,
    39: 2,
    40: 4,
    41: 2,
    42: 3,
    43: 4,
    44: 2,
    45: 2,
    46: 5,
    47: 3,
    48: 4,
    49: 4,
    50: 4,
    51: 4,
    52: 3,
    53: 4,
    54: 4,
    55: 5,
    56: 5,
    57: 4,
    58: 5,
    59: 3,
    60: 4,
}

# What the nine teaching levels teach.
TAUGHT = {5: "merge", 6: "crash", 7: "key", 8: "pedestrian", 9: "moves"}

LOOP_START = 3


def build_all():
    built = [make() for make in LEVELS]
    for lv in built:
        lv.teaches = TAUGHT.get(lv.number, "")
    for offset, (make, name, teaches, boss) in enumerate(PACK):
        lv = make(len(LEVELS) + 1 + offset, name)
        lv.teaches = teaches
        lv.boss = boss
        built.append(lv)
    for lv in built:
        lv.par = PARS.get(lv.number, 0)
    return built


def level_list(built):
    return {"type": "LevelSOContainer", "fields": {
        "LoopStartLevelIndex": LOOP_START,
        "LevelSOList": [{"asset": "levels/Level%02d.json" % lv.number} for lv in built],
    }}


def write_all():
    built = build_all()
    written = []
    for lv in built:
        written += lv.write()
    written.append(write_json("data/LevelSOContainer.json", level_list(built)))
    return written
