"""The dress-up and the jewellery close-up: the bride, her wardrobe, the two rooms and the panels."""
