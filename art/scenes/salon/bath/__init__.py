"""The bride's bath."""
