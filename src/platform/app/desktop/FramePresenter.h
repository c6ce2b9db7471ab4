// Draws the game into the current GL framebuffer: the 3D world seen by its cameras, then the UI
// canvas's draw list on top, at the Screen's size. As an engine system it draws in the frame's render
// phase (the window app); the headless runner only calls Capture once, for the screenshot. Construct
// it with the GL context current.
#pragma once

#include "platform/app/Engine.h"
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/gl/GlRenderer.h"

namespace gw {

class UiEventSystem;

class FramePresenter : public EngineSystem {
 public:
  FramePresenter(World& world, UiEventSystem& uiEvents);

  // Add it after the UI event system, whose render hook builds the overlay this one draws.
  void OnRender() override;
  // Draws the world as it stands now and reads the picture back, top row first.
  Bitmap Capture();
  const GlRenderer& renderer() const { return renderer_; }
  // The Screen's place in the window, in pixels from its left edge (see PortraitViewport.h).
  void SetViewportLeft(int leftPx) { renderer_.SetViewportLeft(leftPx); }

 private:
  World& world_;
  UiEventSystem& uiEvents_;
  GlRenderer renderer_;
  DrawList2D overlay_;  // for captures outside the frame
};

}  // namespace gw
