/*
 * Each frame LateUpdate reads the player's setting and, when there is something to show or hide,
 * walks through the cars and lights found in the scene. ShowOnCar and ShowOnLamp look for a badge
 * by its child name, let MakeBadge build a missing one and then switch it on or off. No list of
 * badges is kept: the child's name is the only record that one exists, so no other child of a
 * model or lamp may use it.
 */
#include "traffic/cues/ColorBlindCues.h"

#include <iterator>
#include <string>

#include "flow/data/DataManager.h"
#include "platform/math/Color.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "traffic/car/CarController.h"
#include "traffic/light/TrafficLightController.h"

namespace {

constexpr int kIgnoreRaycastLayer = 2;
constexpr float kCanvasUnits = 100.f;
constexpr float kCarMarkScale = 0.0042f;  // 0.42 units across: the back of a car's roof
constexpr float kLampCueScale = 0.0062f;  // a little wider than the lamp
constexpr const char* kDiscSprite = "confetti_circle";
constexpr const char* kMarkDisc = "#1E2433";
constexpr const char* kRedDisc = "#D32F2F";
constexpr const char* kGreenDisc = "#2E9E4F";

// Both values are local to the car's model and so grow with its scale, unlike the badge's size.
struct RoofPlace {
  float height;
  float z;
};

// Just above the highest painted surface of each kind's model, towards the back: the direction arrow
// stands over the middle of the roof.
RoofPlace RoofOf(VehicleType type) {
  switch (type) {
    case VehicleType::Bus:
      return {0.63f, -0.5f};
    case VehicleType::Truck:
      return {0.68f, -0.5f};
    case VehicleType::Car:
      break;
  }
  // Cars end up here, and so does a value outside the enum.
  return {0.52f, -0.27f};
}

gw::Color Hex(const char* text) {
  // Text that cannot be parsed gives white.
  return gw::Color::FromHex(text).value_or(gw::Color::white());
}

gw::RectTransform& FullRect(gw::GameObject& object) {
  // Anchors on the parent's opposite corners with no extra size make the child exactly as large as
  // its parent, so disc and glyph both fill the badge.
  auto& rect = object.AddComponent<gw::RectTransform>();
  rect.SetAnchorMin({0.f, 0.f});
  rect.SetAnchorMax({1.f, 1.f});
  rect.SetSizeDelta({0.f, 0.f});
  return rect;
}

gw::GameObject& UiChild(const std::string& name, gw::Transform& parent) {
  gw::GameObject& child = gw::GameObject::Create(name);
  // Together with the raycast switches turned off in MakeBadge, this keeps a badge from catching a
  // tap meant for what lies under it.
  child.SetLayer(kIgnoreRaycastLayer);
  child.transform().SetParent(&parent, false);
  return child;
}

// A flat world-space disc with a glyph on it, lying face up `height` above `parent`'s origin, `across`
// world units wide whatever `parent`'s scale.
gw::GameObject& MakeBadge(gw::Transform& parent, const char* name, gw::Vector3 localPosition, float scale,
                          const char* disc, std::string_view glyph, const char* glyphColour) {
  gw::GameObject& badge = UiChild(name, parent);
  badge.transform().SetLocalPosition(localPosition);
  badge.transform().SetLocalEulerAngles({90.f, 0.f, 0.f});
  const gw::Vector3 inherited = parent.lossyScale();
  // Dividing by the parent's world scale cancels it: under a parent scaled by 2, 0.0042 becomes
  // 0.0021, and 100 * 0.0021 * 2 is 0.42 again. No axis of that scale may be zero. This is worked
  // out once, so a parent scaled later takes the badge with it.
  badge.transform().SetLocalScale({scale / inherited.x, scale / inherited.y, scale / inherited.z});
  badge.AddComponent<gw::RectTransform>().SetSizeDelta({kCanvasUnits, kCanvasUnits});
  auto& canvas = badge.AddComponent<gw::Canvas>();
  canvas.renderMode = gw::RenderMode::WorldSpace;
  canvas.sortingOrder = 4;
  canvas.scaleFactor = 2.f;
  canvas.raycasterEnabled = false;

  gw::GameObject& back = UiChild("Disc", badge.transform());
  FullRect(back);
  auto& image = back.AddComponent<gw::Image>();
  image.sprite = kDiscSprite;
  image.color = Hex(disc);
  image.raycastTarget = false;

  gw::GameObject& front = UiChild("Glyph", badge.transform());
  FullRect(front);
  auto& label = front.AddComponent<gw::TextLabel>();
  label.SetText(std::string(glyph));
  label.fontSize = 70.f;
  label.bold = true;
  label.wrapping = false;
  label.color = Hex(glyphColour);
  label.raycastTarget = false;
  return badge;
}

gw::GameObject* ChildNamed(gw::Transform& parent, std::string_view name) {
  // Compares direct children only; the first match wins.
  for (gw::Transform* child : parent.children()) {
    if (child->name() == name) return &child->gameObject();
  }
  return nullptr;
}

}  // namespace

