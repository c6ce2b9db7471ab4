"""The reusable object trees of the traffic game, written to assets/templates/.

Vehicles: one template per kind (car, bus, truck) in the first colour, and the 27 coloured variants,
each a placement of its kind's template that overrides the colour of the car behaviour and the paint
of the body. Traffic: car area, traffic light (one lane and two lanes), key, pedestrians, patrolling
obstacle, patrol trigger zone. Road: ground, asphalt, lane marks, crossing, stop line, kerb, path node,
tree. All measures are in world units; the camera looks down at the road from 73 degrees.
"""

from content import (IGNORE_RAYCAST, box, comp, material, mesh, obj, part, place, ref, template,
                     write_json)

# Saturated, well apart in hue and brightness, so two convoys never read as one colour on a phone.
PALETTE = {
    "Blue": "#1E88E5",
    "Green": "#2BB34A",
    "Pink": "#FF5CAD",
    "Red": "#E8322E",
    "White": "#F4F6F8",
    "Orange": "#FF8A1F",
    "NavyBlue": "#23349E",
    "Purple": "#8E3BD1",
    "Yellow": "#FFD31A",
}
COLORS = list(PALETTE)

ARROWS = ["ToForward", "ToLeft", "ToRight", "ToRightBack", "ToLeftBack", "ToLeftThenRight", "ToRightThenLeft",
          "ToRightFromCircle", "ToLeftFromCircle", "ToDownCircleFromRight", "ToDownCircleFromLeft",
          "ToRightFromUpCircle", "ToLeftFromUpCircle"]

ASPHALT = "#3B3F46"
PAINT_WHITE = "#F2F2F2"
KERB = "#C9CED4"
GRASS = "#9AD86A"
TYRE = "#1F2023"
GLASS = "#1B2A3A"
BUMPER = "#2E3238"
HEADLIGHT = "#FFF6C8"
TAIL = "#A81C1C"

# The queue measures every level uses: the front detector is a thin volume 0.02 ahead of the body
# collider, so a car never sees itself and a queued car never sees the one ahead of it.
DETECTOR_GAP = 0.02
DETECTOR_DEPTH = 0.2
COLLIDER_WIDTH = 0.8


class Kind:
    def __init__(self, name, model_name, collider_height, collider_length, spacing, lift):
        self.name = name
        self.model_name = model_name
        self.collider_height = collider_height
        self.collider_length = collider_length
        self.spacing = spacing  # between the centres of queued vehicles
        self.lift = lift        # nose lift at drive-off, degrees

    @property
    def half_length(self):
        return self.collider_length / 2

    @property
    def detector_front(self):
        """How far ahead of the vehicle's centre its detector reaches."""
        return self.half_length + DETECTOR_GAP + DETECTOR_DEPTH

    @property
    def barrier_offset(self):
        """Where a light's stop barrier stands ahead of the head vehicle waiting behind it."""
        return self.detector_front + 0.2

    def path(self, color):
        return "templates/vehicles/%s_%s.json" % (self.name, color)


CAR = Kind("Car", "Sedan_CarModel", 0.5, 0.9, 1.25, 15)
BUS = Kind("Bus", "Bus_CarModel", 0.6, 1.7, 2.2, 8)
TRUCK = Kind("Truck", "Truck_CarModel", 0.6, 1.6, 2.1, 10)
KINDS = [CAR, BUS, TRUCK]


def paint(color_name):
    return material(color_name, PALETTE[color_name])


def dark(name, color):
    return material(name, color)


# ---------------------------------------------------------------- vehicle models


def wheels(positions, radius=0.24, width=0.1):
    return [part("Wheel%d" % i, "Cylinder", dark("Tyre", TYRE), p, (radius, width / 2, radius), rot=(0, 0, 90))
            for i, p in enumerate(positions)]


def lamps(front_z, rear_z, height, spread=0.24):
    head = material("Headlight", HEADLIGHT, emission="#FFE98A")
    tail = material("TailLight", TAIL, emission="#5A0A0A")
    out = []
    for side, x in (("L", -spread), ("R", spread)):
        out.append(part("Headlight" + side, "Cube", head, (x, height, front_z), (0.14, 0.06, 0.03)))
        out.append(part("TailLight" + side, "Cube", tail, (x, height, rear_z), (0.14, 0.06, 0.03)))
    return out


