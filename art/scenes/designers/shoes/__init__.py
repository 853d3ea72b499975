"""The three shoe steps: one master shoe in stage coordinates, its boutique, and the paints and stickers."""
