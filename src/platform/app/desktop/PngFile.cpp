#include "platform/app/desktop/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <stdexcept>

namespace gw {
namespace {

// zlib's fastest level: stb's default (8) spends several times longer for a file a few percent smaller,
// and a screenshot is written on the way out of a run.
constexpr int kCompressionLevel = 1;

}  // namespace

void WritePng(const std::filesystem::path& path, const Bitmap& bitmap) {
  if (bitmap.empty()) throw std::runtime_error(path.string() + ": nothing to write, the picture is empty");
  const int stride = bitmap.width * 4;
  stbi_write_png_compression_level = kCompressionLevel;
  if (!stbi_write_png(path.c_str(), bitmap.width, bitmap.height, 4, bitmap.rgba.data(), stride)) {
    throw std::runtime_error(path.string() + ": the screenshot could not be written");
  }
}

}  // namespace gw
