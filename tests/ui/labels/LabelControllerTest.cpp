// The lettered or numbered label and the fill bar.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/app/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/labels/ItemUIController.h"
#include "ui/labels/LabelController.h"

namespace LabelTests {
namespace {

// Members are built in the order declared and destroyed in reverse, so the engine exists before
// the object and outlives the references to it.
class LabelControllerTest : public ::testing::Test {
 protected:
  gw::Engine engine;
  gw::GameObject& object = gw::GameObject::Create("Label");
  LabelController& controller = object.AddComponent<LabelController>();
  gw::TextLabel& text = object.AddComponent<gw::TextLabel>();

  LabelControllerTest() { controller.label = &text; }
};

struct LabelCase {
  const char* name;
  LabelType type;
  int value;
  const char* shown;
};

class SetLabelTest : public LabelControllerTest, public ::testing::WithParamInterface<LabelCase> {};

// Both the visible text and labelName are compared, as the two must stay in step.
TEST_P(SetLabelTest, ShowsTheLetterOrTheNumberAndRemembersIt) {
  controller.SetLabel(GetParam().type, GetParam().value);
  EXPECT_EQ(text.text(), GetParam().shown);
  EXPECT_EQ(controller.labelName, GetParam().shown);
}

// Letters count from 0, so 2 gives C. Past 25 the letter stays at Z and below 0 it becomes a
// space, while numbers are written as they are, sign included.
INSTANTIATE_TEST_SUITE_P(Labels, SetLabelTest,
                         ::testing::Values(LabelCase{"FirstLetter", LabelType::Char, 0, "A"},
                                           LabelCase{"ThirdLetter", LabelType::Char, 2, "C"},
                                           LabelCase{"LastLetter", LabelType::Char, 25, "Z"},
                                           LabelCase{"PastTheAlphabet", LabelType::Char, 30, "Z"},
                                           LabelCase{"NegativeLetter", LabelType::Char, -1, " "},
                                           LabelCase{"NegativeNumber", LabelType::Number, -1, "-1"},
                                           LabelCase{"Number", LabelType::Number, 1234, "1234"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(LabelControllerTest, AnUnknownLabelTypeIsRefusedNamingTheArgumentAndChangesNothing) {
  // A known label goes first, so that a refused call which still wrote something would show up
  // against the 5.
  controller.SetLabel(LabelType::Number, 5);
  try {
    controller.SetLabel(static_cast<LabelType>(2), 1);
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_NE(std::string(error.what()).find("labelType"), std::string::npos) << error.what();
  }
  EXPECT_EQ(text.text(), "5");
  EXPECT_EQ(controller.labelName, "5");
}

class ItemUIControllerTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60.f;

  // The body runs after all members are built, so fill already exists here although it is declared
  // further down.
  ItemUIControllerTest() { bar.fillImage = &fill; }

  gw::Engine engine;
  gw::GameObject& object = gw::GameObject::Create("HpBar");
  ItemUIController& bar = object.AddComponent<ItemUIController>();
  gw::Image& fill = object.AddComponent<gw::Image>();
};

TEST_F(ItemUIControllerTest, TheBarFillsToAQuarterInHalfASecondLinearly) {
  // The share is 25 / 100 = 0.25. Starting from a full bar, half the time gives 1 - 0.75 / 2 =
  // 0.625.
  bar.HpBarHandler(100.f, 25.f, 0.5f);
  engine.RunSeconds(0.25f, kFrame);
  EXPECT_NEAR(fill.fillAmount, 0.625f, 0.02f) << "halfway from full to a quarter";
  // The extra frame makes sure the fill has passed its end despite rounding in the summed frame
  // times.
  engine.RunSeconds(0.25f + kFrame, kFrame);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.25f);
}

TEST_F(ItemUIControllerTest, ANewValueReplacesARunningFillAndTheShareStaysWithinTheBar) {
  bar.HpBarHandler(100.f, 25.f, 0.5f);
  engine.RunSeconds(0.1f, kFrame);
  // The first fill would end at 0.5 s, after this one ends at 0.3 s. Left running, it would pull
  // the bar back to 0.25. The share 150 / 100 is held at 1.
  bar.HpBarHandler(100.f, 150.f, 0.2f);
  engine.RunSeconds(1.f, kFrame);
  EXPECT_FLOAT_EQ(fill.fillAmount, 1.f) << "more than the total fills the bar, no more";
  bar.HpBarHandler(0.f, 10.f, 0.1f);
  engine.RunSeconds(0.5f, kFrame);
  EXPECT_FLOAT_EQ(fill.fillAmount, 0.f) << "no total: an empty bar, not a division by zero";
}

}  // namespace
}  // namespace LabelTests
