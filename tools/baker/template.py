"""Helpers for writing templates, the trees of nodes that docs/content.md describes."""

from typing import Any

Node = dict[str, Any]

PALETTE_MATERIAL = "Materials/Palette"


def node(name: str, **keys: Any) -> Node:
    return {"name": name, **keys}


def drawn(name: str, mesh: str, material: str = PALETTE_MATERIAL, **keys: Any) -> Node:
    return node(name, components={"MeshRenderer": {"mesh": mesh, "material": material}}, **keys)