def car_model(color):
    half = 0.51
    children = [
        part("Body", "Cube", paint(color), (0, 0.2, 0), (0.72, 0.22, 1.02), cid="paint"),
        part("FrontBumper", "Cube", dark("Bumper", BUMPER), (0, 0.13, half), (0.7, 0.1, 0.05)),
        part("RearBumper", "Cube", dark("Bumper", BUMPER), (0, 0.13, -half), (0.7, 0.1, 0.05)),
        part("Windows", "Cube", dark("Glass", GLASS), (0, 0.39, -0.06), (0.62, 0.18, 0.56)),
        part("Roof", "Cube", paint(color), (0, 0.485, -0.08), (0.56, 0.03, 0.44), cid="roofPaint"),
    ]
    children += wheels([(-0.36, 0.12, 0.32), (0.36, 0.12, 0.32), (-0.36, 0.12, -0.32), (0.36, 0.12, -0.32)])
    children += lamps(half + 0.005, -half - 0.005, 0.22)
    return obj(CAR.model_name, children=children)


def bus_model(color):
    half = 0.87
    children = [
        part("Body", "Cube", paint(color), (0, 0.32, 0), (0.76, 0.46, 1.74), cid="paint"),
        part("WindowBand", "Cube", dark("Glass", GLASS), (0, 0.47, 0.02), (0.78, 0.15, 1.6)),
        part("Roof", "Cube", paint(color), (0, 0.57, 0), (0.72, 0.05, 1.66), cid="roofPaint"),
        part("RoofStripe", "Cube", material("RoofStripe", "#FFFFFF"), (0, 0.6, 0), (0.5, 0.02, 1.3)),
        part("Windscreen", "Cube", dark("Glass", GLASS), (0, 0.42, half), (0.66, 0.22, 0.03)),
        part("FrontBumper", "Cube", dark("Bumper", BUMPER), (0, 0.13, half), (0.74, 0.1, 0.05)),
        part("RearBumper", "Cube", dark("Bumper", BUMPER), (0, 0.13, -half), (0.74, 0.1, 0.05)),
    ]
    children += wheels([(-0.37, 0.13, 0.55), (0.37, 0.13, 0.55), (-0.37, 0.13, -0.55), (0.37, 0.13, -0.55)],
                       radius=0.26)
    children += lamps(half + 0.005, -half - 0.005, 0.2, spread=0.26)
    return obj(BUS.model_name, children=children)


def truck_model(color):
    half = 0.82
    children = [
        part("Cab", "Cube", paint(color), (0, 0.3, 0.56), (0.74, 0.4, 0.5), cid="roofPaint"),
        part("CabWindows", "Cube", dark("Glass", GLASS), (0, 0.43, 0.6), (0.76, 0.14, 0.4)),
        part("CabRoof", "Cube", paint(color), (0, 0.515, 0.56), (0.7, 0.03, 0.46), cid="cabRoofPaint"),
        part("Chassis", "Cube", dark("Bumper", BUMPER), (0, 0.14, -0.1), (0.6, 0.08, 1.5)),
        part("Cargo", "Cube", paint(color), (0, 0.4, -0.28), (0.78, 0.52, 1.08), cid="paint"),
        part("CargoTop", "Cube", material("CargoTop", "#FFFFFF"), (0, 0.665, -0.28), (0.6, 0.02, 0.9)),
        part("FrontBumper", "Cube", dark("Bumper", BUMPER), (0, 0.12, half), (0.72, 0.1, 0.05)),
    ]
    children += wheels([(-0.36, 0.12, 0.55), (0.36, 0.12, 0.55), (-0.37, 0.12, -0.2), (0.37, 0.12, -0.2),
                        (-0.37, 0.12, -0.6), (0.37, 0.12, -0.6)], radius=0.23)
    children += lamps(half + 0.005, -half + 0.005, 0.2, spread=0.25)
    return obj(TRUCK.model_name, children=children)


MODELS = {"Car": car_model, "Bus": bus_model, "Truck": truck_model}
# Ids of the painted surfaces of each kind's model, overridden by the coloured variants.
PAINTED = {"Car": ["paint", "roofPaint"], "Bus": ["paint", "roofPaint"], "Truck": ["paint", "roofPaint", "cabRoofPaint"]}


# ---------------------------------------------------------------- vehicle parts


