"""The bride's hair from behind, in hair coordinates: x from the line of her spine, y down, her crown at y = 45."""
