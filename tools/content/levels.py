"""The levels of the traffic game, written to assets/levels/.

Each level is two files: the level definition levels/LevelNN.json (a "Level" data asset: camera, move
budget, and the content template it places) and its content levels/environments/LevelNN.json, one
template holding the ground, the roads, the car areas with their cars ("CarAreas"), the lights
("Lights"), the path targets ("Targets") and the obstacles. Cars drive straight from target to target
(the levels carry no navigation graph), so every corner of a route is a target.

World axes: x to the right of the screen, z up the screen; the camera looks down from 73 degrees.
"""

import math

from content import IGNORE_RAYCAST, box, comp, obj, place, ref, template, vec, write_json
from templates import BUS, CAR, TRUCK

LANE = 1.6
SHOULDER = 0.2
CAMERA_HEIGHT = 20.0
CAMERA_PITCH = 73.0


def forward(yaw):
    r = math.radians(yaw)
    return (math.sin(r), math.cos(r))


def right(yaw):
    r = math.radians(yaw)
    return (math.cos(r), -math.sin(r))


def add(a, b, s=1.0):
    return (a[0] + b[0] * s, a[1] + b[1] * s)


class Area:
    def __init__(self, aid, kind, colors, head, yaw):
        self.aid = aid
        self.kind = kind
        self.colors = colors
        self.head = head
        self.yaw = yaw
        self.targets = []
        self.light = None
        self.arrow = "ToForward"
        self.on_release = []  # authored calls fired when the convoy is released

    def car_position(self, index):
        return add(self.head, forward(self.yaw), -index * self.kind.spacing)


class Light:
    def __init__(self, lid, barrier, yaw, lanes, locked):
        self.lid = lid
        self.barrier = barrier  # centre of the stop barrier across the lane(s)
        self.yaw = yaw
        self.lanes = lanes
        self.locked = locked
        self.targets = []
        self.next_directions = []
        self.on_open = []  # authored calls fired when the light opens

    def pole(self):
        return add(self.barrier, right(self.yaw), self.lanes * LANE / 2 + 0.35)


# The levels whose tutorial is authored in assets/data/TutorialContainer.json, in that file's order: each
# of them carries "TutorialObjects" with one child per tutorial of the container (the same order), and
# the child of its own tutorial holds one target per step.
TUTORIAL_LEVELS = (4, 7)
LIGHT_HEAD_HEIGHT = 1.6  # where the hand points on a light: the lamp head, inside its tap box
CAR_ROOF_HEIGHT = 0.6


