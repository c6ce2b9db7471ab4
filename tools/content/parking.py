"""The parking mode's templates (assets/templates/parking/), levels (assets/levels/parking/) and level
list (assets/data/ParkingLevelContainer.json).

A parking level is a grid of cells one unit apart, laid out as the grid manager lays it out: the cell of
row i and column j is named "Cell {i}{j}" and stands at (j, 0, i) under "CellParent", which is moved by
(1 - columns) / 2 on x so the columns are centred. Row 0 is nearest the camera. Cells join the cells at
most 1.0 away (their side neighbours), each cell's neighbour list written as the authoring step writes it.
A wall square has no cell: a pillar stands there and blocks the path graph. Every thing that blocks a
path (a standing vehicle, raised barriers, a raised platform, an obstacle) carries a trigger collider on
layer 8, the one layer the parking scene's grid graph tests (its mask 256). The materials that vehicles and
obstacles swap at run time are shared data assets (assets/data/parking/materials/).
"""

from content import IGNORE_RAYCAST, box, comp, material, mesh, obj, part, place, ref, template, vec, write_json
import templates

SPACING = 1.0
TILE = 0.94
OBSTACLE_LAYER = 8
MATERIALS = {}  # asset name -> material, written by write_all

CELL_COLOR = "#5B6573"
LOT_COLORS = ["#E8322E", "#1E88E5", "#2BB34A", "#FF8A1F", "#8E3BD1", "#FFD31A"]
VEHICLE_COLORS = ["Red", "Blue", "Green", "Orange", "Purple", "Yellow"]
BUTTON_COLOR = "#FF5CAD"
PLATFORM_COLOR = "#9AA3AE"
BARRIER_COLOR = "#FFD31A"
PILLAR_COLOR = "#8B5E3C"
CONE_COLOR = "#FF7A1A"
GATE_COLOR = "#E8322E"


def lot_color(number):
    return LOT_COLORS[(number - 1) % len(LOT_COLORS)]


def flat_label(name, text, size, color, pos, oid=None, label_id=None, outline="#10141A"):
    """A world-space canvas lying flat on the ground, its text facing up and read from the camera."""
    return obj(name, pos=pos, rot=(90, 0, 0), scale=(0.01, 0.01, 0.01), oid=oid, layer=IGNORE_RAYCAST,
               comps=[comp("RectTransform", {"sizeDelta": [100, 100]}),
                      comp("Canvas", {"renderMode": "WorldSpace", "sortingOrder": 6, "raycasterEnabled": False,
                                      "scaleFactor": 2})],
               children=[obj("Text", layer=IGNORE_RAYCAST, comps=[
                   comp("RectTransform", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}),
                   comp("TextLabel", {"text": text, "fontSize": size, "bold": True, "color": color,
                                      "raycastTarget": False, "outlineWidth": 4, "outlineColor": outline},
                        cid=label_id)])])


def material_asset(name, color, emission=None):
    """A shared material, referenced by path from the fields that swap it."""
    MATERIALS[name] = material(name, color, emission=emission)
    return {"asset": "data/parking/materials/%s.json" % name}


def blocker(name, size, oid, active=True, center=(0, 0.3, 0)):
    """What the path graph sees: a box on the obstacle layer, shown while the thing blocks."""
    return obj(name, oid=oid, layer=OBSTACLE_LAYER, active=active, comps=[box(size, center=center, trigger=True)])


# ---------------------------------------------------------------- templates


def cell():
    tile = part("Tile", "Cube", material("Cell", CELL_COLOR), (0, -0.02, 0), (TILE, 0.04, TILE))
    return template(obj("Cell", children=[tile], comps=[
        box((TILE, 0.1, TILE), center=(0, 0, 0), cid="collider"),
        comp("CellManager", {"initialScale": 1}, cid="cell"),
    ]))


def lot_markings():
    paint = material("LotPaint", "#F2F2F2", unlit=True)
    lines = [part("LineL", "Cube", paint, (-0.4, 0.004, 0), (0.06, 0.01, 0.86)),
             part("LineR", "Cube", paint, (0.4, 0.004, 0), (0.06, 0.01, 0.86)),
             part("LineB", "Cube", paint, (0, 0.004, 0.4), (0.86, 0.01, 0.06))]
    return [part("Plate", "Cube", material("LotPlate", "#3A4350"), (0, 0.001, 0), (0.86, 0.008, 0.86))] + lines