def arrows(kind):
    """The 13 direction arrows, flat on the roof and pointing along the car's forward."""
    height = kind.collider_height + 0.14
    children = []
    for name in ARROWS:
        children.append(obj("Arrow_" + name, rot=(90, 0, 0), active=False, oid="arrow" + name, layer=IGNORE_RAYCAST,
                            comps=[comp("SpriteRenderer", {"sprite": "arrow_" + name, "size": [0.7, 0.7],
                                                           "sortingOrder": 2})]))
    return obj("PathIndicators", pos=(0, height, 0), children=children, layer=IGNORE_RAYCAST)


def emoji_bubble(kind):
    """A world-space canvas lying flat above the vehicle (so it reads the same whatever way the car
    faces); faded in by the car with the picture it picks. It takes no taps."""
    happy = ["emoji_happy", "emoji_heart_eyes", "emoji_love"]
    sad = ["emoji_angry", "emoji_sad"]
    full = {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}

    def picture(sprite, oid):
        return obj(sprite, oid=oid, active=False, layer=IGNORE_RAYCAST,
                   comps=[comp("RectTransform", {"anchorMin": [0.12, 0.12], "anchorMax": [0.88, 0.88],
                                                 "sizeDelta": [0, 0]}),
                          comp("Image", {"sprite": sprite, "preserveAspect": True, "raycastTarget": False})])

    children = [obj("Bubble", layer=IGNORE_RAYCAST,
                    comps=[comp("RectTransform", full),
                           comp("Image", {"sprite": "soft_dot", "color": "#FFFFFF", "raycastTarget": False})])]
    children += [picture(s, "happy%d" % i) for i, s in enumerate(happy)]
    children += [picture(s, "sad%d" % i) for i, s in enumerate(sad)]
    # High above the roof: the level camera's tilt then shows it above the vehicle, clear of the roof arrow
    # whichever way the vehicle faces.
    return obj("EmojiBubble", pos=(0, kind.collider_height + 2.75, 0), rot=(90, 0, 0),
               scale=(0.0075, 0.0075, 0.0075),
               oid="emoji", layer=IGNORE_RAYCAST,
               comps=[comp("RectTransform", {"sizeDelta": [100, 100]}),
                      comp("Canvas", {"renderMode": "WorldSpace", "sortingOrder": 5, "raycasterEnabled": False,
                                      "scaleFactor": 2}),
                      comp("CanvasGroup", {"alpha": 0, "interactable": False, "blocksRaycasts": False},
                           cid="emojiGroup")],
               children=children), [len(happy), len(sad)]


def smoke(kind):
    """Exhaust puffs; the car scales the system up while it drives and down to nothing when it stops."""
    return obj("ExhaustSmoke", pos=(0.2, 0.12, -kind.half_length - 0.05), rot=(0, 180, 0), scale=(0, 0, 0),
               layer=IGNORE_RAYCAST,
               comps=[comp("ParticleSystem", {
                   "duration": 1, "startLifetime": 0.55, "startSpeed": 0.9, "startSpeedSpread": 0.4,
                   "startSize": 0.28, "startSizeSpread": 0.1, "maxParticles": 24, "simulationSpace": "World",
                   "emissionRate": 14, "shape": "Cone", "coneAngle": 18, "radius": 0.04, "sizeStart": 0.6,
                   "sizeEnd": 1.6, "colorStart": [0.86, 0.87, 0.9, 0.8], "colorEnd": [0.75, 0.76, 0.8, 0],
                   "sprite": "smoke_puff"}, cid="smoke")])


def brake_light(kind, side, x):
    """A red glow behind one tail light, flashed by the car when it stops."""
    return obj("StopLight" + side, pos=(x, 0.22, -kind.half_length - 0.06), tag="StopLight", layer=IGNORE_RAYCAST,
               comps=[comp("ParticleSystem", {
                   "duration": 0.1, "startLifetime": 0.2, "startSpeed": 0, "startSize": 0.42, "maxParticles": 4,
                   "emissionRate": 0, "bursts": [{"time": 0, "count": 1}], "shape": "Sphere", "radius": 0.01,
                   "colorStart": [1, 0.12, 0.08, 0.95], "colorEnd": [1, 0.2, 0.1, 0.6], "sprite": "soft_dot"})])


