// This file never sees ForwardDeclaredTarget whole: holding, copying, comparing and reading its handles
// must work all the same, and a handle must still read as empty once its object is destroyed.
#include <vector>

#include "ForwardDeclaredTarget.h"
#include "SceneTestSupport.h"

namespace gw::testing {
namespace {

struct Holder {
  Ref<ForwardDeclaredTarget> target;
  std::vector<Ref<ForwardDeclaredTarget>> targets;
};

class ForwardDeclaredRefTest : public SceneTest {};

TEST_F(ForwardDeclaredRefTest, HandlesWorkWithoutTheTypeAndReadEmptyOnceDestroyed) {
  auto& object = GameObject::Create("holder");
  Holder holder{AddForwardDeclaredTarget(object), {}};
  holder.targets.push_back(holder.target);
  const Holder copy = holder;

  EXPECT_TRUE(copy.target);
  EXPECT_EQ(copy.target, holder.targets.front());
  EXPECT_NE(copy.target, nullptr);
  EXPECT_NE(copy.target.object(), nullptr);

  Destroy(object);
  engine.Tick(kFrame);
  EXPECT_FALSE(copy.target);
  EXPECT_EQ(copy.targets.front().get(), nullptr);
  EXPECT_EQ(holder.target, nullptr);
}

TEST_F(ForwardDeclaredRefTest, FieldOperationsAssignOnlyTheirOwnType) {
  auto& plain = GameObject::Create("plain");
  auto& holding = GameObject::Create("holding");
  const auto expected = AddForwardDeclaredTarget(holding);
  Ref<ForwardDeclaredTarget> handle;

  EXPECT_FALSE(AssignThroughField(handle, plain));
  EXPECT_FALSE(handle);
  EXPECT_TRUE(AssignThroughField(handle, holding));
  EXPECT_EQ(handle, expected);
}

}  // namespace
}  // namespace gw::testing
