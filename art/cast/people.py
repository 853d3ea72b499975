"""Who is in the cast. A person is a record; `but`, `wearing` and `without` make variants."""

from dataclasses import dataclass, replace

from art.lib import CREAM, CRIMSON, EMERALD, GOLD, MARIGOLD, MAROON, PINK, PLUM, SAFFRON, SAPPHIRE, SKY, TEAL, mix

FAIR, WHEAT, HONEY, BRONZE, COCOA = "#fbd0ab", "#f5bf94", "#e9ab79", "#d2915f", "#b27448"
BLACK_HAIR, BROWN_HAIR, GREY_HAIR = "#2f1824", "#4a2620", "#c9c6d2"

PIECES = frozenset("veil dupatta tikka head_chain nose_ring earrings necklace long_necklace bangles bindi henna "
                   "make_up jasmine turban stole waistcoat garland moustache beard glasses tilak shoes".split())


@dataclass(frozen=True)
class Build:
    """Half-widths of the trunk, the length of the legs, and the sizes of the head and limbs."""

    shoulder: float = 64
    chest: float = 58
    waist: float = 43
    hip: float = 68
    legs: float = 560
    head: float = 0.86
    limbs: float = 1.0
    arms: float = 1.0


SLENDER = Build()
MATRONLY = Build(shoulder=72, chest=70, waist=64, hip=86, legs=500, limbs=1.2)
TALL = Build(shoulder=80, chest=74, waist=63, hip=70, legs=600, limbs=1.22, arms=1.07)
STOUT = Build(shoulder=84, chest=84, waist=94, hip=96, legs=530, limbs=1.36, arms=1.05)
CHILD = Build(shoulder=63, chest=58, waist=55, hip=64, legs=370, head=1.12, limbs=1.12, arms=0.9)


@dataclass(frozen=True)
class Person:
    """`outfit` is lehenga, sari, salwar, wrap, sherwani or kurta; `hair_style` is one of `hair.STYLES`.

    `top` colours the blouse or coat, `bottom` the skirt or trousers, `drape` the veil, dupatta, stole, waistcoat and
    turban, and `accent` the borders and gems. `pieces` is a set of `PIECES`.
    """

    male: bool = False
    age: str = "adult"  # Or "child" or "elder".
    build: Build = SLENDER
    skin: str = WHEAT
    hair: str = BLACK_HAIR
    hair_style: str = "bun"
    eyes: str = "#8a4a1c"
    lipstick: str = None
    outfit: str = "lehenga"
    top: str = CRIMSON
    bottom: str = CRIMSON
    drape: str = CRIMSON
    accent: str = TEAL
    trim: str = GOLD
    motif: str = "paisley"  # Or "flower", "lotus" or "dot": what is embroidered on the cloth.
    pieces: frozenset = frozenset()

    def but(self, **changes):
        """The same person with some fields changed."""
        return replace(self, **changes)

    def wearing(self, *pieces):
        """With these pieces too."""
        if unknown := set(pieces) - PIECES:
            raise ValueError(f"no such piece: {', '.join(sorted(unknown))}")
        return self.but(pieces=self.pieces | set(pieces))

    def without(self, *pieces):
        """Without these pieces, or without any if none is named."""
        return self.but(pieces=self.pieces - set(pieces or PIECES))

    def has(self, piece):
        return piece in self.pieces

    @property
    def lips(self):
        return self.lipstick or mix(self.skin, "#c8404e", 0.3 if self.male else 0.62)


BRIDE_BARE = Person(outfit="wrap", top="#ffd9e6", bottom="#ffd9e6", accent=PINK)
BRIDE = Person(top=TEAL, drape="#f0386b", lipstick="#dc1f4c").wearing(
    "veil", "dupatta", "tikka", "head_chain", "nose_ring", "earrings", "necklace", "long_necklace", "bangles", "bindi",
    "henna", "make_up", "shoes")