class Level:
    # The play camera's default: 20 above the road, 6 back, which centres the view on the origin.
    DEFAULT_CAMERA = (0.0, 20.0, -6.0)

    def __init__(self, number, name, size=9.0, center=None, moves=0):
        self.number = number
        self.name = name
        self.size = size
        self.center = center
        self.moves = moves
        self.boss = False
        self.par = 0  # fewest taps that win, as gw_solve proves it (recorded by pack.py)
        self.teaches = ""  # the mechanic the level cannot be won without
        self.areas = []
        self.lights = []
        self.roads = []
        self.marks = []
        self.props = []
        self.obstacles = []
        self.tutorial_steps = None
        self.hints = []

    # ---- roads: asphalt, kerbs, lane marks

    def road(self, a, b, lanes=1, cuts=(), dashed=None):
        """A straight axis-aligned road from a to b (centre line), `lanes` wide. `cuts` are intervals
        along the road (in the same coordinate as a to b) where side roads join: no kerb, no marks."""
        horizontal = a[1] == b[1]
        width = lanes * LANE + 2 * SHOULDER
        lo, hi = (min(a[0], b[0]), max(a[0], b[0])) if horizontal else (min(a[1], b[1]), max(a[1], b[1]))
        across = a[1] if horizontal else a[0]
        length = hi - lo
        mid = (lo + hi) / 2

        def at(along, side=0.0):
            return (along, side + across) if horizontal else (side + across, along)

        rot = (0, 90, 0) if horizontal else None
        x, z = at(mid)
        self.roads.append(place("templates/road/Asphalt.json", name="Road", pos=(x, 0, z), rot=rot,
                                scale=(width, 0.02, length)))
        pieces = [(lo, hi)]
        for c0, c1 in sorted(cuts):
            out = []
            for p0, p1 in pieces:
                if c1 <= p0 or c0 >= p1:
                    out.append((p0, p1))
                    continue
                if c0 > p0:
                    out.append((p0, c0))
                if c1 < p1:
                    out.append((c1, p1))
            pieces = out
        for p0, p1 in pieces:
            if p1 - p0 < 0.05:
                continue
            for side in (-width / 2 - 0.08, width / 2 + 0.08):
                x, z = at((p0 + p1) / 2, side)
                self.roads.append(place("templates/road/Kerb.json", name="Kerb", pos=(x, 0.035, z), rot=rot,
                                        scale=(0.16, 0.07, p1 - p0)))
            if dashed if dashed is not None else lanes > 1:
                for k in range(1, lanes):
                    side = -lanes * LANE / 2 + k * LANE
                    along = p0 + 0.5
                    while along + 0.55 < p1:
                        x, z = at(along + 0.275, side)
                        self.marks.append(place("templates/road/LaneDash.json", name="Dash", pos=(x, 0.012, z),
                                                rot=rot))
                        along += 1.2

    def crossing(self, at, yaw=0, lanes=1):
        """A zebra across a road running along `yaw`."""
        self.marks.append(place("templates/road/Crossing.json", name="Crossing", pos=(at[0], 0, at[1]),
                                rot=(0, yaw, 0), scale=(lanes / 2, 1, 1)))

    def tree(self, at, scale=1.0):
        self.props.append(place("templates/road/Tree.json", name="Tree", pos=(at[0], 0, at[1]),
                                scale=(scale, scale, scale)))

    def bush(self, at):
        self.props.append(place("templates/road/Bush.json", name="Bush", pos=(at[0], 0, at[1])))

    # ---- traffic

    def area(self, aid, kind, colors, head, yaw=0, targets=(), arrow="ToForward"):
        area = Area(aid, kind, colors, head, yaw)
        area.targets = list(targets)
        area.arrow = arrow
        self.areas.append(area)
        return area

    def light_for(self, lid, *areas, locked=False):
        """A light holding the convoys of `areas` (one lane, or two side by side) behind its barrier."""
        first = areas[0]
        ahead = forward(first.yaw)
        side = right(first.yaw)
        along = max(a.head[0] * ahead[0] + a.head[1] * ahead[1] + a.kind.barrier_offset for a in areas)
        across = sum(a.head[0] * side[0] + a.head[1] * side[1] for a in areas) / len(areas)
        barrier = (ahead[0] * along + side[0] * across, ahead[1] * along + side[1] * across)
        light = Light(lid, barrier, first.yaw, len(areas), locked)
        light.targets = list(areas)
        for a in areas:
            a.light = light
        self.lights.append(light)
        return light

    def light_at(self, lid, barrier, yaw=0, lanes=1, locked=False):
        light = Light(lid, barrier, yaw, lanes, locked)
        self.lights.append(light)
        return light

    def key(self, at, light, oid="key"):
        self.obstacles.append(place("templates/traffic/LightKey.json", name="Key", oid=oid, pos=(at[0], 0, at[1]),
                                    fields={"key": {"connectedLight": ref(light.lid + "/light")}}))

    def works(self, tag, at, toward, length=0.4):
        """A road-works cart rolling back and forth on a road, from `at` `length` along x (`toward` +1 east,
        -1 west); touching it loses the level. It keeps to a short stretch, so that it closes the road
        whenever a car comes."""
        end = tag + "WorksEnd"
        self.obstacles.append(place("templates/traffic/PatrolObstacle.json", name=tag + "Works", pos=(at[0], 0, at[1]),
                                    rot=(0, 0 if toward > 0 else 180, 0), fields={"patrol": {"patrolEndTr": ref(end)}},
                                    children=[obj("WorksEnd", pos=(length, 0, 0), oid=end)]))

    def pedestrian(self, pid, begin, yaw, length, who="Grandma", loop=False, trigger=None):
        """A pedestrian at `begin` walking `length` along `yaw` (a single trip, or back and forth); a
        single trip starts when a car enters the zone at `trigger` (across a lane running along the
        trigger's yaw)."""
        fields = {"person": {"oldPersonType": who},
                  "patrol": {"patrolEndTr": ref(pid + "End")}}
        children = [obj("WalkEnd", pos=(0, 0, length), oid=pid + "End")]
        if trigger:
            at, trigger_yaw = trigger
            zone = pid + "Zone"
            fields["patrol"]["patrolTrigger"] = ref(zone)
            self.obstacles.append(place("templates/traffic/PatrolTrigger.json", name="PatrolTrigger", oid=zone,
                                        pos=(at[0], 0, at[1]), rot=(0, trigger_yaw, 0), fields={
                                            "trigger": {"triggerEnter": {"calls": [
                                                {"target": ref(pid + "/patrol"), "method": "StartMovement"}]}}}))
        template_path = "templates/traffic/PedestrianLoop.json" if loop else "templates/traffic/Pedestrian.json"
        self.obstacles.append(place(template_path, name=who, oid=pid, pos=(begin[0], 0, begin[1]),
                                       rot=(0, yaw, 0), fields=fields, children=children))

    # ---- tutorial

    def tutorial_targets(self, *points):
        """The step targets of this level's tutorial, one (x, y, z) point per step, in step order."""
        self.tutorial_steps = list(points)

    def tutorial_objects(self):
        children = []
        for number in TUTORIAL_LEVELS:
            steps = self.tutorial_steps if number == self.number else []
            targets = [obj("Step%d" % i, pos=p) for i, p in enumerate(steps)]
            children.append(obj("Level%02dTutorial" % number, children=targets))
        return obj("TutorialObjects", children=children)

    # ---- output

    def targets_group(self):
        children = []
        for area in self.areas:
            for i, t in enumerate(area.targets):
                children.append(place("templates/road/PathNode.json", name="%s_Target%d" % (area.aid, i),
                                      oid="%s_t%d" % (area.aid, i), pos=(t[0], 0, t[1])))
        return obj("Targets", children=children)

    def area_placement(self, area):
        cars = []
        for i, color in enumerate(area.colors):
            cars.append(place(area.kind.path(color), name="%s_%s_%d" % (area.kind.name, color, i + 1),
                              pos=(0, 0, -i * area.kind.spacing)))
        fields = {"initPathIndicatorDirection": area.arrow,
                  "targets": [ref("%s_t%d" % (area.aid, i)) for i in range(len(area.targets))]}
        if area.light:
            fields["isHaveLight"] = True
            fields["trafficLightController"] = ref(area.light.lid + "/light")
        return place("templates/traffic/CarArea.json", name=area.aid, oid=area.aid,
                     pos=(area.head[0], 0, area.head[1]), rot=(0, area.yaw, 0) if area.yaw else None,
                     fields={"area": fields}, children=cars, comps=external_trigger(area.on_release))

    def light_placement(self, light):
        fields = {}
        if light.locked:
            fields["isLocked"] = True
        if light.targets:
            fields["targetCarAreaController"] = ref(light.targets[0].aid)
        if len(light.targets) > 1:
            fields["secondTargetCarAreaController"] = ref(light.targets[1].aid)
        if light.next_directions:
            fields["nextDirections"] = [{"stoppedConvoy": ref(a.aid), "nextDirectionIndicator": d}
                                        for a, d in light.next_directions]
        path = "templates/traffic/TrafficLight.json" if light.lanes == 1 else "templates/traffic/TrafficLightWide.json"
        pole = light.pole()
        marks_at = light.barrier
        self.marks.append(place("templates/road/StopLine.json", name="StopLine", pos=(marks_at[0], 0.013, marks_at[1]),
                                rot=(0, light.yaw, 0) if light.yaw else None, scale=(LANE * light.lanes, 0.004, 0.14)))
        return place(path, name=light.lid, oid=light.lid, pos=(pole[0], 0, pole[1]),
                     rot=(0, light.yaw, 0) if light.yaw else None, fields={"light": fields} if fields else None,
                     comps=external_trigger(light.on_open))

    def environment(self):
        lights = [self.light_placement(light) for light in self.lights]
        children = [
            place("templates/road/Ground.json", name="Ground"),
            obj("Roads", children=self.roads + self.marks),
            obj("Decor", children=self.props),
            self.targets_group(),
            obj("CarAreas", children=[self.area_placement(a) for a in self.areas]),
            obj("Lights", children=lights),
        ]
        if self.obstacles:
            children.append(obj("Obstacles", children=self.obstacles))
        if self.tutorial_steps is not None:
            children.append(self.tutorial_objects())
        if self.hints:
            children.append(obj("OnBoarding", children=self.hints))
        return template(obj("Level%02d" % self.number, children=children))

    def camera(self):
        if self.center is None:
            return vec(*self.DEFAULT_CAMERA)
        back = CAMERA_HEIGHT / math.tan(math.radians(CAMERA_PITCH))
        return vec(self.center[0], CAMERA_HEIGHT, self.center[1] - back)

    def definition(self):
        return {"type": "Level", "fields": {
            "isBossLevel": self.boss,
            "levelName": self.name,
            "levelEnvironment": {"template": "levels/environments/Level%02d.json" % self.number},
            "cameraPosition": self.camera(),
            "cameraDistance": vec(self.size)[0],
            "cameraRotation": vec(CAMERA_PITCH, 0, 0),
            "carCount": sum(len(a.colors) for a in self.areas),
            "moveCount": self.moves,
            "par": self.par,
            "teaches": self.teaches,
        }}

    def write(self):
        return [write_json("levels/environments/Level%02d.json" % self.number, self.environment()),
                write_json("levels/Level%02d.json" % self.number, self.definition())]