def vehicle(kind, color):
    half = kind.half_length
    bubble, (happy_count, sad_count) = emoji_bubble(kind)
    detector = obj("FrontDetector", pos=(0, 0.25, half + DETECTOR_GAP), layer=IGNORE_RAYCAST,
                   comps=[box((0.5, 0.4, DETECTOR_DEPTH), center=(0, 0, DETECTOR_DEPTH / 2), trigger=True),
                          comp("ColliderDetector", cid="detector")])
    dummy = obj("Dummy", oid="dummy", layer=IGNORE_RAYCAST,
                comps=[box((0.6, 0.4, kind.collider_length * 0.8), center=(0, 0.25, 0), trigger=True),
                       comp("PathFollower", {"speed": 6}),
                       comp("DummyMovementController")])
    children = [
        arrows(kind),                      # 0: the arrows' parent, moved under the model on creation
        MODELS[kind.name](color),          # 1: the model (the fallback child index)
        dummy,
        detector,
        bubble,
        smoke(kind),
        brake_light(kind, "L", -0.24),
        brake_light(kind, "R", 0.24),
        obj("CrashVfxRef", pos=(0, 0.3, half + 0.1), oid="crashRef"),
        obj("GoldVfxRef", pos=(0, kind.collider_height + 0.3, 0), oid="goldRef"),
    ]
    controller = {
        "colorType": color,
        "vehicleType": kind.name,
        "crashVfxRefTr": ref("crashRef"),
        "goldVfxRefTr": ref("goldRef"),
        "emojiCanvasGroup": ref("emojiGroup"),
        "happyEmojis": [ref("happy%d" % i) for i in range(happy_count)],
        "sadEmojis": [ref("sad%d" % i) for i in range(sad_count)],
        "startMovementRotation": kind.lift,
        "initPathDirIndicators": [ref("arrow" + a) for a in ARROWS],
        "dummyCar": ref("dummy"),
        "smokeParticleList": [ref("smoke")],
    }
    root = obj(kind.name, tag="Vehicle", children=children, comps=[
        box((COLLIDER_WIDTH, kind.collider_height, kind.collider_length), center=(0, kind.collider_height / 2, 0),
            trigger=True, cid="tapCollider"),
        comp("PathFollower", {"speed": 4.5, "rotationSpeed": 540, "endReachedDistance": 0.1,
                              "pickNextWaypointDist": 0.5}, cid="follower"),
        comp("VehicleMovementController", cid="movement"),
        comp("CarController", controller, cid="controller"),
    ])
    return template(root)


def vehicle_variant(kind, color):
    fields = {"controller": {"colorType": color}}
    for pid in PAINTED[kind.name]:
        fields[pid] = {"materials": [paint(color)]}
    return template(place("templates/vehicles/%s.json" % kind.name, name="%s_%s" % (kind.name, color),
                          fields=fields))


# ---------------------------------------------------------------- traffic


