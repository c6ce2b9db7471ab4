/*
 * Loads a vehicle template and a grid level from JSON fixtures and checks what arrives in their
 * typed fields. References are checked by what they resolve to: parts of the instantiated copy,
 * materials, or another object. The fixture registers the type sets first, so the test bodies can
 * load straight away, and each test gets an engine and asset database of its own.
 */
#include <gtest/gtest.h>

#include "parking/ParkingTypes.h"
#include "parking/data/GridLevelSO.h"
#include "parking/vehicle/VehicleController.h"
#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/nav/NavTypes.h"
#include "platform/nav/PathFollower.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/MaterialAsset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTypes.h"

namespace ParkingTests {
namespace {

// The grid mode's types as level authors write them: a vehicle template and a grid level definition.
class ParkingDataFileTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the engine and asset database exist already when
  // the types are registered. The registrations still come before the first load, which happens in
  // the test bodies.
  ParkingDataFileTest() {
    gw::RegisterPhysicsTypes();
    gw::RegisterRenderTypes();
    gw::RegisterUiTypes();
    gw::RegisterNavTypes();
    parking::RegisterParkingTypes();
  }
  gw::Engine engine{7};
  gw::AssetDatabase assets{GW_PARKING_FIXTURES};
};

TEST_F(ParkingDataFileTest, AVehicleTemplateNamesItsPartsAndLooksByTheFieldNames) {
  gw::GameObject& vehicleObject = gw::Instantiate(assets.LoadTemplate("templates/GridVehicle.json"));
  auto* vehicle = vehicleObject.GetComponent<VehicleController>();
  ASSERT_NE(vehicle, nullptr);
  EXPECT_EQ(vehicle->state, States::Idle);
  EXPECT_EQ(vehicle->targetParkingLotIndex, 3);
  EXPECT_EQ(vehicle->targetParkingLotName, "3");
  // Compared with the component on the new instance, so a reference that still led into the
  // template would fail.
  EXPECT_EQ(vehicle->pathFollower.get(), vehicleObject.GetComponent<gw::PathFollower>());
  EXPECT_EQ(vehicle->obstacle->name(), "Obstacle");
  EXPECT_EQ(vehicle->obstacle->layer(), 9);
  EXPECT_EQ(vehicle->obstacle->transform().parent(), &vehicleObject.transform()) << "the copy's own part";
  EXPECT_EQ(vehicle->vehicleMeshRenderer->gameObject().name(), "Model");
  EXPECT_EQ(vehicle->worldCanvas->gameObject().name(), "NumberCanvas");
  ASSERT_TRUE(vehicle->idleMaterial);
  EXPECT_EQ(vehicle->idleMaterial->material.name, "Idle");
  EXPECT_EQ(vehicle->placedMaterial->material.name, "Placed");

  // The fields above hold right after instantiation, while the label text and the canvas rotation
  // are checked after two frames have run.
  engine.Run(2);
  EXPECT_EQ(vehicle->targetParkingLotText->text(), "3") << "the label shows the vehicle's number";
  EXPECT_EQ(vehicle->worldCanvas->rotation(), gw::Quaternion::Euler(90.f, 0.f, 0.f)) << "lying flat, face up";
}

TEST_F(ParkingDataFileTest, AGridLevelCarriesItsSizeAndContent) {
  const auto& level = assets.Load<GridLevelSO>("data/GridLevel.json");
  // Spacing and size differ between the axes (1.25 and 1, 4 and 3), so swapped fields would show.
  EXPECT_FLOAT_EQ(level.xSpaceValue, 1.25f);
  EXPECT_FLOAT_EQ(level.zSpaceValue, 1.f);
  EXPECT_EQ(level.matrixRows, 4);
  EXPECT_EQ(level.matrixColumns, 3);
  // Asserted rather than expected, because the name check below dereferences the reference.
  ASSERT_TRUE(level.levelEnvironment);
  EXPECT_EQ(level.levelEnvironment->name(), "GridVehicle");
}

}  // namespace
}  // namespace ParkingTests
