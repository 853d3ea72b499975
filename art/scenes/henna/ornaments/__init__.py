"""The ornament scenes: rings, bracelets, anklets and nail paint."""