BRIDE_EVERYDAY = Person(outfit="salwar", hair_style="loose", top=PINK, bottom=CREAM, drape=TEAL, motif="flower",
                        lipstick="#e8567a").wearing("dupatta", "earrings", "bindi", "bangles", "shoes")
BRIDE_HALDI = Person(hair_style="braid", top=SAFFRON, bottom=SAFFRON, drape=MARIGOLD, accent=PINK,
                     motif="flower").wearing("dupatta", "jasmine", "earrings", "bindi", "bangles", "tikka")
BRIDE_PARTY = BRIDE.but(hair_style="loose", top=PINK, bottom=PLUM, drape="#ff8fbf", accent=PINK,
                        motif="lotus").without("veil", "head_chain", "nose_ring", "long_necklace")

GROOM = Person(male=True, build=TALL, skin=HONEY, hair_style="quiff", eyes="#6b3a1a", outfit="sherwani", top="#fdeccb",
               bottom=MAROON, drape=CRIMSON).wearing("turban", "stole", "long_necklace", "tilak", "shoes")
GROOM_EVERYDAY = GROOM.but(outfit="kurta", top=SKY, bottom=CREAM, drape=SAPPHIRE, motif="dot").without().wearing(
    "waistcoat", "shoes")

_WOMAN = Person().wearing("earrings", "bangles", "bindi", "necklace", "dupatta", "shoes")
_MAN = GROOM_EVERYDAY.without("waistcoat")

SISTER = _WOMAN.but(skin=HONEY, hair_style="braid", top=MARIGOLD, bottom=EMERALD, drape=PINK, accent=CRIMSON,
                    motif="flower", lipstick="#d8395f").wearing("tikka", "jasmine", "make_up")
FRIEND = _WOMAN.but(skin=BRONZE, hair=BROWN_HAIR, hair_style="loose", eyes="#5d6b2a", outfit="salwar", top=SAPPHIRE,
                    bottom=SAFFRON, drape=SAFFRON, accent=PINK, motif="lotus", lipstick="#b82a50")
MOTHER = _WOMAN.but(build=MATRONLY, skin=HONEY, outfit="sari", top=MARIGOLD, bottom=PLUM, drape=PLUM, accent=MARIGOLD,
                    lipstick="#b8304c").wearing("jasmine")
GRANDMOTHER = MOTHER.but(age="elder", skin=WHEAT, hair=GREY_HAIR, top=MAROON, bottom="#8fd6c2", drape="#8fd6c2",
                         accent=MAROON, motif="dot", lipstick=None).without("jasmine").wearing("glasses")
LITTLE_GIRL = _WOMAN.but(age="child", build=CHILD, skin=FAIR, hair_style="pigtails", top=SAFFRON, bottom=PINK,
                         accent=PLUM, motif="flower").without("dupatta", "earrings")
BROTHER = _MAN.but(skin=BRONZE, hair_style="curly", top=MARIGOLD, drape=TEAL, accent=CRIMSON).wearing("stole")
COUSIN = _MAN.but(skin=COCOA, top=CREAM, bottom=PLUM, drape=PLUM, motif="flower").wearing("waistcoat", "beard",
                                                                                         "moustache")
FATHER = _MAN.but(build=STOUT, outfit="sherwani", top="#2f4fa8", drape=PINK, accent=PINK).wearing("turban", "moustache")
GRANDFATHER = _MAN.but(age="elder", build=replace(STOUT, waist=78, hip=80), skin=BRONZE, hair=GREY_HAIR,
                       hair_style="bald", top=CREAM, drape="#b5532a").wearing("waistcoat", "moustache", "glasses")
LITTLE_BOY = _MAN.but(age="child", build=CHILD, skin=HONEY, hair_style="fringe", top=EMERALD, drape=SAFFRON,
                      accent=CRIMSON).wearing("waistcoat")

GUESTS = (SISTER, FRIEND, MOTHER, GRANDMOTHER, LITTLE_GIRL, BROTHER, COUSIN, FATHER, GRANDFATHER, LITTLE_BOY)
