"""The popup in which the colour for the hair spray is mixed."""