def traffic_light(lanes):
    """Root at the pole beside the lane (its +z is the driving direction); the barrier, the arm and the
    queue reference lie across the lane(s) to its left."""
    lane_width = 1.6 * lanes
    to_lane = -(lane_width / 2 + 0.35)
    arm_length = lane_width + 0.25
    stripes = []
    segments = 2 * lanes + 2
    for i in range(segments):
        colour = "#E53935" if i % 2 == 0 else "#FFFFFF"
        length = arm_length / segments
        stripes.append(part("Stripe%d" % i, "Cube", material("ArmStripe", colour),
                            (-(i + 0.5) * length, 0, 0), (length, 0.09, 0.09)))
    off_red = material("RedLampOff", "#4A1414")
    off_green = material("GreenLampOff", "#123A1C")
    lit_red = material("RedLamp", "#FF3B30", emission="#FF2A20")
    lit_green = material("GreenLamp", "#34E85A", emission="#20E04A")
    housing = obj("LampHousing", pos=(0, 1.85, 0), oid="head", children=[
        part("Box", "Cube", dark("Housing", "#24272C"), (0, 0, 0), (0.52, 0.24, 1.0)),
        part("RedLampOffGlass", "Sphere", off_red, (0, 0.1, 0.23), (0.38, 0.38, 0.38)),
        part("GreenLampOffGlass", "Sphere", off_green, (0, 0.1, -0.23), (0.38, 0.38, 0.38)),
        part("RedLamp", "Sphere", lit_red, (0, 0.12, 0.23), (0.42, 0.42, 0.42), oid="red0"),
        obj("GreenLamp", pos=(0, 0.12, -0.23), scale=(0.42, 0.42, 0.42), oid="green0", active=False,
            comps=[mesh("Sphere", lit_green)]),
    ])
    padlock = obj("Padlock", pos=(0, 2.6, 0.75), rot=(90, 0, 0), scale=(1.3, 1.3, 1.3), active=False,
                  layer=IGNORE_RAYCAST,
                  comps=[comp("LightLockHandler", {
                      "lockUpPart": ref("shackle"), "partUnlockPosTarget": ref("shackleOpen"),
                      "keyEnterTr": ref("keyEnter"), "keyInsideTr": ref("keyInside"),
                      "keyRotateTr": ref("keyTurned")}, cid="lock")],
                  children=[
                      obj("Body", children=[
                          part("Case", "Cube", material("PadlockGold", "#FFC21A", emission="#3A2A00"), (0, 0, 0),
                               (0.56, 0.46, 0.16)),
                          part("Keyhole", "Cube", dark("Keyhole", "#3A2A06"), (0, -0.04, -0.085), (0.08, 0.16, 0.02)),
                          obj("KeyEnter", pos=(0, -0.04, -0.6), rot=(0, 0, 0), scale=(0.8, 0.8, 0.8), oid="keyEnter"),
                          obj("KeyInside", pos=(0, -0.04, -0.2), oid="keyInside"),
                          obj("KeyTurned", rot=(0, 0, 90), oid="keyTurned"),
                      ]),
                      obj("Shackle", pos=(0, 0.3, 0), oid="shackle", children=[
                          part("Left", "Cube", material("Steel", "#C7CCD3"), (-0.17, 0, 0), (0.07, 0.24, 0.07)),
                          part("Right", "Cube", material("Steel", "#C7CCD3"), (0.17, 0, 0), (0.07, 0.24, 0.07)),
                          part("Top", "Cube", material("Steel", "#C7CCD3"), (0, 0.12, 0), (0.41, 0.07, 0.07)),
                      ]),
                      obj("ShackleOpen", pos=(0, 0.48, 0), oid="shackleOpen"),
                  ])
    children = [
        part("Base", "Cylinder", dark("PoleBase", "#5A5F66"), (0, 0.05, 0), (0.34, 0.05, 0.34)),
        part("Pole", "Cylinder", dark("Pole", "#6B7178"), (0, 0.9, 0), (0.13, 0.9, 0.13)),
        housing,
        obj("Arm", pos=(-0.12, 0.62, 0), oid="arm", children=stripes),
        obj("StopBarrier", pos=(to_lane, 0, 0), tag="RoadObstacle",
            comps=[box((lane_width, 1, 0.2), center=(0, 0.5, 0), cid="barrier")]),
        obj("DistanceCheck", pos=(to_lane, 0, -(CAR.barrier_offset)), oid="check"),
        padlock,
    ]
    light = {
        "blockArm": ref("arm"),
        "stopCheckCollider": ref("barrier"),
        "distanceCheckRef": ref("check"),
        "greenLightList": [ref("green0")],
        "redLightList": [ref("red0")],
        "lockObject": ref("lock"),
        "tapShakePart": ref("head"),
    }
    name = "TrafficLight" if lanes == 1 else "TrafficLightWide"
    return template(obj(name, children=children, comps=[
        box((1.1, 2.3, 1.1), center=(0, 1.15, 0), trigger=True, cid="tap"),
        comp("TrafficLightController", light, cid="light"),
    ]))


def light_key():
    """A golden key lying on the road, spinning; the first car through it unlocks its light."""
    gold = material("KeyGold", "#FFC21A", emission="#7A5600")
    return template(obj("LightKey", layer=IGNORE_RAYCAST, comps=[
        box((0.8, 0.6, 0.8), center=(0, 0.3, 0), trigger=True, cid="pickup"),
        comp("LightUnlockKey", cid="key"),
    ], children=[
        obj("Model", pos=(0, 0.3, 0), scale=(1.35, 1.35, 1.35), children=[
            part("Bow", "Cylinder", gold, (0, 0, 0.22), (0.3, 0.035, 0.3)),
            part("BowHole", "Cylinder", dark("KeyHole", "#8A5A00"), (0, 0.01, 0.22), (0.12, 0.035, 0.12)),
            part("Shaft", "Cube", gold, (0, 0, -0.08), (0.08, 0.07, 0.42)),
            part("Tooth0", "Cube", gold, (0.07, 0, -0.2), (0.08, 0.07, 0.05)),
            part("Tooth1", "Cube", gold, (0.07, 0, -0.28), (0.08, 0.07, 0.05)),
        ]),
    ]))


