#!/usr/bin/env python3
"""The layer check finds each kind of fault in a small tree, and passes a tree that keeps its layers."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

CLEAN = {
    "src/platform/scene/CMakeLists.txt": "gw_add_library(gw_platform_scene SOURCES Object.cpp)",
    "src/platform/scene/Object.h": "#pragma once\n",
    "src/platform/scene/Object.cpp": '#include "platform/scene/Object.h"\n',
    "src/traffic/CMakeLists.txt": "gw_add_library(gw_traffic SOURCES car/Car.cpp area/Area.cpp DEPS gw_platform_scene)",
    "src/traffic/car/Car.h": '#pragma once\n#include "platform/scene/Object.h"\nclass Area;\n',
    "src/traffic/area/Area.h": '#pragma once\n#include "traffic/car/Car.h"\n',
    # Source files may include the headers of what they call, both ways.
    "src/traffic/car/Car.cpp": '#include "traffic/car/Car.h"\n#include "traffic/area/Area.h"\n',
    "src/traffic/area/Area.cpp": '#include "traffic/area/Area.h"\n',
    "src/ui/CMakeLists.txt": "gw_add_library(gw_ui SOURCES View.cpp DEPS gw_traffic)",
    "src/ui/View.h": '#pragma once\n#include "traffic/area/Area.h"\n',
    "src/ui/View.cpp": '#include "ui/View.h"\n// #include "nowhere/Commented.h"\n',
}


def check(overrides):
    files = {**CLEAN, **overrides}
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        return check_layers.check(root)


class LayerCheckTest(unittest.TestCase):
    def test_a_tree_that_keeps_its_layers_passes(self):
        self.assertEqual(check({}), [])

    def test_each_fault_is_found(self):
        cases = [
            ("header cycle between folders",
             {"src/traffic/car/Car.h": '#pragma once\n#include "traffic/area/Area.h"\n'},
             "header include cycle between folders: traffic/area traffic/car"),
            ("engine layer including the game",
             {"src/platform/scene/Object.cpp": '#include "traffic/car/Car.h"\n'},
             'platform/scene/Object.cpp: the engine layer includes game code "traffic/car/Car.h"'),
            ("undeclared library",
             {"src/ui/CMakeLists.txt": "gw_add_library(gw_ui SOURCES View.cpp DEPS gw_platform_scene)"},
             'ui/View.h: gw_ui includes "traffic/area/Area.h" of gw_traffic without listing it in DEPS'),
            ("library cycle",
             {"src/traffic/CMakeLists.txt":
              "gw_add_library(gw_traffic SOURCES car/Car.cpp DEPS gw_platform_scene gw_ui)"},
             "library dependency cycle: gw_traffic gw_ui"),
            ("unused library",
             {"src/ui/CMakeLists.txt": "gw_add_library(gw_ui SOURCES View.cpp DEPS gw_traffic gw_platform_scene)"},
             "ui: gw_ui lists gw_platform_scene in DEPS but includes none of its headers"),
            ("folder without a library",
             {"src/loose/Thing.h": "#pragma once\n"},
             "loose/Thing.h: belongs to no library"),
        ]
        for name, overrides, expected in cases:
            with self.subTest(name):
                faults = check(overrides)
                self.assertTrue(any(f.startswith(expected) for f in faults), faults)


if __name__ == "__main__":
    unittest.main()