def lot(kind):
    """A numbered lot, placed on its cell by the level; the number itself is set by the level."""
    number_label = flat_label("Number", "1", 60, "#FFFFFF", (0, 0.02, -0.12), label_id="numberText")
    children = lot_markings() + [number_label]
    fields = {"parkingLotIndex": 1}
    comps = [box((TILE, 0.3, TILE), center=(0, 0.1, 0), cid="collider")]
    if kind == "Button":
        children += [obj("ButtonParent", oid="buttonParent", children=[
            part("ButtonRim", "Cylinder", material("ButtonRim", "#F2F2F2"), (0.24, 0.02, 0.24), (0.34, 0.02, 0.34)),
            part("Button", "Cylinder", material("Button", BUTTON_COLOR, emission="#5A1030"), (0.24, 0.06, 0.24),
                 (0.26, 0.05, 0.26), oid="button")])]
        fields.update({"buttonParent": ref("buttonParent"), "button": ref("button")})
        comps.append(comp("ParkingLotButton", fields, cid="lot"))
    elif kind == "Barrier":
        barrier = material("Barrier", BARRIER_COLOR)
        children += [part("Barrier1", "Cube", barrier, (-0.22, 0.2, 0), (0.12, 0.4, 0.8), oid="barrier1"),
                     part("Barrier2", "Cube", barrier, (0.22, 0.2, 0), (0.12, 0.4, 0.8), oid="barrier2"),
                     blocker("Obstacle", (0.8, 0.6, 0.8), "obstacle")]
        fields.update({"isLowered": False, "barrier1": ref("barrier1"), "barrier2": ref("barrier2"),
                       "obstacle": ref("obstacle")})
        comps.append(comp("ParkingLotHydraulics", fields, cid="lot"))
    else:
        comps.append(comp("EmptyParkingLot", fields, cid="lot"))
    return template(obj("ParkingLot" + kind, children=children, comps=comps))


def hydraulic_platform():
    """A platform standing up in its cell; it blocks the way until a button lowers it."""
    steel = material("Platform", PLATFORM_COLOR)
    stripes = material("PlatformStripe", BARRIER_COLOR, unlit=True)
    children = [
        part("Barrier1", "Cube", steel, (-0.2, 0.25, 0), (0.4, 0.5, 0.86), oid="barrier1"),
        part("Barrier2", "Cube", steel, (0.2, 0.25, 0), (0.4, 0.5, 0.86), oid="barrier2"),
        part("Stripe", "Cube", stripes, (0, 0.505, 0), (0.7, 0.01, 0.12)),
        blocker("Obstacle", (0.8, 0.6, 0.8), "obstacle"),
    ]
    return template(obj("HydraulicPlatform", children=children, comps=[
        box((TILE, 0.3, TILE), center=(0, 0.1, 0), cid="collider"),
        comp("HydraulicController", {"isLowered": False, "barrier1": ref("barrier1"), "barrier2": ref("barrier2"),
                                     "obstacle": ref("obstacle")}, cid="platform"),
    ]))


def obstacle(once):
    """A one-time cone (removed for good) or a repeatable gate arm (switched), standing on a cell."""
    if once:
        shape = [part("Cone", "Cylinder", material("Cone", CONE_COLOR), (0, 0.25, 0), (0.36, 0.25, 0.36)),
                 part("Band", "Cylinder", material("ConeBand", "#FFFFFF"), (0, 0.3, 0), (0.38, 0.05, 0.38))]
        stick = obj("Stick", oid="stick")
        base = part("Base", "Cube", material("ConeBase", "#30343A"), (0, 0.02, 0), (0.6, 0.04, 0.6), cid="base")
        name = "ConeObstacle"
    else:
        # The arm lies across the cell while the gate is shut and turns up about its post to open.
        arm = [part("Arm", "Cube", material("GateArm", GATE_COLOR), (-0.4, 0, 0), (0.85, 0.08, 0.08)),
               part("ArmStripe", "Cube", material("GateStripe", "#FFFFFF"), (-0.4, 0, 0), (0.2, 0.085, 0.085))]
        shape = []
        stick = obj("Stick", pos=(0.38, 0.45, 0), oid="stick", children=arm)
        base = obj("Base", children=[
            part("Post", "Cube", material("GatePost", "#30343A"), (0.38, 0.25, 0), (0.12, 0.5, 0.12), cid="base")])
        name = "GateObstacle"
    children = [base, stick, obj("Obstacle", oid="obstacle", children=shape + [
        blocker("Blocker", (0.8, 0.6, 0.8), "blocker")])]
    fields = {"isOnce": once, "isActivate": True, "obstacle": ref("obstacle"), "stick": ref("stick"),
              "baseMeshRenderer": ref("base"),
              "activeMaterial": material_asset("GateOpen", "#2BB34A"),
              "deActiveMaterial": material_asset("GateShut", GATE_COLOR)}
    return template(obj(name, children=children, comps=[comp("ObstacleController", fields, cid="controller")]))


