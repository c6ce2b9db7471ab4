// Screenshots on disk: a Bitmap written as an 8-bit RGBA PNG.
#pragma once

#include <filesystem>

#include "platform/render/Bitmap.h"

namespace gw {

// Throws std::runtime_error naming the file when it cannot be written.
void WritePng(const std::filesystem::path& path, const Bitmap& bitmap);

}  // namespace gw