void ColorBlindCues::Fields(gw::FieldList<ColorBlindCues>& f) {
  f.inject("dataManager", &ColorBlindCues::dataManager);
}

std::string_view ColorBlindCues::LetterOf(ColorType color) {
  // In ColorType order: Blue, Green, Pink, Red, White, Orange, NavyBlue, Purple, Yellow.
  static constexpr std::string_view kLetters[] = {"B", "G", "P", "R", "W", "O", "N", "V", "Y"};
  const auto index = static_cast<size_t>(color);
  // A negative value fails this test too, as the cast makes it huge.
  return index < std::size(kLetters) ? kLetters[index] : "?";
}

bool ColorBlindCues::IsOn() const {
  // Without a data manager the cues count as off.
  return dataManager && dataManager->playerData.IsColorBlindModeOn;
}

void ColorBlindCues::LateUpdate() {
  const bool on = IsOn();
  // With the cues off nothing is looked at; with them on, each frame, so the cars and lights of a level
  // built after this behaviour started get theirs too.
  if (!on && !shown_) return;
  // In the frame the setting goes off, shown_ is still true from the frame before, so this pass
  // runs once more and hides the badges; from the next frame on the test above returns early.
  shown_ = on;
  for (CarController* car : gw::FindObjectsOfType<CarController>()) ShowOnCar(*car, on);
  for (TrafficLightController* light : gw::FindObjectsOfType<TrafficLightController>())
    ShowOnLight(*light, on);
}

void ColorBlindCues::ShowOnCar(CarController& car, bool on) {
  // A car without a model carries the mark on its own transform, at the same offsets.
  gw::Transform& model = car.carModelTr ? *car.carModelTr : car.transform();
  gw::GameObject* mark = ChildNamed(model, kMarkName);
  if (!mark && !on) return;
  if (!mark) {
    // Kind and colour are read only when the mark is made.
    const RoofPlace roof = RoofOf(car.vehicleType);
    mark = &MakeBadge(model, kMarkName, {0.f, roof.height, roof.z}, kCarMarkScale, kMarkDisc,
                      LetterOf(car.colorType), "#FFFFFF");
  }
  mark->SetActive(on);
}

void ColorBlindCues::ShowOnLight(TrafficLightController& light, bool on) {
  // Empty entries are skipped. Both lists share one cue name, so a lamp object standing in both
  // would keep the red badge made first.
  for (const gw::Ref<gw::GameObject>& lamp : light.redLightList) {
    if (lamp) ShowOnLamp(*lamp, kRedLampCue, kRedDisc, on);
  }
  for (const gw::Ref<gw::GameObject>& lamp : light.greenLightList) {
    if (lamp) ShowOnLamp(*lamp, kGreenLampCue, kGreenDisc, on);
  }
}

void ColorBlindCues::ShowOnLamp(gw::GameObject& lamp, const char* cue, const char* disc, bool on) {
  gw::GameObject* badge = ChildNamed(lamp.transform(), kCueName);
  // Nothing is built just to be hidden.
  if (!badge && !on) return;
  if (!badge)
    badge = &MakeBadge(lamp.transform(), kCueName, {0.f, 0.6f, 0.f}, kLampCueScale, disc, cue, "#FFFFFF");
  badge->SetActive(on);
}
