"""The shape kit: flat-shaded meshes, their colours, and the files they are written to."""
