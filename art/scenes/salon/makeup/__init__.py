"""The makeup scene: the bride's face in layers, her looks, and the dressing room."""
