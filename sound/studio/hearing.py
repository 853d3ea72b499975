"""How many of a line's words a recogniser heard rightly, and the report of sound/check."""

import re
from collections import defaultdict
from dataclasses import dataclass

# Names that no recogniser has heard of. They stand for whatever is heard in their place and are not counted.
NAMES = ("sumavi", "kethran", "corvanta")
MOST_WORDS_FOR_A_NAME = 3

# Spellings that mean the same word, and the words that recognisers write as digits.
SPELLINGS = {"colour": "color", "colours": "colors", "favourite": "favorite", "jewellery": "jewelry",
             "marvellous": "marvelous", "travelling": "traveling", "ok": "okay", "etc": "et cetera", "mehendi": "mehndi",
             "hairstyle": "hair style", "hairstyles": "hair styles", "eyeshadow": "eye shadow"}
ONES = ("zero one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen "
        "seventeen eighteen nineteen").split()
TENS = "twenty thirty forty fifty sixty seventy eighty ninety".split()
ORDINALS = {"one": "first", "two": "second", "three": "third", "five": "fifth", "eight": "eighth", "nine": "ninth",
            "twelve": "twelfth"}


def spoken_number(digits):
    """"7" as "seven", "16th" as "sixteenth"; up to 99."""
    number, suffix = re.fullmatch(r"(\d+)(st|nd|rd|th)?", digits).groups()
    value = int(number)
    if value >= 100:
        return digits
    words = [ONES[value]] if value < 20 else [TENS[value // 10 - 2]] + ([ONES[value % 10]] if value % 10 else [])
    if suffix:
        last = words[-1]
        words[-1] = ORDINALS.get(last) or (last[:-1] + "ieth" if last.endswith("y") else last + "th")
    return " ".join(words)


def words_of(text):
    """The words of a text in one spelling, without case or punctuation."""
    text = re.sub(r"[-‐–—/]", " ", text.lower().replace("’", "'"))
    words = []
    for word in re.findall(r"[a-z0-9]+(?:'[a-z]+)*", text):
        word = spoken_number(word) if word[0].isdigit() else SPELLINGS.get(word, word)
        words += word.split()
    return words


def errors_in(said, heard):
    """The fewest words substituted, dropped or added to turn what was said into what was heard. A name may be heard
    as up to three words of any kind, at no cost."""
    reference, hypothesis = words_of(said), words_of(heard)
    cost = [list(range(len(hypothesis) + 1))]
    for word in reference:
        row = [cost[-1][0] + (word not in NAMES)]
        for j, heard_word in enumerate(hypothesis, 1):
            if word in NAMES:
                row.append(min(*cost[-1][max(0, j - MOST_WORDS_FOR_A_NAME):j + 1], row[j - 1] + 1))
            else:
                row.append(min(cost[-1][j] + 1, row[j - 1] + 1, cost[-1][j - 1] + (word != heard_word)))
        cost.append(row)
    return cost[-1][-1]


def known_words(said):
    return sum(word not in NAMES for word in words_of(said))


@dataclass(frozen=True)
class Hearing:
    """What a recogniser heard of one line."""

    line: object  # a script.Line
    heard: str

    @property
    def errors(self):
        return errors_in(self.line.words, self.heard)

    @property
    def known(self):
        return known_words(self.line.words)

    @property
    def rate(self):
        return self.errors / self.known if self.known else 0.0

    @property
    def has_name(self):
        return any(word in NAMES for word in words_of(self.line.words))


def error_rate(hearings):
    known = sum(hearing.known for hearing in hearings)
    return sum(hearing.errors for hearing in hearings) / known if known else 0.0


def grouped(hearings, key):
    groups = defaultdict(list)
    for hearing in hearings:
        groups[key(hearing.line)].append(hearing)
    return sorted(groups.items())


def report(hearings, recogniser, worst=10):
    """The word error rates overall, by speaker and by table, the worst lines, and how the names were heard."""
    lines = [f"{recogniser}: {error_rate(hearings):.1%} of {sum(h.known for h in hearings)} words wrong "
             f"in {len(hearings)} lines (names not counted)"]
    for title, key in (("speaker", lambda line: line.speaker), ("table", lambda line: line.theme)):
        lines += ["", f"{'by ' + title:<14} {'words':>6} {'wrong':>7}"]
        for name, group in grouped(hearings, key):
            lines.append(f"{name:<14} {sum(h.known for h in group):>6} {error_rate(group):>7.1%}")
    ranked = sorted((h for h in hearings if h.errors), key=lambda h: (-h.rate, -h.errors, h.line.file))[:worst]
    lines += ["", f"The {len(ranked)} worst lines:"]
    for hearing in ranked:
        lines += [f"{hearing.rate:>6.0%}  {hearing.line.theme}/{hearing.line.file} ({hearing.line.speaker})",
                  f"        said:  {hearing.line.words}", f"        heard: {hearing.heard}"]
    named = [hearing for hearing in hearings if hearing.has_name]
    if named:
        lines += ["", "Lines with names, which are not counted:"]
        lines += [f"        {hearing.line.words}  ->  {hearing.heard}" for hearing in named]
    return "\n".join(lines)