def limb(name, shape, mat, pivot, offset, size, oid):
    """A pivot the walk swings and, below it, a primitive limb with a trigger collider and a kinematic
    body, which the rag doll turns solid and free."""
    return obj(name + "Pivot", pos=pivot, oid=oid + "Pivot", layer=IGNORE_RAYCAST, children=[
        obj(name, pos=offset, scale=size, oid=oid, layer=IGNORE_RAYCAST, comps=[
            mesh(shape, mat),
            box((1, 1, 1), trigger=True, cid=oid + "Collider"),
            comp("Rigidbody", {"mass": 0.3, "isKinematic": True, "drag": 0.5, "angularDrag": 1}),
        ]),
    ])


def person_model(name, who, coat, hair, extra):
    skin = material("Skin", "#F2C7A5")
    legs = material("Trousers", "#4A4F5C" if who == "pa" else "#6D5A8E")
    limbs = [
        limb("Torso", "Capsule", coat, (0, 0.58, 0), (0, 0, 0), (0.34, 0.2, 0.26), who + "Torso"),
        limb("Head", "Sphere", skin, (0, 0.9, 0), (0, 0, 0), (0.24, 0.24, 0.24), who + "Head"),
        limb("LegL", "Capsule", legs, (-0.08, 0.38, 0), (0, -0.17, 0), (0.11, 0.18, 0.11), who + "LegL"),
        limb("LegR", "Capsule", legs, (0.08, 0.38, 0), (0, -0.17, 0), (0.11, 0.18, 0.11), who + "LegR"),
        limb("ArmL", "Capsule", coat, (-0.21, 0.72, 0), (0, -0.15, 0), (0.08, 0.15, 0.08), who + "ArmL"),
        limb("ArmR", "Capsule", coat, (0.21, 0.72, 0), (0, -0.15, 0), (0.08, 0.15, 0.08), who + "ArmR"),
    ]
    looks = [part("Hair", "Sphere", hair, (0, 0.97, -0.03), (0.25, 0.2, 0.25))] + extra
    return obj(name, oid=who + "Model", layer=IGNORE_RAYCAST, children=limbs + looks)


