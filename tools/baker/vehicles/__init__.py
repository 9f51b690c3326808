"""Cars, traffic and trains: from a design to its meshes, template and card pictures."""
