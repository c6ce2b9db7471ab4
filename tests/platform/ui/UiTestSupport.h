// Shared fixture of the canvas tests: a fresh engine with a UI event system on a 540x960 window, and
// helpers that build canvases and elements the way scene files describe them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/app/Engine.h"
#include "platform/data/LayerNames.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextRasterizer.h"
#include "platform/ui/UiEventSystem.h"

namespace gw::testing {

struct Anchors {
  Vector2 min{0.5f, 0.5f};
  Vector2 max{0.5f, 0.5f};
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.01f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
  EXPECT_NEAR(actual.width, expected.width, tolerance) << actual;
  EXPECT_NEAR(actual.height, expected.height, tolerance) << actual;
}

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    Screen::SetSize(540, 960);
    TextRasterizer::SetEnabled(false);
  }
  ~UiTest() override {
    Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    TextRasterizer::SetEnabled(true);
  }

  static int UiLayer() { return *LayerNames::Find("UI"); }

  // An overlay canvas scaled from a 1080x1920 reference.
  static Canvas& MakeCanvas(const std::string& name = "Canvas", float match = 0.f) {
    GameObject& go = GameObject::Create(name);
    go.SetLayer(UiLayer());
    go.AddComponent<RectTransform>();
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.referenceResolution = {1080.f, 1920.f};
    canvas.matchWidthOrHeight = match;
    return canvas;
  }

  static RectTransform& MakeElement(Transform& parent, const std::string& name, Anchors anchors,
                                    Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject& go = GameObject::Create(name);
    go.SetLayer(UiLayer());
    go.transform().SetParent(&parent, false);
    RectTransform& rt = go.AddComponent<RectTransform>();
    rt.SetAnchorMin(anchors.min);
    rt.SetAnchorMax(anchors.max);
    rt.SetPivot(pivot);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
  }

  // A centred square image, `size` canvas units wide.
  static Image& MakeImage(Transform& parent, const std::string& name, float size = 200.f) {
    RectTransform& rt = MakeElement(parent, name, {}, {0.5f, 0.5f}, {}, {size, size});
    return rt.gameObject().AddComponent<Image>();
  }

  // The main camera, orthographic, 10 units tall, at z -10 looking along +z.
  static Camera& MakeMainCamera() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 5.f;
    cameraObject.transform().SetPosition({0.f, 0.f, -10.f});
    return camera;
  }

  void Draw() { ui.BuildDrawList(engine.world(), list); }

  // One pointer report per call, as one frame would give it.
  void Pointer(int id, Vector2 position, PointerPhase phase) {
    const PointerSample sample{id, position, phase};
    ui.ProcessPointers({&sample, 1});
  }

  Engine engine;
  UiEventSystem ui{engine.world()};
  DrawList2D list;
};

}  // namespace gw::testing
