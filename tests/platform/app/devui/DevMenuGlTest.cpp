/*
 * Draws the development menu into an offscreen GL context and reads pixels back. A closed menu
 * must leave the frame alone, an open one must cover only part of it, and the GL state set
 * beforehand must survive both.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "platform/app/devui/DevMenu.h"
#include "platform/render/gl/HeadlessGlContext.h"

namespace gw {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 480;

// The colour at a point in the menu's display units (y down), read from the framebuffer (y up).
std::array<int, 3> ColourAt(int x, int y) {
  std::array<unsigned char, 4> pixel{};
  // GL counts rows from the bottom, so y = 100 in the 480 pixel frame reads row 379.
  glReadPixels(x, kHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
  return {pixel[0], pixel[1], pixel[2]};
}

TEST(DevMenuGlTest, DrawsTheMenuOverTheFrameAndLeavesTheGlStateAlone) {
  // An optional lets the context be created inside the try and live on after it. Where none can be
  // created, the test is skipped, not failed.
  std::optional<HeadlessGlContext> context;
  try {
    context.emplace(kWidth, kHeight);
  } catch (const std::exception& e) {
    GTEST_SKIP() << e.what();
  }
  DevMenu menu;
  menu.AttachRenderer();
  menu.SetDisplaySize(kWidth, kHeight, kWidth, kHeight);
  menu.AddPanel("Cheats", [] {});

  glClearColor(0.f, 1.f, 0.f, 1.f);
  glClear(GL_COLOR_BUFFER_BIT);
  // These settings are chosen to be recognisable, so the checks at the end can tell whether the
  // menu put back what it found.
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glViewport(0, 0, 64, 64);
  menu.Frame(1.f / 60.f);
  EXPECT_EQ(ColourAt(100, 100), (std::array<int, 3>{0, 255, 0})) << "closed: nothing drawn";

  menu.SetOpen(true);
  menu.Frame(1.f / 60.f);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_NE(ColourAt(100, 100), (std::array<int, 3>{0, 255, 0})) << "the menu's window covers this point";
  EXPECT_EQ(ColourAt(kWidth - 10, kHeight - 10), (std::array<int, 3>{0, 255, 0}))
      << "the game shows beside it";
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  EXPECT_EQ(viewport, (std::array<GLint, 4>{0, 0, 64, 64}));
}

}  // namespace
}  // namespace gw
