"""The cast: one parametric figure, the people made from it, and their poses and motions. See README.md here."""
