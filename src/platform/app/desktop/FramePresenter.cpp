#include "platform/app/desktop/FramePresenter.h"

#include "platform/render/Screen.h"
#include "platform/ui/UiEventSystem.h"

namespace gw {

FramePresenter::FramePresenter(World& world, UiEventSystem& uiEvents) : world_(world), uiEvents_(uiEvents) {}

void FramePresenter::OnRender() {
  // The event system, an earlier system of the frame, has just built this frame's list.
  renderer_.RenderFrame(world_, Screen::width(), Screen::height(), uiEvents_.drawList());
}

Bitmap FramePresenter::Capture() {
  uiEvents_.BuildDrawList(world_, overlay_);
  renderer_.RenderFrame(world_, Screen::width(), Screen::height(), overlay_);
  return renderer_.ReadPixels(Screen::width(), Screen::height());
}

}  // namespace gw
