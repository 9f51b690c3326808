"""Levels: from a list of road blocks to a template with its ways, scenery and colliders."""
