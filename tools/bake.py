"""Turns content/ into what the game loads: bake.py SOURCE OUTPUT."""

import shutil
import sys

shutil.copytree(sys.argv[1], sys.argv[2], dirs_exist_ok=True)
