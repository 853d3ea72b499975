"""The makeup salon and its two close-ups."""
