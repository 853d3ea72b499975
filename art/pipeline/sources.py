"""Finds the modules that declare files, and tells whether they changed without importing them."""

import ast
import hashlib
import re
from functools import cache

_DECLARES_ASSETS = re.compile(r"^def assets\(", re.MULTILINE)
_IMPORT = re.compile(r"^[ \t]*((?:from [\w.]+ import (?:\([^)]*\)|.*)|import [\w., ]+$))", re.MULTILINE)


class Sources:
    """The Python files of one package, by module name."""

    def __init__(self, folder):
        self.texts, self.packages = {}, {}
        for file in sorted(folder.rglob("*.py")):
            parts = file.relative_to(folder.parent).with_suffix("").parts
            name = ".".join(parts).removesuffix(".__init__")
            self.texts[name] = file.read_text(encoding="utf-8")
            self.packages[name] = parts[:-1]
        self._imports = cache(self._find_imports)

    def declaring(self):
        """The modules that have an `assets()` function."""
        return [name for name, text in self.texts.items() if _DECLARES_ASSETS.search(text)]

    def fingerprint(self, module):
        """A hash of the module and of all that it imports, however indirectly."""
        seen, waiting = set(), [module]
        while waiting:
            name = waiting.pop()
            if name not in seen:
                seen.add(name)
                waiting.extend(self._imports(name))
        return hashlib.sha1("\0".join(name + self.texts[name] for name in sorted(seen)).encode()).hexdigest()

    def _find_imports(self, module):
        names = [module]
        # Parsing only the import lines keeps a build with nothing to do quick.
        for statement in _IMPORT.findall(self.texts[module]):
            try:
                node = ast.parse(statement).body[0]
            except SyntaxError:
                continue  # Prose in a docstring.
            prefix = []
            if isinstance(node, ast.ImportFrom):
                package = self.packages[module]
                prefix = [*(package[:len(package) - node.level + 1] if node.level else ()), node.module]
            names += [".".join(filter(None, [*prefix, alias.name])) for alias in node.names]
        with_parents = {name.rsplit(".", depth)[0] for name in names for depth in range(name.count(".") + 1)}
        return with_parents & self.texts.keys()
