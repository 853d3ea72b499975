"""How many of a line's words a recogniser heard rightly, and the report of sound/check."""

import re
from collections import defaultdict
from dataclasses import dataclass

# Names that no recogniser has heard of. They stand for whatever is heard in their place and are not counted.
NAMES = ("sumavi", "kethran", "corvanta")
MOST_WORDS_FOR_A_NAME = 3

# Words that are written in more than one way. The beginnings of words that British and American English spell
# differently, in both forms, so that "colourful" and "colorful" are one word; then whole words.
BRITISH = (("colour", "color"), ("favour", "favor"), ("flavour", "flavor"), ("honour", "honor"), ("humour", "humor"),
           ("neighbour", "neighbor"), ("behaviour", "behavior"), ("harbour", "harbor"), ("jewellery", "jewelry"),
           ("jeweller", "jeweler"), ("marvell", "marvel"), ("travell", "travel"), ("cancell", "cancel"),
           ("centre", "center"), ("theatre", "theater"), ("metre", "meter"), ("grey", "gray"), ("organis", "organiz"),
           ("realis", "realiz"), ("recognis", "recogniz"), ("personalis", "personaliz"), ("apologis", "apologiz"),
           ("moustache", "mustache"), ("pyjama", "pajama"))
SPELLINGS = {"ok": "okay", "etc": "et cetera", "mehendi": "mehndi", "cannot": "can not"}
# Contractions, said in full: those that end the same way, then the rest.
CONTRACTED_ENDINGS = (("n't", " not"), ("'re", " are"), ("'ve", " have"), ("'ll", " will"), ("'m", " am"))
CONTRACTIONS = {"can't": "can not", "won't": "will not", "shan't": "shall not", "let's": "let us", "it's": "it is",
                "that's": "that is", "there's": "there is", "here's": "here is", "what's": "what is",
                "where's": "where is", "who's": "who is", "he's": "he is", "she's": "she is"}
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


def one_spelling(word):
    """A word as its American spelling, in full, with numbers in words: perhaps more than one word."""
    if word[0].isdigit():
        return spoken_number(word)
    if word in CONTRACTIONS:
        return CONTRACTIONS[word]
    for ending, full in CONTRACTED_ENDINGS:
        if word.endswith(ending):
            return word[:-len(ending)] + full
    for british, american in BRITISH:
        if word.startswith(british):
            word = american + word[len(british):]
            break
    return SPELLINGS.get(word, word)


def words_of(text):
    """The words of a text in one spelling, without case or punctuation."""
    text = re.sub(r"[-‐–—/]", " ", text.lower().replace("’", "'"))
    return [part for word in re.findall(r"[a-z0-9]+(?:'[a-z]+)*", text) for part in one_spelling(word).split()]


def errors_in(said, heard):
    """The fewest words substituted, dropped or added to turn what was said into what was heard. Two words heard as
    one, or one as two, are right if they are written the same but for the space ("hair styles", "hairstyles"). A name
    may be heard as up to three words of any kind, at no cost."""
    reference, hypothesis = words_of(said), words_of(heard)
    cost = [list(range(len(hypothesis) + 1))]
    for i, word in enumerate(reference, 1):
        row = [cost[-1][0] + (word not in NAMES)]
        for j, heard_word in enumerate(hypothesis, 1):
            if word in NAMES:
                row.append(min(*cost[-1][max(0, j - MOST_WORDS_FOR_A_NAME):j + 1], row[j - 1] + 1))
                continue
            ways = [cost[-1][j] + 1, row[j - 1] + 1, cost[-1][j - 1] + (word != heard_word)]
            if i > 1 and reference[i - 2] + word == heard_word:
                ways.append(cost[-2][j - 1])
            if j > 1 and hypothesis[j - 2] + heard_word == word:
                ways.append(cost[-1][j - 2])
            row.append(min(ways))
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
