"""The salon's palettes. The paints and eyelashes show the colours that the close-ups' code applies."""

BLUSHES = ("#f4566e", "#ff7aa8", "#ff7d5c", "#e8264f", "#d64fa8", "#ff9a4a", "#b8506a", "#b565d8", "#c8683c", "#ff3d8b")
RAINBOW = ("#ff3b4e", "#ff9420", "#ffe01f", "#35cf55", "#29a8ff", "#a04cf0")
PAINTS = ("#f0308c", "#ff3c3c", "#f0f0f0", "#ffb340", "#e4f401", "#5caf58", "#01eb06", "#01de8e", "#01c3da")
EYELASHES = ("#000000", "#ff007f", "#cc00cc", "#6600cc", "#0000cc", "#00ffff", "#006600", "#00ff00", "#333300",
             "#cc0000")
