"""The pictures of a car on its garage card: the real model, outlined like the interface."""

import base64

from baker.kit.mesh import Mesh, bounds
from baker.kit.palette import Palette
from baker.kit.picture import Camera, draw
from baker.kit.space import Pose, lerp, scaled, sub

_WIDTH, _HEIGHT = 400, 300
_MARGIN = 14
# Drawn larger and scaled down, which smooths the edges.
_OVERSAMPLING = 2
_VIEW = Pose.of(turn=(22, 228, 0))
_DISTANCE = 13

_SVG = """<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
  width="{width}" height="{height}" viewBox="0 0 {wide} {high}">
<filter id="locked" color-interpolation-filters="sRGB">
  <feColorMatrix values=".09 .17 .04 0 .17  .09 .18 .04 0 .22  .1 .19 .04 0 .33  0 0 0 1 0"/>
</filter>
<path d="{outline}" fill="{ink}" stroke="{ink}" stroke-width="20" stroke-linejoin="round"/>
<image width="{wide}" height="{high}" {effect} xlink:href="data:image/png;base64,{picture}"/>
</svg>"""


def card_svgs(mesh: Mesh, palette: Palette) -> tuple[bytes, bytes]:
    """The car as it is owned, and as it is locked."""
    wide, high = _WIDTH * _OVERSAMPLING, _HEIGHT * _OVERSAMPLING
    camera = _framing(mesh, wide, high)
    outline = "".join(
        "M" + "L".join("{:.0f} {:.0f}".format(*camera.project(point)) for point in points) + "Z"
        for points, _ in mesh
        if camera.faces(points)
    )
    picture = base64.b64encode(draw(mesh, palette, camera, wide, high)).decode()

    def svg(effect: str) -> bytes:
        return _SVG.format(
            width=_WIDTH, height=_HEIGHT, wide=wide, high=high,
            outline=outline, ink=palette.hex("ink"), picture=picture, effect=effect,
        ).encode()

    return svg(""), svg('filter="url(#locked)"')


def _framing(mesh: Mesh, width: int, height: int) -> Camera:
    middle = lerp(*bounds(mesh), 0.5)
    pose = _VIEW._replace(origin=sub(middle, scaled(_VIEW.forward, _DISTANCE)))
    probe = Camera(pose, 1, (0, 0))
    xs, ys, _ = zip(*(probe.project(point) for face in mesh for point in face.points))

    margins = 2 * _MARGIN * _OVERSAMPLING
    zoom = min((width - margins) / (max(xs) - min(xs)), (height - margins) / (max(ys) - min(ys)))
    centre = (width - zoom * (min(xs) + max(xs))) / 2, (height - zoom * (min(ys) + max(ys))) / 2
    return Camera(pose, zoom, centre)
