"""How the ornaments are shown off."""

THUMBNAIL = (122, 146)
VELVET = "#7440c4"


def lifted(jewellery):
    """Over the close shadow that sets it off from the skin."""
    return jewellery.shadowed(1.2, 2.4, 1.6, 0.55, "#4a1408")
