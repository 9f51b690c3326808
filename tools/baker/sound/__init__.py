"""A small synthesiser that turns recipes into samples."""
