"""The motif library: `from art.lib.motifs import marigold, ...`. `python3 -m art.lib.motifs.catalogue` pictures it."""

from art.lib.motifs.animals import elephant, peacock
from art.lib.motifs.architecture import (MARBLE, balustrade, cloud, curtain, dome, finial, niche, palace, pillar, rug,
                                         tiled_floor, valance)
from art.lib.motifs.charms import bow, butterfly, crown, enamel
from art.lib.motifs.festive import (bell, bokeh, bolster, bud_string, bunting, dhol, diya, fairy_lights, firework,
                                    flame, garland, kalash, laddoo, lantern, mirror_bulb, platter, pot, strand, sweets,
                                    tassel, toran)
from art.lib.motifs.flowers import (banana_leaf, blossom, bud, bush, jasmine, leaf, lily_pad, loose_petal, lotus,
                                    marigold, petal, posy, rose, vine)
from art.lib.motifs.jewels import (bangle, bead, brooch, chain, dangle, finger_ring, gem, jewel, jhumka, pearl, pearls,
                                   sparkle)
from art.lib.motifs.ornament import (border, buti, fabric, flourish, gold_frame, lattice, line_mandala, line_paisley,
                                     mandala, medallion, paisley, peacock_feather)
from art.lib.motifs.outlines import (cusped_arch, dome_shape, heart_shape, paisley_shape, petal_shape, pointed_arch,
                                     spiral)
