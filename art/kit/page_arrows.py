"""The arrows above and below a paged panel. They are low, to keep clear of the entries between them."""

from art.lib import CREAM, MARIGOLD, edge, group, line, picture
from art.kit.buttons import rounded_button

SIZE = (92, 50)


def page_arrow(direction, size=SIZE):
    """A pill with a chevron that points down (1) or up (-1)."""
    chevron = line((-15, -6 * direction - 1), (0, 6 * direction - 1), (15, -6 * direction - 1))
    return group(rounded_button(None, *size, MARIGOLD, radius=size[1]),
                 chevron.stroke(edge(MARIGOLD), 11.5), chevron.stroke(CREAM, 7.5))


def assets():
    yield picture("Panel_Next.png", SIZE, page_arrow, 1)
    yield picture("Panel_Previous.png", SIZE, page_arrow, -1)
