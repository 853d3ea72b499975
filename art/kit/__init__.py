"""What every scene shares: buttons, panels, lettering, popups, hints and bursts."""
