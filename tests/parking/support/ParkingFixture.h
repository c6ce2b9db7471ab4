// A small parking grid built in code for the grid mode's tests: the scene services (play counters,
// effects with a target and a placed template, haptics, the grid's move requests), a top-down main camera,
// a grid graph over the cells that treats kBlockLayer as blocked, and helpers that make the grid, vehicles,
// lots and obstacles laid out as their templates are. Everything a test builds inside BuildLevel wakes
// together afterwards with its injected fields filled, as a level's content does. Fixed frame time and
// seed; headless; taps go through the input and the UI event system as a player's finger would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "flow/play/PlayManager.h"
#include "fx/haptics/HapticManager.h"
#include "fx/vfx/VfxManager.h"
#include "parking/grid/CellManager.h"
#include "parking/grid/GridManager.h"
#include "parking/lots/EmptyParkingLot.h"
#include "parking/obstacles/ObstacleController.h"
#include "parking/services/PlayerInteractionManager.h"
#include "parking/services/VehicleManager.h"
#include "parking/vehicle/VehicleController.h"
#include "platform/haptics/Haptics.h"
#include "platform/input/InputFeed.h"
#include "platform/log/Debug.h"
#include "platform/nav/NavGraphHolder.h"
#include "platform/nav/PathFollower.h"
#include "platform/physics/BoxCollider.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialAsset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiEventSystem.h"
#include "support/LevelFixture.h"

namespace ParkingTests {

// The layer of everything that blocks the grid graph: barriers' and obstacles' blocks, standing vehicles.
inline constexpr int kBlockLayer = 9;
inline constexpr gw::Vector3 kBlockSize{0.8f, 1.f, 0.8f};

struct Message {
  std::string text;
  gw::Transform* origin = nullptr;
};

class ParkingFixture : public gw::testing::LevelFixture {
 protected:
  ParkingFixture() {
    engine.AddSystem(input);
    engine.AddSystem(ui);
    gw::Random::InitState(11);
    gw::Haptics::Clear();
    camera = &Make("MainCamera", {0.f, 30.f, 1.f}).AddComponent<gw::Camera>();
    camera->gameObject().SetTag("MainCamera");
    camera->transform().SetEulerAngles({90.f, 0.f, 0.f});
    camera->orthographic = true;
    camera->orthographicSize = 5.f;

    play = &Service<PlayManager>("PlayManager");
    vfx = &Service<VfxManager>("VfxManager");
    haptics = &Service<HapticManager>("HapticManager");
    moves = &Service<Parking::VehicleManager>("VehicleManager");
    vfx->targetVfxPrefab = &Make("TargetFx", {0.f, -50.f, 0.f});
    vfx->placedVfxPrefab = &Make("PlacedFx", {0.f, -50.f, 0.f});
    graphs = &Make("Graphs", gw::Vector3::zero()).AddComponent<gw::NavGraphHolder>();

    placed.material.color = gw::Color::green();
    lightGreen.material.emission = gw::Color::green();
    lightRed.material.emission = gw::Color::red();
    EventManager::SetWin.Add(*this, &ParkingFixture::NoteWin);
    EventManager::CreateMassageItem.Add(*this, &ParkingFixture::NoteMessage);
    EventManager::CreateEmojiItem.Add(*this, &ParkingFixture::NoteEmoji);
  }

  ~ParkingFixture() override {
    engine.RemoveSystem(ui);
    engine.RemoveSystem(input);
    EventManager::SetWin.Remove(*this, &ParkingFixture::NoteWin);
    EventManager::CreateMassageItem.Remove(*this, &ParkingFixture::NoteMessage);
    EventManager::CreateEmojiItem.Remove(*this, &ParkingFixture::NoteEmoji);
  }

  static gw::BoxCollider& AddBox(gw::GameObject& object, gw::Vector3 size, gw::Vector3 center = {}) {
    auto& box = object.AddComponent<gw::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    box.center = center;
    return box;
  }

  // A child that blocks the grid graph where it stands.
  static gw::GameObject& MakeBlock(std::string name, gw::Transform& parent) {
    gw::GameObject& block = Make(std::move(name), gw::Vector3::zero(), &parent);
    block.SetLayer(kBlockLayer);
    AddBox(block, kBlockSize, {0.f, 0.5f, 0.f});
    return block;
  }

  // The grid of `rows` x `columns` cells `spacing` apart, made from a cell template on creation, and the
  // graph over it: one node per cell.
  GridManager& MakeGrid(int rows, int columns, float spacing = 1.f) {
    rows_ = rows;
    columns_ = columns;
    spacing_ = spacing;
    Make("CellParent", gw::Vector3::zero());
    gw::GameObject& cell = Make("CellTemplate", {100.f, 0.f, 100.f});
    cell.AddComponent<CellManager>();
    AddBox(cell, {0.95f * spacing, 0.1f, 0.95f * spacing});
    gw::GameObject& object = Make("GridManager", gw::Vector3::zero());
    auto& grid = object.AddComponent<GridManager>();
    grid.matrixRows = rows;
    grid.matrixColumns = columns;
    grid.xSpaceValue = spacing;
    grid.zSpaceValue = spacing;
    grid.dummyPrefab = &cell;

    gw::GridGraph graph;
    graph.center = {0.f, 0.f, spacing * static_cast<float>(rows - 1) * 0.5f};
    graph.width = columns;
    graph.depth = rows;
    graph.nodeSize = spacing;
    graph.neighbours = gw::NavNeighbours::Four;
    graph.mask = 1 << kBlockLayer;
    graphs->gridGraphs.push_back(graph);
    return grid;
  }

