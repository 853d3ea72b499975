"""The twenty-five designs for the foot."""

from art.lib import curve
from art.scenes.henna import foot
from art.scenes.henna.mehndi import figures, layouts
from art.scenes.henna.mehndi.bands import mandala
from art.scenes.henna.mehndi.digits import beaded, leafy, ribboned, sleeved, stacked, strung
from art.scenes.henna.mehndi.ink import dot, flower, leaf, lotus, paisley, rose

FOOT = layouts.Limb(
    foot.OUTLINE, foot.COVERED, foot.DIGITS, centre=(526, 362), axis=curve((491, 640), (520, 400), (514, 204)),
    knuckles=curve((370, 226), (450, 214), (530, 218), (610, 244), (696, 290)),
    cuff=curve((380, 654), (491, 640), (602, 654)), trail=curve((470, 636), (530, 500), (540, 360), (440, 196)),
    roots=((438, 186), (509, 180), (560, 192), (608, 214), (651, 248)))
_EDGES = (curve((405, 630), (416, 515), (408, 420), (388, 330), (383, 226)).reversed(),
          curve((580, 630), (608, 528), (645, 440), (672, 350), (680, 270)))

# The same columns as for the hand.
DESIGNS = (
    lambda: (layouts.chained, [mandala("beads petals line coins fans", 22)],
             stacked("beads scallops tears"), "beads scallops petals", "curls bold fringe"),
    lambda: (layouts.glove, ["scales", mandala("bold scallops crown", 44, lotus(68))],
             sleeved("mesh"), "wheat line", "daisies bold petals"),
    lambda: (layouts.trail, [flower(44, 8, "veins", "round"), paisley(128, "scales").rotated(20),
                             flower(54, 12), paisley(92).rotated(-40)],
             leafy(True), "dots", "beads scallops sprigs"),
    lambda: (layouts.emblem, [figures.peacock().flipped().scaled(1.06)],
             strung("leaves", True), "beads", "mesh bold crown"),
    lambda: (layouts.bordered, [_EDGES, "bold beads scallops tears", mandala("gap dots gap buds sprigs", 32, dot(27))],
             stacked("bold dots"), "bold beads scallops tears", "bold gap dots gap bold tears"),
    lambda: (layouts.chevrons, ["wheat daisies bold scallops spears"],
             strung("chevrons"), "teeth bold scallops spears", "coins bold crown"),
    lambda: (layouts.emblem, [figures.fishes().scaled(1.1)],
             sleeved("scales"), "curls line", "bold curls bold fans"),
    lambda: (layouts.column, [lotus(50), "bold coins scallops petals"],
             strung("lotuses"), "beads", "line daisies line fringe"),
    lambda: (layouts.necklaces, [figures.jhumka().at(-22, 84)],
             beaded(), "coins scallops", "beads scallops fringe"),
    lambda: (layouts.emblem, [figures.paisley_wheel().scaled(1.08)],
             strung("curls", True), "wheat", "hatch curls scallops tears"),
    lambda: (layouts.creepers, [rose(27)],
             leafy(), "bold", "vine bold scallops sprigs"),
    lambda: (layouts.emblem, [figures.lovebirds().scaled(1.12)],
             strung("sprigs", True), "teeth bold", "beads petals gap dots"),
    lambda: (layouts.facing, ["beads fans teeth bold crown", 100],
             ribboned(True), "hatch bold buds sprigs", "wheat scallops spears"),
    lambda: (layouts.window, [figures.elephant(), "diamond"],
             sleeved("diamond"), "beads line", "teeth daisies bold buds"),
    lambda: (layouts.emblem, [figures.great_paisley().flipped().scaled(1.14)],
             strung("lotuses", True), "curls bold", "beads crown"),
    lambda: (layouts.sunrise, ["bold petals beads daisies bold spears line curls wheat scallops fans coins crown"],
             stacked("hatch buds", False), "bold", "coins bold scallops petals"),
    lambda: (layouts.emblem, [figures.butterfly().scaled(1.08)],
             strung("flowers"), "daisies", "bold vine line dots"),
    lambda: (layouts.sash, ["beads daisies scallops tears", 128, paisley(70)],
             ribboned(), "mesh bold scallops crown", "teeth scallops fringe"),
    lambda: (layouts.glove, ["checks", figures.heart().scaled(0.9)],
             strung("hearts", True), "bold hearts bold", "beads gap hearts line dots"),
    lambda: (layouts.trail, [rose(40), lotus(104), rose(56), lotus(84).rotated(-24)],
             strung("sprigs"), "line scallops", "wheat buds"),
    lambda: (layouts.emblem, [figures.wreath()],
             stacked("teeth coins"), "bold mesh", "beads fans"),
    lambda: (layouts.meadow, [[paisley(46), leaf(42).at(0, 21), flower(22, 6)]],
             strung("flowers", True), "wheat scallops", "line vine bold tears"),
    lambda: (layouts.bordered, [_EDGES, "wheat scallops tears", figures.feather().scaled(1.05).at(-8, 44)],
             strung("leaves"), "bold spears", "hatch beads sprigs"),
    lambda: (layouts.chained, [figures.diamond()],
             sleeved("checks", False), "teeth mesh teeth", "bold scallops fringe"),
    lambda: (layouts.glove, ["rings", mandala("gap dots gap bold", 66, flower(62, 14))],
             beaded(False), "coins bold", "spears gap dots"),
)
