"""The two henna scenes: their places, their tools and the fifty designs."""