# ---------------------------------------------------------------- onboarding hints
#
# Hints are world-space canvases standing in the level, turned to face the play camera (100 canvas units to
# a world unit), drawn on the "Ignore Raycast" layer and with no ray caster of their own, so they never take
# a tap. Tap blockers are plain colliders on the default layer, a thin plate above the cars: a tap that hits
# one reaches nothing.

HINT_SCALE = 0.01
BLOCKER_HEIGHT = 2.5  # above the lights' tap boxes (2.3 high), which would otherwise poke through
BLOCKER_EXTENT = 40.0
HINT_TEXT = "#FFFFFF"
HINT_PANEL = "#0B1A2CD9"


def call(target, method, **argument):
    """An authored event call; `argument` is one of int=, float=, bool=, string=."""
    c = {"target": ref(target), "method": method}
    for kind, value in argument.items():
        c["argument"] = {"type": kind.capitalize(), kind: value}
    return c


def external_trigger(calls):
    if not calls:
        return None
    return [comp("InteractionExternalTrigger", {"externalEvent": {"calls": calls}})]


def hint_canvas(name, at, oid=None, children=None, size=(100, 100), active=None):
    return obj(name, pos=at, rot=(CAMERA_PITCH, 0, 0), scale=(HINT_SCALE, HINT_SCALE, HINT_SCALE), oid=oid,
               layer=IGNORE_RAYCAST, active=active,
               comps=[comp("RectTransform", {"sizeDelta": vec(*size)}),
                      comp("Canvas", {"renderMode": "WorldSpace", "sortingOrder": 8, "raycasterEnabled": False,
                                      "scaleFactor": 2})],
               children=children)


