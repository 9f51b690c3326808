"""The meshes and the template of a vehicle's model, with the nodes that the game looks for."""

from baker.job import Outputs
from baker.kit.gltf import coloured_glb
from baker.kit.mesh import Mesh, placed
from baker.kit.shapes import box
from baker.kit.space import Pose, lerp, sub
from baker.source import to_json
from baker.template import Node, drawn, node
from baker.vehicles.design import Design, Seat, Wheel

# The hull rides clear of ramps, yet low enough to meet every other hull, cone and barrier.
_HULL_BOTTOM = 0.3
_HULL_TOPS = (1.2, 1.9)
_SHADOW_MARGIN = 1.3
_SHIELD_MARGIN = 1.7


def player_model(design: Design, name: str) -> Outputs:
    root, outputs = _car(design, name, f"Models/Cars/{name}")
    seats = [_seat(seat, index) for index, seat in enumerate(design.seats)]
    low, high = design.bounds()
    exhaust = node("exhaust", include="Vehicles/Parts/Exhaust", position=(0, 0.45, low[2]))
    # Ahead of the shadow: the showroom relights a model only up to its first unlit part.
    root["children"].insert(0, node("characters", children=seats))
    root["children"] += [
        # Whoever drives the model switches these on, so they stay off in the showroom.
        node("effects", active=False, children=[exhaust, *design.effects]),
        _skid_marks(design),
    ]
    root["components"] = {
        "Renderers": {"renderers": ["body"]},
        "ShieldSizer": {"shieldSize": [side + _SHIELD_MARGIN for side in sub(high, low)]},
        "PassengersRandomizer": {"passengers": [_variants(seat) for seat in seats]},
    }
    return outputs | {f"Vehicles/Models/{name}.json": to_json(root)}


def traffic_model(design: Design, name: str) -> Outputs:
    root, outputs = _car(design, name, f"Models/Traffic/{name}")
    return outputs | {f"Vehicles/Traffic/{name}.json": to_json(root)}


def train_model(design: Design, name: str) -> Outputs:
    """It has no wheels: it glides at the height of its way, with its hull clear of the ground."""
    mesh = f"Models/Trains/{name}"
    low, high = design.bounds()
    low = (low[0], _HULL_BOTTOM, low[2])
    collider = {"center": lerp(low, high, 0.5), "size": sub(high, low)}
    children = [
        drawn("body", mesh, "Materials/Train"),
        node("hull", include="Vehicles/Parts/TrainHull", components={"BoxCollider": collider}),
    ]
    return {
        f"{mesh}.glb": coloured_glb(design.body, design.palettes[:1]),
        f"Vehicles/Trains/{name}.json": to_json(node(name, children=children)),
    }


def _car(design: Design, name: str, mesh: str) -> tuple[Node, Outputs]:
    low, high = design.bounds()
    width, _, length = sub(high, low)
    shadow = node(
        "shadow_quad_5m",
        include="Vehicles/Parts/Shadow",
        scale=(width + _SHADOW_MARGIN, 1, length + _SHADOW_MARGIN),
    )
    wheels = [part for index, wheel in enumerate(design.wheels) for part in _wheel(wheel, index)]
    root = node(name, children=[
        drawn("body", mesh),
        node("hull", components={"MeshCollider": {"mesh": f"{mesh}_hull"}}),
        *wheels,
        shadow,
    ])
    return root, {
        f"{mesh}.glb": coloured_glb(design.body, design.palettes),
        f"{mesh}_hull.glb": coloured_glb(_hull(design), design.palettes[:1]),
    }


def _hull(design: Design) -> Mesh:
    """A little smaller than the car looks, so that a graze is a near miss and not a crash."""
    low, high = design.bounds()
    width, _, length = sub(high, low)
    top = min(max(high[1], _HULL_TOPS[0]), _HULL_TOPS[1])
    size = (width - 0.25, top - _HULL_BOTTOM, length - 0.2)
    hull = box(size, ["ink"], top=(size[0] * 0.85, size[2] * 0.85))
    return placed(hull, Pose(origin=(0, _HULL_BOTTOM, (low[2] + high[2]) / 2)))


def _wheel(wheel: Wheel, index: int) -> tuple[Node, Node]:
    """The collider and what it moves. Wheels share their mesh, so all are drawn in one call."""
    name, visual = f"wheel_{index}", f"wheel_{index}.visual"
    tyre = drawn("tyre", f"Models/CarParts/{wheel.shape}", rotation=wheel.turn, scale=wheel.scale)
    components = {
        "WheelCollider": {"radius": wheel.radius},
        "WheelVisual": {
            "wheelTransform": visual, "forward": wheel.is_front, "drive": not wheel.is_front,
        },
    }
    return (
        node(name, position=wheel.hub, components=components),
        node(visual, position=wheel.hub, children=[tyre]),
    )


def _seat(seat: Seat, index: int) -> Node:
    figures = [
        drawn(figure, f"Models/Figures/{figure}", active=figure == seat.figures[0])
        for figure in seat.figures
    ]
    return node(f"seat_{index}" if index else "Passenger", position=seat.at, children=figures)


def _variants(seat: Node) -> dict:
    paths = [f"{seat['name']}/{figure['name']}" for figure in seat["children"]]
    return {"name": seat["name"], "array": paths}


def _skid_marks(design: Design) -> Node:
    rear = min(wheel.hub[2] for wheel in design.wheels)
    marks = [
        node("mark", include="Vehicles/Parts/SkidMark", position=(wheel.hub[0], 0.06, rear))
        for wheel in design.wheels
        if wheel.hub[2] == rear
    ]
    return node("skidmarks", active=False, children=marks)
