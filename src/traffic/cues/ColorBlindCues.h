// Colour-blind play: while the player's "IsColorBlindModeOn" setting is on, every car carries its
// colour's letter on a dark disc on its roof (each of the nine colours its own letter, see kColorLetters)
// and every lamp of every light carries its shape: a cross on the red lamp, a tick on the green one, so
// red and green differ by shape and not only by hue. The cues are made once, the first frame a car or
// lamp is seen with the setting on, and shown or hidden as the setting changes, in the same frame.
// One per play scene; the settings view flips the flag.
//
// A car's mark is a child named "ColorBlindMark" of its model (it follows the model's animations); a
// lamp's cue a child named "ColorBlindCue" of the lamp object (it shows with the lamp).
#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "traffic/common/TrafficEnums.h"

namespace gw {
template <typename T>
class FieldList;
class GameObject;
}  // namespace gw
class CarController;
class DataManager;
class TrafficLightController;

class ColorBlindCues : public gw::Behaviour {
 public:
  static constexpr const char* kMarkName = "ColorBlindMark";
  static constexpr const char* kCueName = "ColorBlindCue";
  static constexpr const char* kRedLampCue = "\u2715";    // a cross: stop
  static constexpr const char* kGreenLampCue = "\u2713";  // a tick: go

  static void Fields(gw::FieldList<ColorBlindCues>& f);

  // The letter of a car colour: B G P R W O N V Y (navy blue N, purple V for violet).
  static std::string_view LetterOf(ColorType color);
  bool IsOn() const;

  gw::Ref<DataManager> dataManager;

 protected:
  void LateUpdate() override;

 private:
  static void ShowOnCar(CarController& car, bool on);
  static void ShowOnLight(TrafficLightController& light, bool on);
  static void ShowOnLamp(gw::GameObject& lamp, const char* cue, const char* disc, bool on);

  bool shown_ = false;
};