def hint_image(name, sprite, size, oid=None, pivot=None, color=None, sliced=False, children=None):
    rect = {"sizeDelta": vec(*size)}
    if pivot:
        rect["pivot"] = vec(*pivot)
    image = {"sprite": sprite, "raycastTarget": False}
    if color:
        image["color"] = color
    if sliced:
        image.update({"type": "Sliced", "sliceCornerSize": 48})
    return obj(name, oid=oid, layer=IGNORE_RAYCAST, comps=[comp("RectTransform", rect), comp("Image", image)],
               children=children)


def hint_hand(oid):
    """The pointing hand (the icon library's for now): its origin is the fingertip, the picture hangs below."""
    return hint_image("Hand", "hand_pointer", (130, 130), oid=oid, pivot=(0.42, 0.925))


def hint_message(oid, text, size, label_oid=None):
    """A dark rounded box with white text; `text` may be left empty for a handler to set."""
    label = obj("Text", oid=label_oid, layer=IGNORE_RAYCAST, comps=[
        comp("RectTransform", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-24, -16]}),
        comp("TextLabel", {"text": text, "fontSize": 30, "bold": True, "color": HINT_TEXT, "raycastTarget": False})])
    return hint_image("Message", "panel_rounded", size, oid=oid, color=HINT_PANEL, sliced=True, children=[label])


def tap_blocker(name, hole=None, oid=None, active=None):
    """A plate above the whole play field that takes every tap, except through `hole`, a rectangle
    (x0, z0, x1, z1) on the plate over what may still be tapped."""
    e = BLOCKER_EXTENT
    if hole is None:
        rects = [(-e, -e, e, e)]
    else:
        x0, z0, x1, z1 = hole
        rects = [(-e, -e, x0, e), (x1, -e, e, e), (x0, -e, x1, z0), (x0, z1, x1, e)]
    plates = [obj("Plate%d" % i, pos=((a + c) / 2, BLOCKER_HEIGHT, (b + d) / 2), comps=[box((c - a, 0.05, d - b))])
              for i, (a, b, c, d) in enumerate(rects)]
    return obj(name, oid=oid, active=active, children=plates)


