"""The pictures of the screens round the levels."""
