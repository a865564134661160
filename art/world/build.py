"""Writes every model and picture of the world into assets/. Usage: build.py ASSETS [GROUP...]
with groups cells, obstacles, pickups, pictures (all of them when none is named)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cells  # noqa: E402
import obstacles  # noqa: E402
import pickups as p  # noqa: E402
import textures  # noqa: E402

CELL_BUDGET = 4000
COIN_BUDGET = 80

PICKUPS = [
    ("Powerups/Scamperly/Coin", p.coin, COIN_BUDGET),
    ("Editor/mesh_pickup_coin", p.coin, COIN_BUDGET),
    ("Powerups/Scamperly/CoinSpecial", p.special_coin, COIN_BUDGET),
    ("Powerups/Scamperly/Magnet2", p.magnet, None),
    ("Powerups/Scamperly/Double Score", p.double_score, None),
    ("Powerups/Scamperly/Sprint", p.double_jump, None),
    ("Powerups/Scamperly/Invincibility", p.shield_pickup, None),
    ("Powerups/Scamperly/GiftBox", p.gift_box, None),
    ("Powerups/Scamperly/PetTag", lambda: p.pet_tag(textures.letter_png("")), None),
    ("Editor/Powerups/mesh_pickup_sprint", p.sprint_bolt, None),
    ("Editor/Powerups/mesh_pickup_slowtime", p.slow_time, None),
    ("Powerups/Scamperly/MagnetHelmet", p.magnet_helmet, None),
    ("Powerups/Scamperly/Basket", p.basket, None),
    ("Effects/RainbowShield", p.rainbow_shield, None),
    ("Effects/RainbowWall", p.rainbow_wall, None),
    ("Effects/Shadow", p.shadow, None),
    ("Env/Backdrop", p.backdrop, None),
    ("Env/Clouds/Cloud1", lambda: p.cloud(1), None),
    ("Env/Clouds/Cloud2", lambda: p.cloud(2), None),
    ("Env/Clouds/Cloud3", lambda: p.cloud(3), None),
    ("Props/DumperTruck", p.dumper_truck, None),
    ("Props/Trash1", lambda: p.trash(1), None),
    ("Props/Trash2", lambda: p.trash(2), None),
    ("Props/Trash3", lambda: p.trash(3), None),
    ("Props/Pedestrian1", lambda: p.pedestrian(1), None),
    ("Props/Pedestrian2", lambda: p.pedestrian(2), None),
    ("Props/Car1", lambda: p.car(1), None),
    ("Props/Car2", lambda: p.car(2), None),
]


def write(assets, path, model, limit=None):
    file = os.path.join(assets, path + ".glb")
    os.makedirs(os.path.dirname(file), exist_ok=True)
    model.write(file)
    tris = model.triangles()
    over = "" if limit is None or tris <= limit else f"  OVER {limit}"
    print(f"{path}: {tris} triangles, {os.path.getsize(file) // 1024} KB{over}")
    return not over


def write_picture(assets, path, data):
    file = os.path.join(assets, path + ".png")
    os.makedirs(os.path.dirname(file), exist_ok=True)
    with open(file, "wb") as f:
        f.write(data)


def main():
    assets = sys.argv[1]
    groups = set(sys.argv[2:]) or {"cells", "obstacles", "pickups", "pictures"}
    ok = True
    if "cells" in groups:
        for path, make in cells.CELLS:
            ok &= write(assets, path, make(os.path.basename(path)), CELL_BUDGET)
    if "obstacles" in groups:
        for path, make in obstacles.OBSTACLES:
            ok &= write(assets, path, make())
    if "pickups" in groups:
        for path, make, limit in PICKUPS:
            ok &= write(assets, path, make(), limit)
    if "pictures" in groups:
        for letter in textures.LETTERS:
            write_picture(assets, "Letters/" + letter, textures.letter_png(letter))
        for path, shape in textures.EFFECTS:
            write_picture(assets, path, textures.grey_alpha(64, shape))
    if not ok:
        sys.exit("some models are over their triangle budget")


if __name__ == "__main__":
    main()