def pillar():
    """A planter where the grid has no cell: nothing drives or parks there."""
    return template(obj("Pillar", children=[
        part("Box", "Cube", material("Planter", PILLAR_COLOR), (0, 0.12, 0), (0.9, 0.24, 0.9)),
        part("Bush", "Sphere", material("PlanterBush", "#3F9E3A"), (0, 0.28, 0), (0.72, 0.22, 0.72)),
        blocker("Blocker", (0.9, 0.6, 0.9), "blocker")]))


def vehicle(color):
    """A car that drives from cell to cell; its number lies flat on its roof."""
    model = templates.car_model(color)
    model["transform"] = {"scale": vec(0.8, 0.8, 0.8)}
    model["children"].append(part("BackLight", "Cube", material("BackLampDark", "#5A0A0A"), (0, 0.3, -0.515),
                                  (0.4, 0.05, 0.03), cid="backLight"))
    children = [
        model,
        blocker("Obstacle", (0.6, 0.5, 0.6), "obstacle"),
        flat_label("WorldCanvas", "1", 56, "#FFFFFF", (0, 0.45, -0.06), oid="worldCanvas", label_id="numberText"),
    ]
    paint = templates.PALETTE[color]
    fields = {
        "vehicleMeshRenderer": ref("paint"),
        "backLightMeshRenderer": ref("backLight"),
        "idleMaterial": material_asset("Vehicle%sIdle" % color, paint),
        "placedMaterial": material_asset("Vehicle%sPlaced" % color, paint, emission="#3A3A3A"),
        "backLampLightGreen": material_asset("BackLampLightGreen", "#7CFC6A", emission="#3CB030"),
        "backLampDarkGreen": material_asset("BackLampDarkGreen", "#1E5A1A"),
        "backLampLightRed": material_asset("BackLampLightRed", "#FF4D4D", emission="#C01818"),
        "backLampDarkRed": material_asset("BackLampDarkRed", "#5A0A0A"),
        "obstacle": ref("obstacle"),
        "pathFollower": ref("follower"),
        "worldCanvas": ref("worldCanvas"),
        "targetParkingLotText": ref("numberText"),
    }
    return template(obj("Vehicle" + color, tag="Vehicle", children=children, comps=[
        box((0.7, 0.5, 0.85), center=(0, 0.25, 0), trigger=True, cid="tapCollider"),
        comp("PathFollower", {"speed": 4, "rotationSpeed": 720, "endReachedDistance": 0.02,
                              "pickNextWaypointDist": 0.3}, cid="follower"),
        comp("VehicleController", fields, cid="vehicle"),
    ]))


# ---------------------------------------------------------------- levels


class Level:
    """A grid of `rows` x `columns` cells; `walls` are squares without a cell. Lots, vehicles, platforms
    and obstacles stand on cells given as (row, column)."""

    def __init__(self, rows, columns, walls=()):
        self.rows = rows
        self.columns = columns
        self.walls = set(walls)
        self.lots = {}       # cell -> (kind, number, extra)
        self.vehicles = {}   # cell -> number
        self.platforms = []  # cells
        self.obstacles = {}  # cell -> once

    def lot(self, at, number, kind="Empty", **extra):
        self.lots[at] = (kind, number, extra)
        return self

    def vehicle(self, at, number):
        self.vehicles[at] = number
        return self

    def platform(self, at):
        self.platforms.append(at)
        return self

    def obstacle(self, at, once):
        self.obstacles[at] = once
        return self

    def cells(self):
        return [(i, j) for i in range(self.rows) for j in range(self.columns) if (i, j) not in self.walls]


def cell_id(at):
    return "cell%d%d" % at


def lot_id(at):
    return "lot%d%d" % at


def neighbours(level, at):
    """The cells at most 1.0 away, as the authoring step finds them."""
    i, j = at
    out = []
    for other in level.cells():
        if other == at:
            continue
        di, dj = (other[0] - i) * SPACING, (other[1] - j) * SPACING
        if (di * di + dj * dj) ** 0.5 <= 1.0:
            out.append(other)
    return out


