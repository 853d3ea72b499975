"""The photo shoot: the couple at the door of the wedding hall, and all that the entrance can be dressed in."""
