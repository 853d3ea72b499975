"""The twenty-five designs for the hand."""

from art.lib import curve
from art.scenes.henna import hand
from art.scenes.henna.mehndi import figures, layouts
from art.scenes.henna.mehndi.bands import mandala
from art.scenes.henna.mehndi.digits import beaded, leafy, ribboned, sleeved, stacked, strung
from art.scenes.henna.mehndi.ink import flower, lotus, paisley, rose, sprig

HAND = layouts.Limb(
    hand.OUTLINE, hand.COVERED, hand.DIGITS, centre=(540, 484), axis=curve((523, 664), (538, 500), (536, 350)),
    knuckles=curve((404, 388), (470, 368), (540, 364), (620, 384), (690, 424)),
    cuff=curve((412, 678), (523, 666), (634, 678)), trail=curve((566, 660), (574, 560), (520, 464), (466, 340)),
    roots=((400, 468), (465, 342), (535, 332), (601, 346), (654, 388)))

# Each design: its layout and that one's arguments, the style of the fingers, and the cuff's bands up and down.
DESIGNS = (
    lambda: (layouts.emblem, [mandala("bold scallops petals beads crown")],
             stacked("beads scallops petals line hatch bold dots"), "beads scallops buds", "line daisies bold tears"),
    lambda: (layouts.emblem, [figures.peacock()],
             sleeved("scales"), "bold buds", "wheat scallops petals"),
    lambda: (layouts.trail, [paisley(104).rotated(-30), flower(58, 12), rose(40)],
             leafy(), "line scallops", "curls bold sprigs"),
    lambda: (layouts.glove, ["flowers", mandala("beads petals", 28)],
             sleeved("diamond"), "beads line", "teeth coins scallops tears"),
    lambda: (layouts.emblem, [figures.lotus_pond()],
             strung("lotuses", True), "bold buds", "hatch beads buds"),
    lambda: (layouts.chained, [mandala("beads buds line petals", 20)],
             beaded(), "coins scallops", "bold fringe"),
    lambda: (layouts.emblem, [figures.butterfly()],
             strung("curls"), "vine", "bold daisies line dots"),
    lambda: (layouts.facing, ["bold buds wheat scallops petals line dots", 72],
             strung("chevrons", True), "teeth", "bold mesh bold spears"),
    lambda: (layouts.emblem, [figures.heart()],
             strung("hearts"), "bold hearts", "beads scallops gap hearts"),
    lambda: (layouts.creepers, [flower(21, 6)],
             leafy(True), "wheat", "line vine line dots"),
    lambda: (layouts.emblem, [figures.elephant()],
             stacked("bold teeth coins gap tears"), "teeth bold", "daisies beads scallops"),
    lambda: (layouts.chevrons, ["beads curls bold scallops petals"],
             strung("sprigs"), "bold", "hatch wheat fans"),
    lambda: (layouts.emblem, [figures.great_paisley()],
             ribboned(True), "curls scallops", "beads crown"),
    lambda: (layouts.necklaces, [lotus(84)],
             stacked("coins gap dots gap bold scallops sprigs", False), "beads scallops", "line fringe"),
    lambda: (layouts.emblem, [figures.feather()],
             strung("leaves"), "wheat scallops dots", "bold spears"),
    lambda: (layouts.window, [figures.kalash(), "mesh"],
             sleeved("checks"), "beads", "curls bold petals"),
    lambda: (layouts.trail, [rose(46), rose(58), rose(42)],
             strung("flowers"), "dots", "bold vine bold"),
    lambda: (layouts.emblem, [figures.sun()],
             stacked("teeth gap spears bold dots"), "bold tears", "coins teeth tears"),
    lambda: (layouts.sash, ["wheat scallops petals dots", 56, flower(28, 8)],
             ribboned(), "hatch", "bold buds gap dots"),
    lambda: (layouts.emblem, [figures.moon()],
             beaded(False), "bold sprigs", "beads fringe"),
    lambda: (layouts.sunrise, ["beads petals curls bold fans wheat scallops crown"],
             strung("sprigs", True), "bold", "daisies bold scallops tears"),
    lambda: (layouts.emblem, [figures.diamond()],
             sleeved("mesh", False), "teeth teeth", "bold mesh teeth tears"),
    lambda: (layouts.meadow, [[flower(23, 6), sprig(24).at(0, 14), flower(21, 8, "dark")]],
             strung("flowers", True), "bold scallops", "daisies scallops dots"),
    lambda: (layouts.column, [flower(25, 8), "beads scallops crown"],
             stacked("wheat gap buds line mesh"), "beads", "line hearts line scallops"),
    lambda: (layouts.emblem, [figures.lamp()],
             sleeved("rings"), "coins buds", "bold scallops fringe"),
)