def pedestrian(loop):
    """Grandma (or grandpa, by the person's type) carried by a patrol between the begin and end points,
    which lie along the root's +z. A single trip walks facing the end point; an endless patrol faces the
    begin point first, since it turns around after every leg (the first one, to the begin point where it
    stands, is empty)."""
    grandma = person_model("GrandmaModel", "ma", material("Dress", "#C2185B"), material("GreyHair", "#E6E6E6"),
                           [part("Bun", "Sphere", material("GreyHair", "#E6E6E6"), (0, 1.05, -0.1), (0.13, 0.13, 0.13)),
                            part("Bag", "Cube", material("Bag", "#7B4A2A"), (0.27, 0.5, 0.02), (0.1, 0.14, 0.16))])
    grandpa = person_model("GrandpaModel", "pa", material("Coat", "#3E6E8E"), material("WhiteHair", "#F2F2F2"),
                           [part("HatBrim", "Cylinder", material("Hat", "#4E342E"), (0, 1.02, 0), (0.3, 0.01, 0.3)),
                            part("HatTop", "Cylinder", material("Hat", "#4E342E"), (0, 1.08, 0), (0.2, 0.06, 0.2)),
                            part("Cane", "Cylinder", material("Cane", "#6D4C41"), (0.3, 0.3, 0.12), (0.04, 0.3, 0.04))])
    limb_ids = ["Torso", "Head", "LegL", "LegR", "ArmL", "ArmR"]
    walk = []
    for who in ("ma", "pa"):
        # Opposite pairs: a leg swings with the other side's arm.
        walk += [ref(who + "LegLPivot"), ref(who + "LegRPivot"), ref(who + "ArmRPivot"), ref(who + "ArmLPivot")]
    # Drawn half as big again as a person beside a car would be, so the player sees who stands there.
    character = obj("Character", oid="character", tag="RoadObstacle", scale=(1.5, 1.5, 1.5), comps=[
        box((0.42, 0.75, 0.42), center=(0, 0.375, 0), cid="body"),
        comp("Rigidbody", {"isKinematic": True}),
        comp("PedestrianWalkAnimator", {"swingingLimbs": walk, "swingAngle": 28, "stepsPerSecond": 1.6}, cid="walk"),
    ], children=[grandma, grandpa])
    walker = obj("Walker", oid="walker", rot=(0, 180 if loop else 0, 0), children=[
        part("Shadow", "Cylinder", material("Shadow", "#2F3A40", unlit=True), (0, 0.016, 0), (0.9, 0.004, 0.9)),
        character,
    ])
    patrol_fields = {"isPatrolLoopEnabled": loop, "patrolSpeed": 1.6, "patrolObj": ref("walker"),
                     "patrolBeginTr": ref("begin"), "patrolEndTr": ref("end")}
    if loop:
        patrol_fields["onMoveLoopStepCompleted"] = {"calls": [{"target": ref("person"), "method": "RotatePersonOnPatrolStep"}]}
    person = {
        "oldPersonType": "Grandma",
        "oldPersonObjectList": [ref("maModel"), ref("paModel")],
        "walkingPersonContainer": ref("walker"),
        "walkingRiggedCharacter": ref("character"),
        "characterAnimator": ref("walk"),
        "hitForce": 10,
        "hitUpwardAmount": 6,
        "allRagDollColliders": [ref(who + l + "Collider") for who in ("ma", "pa") for l in limb_ids],
    }
    return template(obj("PedestrianLoop" if loop else "Pedestrian", comps=[comp("OldPersonObstacle", person, cid="person")],
                        children=[
                            walker,
                            obj("Patrol", comps=[comp("PatrolObject", patrol_fields, cid="patrol")]),
                            obj("PatrolBegin", oid="begin"),
                            obj("PatrolEnd", pos=(0, 0, 3), oid="end"),
                        ]))


def patrol_obstacle():
    """A road-works cart rolling back and forth between its begin point and an end point 3 units along
    the root's +x, endlessly. Touching it loses the level like touching a pedestrian."""
    orange = material("WorksOrange", "#FF7A00")
    white = material("WorksWhite", "#FFFFFF")
    cart = obj("Cart", oid="cart", tag="RoadObstacle", comps=[
        box((1.1, 0.8, 0.6), center=(0, 0.4, 0), cid="body"),
        comp("Rigidbody", {"isKinematic": True}),
    ], children=[
        part("Base", "Cube", orange, (0, 0.25, 0), (1.1, 0.3, 0.6)),
        part("Band0", "Cube", white, (-0.3, 0.42, 0), (0.2, 0.05, 0.62)),
        part("Band1", "Cube", white, (0.3, 0.42, 0), (0.2, 0.05, 0.62)),
        part("Beacon", "Sphere", material("Beacon", "#FFD600", emission="#806000"), (0, 0.6, 0), (0.18, 0.18, 0.18)),
    ] + wheels([(-0.4, 0.1, 0.3), (0.4, 0.1, 0.3), (-0.4, 0.1, -0.3), (0.4, 0.1, -0.3)], radius=0.18, width=0.06))
    return template(obj("PatrolObstacle", children=[
        cart,
        obj("Patrol", comps=[comp("PatrolObject", {"isPatrolLoopEnabled": True, "patrolSpeed": 1.5,
                                                    "patrolObj": ref("cart"), "patrolBeginTr": ref("begin"),
                                                    "patrolEndTr": ref("end")}, cid="patrol")]),
        obj("PatrolBegin", oid="begin"),
        obj("PatrolEnd", pos=(3, 0, 0), oid="end"),
    ]))


def patrol_trigger():
    """A zone across a lane that reports cars entering it; levels wire it to a patrol's single trip.
    Painted on the road as a sensor loop while it waits; the patrol hides it once it walks."""
    return template(obj("PatrolTrigger", layer=IGNORE_RAYCAST, comps=[
        box((1.6, 1, 0.6), center=(0, 0.5, 0), trigger=True, cid="zone"),
        comp("InteractiveTrigger", {"targetTag": "Vehicle"}, cid="trigger"),
    ], children=sensor_loop()))


