"""The doli: the bride's palanquin in a moonlit courtyard, and all that it can be dressed in."""
