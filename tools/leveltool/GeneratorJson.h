// JSON text laid out as the content generator (tools/content/content.py, `dumps`) writes it: a value
// that fits in 110 columns from its indent stays on one line with ", " and ": " separators, a longer
// object or array opens one member per line, indented by two. Writing a parsed generator file with it
// gives the same bytes back, so the level tool's edits show in a diff as the generator's would.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace leveltool {

// The text of `value` starting at column `indent`, with no newline after it.
std::string DumpLikeGenerator(const nlohmann::ordered_json& value, int indent = 0);

}  // namespace leveltool
