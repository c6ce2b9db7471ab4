// The error a bad data file is refused with. The message names the file, the place in it (a JSON pointer)
// and what was expected, e.g. `scenes/Play.json: at /objects/2/components/0/type: expected a registered
// component type, got "Wheeel"`. A problem found inside a file that another one uses (a placed template,
// a referenced data asset) is reported at the place of use, followed by the inner file's own message.
#pragma once

#include <stdexcept>
#include <string>

namespace gw {

class DataFileError : public std::runtime_error {
 public:
  explicit DataFileError(const std::string& message) : std::runtime_error(message) {}

  // "<file>: at <pointer>: <problem>"; the empty pointer is the whole document.
  static DataFileError At(const std::string& file, const std::string& pointer, const std::string& problem) {
    return DataFileError(file + ": at " + (pointer.empty() ? std::string("/") : pointer) + ": " + problem);
  }
};

}  // namespace gw
