/*
 * Checks the scene-side parts of rendering without creating a renderer: the built-in meshes,
 * material slots, the queue built from a world, and objects loaded from data files. The component
 * tests share a fixture that owns one Engine; they put objects into its world and then read back
 * component or queue state. The queue works in two steps, Gather from the world and then
 * SortTransparent for a camera, and the sort can be repeated for a new view without gathering
 * again.
 */
#include <gtest/gtest.h>

#include "platform/app/Engine.h"
#include "platform/data/AssetDatabase.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialAsset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteRenderer.h"

namespace gw {
namespace {

struct PrimitiveCase {
  PrimitiveMesh mesh;
  // Expected extent of the mesh's bounds on x, y and z. A flat mesh has 0 on one axis: z for the
  // quad, y for the plane.
  Vector3 size;
};

class PrimitiveMeshTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveMeshTest, HasItsUnitSizeAndFacesOutwards) {
  const Mesh& mesh = GetPrimitiveMesh(GetParam().mesh);
  EXPECT_EQ(mesh.bounds.size(), GetParam().size);
  ASSERT_FALSE(mesh.indices.empty());
  // An assertion that stops the test, because the loop reads indices i + 1 and i + 2 and would run
  // past the end on an incomplete triangle.
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const MeshVertex& a = mesh.vertices[mesh.indices[i]];
    const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
    const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
    // Clockwise seen from outside in the left-handed world.
    const Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
    // The winding's cross product must point against the vertex normals. Summing three normals
    // suits curved meshes, where a single vertex normal need not match the flat face. The strict
    // comparison also rejects a triangle without area, whose cross product is zero.
    ASSERT_LT(Vector3::Dot(face, a.normal + b.normal + c.normal), 0.f) << "triangle " << i / 3;
    ASSERT_NEAR(a.normal.magnitude(), 1.f, 1e-4f);
  }
}

INSTANTIATE_TEST_SUITE_P(Primitives, PrimitiveMeshTest,
                         ::testing::Values(PrimitiveCase{PrimitiveMesh::Cube, {1.f, 1.f, 1.f}},
                                           PrimitiveCase{PrimitiveMesh::Sphere, {1.f, 1.f, 1.f}},
                                           PrimitiveCase{PrimitiveMesh::Cylinder, {1.f, 2.f, 1.f}},
                                           PrimitiveCase{PrimitiveMesh::Capsule, {1.f, 2.f, 1.f}},
                                           PrimitiveCase{PrimitiveMesh::Quad, {1.f, 1.f, 0.f}},
                                           PrimitiveCase{PrimitiveMesh::Plane, {10.f, 0.f, 10.f}}));

class RenderComponentsTest : public ::testing::Test {
 protected:
  // The mesh kind stays at the component's default, which the queue test finds under Cube.
  MeshRenderer& MakeMesh(const char* name, Vector3 position, Color color) {
    GameObject& go = engine.world().CreateObject(name);
    go.transform().SetPosition(position);
    MeshRenderer& renderer = go.AddComponent<MeshRenderer>();
    renderer.material().color = color;
    return renderer;
  }

  Engine engine;
};

TEST_F(RenderComponentsTest, MaterialSlotsSwapAtRunTime) {
  MeshRenderer& renderer = MakeMesh("Car", {}, Color::white());
  Material red;
  red.color = Color::red();
  // Slots 0 to 2 exist after this call, and the skipped slot 1 holds a default Material.
  renderer.SetMaterial(2, red);
  ASSERT_EQ(renderer.materials.size(), 3u) << "a slot past the end grows the list";
  EXPECT_EQ(renderer.materials[1], Material{});
  renderer.SetMaterial(0, red);
  // Slot 2 was already red while slot 0 was still white, so slot 0 is the one that decides the
  // drawn material.
  EXPECT_EQ(renderer.drawMaterial().color, Color::red());
  EXPECT_THROW(renderer.SetMaterial(-1, red), std::out_of_range);

  EXPECT_TRUE(renderer.material().SetColor("_EmissionColor", Color::yellow()));
  EXPECT_FALSE(renderer.material().SetColor("_Unknown", Color::black()));
  EXPECT_EQ(renderer.drawMaterial().emission, Color::yellow());

  renderer.materials.clear();
  EXPECT_EQ(renderer.drawMaterial(), Material{}) << "no slot draws plain white";
}