def sensor_loop():
    """The painted outline of an induction loop: four thin opaque lines, which read on dark asphalt."""
    paint = material("SensorMark", "#FFD21F", unlit=True)
    half_x, half_z, w = 0.7, 0.25, 0.07
    return [part("LoopFront", "Cube", paint, (0, 0.014, half_z), (2 * half_x, 0.004, w)),
            part("LoopBack", "Cube", paint, (0, 0.014, -half_z), (2 * half_x, 0.004, w)),
            part("LoopLeft", "Cube", paint, (-half_x, 0.014, 0), (w, 0.004, 2 * half_z)),
            part("LoopRight", "Cube", paint, (half_x, 0.014, 0), (w, 0.004, 2 * half_z))]


def car_area():
    return template(obj("CarArea", comps=[comp("CarAreaController", cid="area")]))


# ---------------------------------------------------------------- road


def road_pieces():
    unit = (1, 1, 1)
    pieces = {
        "Ground": obj("Ground", pos=(0, -0.06, 0), scale=(60, 0.1, 80), layer=IGNORE_RAYCAST, comps=[
            mesh("Cube", material("Grass", GRASS)),
            box(unit, cid="floor"),
        ]),
        "Asphalt": obj("Asphalt", scale=(1, 0.02, 1), comps=[mesh("Cube", material("Asphalt", ASPHALT))]),
        "LaneDash": obj("LaneDash", pos=(0, 0.012, 0), scale=(0.1, 0.004, 0.55),
                        comps=[mesh("Cube", material("LaneMark", PAINT_WHITE, unlit=True))]),
        "EdgeLine": obj("EdgeLine", pos=(0, 0.012, 0), scale=(0.08, 0.004, 1),
                        comps=[mesh("Cube", material("EdgeMark", "#DADDE0", unlit=True))]),
        "StopLine": obj("StopLine", pos=(0, 0.013, 0), scale=(1.6, 0.004, 0.14),
                        comps=[mesh("Cube", material("StopMark", PAINT_WHITE, unlit=True))]),
        "Kerb": obj("Kerb", pos=(0, 0.035, 0), scale=(0.16, 0.07, 1), comps=[mesh("Cube", material("Kerb", KERB))]),
        "PathNode": obj("PathNode", comps=[comp("GizmoController")]),
    }
    stripes = [part("Stripe%d" % i, "Cube", material("Zebra", PAINT_WHITE, unlit=True),
                    (-1.375 + i * 0.55, 0.013, 0), (0.3, 0.004, 1.1)) for i in range(6)]
    pieces["Crossing"] = obj("Crossing", children=stripes)
    pieces["Tree"] = obj("Tree", children=[
        part("Trunk", "Cylinder", material("Bark", "#7A5230"), (0, 0.3, 0), (0.18, 0.3, 0.18)),
        part("Crown", "Sphere", material("Leaves", "#3F9E3A"), (0, 0.85, 0), (0.9, 0.8, 0.9)),
        part("CrownTop", "Sphere", material("LeavesLight", "#5BBF4A"), (0.08, 1.12, -0.05), (0.55, 0.5, 0.55)),
    ])
    pieces["Bush"] = obj("Bush", children=[
        part("Leaves", "Sphere", material("Bush", "#4DAE45"), (0, 0.2, 0), (0.6, 0.4, 0.6)),
    ])
    return {name: template(root) for name, root in pieces.items()}


def write_all():
    written = []
    for kind in KINDS:
        written.append(write_json("templates/vehicles/%s.json" % kind.name, vehicle(kind, COLORS[0])))
        for color in COLORS:
            written.append(write_json(kind.path(color), vehicle_variant(kind, color)))
    written.append(write_json("templates/traffic/TrafficLight.json", traffic_light(1)))
    written.append(write_json("templates/traffic/TrafficLightWide.json", traffic_light(2)))
    written.append(write_json("templates/traffic/LightKey.json", light_key()))
    written.append(write_json("templates/traffic/Pedestrian.json", pedestrian(False)))
    written.append(write_json("templates/traffic/PedestrianLoop.json", pedestrian(True)))
    written.append(write_json("templates/traffic/PatrolObstacle.json", patrol_obstacle()))
    written.append(write_json("templates/traffic/PatrolTrigger.json", patrol_trigger()))
    written.append(write_json("templates/traffic/CarArea.json", car_area()))
    for name, document in road_pieces().items():
        written.append(write_json("templates/road/%s.json" % name, document))
    return written
