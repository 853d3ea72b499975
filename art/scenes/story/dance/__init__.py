"""Level 8, the sangeet night."""