def number_of_lot(level, at):
    return level.lots[at][1]


def lot_placement(level, at):
    kind, number, extra = level.lots[at]
    fields = {"lot": {"cellManager": ref(cell_id(at) + "/cell"), "parkingLotIndex": number},
              "numberText": {"text": str(number)}}
    if "target" in extra:
        fields["lot"]["targetParkingLotController"] = ref(lot_id(extra["target"]) + "/lot")
    if "platform" in extra:
        fields["lot"]["hydraulicController"] = ref(platform_id(extra["platform"]) + "/platform")
    fields["numberText"]["color"] = lot_color(number)
    return place("templates/parking/ParkingLot%s.json" % kind, name="Lot %d" % number, oid=lot_id(at),
                 fields=fields)


def platform_id(at):
    return "platform%d%d" % at


def obstacle_id(at):
    return "obstacle%d%d" % at


def vehicle_id(number):
    return "vehicle%d" % number


def lot_cell_of(level, number):
    for at, (_, n, _) in level.lots.items():
        if n == number:
            return at
    raise ValueError("no lot %d" % number)


def standing_on(level, at):
    """The id of what stands on the cell at the start, or None."""
    if at in level.vehicles:
        return vehicle_id(level.vehicles[at])
    if at in level.obstacles:
        return obstacle_id(at)
    return None


def cell_object(level, at):
    i, j = at
    on_lot = at in level.lots
    fields = {
        "cellIndex": number_of_lot(level, at) if on_lot else 0,
        "cellName": "Cell %d%d" % at,
        "cellLabelNumber": i * level.columns + j,
        "xCoordinate": j,
        "yCoordinate": i,
        "cellList": [ref(cell_id(c)) for c in level.cells()],
        "neighborList": [{"cellManager": ref(cell_id(n) + "/cell"), "transform": ref(cell_id(n)),
                          "isFull": standing_on(level, n) is not None} for n in neighbours(level, at)],
    }
    standing = standing_on(level, at)
    if standing:
        fields["status"] = "Full"
        fields["currentObject"] = ref(standing)
    if on_lot:
        fields["parkingLotController"] = ref(lot_id(at) + "/lot")
    children = []
    if on_lot:
        children.append(lot_placement(level, at))
    if at in level.platforms:
        children.append(place("templates/parking/HydraulicPlatform.json", name="Platform", oid=platform_id(at),
                              fields={"platform": {"cellManager": ref(cell_id(at) + "/cell")}}))
    return place("templates/parking/Cell.json", name="Cell %d%d" % at, oid=cell_id(at),
                 pos=(j * SPACING, 0, i * SPACING), fields={"cell": fields}, children=children or None)


def vehicle_object(level, at, number):
    i, j = at
    x = j * SPACING + level.x_offset()
    lot_at = lot_cell_of(level, number)
    fields = {"vehicle": {"cellManager": ref(cell_id(at) + "/cell"),
                          "targetParkingLotController": ref(lot_id(lot_at) + "/lot"),
                          "targetParkingLotName": str(number), "targetParkingLotIndex": number},
              "numberText": {"text": str(number)}}
    color = VEHICLE_COLORS[(number - 1) % len(VEHICLE_COLORS)]
    return place("templates/parking/Vehicle%s.json" % color, name="Vehicle %d" % number, oid=vehicle_id(number),
                 pos=(x, 0, i * SPACING), fields=fields)


def obstacle_object(level, at, once):
    i, j = at
    kind = "Cone" if once else "Gate"
    return place("templates/parking/%sObstacle.json" % kind, name="%s %d%d" % ((kind,) + at), oid=obstacle_id(at),
                 pos=(j * SPACING + level.x_offset(), 0, i * SPACING),
                 fields={"controller": {"cellManager": ref(cell_id(at) + "/cell")}})


def x_offset(self):
    return SPACING * (1 - self.columns) * 0.5


Level.x_offset = x_offset


def environment(name, level):
    cells = [cell_object(level, at) for at in level.cells()]
    pillars = [place("templates/parking/Pillar.json", name="Pillar %d%d" % w,
                     pos=(w[1] * SPACING + level.x_offset(), 0, w[0] * SPACING)) for w in sorted(level.walls)]
    width = level.columns * SPACING + 0.6
    depth = level.rows * SPACING + 0.6
    ground = part("Ground", "Cube", material("ParkingGround", "#2A313B"),
                  (0, -0.06, (level.rows - 1) * SPACING / 2), (width, 0.06, depth))
    children = [ground,
                obj("CellParent", pos=(level.x_offset(), 0, 0), children=cells),
                obj("Pillars", children=pillars or None),
                obj("Obstacles", children=[obstacle_object(level, at, once)
                                           for at, once in sorted(level.obstacles.items())] or None),
                obj("Vehicles", children=[vehicle_object(level, at, n) for at, n in sorted(level.vehicles.items())])]
    return template(obj(name, children=children))


