// A play scene built in code for the camera tests: the data manager with a one-level list, the input
// system, the camera rig (play camera at the rig, start camera 8 units above it in the rig's frame), the
// real camera with its brain (1 s blends), and an overlay canvas with a button at the screen centre. Input
// arrives through an InputFeed and the UI event system, as in the game.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "flow/camera/CameraController.h"
#include "flow/camera/InputSystem.h"
#include "flow/data/DataManager.h"
#include "flow/data/LevelSOContainer.h"
#include "flow/data/TutorialContainer.h"
#include "platform/app/Engine.h"
#include "platform/data/LayerNames.h"
#include "platform/di/SceneContext.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraBrain.h"
#include "platform/render/Screen.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "support/ObjectBuilders.h"

namespace CameraTests {

class CameraTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;
  static constexpr float kScreenWidth = 540.f;
  static constexpr float kScreenHeight = 960.f;

  CameraTest() {
    gw::Screen::SetSize(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    engine.AddSystem(input);
    engine.AddSystem(ui);
    level.cameraPosition = {2.f, 18.f, -4.f};
    level.cameraRotation = {70.f, 10.f, 0.f};
    level.cameraDistance = 7.f;
    levelList.LevelSOList.emplace_back(&level);
    project.BindInstance(levelList);
    project.BindInstance(tutorials);
    context = std::make_unique<gw::SceneContext>(engine.world(), project);
    engine.world().SetBuildList({{"PlayScene", [this](gw::Scene&) { Populate(); }}});
  }

  ~CameraTest() override {
    engine.RemoveSystem(ui);
    engine.RemoveSystem(input);
    context.reset();
  }

  // Loads the scene and runs its first frame.
  void StartScene() {
    engine.world().LoadScene("PlayScene");
    engine.Tick(kFrame);
    engine.Tick(kFrame);
  }
  void Frame() { engine.Tick(kFrame); }

  // The left mouse button: pressed at a point, dragged, released, each on a frame of its own.
  void Press(gw::Vector2 at) {
    input.PushPointer(at);
    input.PushMouseButton(0, true);
    Frame();
  }
  void DragTo(gw::Vector2 at) {
    input.PushPointer(at);
    Frame();
  }
  void Release() {
    input.PushMouseButton(0, false);
    Frame();
  }
  static gw::Vector2 ScreenCentre() { return {kScreenWidth / 2.f, kScreenHeight / 2.f}; }

  CameraController& rig() const { return *rigController; }
  InputSystem& inputSystem() const { return *system; }
  gw::Camera& camera() const { return *gw::Camera::main(); }
  gw::CameraBrain& brain() const { return *camera().GetComponent<gw::CameraBrain>(); }
  float rigZ() const { return rig().transform().position().z; }

  // Rig settings the scene is built with.
  bool isCameraTransaction = true;
  float movementSpeed = 1.f;
  float minZValue = -10.f;
  float maxZValue = -3.f;

  Vellmark::LevelBuilder::Level level;
  LevelSOContainer levelList;
  TutorialContainer tutorials;
  gw::DiContainer project;
  gw::Engine engine;
  gw::InputFeed input;
  gw::UiEventSystem ui{engine.world()};
  std::unique_ptr<gw::SceneContext> context;
  gw::Ref<CameraController> rigController;
  gw::Ref<InputSystem> system;

 private:
  void Populate() {
    gw::GameObject::Create("DataManager").AddComponent<DataManager>();
    system = &gw::GameObject::Create("InputSystem").AddComponent<InputSystem>();

    gw::GameObject& rigObject = gw::GameObject::Create("CameraRig");
    CameraController& controller = rigObject.AddComponent<CameraController>();
    controller.isCameraTransaction = isCameraTransaction;
    controller.movementSpeed = movementSpeed;
    controller.minZValue = minZValue;
    controller.maxZValue = maxZValue;
    controller.playCamera =
        &gw::testing::Child("PlayCamera", rigObject.transform()).AddComponent<gw::VirtualCamera>();
    controller.playCamera->priority = 10;
    gw::GameObject& start = gw::testing::Child("StartCamera", rigObject.transform());
    start.transform().SetLocalPosition({0.f, 8.f, 0.f});
    controller.startCamera = &start.AddComponent<gw::VirtualCamera>();
    controller.startCamera->priority = 0;
    rigController = &controller;

    gw::GameObject& cameraObject = gw::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<gw::Camera>().orthographic = true;
    cameraObject.AddComponent<gw::CameraBrain>().defaultBlendSeconds = 1.f;

    const int uiLayer = *gw::LayerNames::Find("UI");
    gw::GameObject& canvas = gw::GameObject::Create("Canvas");
    canvas.SetLayer(uiLayer);
    canvas.AddComponent<gw::RectTransform>();
    canvas.AddComponent<gw::Canvas>();
    gw::GameObject& button = gw::testing::Child("Button", canvas.transform());
    button.SetLayer(uiLayer);
    button.AddComponent<gw::RectTransform>().SetSizeDelta({300.f, 300.f});
    button.AddComponent<gw::Image>();
  }
};

}  // namespace CameraTests
