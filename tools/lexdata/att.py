"""Enumerates the paths of a transducer printed by `lt-print -H`.

The dump holds one block per dictionary section, separated by `--` lines.
Every block is walked from state 0; each path that ends in a final state
gives one (input, output) pair. A section with a cycle (the number and
punctuation patterns) has no finite list of paths and is skipped whole.
"""

ESCAPES = {"@0@": "", "@_SPACE_@": " ", "@_TAB_@": "\t"}


def _symbol(s):
    return ESCAPES.get(s, s)


def _sections(path):
    block = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line == "--":
                yield block
                block = []
            elif line:
                block.append(line)
    if block:
        yield block


def _walk(block):
    arcs = {}
    final = set()
    for line in block:
        p = line.split("\t")
        if len(p) >= 4:
            arcs.setdefault(int(p[0]), []).append((int(p[1]), _symbol(p[2]), _symbol(p[3])))
        else:
            final.add(int(p[0]))
    paths = []
    # Iterative depth-first search; `on_path` holds the states of the
    # current path so that an arc back into it reveals a cycle.
    on_path = set()
    stack = [(0, 0, "", "")]
    trail = []
    while stack:
        state, depth, inp, out = stack.pop()
        while len(trail) > depth:
            on_path.discard(trail.pop())
        if state in on_path:
            return None
        trail.append(state)
        on_path.add(state)
        if state in final:
            paths.append((inp, out))
        for to, a, b in arcs.get(state, ()):
            stack.append((to, depth + 1, inp + a, out + b))
    return paths


def paths(att_file):
    """Yields (section number, input, output) for every finite section."""
    for number, block in enumerate(_sections(att_file)):
        found = _walk(block)
        if found is None:
            continue
        for inp, out in found:
            yield number, inp, out
