"""The phone conversation."""