TEST_F(RenderComponentsTest, QueueSkipsHiddenThingsAndSortsTransparentFarToNear) {
  MakeMesh("Opaque", {0.f, 0.f, 5.f}, Color::white());
  MakeMesh("Near", {0.f, 0.f, 2.f}, {1.f, 1.f, 1.f, 0.5f});
  MakeMesh("Far", {0.f, 0.f, 8.f}, {1.f, 1.f, 1.f, 0.5f});
  MakeMesh("Disabled", {}, Color::white()).SetEnabled(false);
  MakeMesh("Hidden", {}, Color::white()).gameObject().SetActive(false);
  GameObject& spriteObject = engine.world().CreateObject("Marker");
  spriteObject.transform().SetPosition({0.f, 0.f, 5.f});
  spriteObject.AddComponent<SpriteRenderer>();
  GameObject& cameraObject = engine.world().CreateObject("Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();

  RenderQueue queue;
  queue.Gather(engine.world());
  EXPECT_EQ(queue.opaque[static_cast<size_t>(PrimitiveMesh::Cube)].size(), 1u);
  // Opaque, Near and Far are the three meshes. The three transparent items are Near and Far,
  // through their alpha of 0.5, and the sprite, which is not counted as a mesh.
  EXPECT_EQ(queue.meshCount(), 3);
  ASSERT_EQ(queue.transparent.size(), 3u);
  EXPECT_EQ(queue.light.direction, Light::DefaultLight().direction) << "no light in the scene";

  // Seen from the origin along +z the depths are 8, 5 and 2, so the sprite at 5 sits between the
  // two meshes.
  queue.SortTransparent(camera);
  EXPECT_FLOAT_EQ(queue.transparent[0].depth, 8.f);
  EXPECT_EQ(queue.transparent[1].kind, TransparentItem::Kind::Sprite);
  EXPECT_FLOAT_EQ(queue.transparent[2].depth, 2.f);

  // Half a turn about y flips the signs: the depths become -2, -5 and -8, and sorting from the
  // largest down puts -2 first.
  cameraObject.transform().SetEulerAngles({0.f, 180.f, 0.f});
  queue.SortTransparent(camera);
  EXPECT_FLOAT_EQ(queue.transparent[0].depth, -2.f) << "turned round, the near one is now the farthest";
}

TEST_F(RenderComponentsTest, DataFilesNameTheRenderTypes) {
  RegisterRenderTypes();
  RegisterRenderTypes();  // harmless twice
  AssetDatabase assets(GW_RENDER_FIXTURES);
  // No world is passed in, yet engine.Run below advances this object's particles, so it lands in
  // the fixture's engine.
  GameObject& lamp = Instantiate(assets.LoadTemplate("templates/lamp.json"));

  const MeshRenderer& renderer = *lamp.GetComponent<MeshRenderer>();
  EXPECT_EQ(renderer.mesh, PrimitiveMesh::Capsule);
  ASSERT_EQ(renderer.materials.size(), 2u);
  EXPECT_EQ(renderer.materials[0].color, *Color::FromHex("#336699"));
  EXPECT_TRUE(renderer.materials[1].isTransparent());
  EXPECT_FLOAT_EQ(lamp.GetComponent<Light>()->intensity, 0.5f);

  ParticleSystem& spark = *lamp.transform().GetChild(0).GetComponent<ParticleSystem>();
  EXPECT_EQ(spark.shape, ParticleShape::Sphere);
  EXPECT_EQ(spark.stopAction, ParticleStopAction::Disable);
  ASSERT_EQ(spark.bursts.size(), 1u);
  EXPECT_EQ(spark.bursts[0].count, 12);
  // Ten steps of 1/60 second make about 0.17 seconds: the burst has fired by then, and none of its
  // 12 particles has expired.
  engine.Run(10, 1.f / 60.f);
  EXPECT_EQ(spark.particleCount(), 12);

  const MaterialAsset& red = assets.Load<MaterialAsset>("data/red.json");
  EXPECT_EQ(red.material.color, Color::red());
  EXPECT_TRUE(red.material.unlit);
}

}  // namespace
}  // namespace gw