def light_hole(lv, light, margin=0.15):
    """The part of the blocker plate a tap on the light's post passes through: the post's tap box (1.1 wide,
    2.3 high), pushed towards the camera as the rays to its lower part cross the plate nearer to it."""
    x, z = light.pole()
    camera = lv.camera()
    toward_camera = BLOCKER_HEIGHT * (z - camera[2]) / (camera[1] - BLOCKER_HEIGHT)
    return (x - 0.55 - margin, z - 0.55 - toward_camera - margin, x + 0.55 + margin, z + 0.55 + margin)


def light_marker(light, oid):
    """Where a hand pointing at the light goes: its fingertip on the post, below the lamps."""
    x, z = light.pole()
    return hint_canvas("HandAt" + light.lid, (x, 1.35, z - 0.45), oid=oid)



def light_steps_hint(lv, steps, message_at, message_size=(420, 120)):
    """Points the hand at each light of `steps` ((light, text) pairs) in turn: step i shows its message and a
    blocker that lets only light i be tapped; light i opening starts step i + 1, and the step after the last
    ends the hint. Plays while the player has not passed this level."""
    children = []
    elements = []
    for i, (light, text) in enumerate(steps):
        marker = light_marker(light, "hintAt%d" % i)
        if i == 0:
            marker["children"] = [hint_hand("hintHand")]
        children.append(marker)
        children.append(tap_blocker("Blocker%d" % i, light_hole(lv, light), oid="hintBlocker%d" % i, active=False))
        children.append(hint_canvas("Message%d" % i, message_at, oid="hintMessage%d" % i, active=False,
                                    children=[hint_message(None, text, message_size)]))
        element = {"clickHandPosRefTr": ref("hintAt%d" % i),
                   "objectsToEnable": [ref("hintBlocker%d" % i), ref("hintMessage%d" % i)]}
        if i > 0:
            element["objectsToDisable"] = [ref("hintBlocker%d" % (i - 1)), ref("hintMessage%d" % (i - 1))]
        elements.append(element)
        light.on_open.append(call("lightSteps", "StartNextOnBoardingStep", int=i + 1))
    lv.hints.append(obj("LightSteps", children=children, comps=[
        comp("SequentialClickOnBoardingHandler", {"handIconTr": ref("hintHand"), "onBoardingElements": elements,
                                                   "levelNo": lv.number}, cid="lightSteps")]))


def convoy_hint(lv, text, message_at, hand_at, message_size=(440, 165)):
    """The convoy message: box, info icon and a hand on a car pop up while every tap is blocked (about 5.5 s);
    the first convoy released shrinks the hint away. Plays while the player has not passed this level."""
    w, h = message_size
    info = hint_image("Info", "button_rounded", (64, 64), oid="hintInfo", color="#2F6FE4", children=[
        obj("Letter", layer=IGNORE_RAYCAST, comps=[
            comp("RectTransform", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}),
            comp("TextLabel", {"text": "i", "fontSize": 40, "bold": True, "color": HINT_TEXT,
                               "raycastTarget": False})])])
    info["components"][0]["fields"]["anchoredPosition"] = vec(-w / 2 - 44, 0)
    children = [
        tap_blocker("Blocker", oid="hintBlocker"),
        hint_canvas("MessageCanvas", message_at, children=[hint_message("hintMessage", "", message_size, "hintText"),
                                                           info]),
        hint_canvas("HandCanvas", hand_at, children=[hint_hand("hintHand")]),
    ]
    for area in lv.areas:
        area.on_release.append(call("convoyHint", "DisableAll"))
    lv.hints.append(obj("ConvoyHint", children=children, comps=[
        comp("ConvoyOnBoardingHandler", {
            "blockedMassageStr": text, "convoyMassageTr": ref("hintMessage"),
            "interactionBlockCollider": ref("hintBlocker"), "massageText": ref("hintText"),
            "onboardingInfoIconTr": ref("hintInfo"), "handIconTr": ref("hintHand"),
            "allAnimatedTransforms": [ref("hintMessage"), ref("hintInfo"), ref("hintHand")],
            "levelNo": lv.number}, cid="convoyHint")]))


