"""The level screen's thumbnails. A picture is drawn about its origin, and its window shows 116 to either side, from
-130 at the tip of the arch down to 88 at the ribbon."""