def level_asset(number, level):
    return {"type": "GridLevelSO", "fields": {
        "levelEnvironment": {"template": "levels/parking/environments/Parking%02d.json" % number},
        "xSpaceValue": SPACING, "zSpaceValue": SPACING,
        "matrixRows": level.rows, "matrixColumns": level.columns}}


def levels():
    """From one vehicle to buttons, barriers, platforms and obstacles; each teaches one thing."""
    return [
        # 1. Tap the car, then its lot.
        Level(3, 3).vehicle((0, 1), 1).lot((2, 1), 1),
        # 2. Two cars whose lots lie on the other side.
        Level(3, 3).vehicle((0, 0), 1).vehicle((0, 2), 2).lot((2, 2), 1).lot((2, 0), 2),
        # 3. A car standing in the only gap goes first ("No valid path" otherwise).
        Level(3, 3, walls=[(1, 0), (1, 2)]).vehicle((0, 1), 1).vehicle((1, 1), 2).lot((2, 1), 1).lot((2, 0), 2),
        # 4. Two cars that must pass each other in one gap: one waits on a free cell.
        Level(3, 3, walls=[(1, 0), (1, 2)]).vehicle((2, 1), 1).vehicle((1, 1), 2).lot((0, 0), 1).lot((2, 0), 2),
        # 5. A car on the button lowers the barriers of another lot.
        Level(3, 3).vehicle((0, 2), 1).vehicle((2, 0), 2).lot((0, 0), 1, "Button", target=(2, 2))
        .lot((2, 2), 2, "Barrier"),
        # 6. A car on the button lowers the platform that blocks the gap.
        Level(3, 3, walls=[(1, 0), (1, 2)]).vehicle((0, 1), 1).vehicle((0, 2), 2)
        .lot((0, 0), 1, "Button", platform=(1, 1)).lot((2, 1), 2).platform((1, 1)),
        # 7. Parking beside the cone removes it for good.
        Level(3, 4, walls=[(1, 2), (1, 3)]).vehicle((0, 0), 1).vehicle((0, 3), 2).lot((1, 0), 1).lot((2, 3), 2)
        .obstacle((1, 1), True),
        # 8. The gate switches each time a car parks beside it: open it, pass, then close it.
        Level(3, 4, walls=[(1, 2), (1, 3)]).vehicle((0, 0), 1).vehicle((0, 3), 2).vehicle((2, 0), 3)
        .lot((1, 0), 1).lot((2, 3), 2).lot((2, 1), 3).obstacle((1, 1), False),
    ]


def write_all():
    written = [
        write_json("templates/parking/Cell.json", cell()),
        write_json("templates/parking/ParkingLotEmpty.json", lot("Empty")),
        write_json("templates/parking/ParkingLotButton.json", lot("Button")),
        write_json("templates/parking/ParkingLotBarrier.json", lot("Barrier")),
        write_json("templates/parking/HydraulicPlatform.json", hydraulic_platform()),
        write_json("templates/parking/ConeObstacle.json", obstacle(True)),
        write_json("templates/parking/GateObstacle.json", obstacle(False)),
        write_json("templates/parking/Pillar.json", pillar()),
    ]
    for color in VEHICLE_COLORS:
        written.append(write_json("templates/parking/Vehicle%s.json" % color, vehicle(color)))
    entries = []
    for number, level in enumerate(levels(), start=1):
        written.append(write_json("levels/parking/environments/Parking%02d.json" % number,
                                  environment("Parking%02d" % number, level)))
        written.append(write_json("levels/parking/Parking%02d.json" % number, level_asset(number, level)))
        entries.append({"asset": "levels/parking/Parking%02d.json" % number})
    for name, mat in sorted(MATERIALS.items()):
        written.append(write_json("data/parking/materials/%s.json" % name,
                                  {"type": "Material", "fields": {"material": mat}}))
    written.append(write_json("data/ParkingLevelContainer.json",
                              {"type": "ParkingLevelContainer", "fields": {"levels": entries}}))
    return written
