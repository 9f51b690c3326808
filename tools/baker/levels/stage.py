"""Builds a level from its file and writes its template."""

import random
from pathlib import Path

from baker.job import Outputs
from baker.kit.library import Library
from baker.levels import checks, features, scenery, streets, terrain, ways
from baker.levels.blocks import Block, Finish, read_block
from baker.levels.chunks import Chunks, far_from
from baker.levels.route import Route, Sight, View
from baker.levels.site import PLAYER_LINE, ROSTERS, Height, Site
from baker.levels.theme import Theme
from baker.source import Source, to_json
from baker.template import node

SCENERY_FILE = "Scenery.json"
BARRIERS_FILE = "Configs/RailroadBarriersConfig.json"

_BUNTING_DISTANCE = 9


def build_site(root: Path, level: Source) -> Site:
    level.allow("theme", "mood", "seed", "road")
    library = Library(root, [SCENERY_FILE])
    theme_name = level["theme"].choice([file.stem for file in root.glob("Themes/*.json")])
    mood = level["mood"] if "mood" in level else None
    theme = Theme.read(Source.load(root, f"Themes/{theme_name}.json"), library, mood)
    blocks = [read_block(source) for source in level["road"].one_or_more()]
    route = _lay_route(blocks)
    chance = random.Random(f"{level.file} {level.get('seed', 0).integer()}")
    view = View(route, Sight.read(root))
    site = Site(route, view, theme, library, Chunks(theme.glowing, far_from(root), view), chance)
    barriers = Source.load(root, BARRIERS_FILE)
    site.barrier_times = tuple(
        barriers.get(key, default).number(0)
        for key, default in (("barrierCloseTime", 10), ("movementBarrierTime", 0.3))
    )

    catalogue = Source.load(root, features.FEATURES_FILE)
    for block, stretch in zip(blocks, route.stretches):
        block.build(site, stretch)
        features.add_features(site, block.source, stretch, catalogue)
        features.add_zone(site, block.source, stretch, root)
    checks.check_layout(site, level)

    site.stamp("start_box", route.at(0).moved(PLAYER_LINE), Height.MARKING)
    site.stamp("bunting", route.at(_BUNTING_DISTANCE))
    site.taken.add(route.at(_BUNTING_DISTANCE).around(12, 2))
    streets.add_main_street(site)
    streets.draw_streets(site)
    terrain.draw_ground(site)
    scenery.add_scenery(site)
    checks.check_budget(site, level)
    return site


def write_stage(site: Site, name: str) -> Outputs:
    chunks, outputs = site.chunks.bake(f"Models/Stages/{name}")
    level = {"playerWay": "PlayerWay", "staticPart": "Static", "settings": site.theme.light}
    level |= {roster: site.rosters[roster] for roster in ROSTERS}
    root = node(name, components={"LevelVantor": level}, children=[
        ways.player_way(site),
        node("Static", children=chunks),
        node("Colliders", children=site.colliders),
        *site.actors,
    ])
    return outputs | {f"Prefabs/Stages/{name}.json": to_json(root)}


def _lay_route(blocks: list[Block]) -> Route:
    route = Route()
    for block in blocks:
        if isinstance(block, Finish) != (block is blocks[-1]):
            block.source.fail("the road must end with its one finish")
        route.extend(block.length, block.turn)
        if abs(route.exit.heading) > 90.01:
            block.source.fail("turns the road down the screen, where the camera cannot look")
    return route
