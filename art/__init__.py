"""The drawing code of every picture, skeleton and particle file of the game. See README.md."""
