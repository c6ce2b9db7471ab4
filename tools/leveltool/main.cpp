// gw_leveltool: the level design tools on a level content file (see LevelTool.h and the README).
#include <iostream>
#include <string>
#include <vector>

#include "leveltool/LevelTool.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return leveltool::RunLevelTool(args, std::cout, std::cerr);
}