  // Where the cell of the given row-major index stands once the grid is centred.
  gw::Vector3 CellPosition(int index) const {
    const int row = index / columns_;
    const int column = index % columns_;
    return {spacing_ * (static_cast<float>(column) - static_cast<float>(columns_ - 1) * 0.5f), 0.f,
            spacing_ * static_cast<float>(row)};
  }
  static CellManager* CellNamed(const std::string& name) {
    gw::GameObject* object = gw::GameObject::Find(name);
    return object ? object->GetComponent<CellManager>() : nullptr;
  }
  CellManager& CellAtIndex(int index) const {
    CellManager* cell = nullptr;
    gw::World::Current().ForEachObject([&](gw::GameObject& object) {
      auto* found = object.GetComponent<CellManager>();
      if (found && found->cellIndex == index && object.name() != "CellTemplate") cell = found;
    });
    EXPECT_NE(cell, nullptr) << "no cell " << index;
    return *cell;
  }

  // A vehicle bearing `number`, standing on the cell of index `cell`, laid out as the vehicle template is.
  VehicleController& MakeVehicle(int number, int cell) {
    gw::GameObject& object = Make("Vehicle" + std::to_string(number), CellPosition(cell));
    AddBox(object, {0.6f, 0.5f, 0.6f}, {0.f, 0.25f, 0.f});
    auto& follower = object.AddComponent<gw::PathFollower>();
    follower.speed = 4.f;
    follower.endReachedDistance = 0.05f;
    auto& vehicle = object.AddComponent<VehicleController>();
    vehicle.targetParkingLotIndex = number;
    vehicle.targetParkingLotName = std::to_string(number);
    gw::GameObject& body = Make("Body", gw::Vector3::zero(), &object.transform());
    vehicle.vehicleMeshRenderer =
        &Make("Model", gw::Vector3::zero(), &body.transform()).AddComponent<gw::MeshRenderer>();
    vehicle.backLightMeshRenderer =
        &Make("BackLight", {0.f, 0.2f, -0.3f}, &object.transform()).AddComponent<gw::MeshRenderer>();
    vehicle.obstacle = &MakeBlock("Obstacle", object.transform());
    vehicle.smokeVfx = &Make("Smoke", {0.f, 0.2f, -0.4f}, &object.transform());
    vehicle.idleMaterial = &idle;
    vehicle.placedMaterial = &placed;
    vehicle.backLampLightGreen = &lightGreen;
    vehicle.backLampDarkGreen = &darkGreen;
    vehicle.backLampLightRed = &lightRed;
    vehicle.backLampDarkRed = &darkRed;
    return vehicle;
  }

  // A lot of kind Lot bearing `number` on the cell of index `cell`.
  template <typename Lot = EmptyParkingLot>
  Lot& MakeLot(int number, int cell) {
    gw::GameObject& object = Make("Lot" + std::to_string(number), CellPosition(cell));
    AddBox(object, {0.9f * spacing_, 0.2f, 0.9f * spacing_}, {0.f, 0.1f, 0.f});
    auto& lot = object.AddComponent<Lot>();
    if constexpr (requires { lot.parkingLotIndex; }) lot.parkingLotIndex = number;
    return lot;
  }

  // A switchable obstacle standing on the cell of index `cell`, shown standing.
  ObstacleController& MakeObstacle(int cell, bool once) {
    gw::GameObject& object = Make("Obstacle" + std::to_string(cell), CellPosition(cell));
    auto& obstacle = object.AddComponent<ObstacleController>();
    obstacle.isOnce = once;
    obstacle.obstacle = &MakeBlock("Block", object.transform());
    obstacle.stick = &Make("Stick", {0.f, 0.5f, 0.f}, &object.transform()).transform();
    obstacle.baseMeshRenderer = &object.AddComponent<gw::MeshRenderer>();
    obstacle.activeMaterial = &lightGreen;
    obstacle.deActiveMaterial = &lightRed;
    return obstacle;
  }

  Parking::PlayerInteractionManager& MakeTapWiring() {
    return Make("PlayerInteraction", gw::Vector3::zero()).AddComponent<Parking::PlayerInteractionManager>();
  }

  // A tap on the world point as the player sees it: pressed on the next frame, released on the one after.
  void TapAt(gw::Vector3 worldPoint) {
    const gw::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    input.Tap({screen.x, screen.y});
    Run(2);
  }

  // Runs until the vehicle stops moving (at most `seconds`).
  void DriveUntilStill(const VehicleController& vehicle, float seconds = 10.f) {
    for (float t = 0.f; t < seconds && (vehicle.state == States::Moving || t < 0.2f); t += kFrame) Run(1);
  }

  gw::InputFeed input;
  gw::UiEventSystem ui{engine.world()};
  gw::Camera* camera = nullptr;
  PlayManager* play = nullptr;
  VfxManager* vfx = nullptr;
  HapticManager* haptics = nullptr;
  Parking::VehicleManager* moves = nullptr;
  gw::NavGraphHolder* graphs = nullptr;
  gw::MaterialAsset idle, placed, lightGreen, darkGreen, lightRed, darkRed;
  std::vector<Message> messages;
  std::vector<EmojiTypes> emojis;
  int wins = 0;

 private:
  void NoteWin() { ++wins; }
  void NoteMessage(std::string text, gw::Transform* origin) { messages.push_back({std::move(text), origin}); }
  void NoteEmoji(gw::Vector3, EmojiTypes type) { emojis.push_back(type); }

  int rows_ = 0;
  int columns_ = 0;
  float spacing_ = 1.f;
};

}  // namespace ParkingTests
