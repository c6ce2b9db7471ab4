#!/usr/bin/env python3
"""Keeps the layers of src/ apart by reading the include graph.

Fails (exit 1, one line per fault) when:
- a file under src/platform includes a header of the game;
- headers of different folders include each other in a cycle (a source file may include the headers
  of what it calls; headers forward-declare what they only hold handles to);
- a library includes a header of another library it does not list in its DEPS;
- a library lists in its DEPS a library of src/ it includes nothing of;
- libraries depend on each other in a cycle.

Usage: check_layers.py [SOURCE_ROOT]   (the repository root; by default this file's grandparent's parent)
"""

import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
LIBRARY_CALL = re.compile(r"\b(gw_add_library|gw_add_header_library|add_executable)\s*\(([^)]*)\)", re.DOTALL)
LINK_CALL = re.compile(r"\btarget_link_libraries\s*\(([^)]*)\)", re.DOTALL)
KEYWORDS = {"SOURCES", "DEPS"}


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.DOTALL)
    return re.sub(r"//[^\n]*", "", text)


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def find_libraries(src):
    """Library name -> (folder relative to src, set of declared project deps)."""
    libraries = {}
    for folder, _, files in os.walk(src):
        if "CMakeLists.txt" not in files:
            continue
        text = re.sub(r"#[^\n]*", "", read(os.path.join(folder, "CMakeLists.txt")))
        for _, args in LIBRARY_CALL.findall(text):
            tokens = args.split()
            if not tokens or tokens[0].startswith("$"):
                continue
            deps, section = set(), None
            for token in tokens[1:]:
                if token in KEYWORDS:
                    section = token
                elif section == "DEPS" and token.startswith("gw_"):
                    deps.add(token)
            libraries[tokens[0]] = (os.path.relpath(folder, src), deps)
        for args in LINK_CALL.findall(text):
            tokens = args.split()
            if tokens and tokens[0] in libraries:
                libraries[tokens[0]][1].update(t for t in tokens[1:] if t.startswith("gw_"))
    return libraries


def library_of(folder, folder_to_library):
    while True:
        if folder in folder_to_library:
            return folder_to_library[folder]
        if folder in ("", "."):
            return None
        folder = os.path.dirname(folder)


def collect_files(src):
    files = []
    for folder, _, names in os.walk(src):
        for name in names:
            if name.endswith((".h", ".cpp")):
                files.append(os.path.relpath(os.path.join(folder, name), src))
    return sorted(files)


def strongly_connected(graph):
    """Tarjan's algorithm; returns the components with more than one node."""
    index, low, stack, on_stack, result = {}, {}, [], set(), []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                result.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if node not in index:
            visit(node)
    return result


def check(root):
    src = os.path.join(root, "src")
    libraries = find_libraries(src)
    folder_to_library = {folder: name for name, (folder, _) in libraries.items()}
    faults = []
    folder_graph = defaultdict(set)
    folder_edges = defaultdict(list)  # (from folder, to folder) -> example header includes
    used = defaultdict(set)  # library -> the other libraries it includes headers of

    for path in collect_files(src):
        folder = os.path.dirname(path)
        text = strip_comments(read(os.path.join(src, path)))
        own_library = library_of(folder, folder_to_library)
        if own_library is None:
            faults.append(f"{path}: belongs to no library (add its folder to a CMakeLists.txt)")
        for included in INCLUDE.findall(text):
            if not os.path.isfile(os.path.join(src, included)):
                continue  # a system or generated header
            target_folder = os.path.dirname(included)
            if path.endswith(".h") and target_folder != folder:
                folder_graph[folder].add(target_folder)
                folder_edges[(folder, target_folder)].append(f"{path} -> {included}")
            if path.startswith("platform/") and not included.startswith("platform/"):
                faults.append(f"{path}: the engine layer includes game code \"{included}\"")
            target_library = library_of(target_folder, folder_to_library)
            if own_library is None:
                continue
            used[own_library].add(target_library)
            if target_library is None:
                faults.append(f"{path}: includes \"{included}\", which belongs to no library")
            elif target_library != own_library and target_library not in libraries[own_library][1]:
                faults.append(
                    f"{path}: {own_library} includes \"{included}\" of {target_library} without listing it in DEPS")

    for component in strongly_connected(folder_graph):
        members = set(component)
        lines = [f"header include cycle between folders: {' '.join(component)}"]
        for (a, b), examples in sorted(folder_edges.items()):
            if a in members and b in members:
                lines.append(f"    {examples[0]}" + (f" (and {len(examples) - 1} more)" if len(examples) > 1 else ""))
        faults.append("\n".join(lines))

    for name, (folder, deps) in sorted(libraries.items()):
        for dep in sorted(d for d in deps if d in libraries and d not in used[name]):
            faults.append(f"{folder}: {name} lists {dep} in DEPS but includes none of its headers")

    library_graph = {name: {d for d in deps if d in libraries} for name, (_, deps) in libraries.items()}
    for component in strongly_connected(library_graph):
        faults.append(f"library dependency cycle: {' '.join(component)}")

    seen = set()
    unique = [f for f in faults if not (f in seen or seen.add(f))]
    return unique


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    faults = check(root)
    for fault in faults:
        print(fault)
    if faults:
        print(f"layers: {len(faults)} faults")
        return 1
    print("layers: the include graph of src/ keeps its layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
