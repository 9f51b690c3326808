"""Dresses the land beside the streets by a theme's rules, in their order."""

from dataclasses import dataclass

from baker.kit.mesh import Mesh, bounds, placed
from baker.kit.shapes import flat
from baker.kit.space import Vec3
from baker.levels.plane import Frame, convex_hull
from baker.levels.site import Height, Site, Street
from baker.levels.streets import PAVEMENT_WIDTH, half_width
from baker.levels.theme import Row, Scatter

# From the camera, a thing hides about this much ground behind it for each metre of its height.
_HIDING = 1.45
# Anything lower neither hides a car nor casts a shadow worth its triangles.
_LOW = 0.7
# Anything slimmer, like a lamp post, hides too little to matter.
_SLIM = 1.5
_SHADOW_CORNERS = 7
_LAMPLIGHT_SIZE = 9
_RETRY_STEP = 1.5
# Lower and narrower than these, a thing is a detail, which the scenery leaves out far away.
_DETAIL_HEIGHT = 2.5
_DETAIL_SIZE = 3


@dataclass(frozen=True)
class _Prop:
    mesh: Mesh
    low: Vec3
    high: Vec3


def add_scenery(site: Site) -> None:
    for rule in site.theme.scenery:
        meshes = [site.library.mesh(name) for name in rule.shapes]
        props = [_Prop(mesh, *bounds(mesh)) for mesh in meshes]
        if isinstance(rule, Scatter):
            _scatter(site, rule, props)
            continue
        for street in site.streets[:1] if rule.is_main_only else site.streets:
            for side in (-1, 1):
                _line(site, rule, props, street, side)


def _line(site: Site, row: Row, props: list[_Prop], street: Street, side: int) -> None:
    front = half_width(street.lanes) + PAVEMENT_WIDTH + row.setback
    along = street.joints[0] + site.chance.uniform(0, row.gap[1])
    # Dealt like cards, so that a rare shape stays rare and none comes in a clump.
    deck: list[_Prop] = []
    while along < street.joints[-1]:
        deck = deck or site.chance.sample(props, len(props))
        prop = deck.pop()
        width = prop.high[0] - prop.low[0]
        frame = street.at(along + width / 2).moved(side * (front - prop.low[2]), 0, side * 90)
        frame = frame.moved(-(prop.low[0] + prop.high[0]) / 2)
        if _try_to_place(site, prop, frame, 1, may_use_pavement=row.setback < 0):
            along += width + site.chance.uniform(*row.gap)
        else:
            along += _RETRY_STEP


def _scatter(site: Site, rule: Scatter, props: list[_Prop]) -> None:
    (left, near), (right, far) = site.view.extent(0)
    chance = site.chance
    for _ in range(round((right - left) * (far - near) * rule.density / 1000)):
        heading = chance.choice((0, 0, 90, -90)) if rule.is_square else chance.uniform(0, 360)
        scale = 1 if rule.is_square else chance.uniform(0.8, 1.2)
        frame = Frame(chance.uniform(left, right), chance.uniform(near, far), heading)
        _try_to_place(site, chance.choice(props), frame, scale, may_use_pavement=False)


def _try_to_place(
    site: Site, prop: _Prop, frame: Frame, scale: float, may_use_pavement: bool
) -> bool:
    (x0, _, z0), (x1, height, z1) = ([v * scale for v in end] for end in (prop.low, prop.high))
    if not site.view.sees(frame.point(), x1) or site.chunks.is_full_at(frame.point()):
        return False

    plot = frame.rectangle(x0, x1, z0, z1)
    if site.taken.meets(plot) or site.roadways.meets(plot):
        return False
    if not may_use_pavement and site.pavements.meets(plot):
        return False
    if height > 2 and x1 - x0 > _SLIM:
        # The player must see crossing traffic over whatever stands in front of it.
        hidden = convex_hull([*plot, *((x, z + (height - 1.5) * _HIDING) for x, z in plot)], 6)
        if site.roadways.meets(hidden):
            return False

    mesh = placed(prop.mesh, frame.pose(Height.GROUND, scale))
    site.taken.add(plot)
    is_detail = height < _DETAIL_HEIGHT and max(x1 - x0, z1 - z0) < _DETAIL_SIZE
    site.chunks.add(mesh, site.theme.draw_palette(site.chance), is_detail)
    if height > _LOW:
        _cast_shadow(site, mesh)
    if "lamp" in site.theme.glowing and any(face.colour == "lamp" for face in mesh):
        pool = flat(frame.around(_LAMPLIGHT_SIZE, _LAMPLIGHT_SIZE), Height.LAMPLIGHT, "#FFFFFF")
        site.chunks.add_overlay("lamplight", pool)
    return True


def _cast_shadow(site: Site, mesh: Mesh) -> None:
    dx, dy, dz = site.theme.sunlight
    raised = {point for face in mesh for point in face.points if point[1] > _LOW / 2}
    feet = [(x, z) for x, _, z in raised]
    tips = [(x - y * dx / dy, z - y * dz / dy) for x, y, z in raised]
    outline = convex_hull(feet + tips, _SHADOW_CORNERS)
    if len(outline) >= 3:
        site.chunks.add_overlay("shadow", flat(outline, Height.SHADOW, "#FFFFFF"))
