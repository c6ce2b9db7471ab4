// Renders the sample scene headlessly to a PNG and checks pixels whose meaning is known: each car's
// colour where the camera projects its centre, and text where the title label sits.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>

#include "main/sample/SampleTypes.h"
#include "platform/app/desktop/HeadlessRunner.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/TempFolder.h"

namespace gw::sample {
namespace {

// Holds the decoded picture and frees it through stb's own function. If loading fails, pixels
// stays null, so tests must check it before calling At or AtWorld.
struct Png {
  int width = 0;
  int height = 0;
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> pixels{nullptr, &stbi_image_free};

  explicit Png(const std::filesystem::path& path) {
    int channels = 0;
    // The last argument asks for four channels whatever the file holds, which is why At steps four
    // bytes per pixel.
    pixels.reset(stbi_load(path.c_str(), &width, &height, &channels, 4));
  }
  // Top-left origin, as the file stores it.
  std::array<float, 3> At(int x, int y) const {
    // Rows follow one another from the top: in a picture 100 wide, (3, 2) starts at byte (2 * 100
    // + 3) * 4 = 812. There is no range check, so the caller must stay inside the picture.
    const unsigned char* p =
        pixels.get() + (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
  }
  // A world point where the main camera shows it.
  std::array<float, 3> AtWorld(Vector3 world) const {
    // Screen points count y from the bottom and the file counts rows from the top, hence the flip:
    // at height 960, y 900 is row 60. Camera::main() must still exist, so the run's scene has to
    // be alive.
    const Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    return At(static_cast<int>(screen.x), static_cast<int>(static_cast<float>(height) - screen.y));
  }
};

float Distance(const std::array<float, 3>& a, const std::array<float, 3>& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

// The hue of a colour, free of how brightly it is lit.
std::array<float, 3> Chroma(const std::array<float, 3>& c) {
  // Dividing by the largest channel gives (200, 100, 50) and (100, 50, 25) the same result, (1,
  // 0.5, 0.25). The floor of 1 avoids dividing by zero on black.
  const float top = std::max({c[0], c[1], c[2], 1.f});
  return {c[0] / top, c[1] / top, c[2] / top};
}

std::array<float, 3> MaterialColour(const GameObject& object) {
  // Scaled from 0..1 to the 0..255 of the picture's bytes; the object must have a MeshRenderer.
  const Color c = object.GetComponent<MeshRenderer>()->drawMaterial().color;
  return {c.r * 255.f, c.g * 255.f, c.b * 255.f};
}

class SampleRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSampleContent();
    RunOptions options;
    options.headless = true;
    options.frames = 3;
    options.scene = "Sample";
    options.screenshot = shot_;
    runner_ = std::make_unique<HeadlessRunner>(options);
    const RunResult result = runner_->Run();
    // A fatal failure in SetUp makes googletest skip the test body, so no test reads a picture
    // from a failed run.
    ASSERT_EQ(result.exitCode, 0) << (result.errors.empty() ? "" : result.errors[0]);
  }

  const testing::TempFolder folder_{"sample"};
  const std::filesystem::path shot_ = folder_.path() / "shot.png";
  // Kept as a member, not a local of SetUp, because the tests look up objects and the camera after
  // the run has ended.
  std::unique_ptr<HeadlessRunner> runner_;
};

TEST_F(SampleRenderTest, EachCarShowsItsOwnColourAtItsProjectedCentre) {
  const Png png(shot_);
  ASSERT_TRUE(png.pixels) << stbi_failure_reason();
  // Projected points are in Screen units, so they land on the right pixels only if the picture has
  // the same size.
  ASSERT_EQ(png.width, Screen::width());
  ASSERT_EQ(png.height, Screen::height());

  const GameObject& cars = *GameObject::Find("Cars");
  for (const Transform* car : cars.transform().children()) {
    // Of every car colour, the pixel's hue is nearest its own car's.
    const std::array<float, 3> seen = Chroma(png.AtWorld(car->position()));
    const Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Transform* other : cars.transform().children()) {
      const float d = Distance(seen, Chroma(MaterialColour(other->gameObject())));
      if (d < best) {
        best = d;
        nearest = other;
      }
    }
    EXPECT_EQ(nearest, car) << car->name() << " shows " << seen[0] << ", " << seen[1] << ", " << seen[2];
    // Being nearest is not enough, as some car is always nearest even to a stray colour; the hue
    // must also be close, on a scale where each channel runs from 0 to 1.
    EXPECT_LT(best, 0.35f) << car->name();
  }
}

TEST_F(SampleRenderTest, TheTitleLabelDrawsTextOverTheScene) {
  const Png png(shot_);
  ASSERT_TRUE(png.pixels);
  const std::array<float, 3> background = png.At(2, 2);
  const std::array<float, 3> road = png.AtWorld({0.1f, 0.f, -1.4f});
  ASSERT_GT(Distance(background, road), 30.f);

  const Rect title = GameObject::Find("Canvas/Title")->GetComponent<RectTransform>()->screenRect();
  ASSERT_GT(title.width * title.height, 100.f);
  int text = 0;
  int total = 0;
  for (int y = static_cast<int>(title.yMin()); y < static_cast<int>(title.yMax()); ++y) {
    for (int x = static_cast<int>(title.xMin()); x < static_cast<int>(title.xMax()); ++x) {
      const std::array<float, 3> c = png.At(x, y);
      ++total;
      // Counts a pixel only if it is far from both scene colours, so neither bare background nor
      // road passes for text.
      if (Distance(c, background) > 60.f && Distance(c, road) > 60.f) ++text;
    }
  }
  // Asks for more than one pixel in fifty: a label of 10000 pixels needs over 200.
  EXPECT_GT(text, total / 50) << text << " of " << total << " pixels differ from the scene";
}

}  // namespace
}  // namespace gw::sample
