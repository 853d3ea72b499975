"""Making the haldi paste in the kitchen, and rubbing it onto the bride in the garden."""
