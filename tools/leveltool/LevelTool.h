// The level tool: runs one of the level design tools on a level content file and writes the file back.
//   gw_leveltool [--assets DIR] tidy|group|flatten|arrows|spawn LEVEL.json [ARGS...]
// LEVEL.json must lie inside the assets folder (its placements name templates there). The file is
// written only when the operation changed it (through a temporary file, so a failed write loses nothing);
// the warnings of the operation are printed. Exit code 0 on success (and for --help), 1 on a bad argument
// or file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace leveltool {

inline constexpr const char* kUsage =
    "usage: gw_leveltool [--help] [--assets DIR] COMMAND LEVEL.json [ARGS...]\n"
    "  tidy LEVEL.json              remove path nodes standing on an earlier one\n"
    "  group LEVEL.json             car areas under \"CarAreas\", lights under \"Lights\", path nodes under\n"
    "                               \"PathFinderPoints\"\n"
    "  flatten LEVEL.json [HEIGHT]  group, then cars, nodes (at HEIGHT, default 0), lights and roads flat\n"
    "  arrows LEVEL.json            show every car's arrow and list them (the game sets them on start: the\n"
    "                               file stays as it is)\n"
    "  spawn LEVEL.json ELEMENT [--count N] [--distance D] [--direction Left|Right|Forward|Back]\n"
    "        [--at X,Y,Z] [--under PATH] [--rotation X,Y,Z] [--scale X,Y,Z] [--clear]\n"
    "                               a row of level elements (RedCar ... SingleRoad1), under PATH of the\n"
    "                               level (its root by default), from --at (world, default 0,0,0)\n";

// `args` are the command line after the program name; reports go to `out`, errors to `err`.
int RunLevelTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace leveltool