# ---------------------------------------------------------------- the levels, in teaching order


def level01():
    """One convoy behind one light: tap the light."""
    lv = Level(1, "First Light")
    lv.road((0, -14), (0, 15))
    a = lv.area("Reds", CAR, ["Red"] * 3, (0, -1.2), targets=[(0, 15)])
    light = lv.light_for("Light", a)
    for p in [(-3, -5), (3.2, 3), (-3.3, 4.5), (3, -6.5), (-2.6, -0.5)]:
        lv.tree(p)
    lv.bush((2.4, -2.6))
    light_steps_hint(lv, [(light, "Tap the traffic light to turn it green and let the cars go!")],
                     message_at=(0, 0.1, 3.2))
    return lv


def level02():
    """Two convoys with no light: tapping a car sends its convoy."""
    lv = Level(2, "Tap a Car")
    lv.road((0, -14), (0, 15), lanes=2)
    lv.area("Blues", CAR, ["Blue"] * 2, (-0.8, 1.0), targets=[(-0.8, 15)])
    lv.area("Yellows", CAR, ["Yellow"] * 3, (0.8, -1.0), yaw=180, targets=[(0.8, -14)])
    for p in [(-3.4, -4), (3.4, 4), (-3.2, 5.5), (3.3, -6)]:
        lv.tree(p)
    convoy_hint(lv, "Cars of one colour drive together as a convoy. Tap any car to send its whole line!",
                message_at=(0.3, 0.1, -4.2), hand_at=(-0.8, 0.7, 0.8))
    return lv


def level03():
    """A convoy stops at a second red light on its way and waits for it: tap the lights in order."""
    lv = Level(3, "Second Light")
    lv.road((0, -14), (0, 4))
    lv.road((0, 3), (15, 3), cuts=[(-1, 1)])
    a = lv.area("Greens", CAR, ["Green"] * 3, (0, -2.4), targets=[(0, 3), (15, 3)])
    first = lv.light_for("FirstLight", a)
    second = lv.light_at("SecondLight", (0, 1.35))
    second.next_directions.append((a, "ToRight"))
    for p in [(-2.6, -5), (3.4, -3.5), (-2.7, 5.5), (3.5, 6.2), (-3, 0.5)]:
        lv.tree(p)
    light_steps_hint(lv, [(first, "Tap the first light to send the green cars."),
                          (second, "The cars wait at the next red light. Tap it too!")],
                     message_at=(0, 0.1, -6.2))
    return lv


def level04():
    """One light, two lanes: a single tap sends both convoys."""
    lv = Level(4, "Double Lane")
    lv.road((0, -14), (0, 4.5), lanes=2)
    lv.road((-15, 4.5), (15, 4.5), lanes=2, cuts=[(-2, 2)])
    a = lv.area("Oranges", CAR, ["Orange"] * 3, (-0.8, -1.0), targets=[(-0.8, 3.7), (-15, 3.7)], arrow="ToLeft")
    b = lv.area("PinkBuses", BUS, ["Pink"] * 2, (0.8, -1.4), targets=[(0.8, 5.3), (15, 5.3)], arrow="ToRight")
    light = lv.light_for("Light", a, b)
    for p in [(-3.2, -4), (3.6, -3), (-3.4, 0.5), (3.4, 8), (-3, 8.2)]:
        lv.tree(p)
    # Tap the light; then the junction both convoys turn at.
    pole = light.pole()
    lv.tutorial_targets((pole[0], LIGHT_HEAD_HEIGHT, pole[1]), (0, 0, 4.5))
    return lv


def level05():
    """A convoy that runs into a standing convoy of its own colour joins it. The back convoy's own way
    turns off into road works, so joining the front convoy is its only way out."""
    lv = Level(5, "Join the Queue")
    lv.road((0, -14), (0, 15), cuts=[(3.6, 5.6)])
    lv.road((0, 4.6), (15, 4.6), cuts=[(-1, 1)])
    front = lv.area("FrontGreens", CAR, ["Green"] * 2, (0, 1.6), targets=[(0, 15)])
    lv.light_for("Light", front)
    lv.area("BackGreens", CAR, ["Green"] * 3, (0, -3.4), targets=[(0, 4.6), (15, 4.6)], arrow="ToRight")
    lv.works("Road", (1.5, 4.6), 1)
    for p in [(-3, -5), (3.1, 3), (-3.3, 4.5), (3, -6.5)]:
        lv.tree(p)
    return lv


