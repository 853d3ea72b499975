"""The hair decoration: its controls, and the accessories that the child puts on the bride."""
