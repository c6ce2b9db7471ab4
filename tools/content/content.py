"""Small builders for the JSON data files of the game: objects, components, placements, materials.

Everything returns plain dicts and lists, written out by write_json with the key order kept, so the
generated files read like hand-written ones and diff cleanly when a measure changes.
"""

import json
import os

ASSETS = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets"))

IGNORE_RAYCAST = "Ignore Raycast"


def vec(*values):
    """Rounds to millimetres so the files stay readable."""
    out = []
    for v in values:
        r = round(float(v), 4)
        out.append(int(r) if r == int(r) else r)
    return out


def comp(type_name, fields=None, cid=None, enabled=None):
    c = {"type": type_name}
    if cid:
        c["id"] = cid
    if enabled is not None:
        c["enabled"] = enabled
    if fields:
        c["fields"] = fields
    return c


def transform(pos=None, rot=None, scale=None):
    t = {}
    if pos is not None:
        t["position"] = vec(*pos)
    if rot is not None:
        t["rotation"] = vec(*rot)
    if scale is not None:
        t["scale"] = vec(*scale)
    return t


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, oid=None, tag=None, layer=None,
        active=None):
    o = {"name": name}
    if oid:
        o["id"] = oid
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    t = transform(pos, rot, scale)
    if t:
        o["transform"] = t
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def place(template, name=None, pos=None, rot=None, scale=None, fields=None, children=None, oid=None,
          comps=None, tag=None, layer=None, active=None):
    p = {"template": template}
    if name:
        p["name"] = name
    if oid:
        p["id"] = oid
    if tag:
        p["tag"] = tag
    if layer is not None:
        p["layer"] = layer
    if active is not None:
        p["active"] = active
    t = transform(pos, rot, scale)
    if t:
        p["transform"] = t
    if fields:
        p["fields"] = fields
    if comps:
        p["components"] = comps
    if children:
        p["children"] = children
    return p


def ref(target):
    return {"ref": target}


def material(name, color, emission=None, unlit=False, transparent=False):
    m = {"name": name, "color": color}
    if emission:
        m["emission"] = emission
    if unlit:
        m["unlit"] = True
    if transparent:
        m["transparent"] = True
    return m


def mesh(shape, mat, cid=None, enabled=None):
    return comp("MeshRenderer", {"mesh": shape, "materials": [mat]}, cid=cid, enabled=enabled)


def box(size, center=(0, 0, 0), trigger=False, cid=None, enabled=None):
    fields = {"size": vec(*size)}
    if any(center):
        fields["center"] = vec(*center)
    if trigger:
        fields["isTrigger"] = True
    return comp("BoxCollider", fields, cid=cid, enabled=enabled)


def part(name, shape, mat, pos, scale, rot=None, cid=None, oid=None, layer=None):
    """A visible primitive: one object holding one mesh."""
    return obj(name, pos=pos, rot=rot, scale=scale, comps=[mesh(shape, mat, cid=cid)], oid=oid, layer=layer)


def dumps(value, indent=0, width=110):
    """JSON with small arrays and objects kept on one line."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dumps(v, indent + 2, width) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dumps(v, indent + 2, width) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write_json(relative_path, document):
    path = os.path.join(ASSETS, relative_path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        out.write(dumps(document) + "\n")
    return path


def template(root):
    return {"root": root}
