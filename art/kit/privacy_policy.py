"""The privacy page that the main screen's link opens: one file that loads nothing else."""

from art.kit.panels import crest
from art.lib import CREAM, CRIMSON, GOLD, GOLD_DARK, INK, TEAL, darker, image, text_file

_SECTIONS = {
    "We collect nothing": "The game asks for no name, account or address, and keeps no record of who plays it.",
    "No network, no advertisements": "The game makes no network connections and shows no advertisements. A link, "
                                     "such as the one to this page, opens in your own browser.",
    "What stays on your device": "The game saves its settings and the pictures your child makes in its own data "
                                 "folder, and nowhere else. Deleting that folder removes them all.",
}

_STYLE = f"""
body {{ margin: 0; padding: 2rem 1rem; background: {darker(TEAL, 0.25)}; color: {INK};
       font: 500 1.15rem/1.55 Quicksand, ui-rounded, system-ui, sans-serif; }}
main {{ max-width: 36rem; margin: auto; padding: 1.5rem 2rem; background: {CREAM}; border: 0.6rem solid {GOLD};
       border-radius: 2rem; box-shadow: 0 0 0 2px {GOLD_DARK}, 0 0.6rem 2rem {INK}66; }}
svg {{ display: block; max-width: 100%; height: auto; margin: auto; }}
h1 {{ margin: 0; color: {CRIMSON}; text-align: center; }}
h1 + p {{ margin-top: 0; text-align: center; }}
h2 {{ margin: 1.5rem 0 0; color: {darker(TEAL, 0.4)}; font-size: 1.25rem; }}
h2 + p {{ margin-top: 0.2rem; }}
"""


def page():
    sections = "\n".join(f"<h2>{heading}</h2>\n<p>{words}</p>" for heading, words in _SECTIONS.items())
    return f"""<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Privacy Policy</title>
<style>{_STYLE}</style>
</head>
<body>
<main>
{image(crest(300), (320, 100), centre=(0, -20)).svg}
<h1>Privacy Policy</h1>
<p>This game is made for children, and what they do in it stays with them.</p>
{sections}
</main>
</body>
</html>
"""


def assets():
    yield text_file("privacy-policy.html", page)
