"""The engagement ring: the jeweller's bench, the six shapes, the eight stones and the workshop's tools."""
