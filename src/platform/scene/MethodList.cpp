/*
 * Turns an argument type into its table name, or "unknown" for unlisted values.
 */
#include "platform/scene/MethodList.h"

namespace gw {

std::string_view ArgumentTypeName(ArgumentType type) {
  for (const EnumEntry& entry : EnumNames<ArgumentType>::Get()) {
    if (entry.value == static_cast<long long>(type)) return entry.name;
  }
  return "unknown";
}

}  // namespace gw
