"""The invitation card. Its layers are drawn about the middle of the card, which `layout` puts on the stage."""