def level06():
    """A convoy driven into another colour crashes and slides back. The convoy in the way is padlocked
    and its key lies before the crossing: the blue convoy drives over it, crashes, and comes back."""
    lv = Level(6, "Mind the Crossing")
    lv.road((-15, 1), (15, 1), cuts=[(-1, 1)])
    lv.road((0, -14), (0, 15), cuts=[(0, 2)])
    yellows = lv.area("Yellows", CAR, ["Yellow"] * 2, (0, 1), yaw=90, targets=[(15, 1)])
    lv.area("Blues", CAR, ["Blue"] * 3, (0, -2.3), targets=[(0, 15)])
    lv.key((0, -0.9), lv.light_for("YellowLight", yellows, locked=True))
    for p in [(-2.8, -3.5), (3.2, -4), (-3, 5), (3.3, 5.5)]:
        lv.tree(p)
    return lv


def level07():
    """A padlocked light opens once a car has driven over its key."""
    lv = Level(7, "The Key")
    lv.road((-1.7, -14), (-1.7, 15))
    lv.road((1.7, -14), (1.7, 15))
    lv.area("Oranges", CAR, ["Orange"] * 2, (-1.7, -2.0), targets=[(-1.7, 15)])
    whites = lv.area("Whites", CAR, ["White"] * 3, (1.7, -1.6), targets=[(1.7, 15)])
    light = lv.light_for("LockedLight", whites, locked=True)
    lv.key((-1.7, 2.2), light)
    for p in [(-4.1, -4), (4.1, 4.5), (-4.2, 6), (0, 7.5), (0, -6)]:
        lv.tree(p, 0.8)
    # The key (while the route is shown), the orange head car, then the light the key opened.
    pole = light.pole()
    lv.tutorial_targets((-1.7, 0, 2.2), (-1.7, CAR_ROOF_HEIGHT, -2.0), (pole[0], LIGHT_HEAD_HEIGHT, pole[1]))
    return lv


def level08():
    """Grandma stands on the crossing until a car drives over the sensor on the other road; a convoy
    that reaches her loses the level."""
    lv = Level(8, "Grandma Crossing")
    lv.road((0, -14), (0, 15))
    lv.road((-3.2, -14), (-3.2, 15))
    lv.crossing((0, 2.4), yaw=90)
    b = lv.area("Navies", CAR, ["NavyBlue"] * 3, (0, -2.4), targets=[(0, 15)])
    lv.light_for("Light", b)
    lv.area("Pinks", CAR, ["Pink"] * 2, (-3.2, -3.0), targets=[(-3.2, 15)])
    # The sensor lies far enough up the pink road that a pink convoy sent just after the light cannot
    # start her walk before the navy convoy reaches her.
    lv.pedestrian("Grandma", (0, 2.4), 90, 2.9, trigger=((-3.2, 2.6), 0))
    lv.pedestrian("Grandpa", (3.6, -5.0), 0, 4.5, who="Grandpa", loop=True)
    for p in [(2.4, 6.5), (-1.6, 7.5), (-1.6, -6.5), (2.6, 2.0)]:
        lv.tree(p, 0.8)
    return lv


def level09():
    """Three moves for three convoys: a crash spends one that the level needs."""
    lv = Level(9, "Count Your Moves", moves=3)
    lv.road((-15, 1), (15, 1), cuts=[(-1, 1), (2.2, 4.2)])
    lv.road((0, -14), (0, 15), cuts=[(0, 2)])
    lv.road((3.2, -14), (3.2, 15), cuts=[(0, 2)])
    lv.area("RedTrucks", TRUCK, ["Red"] * 2, (0, 1), yaw=90, targets=[(15, 1)])
    lv.area("Purples", CAR, ["Purple"] * 3, (0, -2.3), targets=[(0, 15)])
    lv.area("YellowBuses", BUS, ["Yellow"] * 2, (3.2, -2.6), targets=[(3.2, 15)])
    for p in [(-2.8, -3.5), (-3, 5), (1.6, 5.5), (1.6, -5.5)]:
        lv.tree(p, 0.8)
    return lv


LEVELS = [level01, level02, level03, level04, level05, level06, level07, level08, level09]


def write_all():
    written = []
    for make in LEVELS:
        written += make().write()
    return written
