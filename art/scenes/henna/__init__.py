"""Henna, haldi and the ornaments."""
