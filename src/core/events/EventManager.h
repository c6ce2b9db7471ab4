// The game's global notification hub: one typed slot per notification, process-wide, never cleared.
// A subsystem adds a handler bound to its own behaviour when that behaviour is enabled and removes the
// same handler when it is disabled (which also happens when its object is destroyed); announcers raise
// the slot with its payload, and a slot with no handlers does nothing. Main thread only.
#pragma once

#include <string>

#include "core/events/Event.h"
#include "core/events/EventPayloads.h"
#include "platform/math/Vector3.h"

namespace gw {
class GameObject;
class Transform;
}  // namespace gw

class EventManager {
 public:
  EventManager() = delete;

  static inline gw::Event<> SetStart;
  static inline gw::Event<> SetLose;
  static inline gw::Event<LoseReason> ReportLoseReason;  // raised just before the SetLose it explains
  static inline gw::Event<> SetWin;
  static inline gw::Event<> SetPause;
  static inline gw::Event<> SetResume;
  static inline gw::Event<bool> OpenNextLevel;  // isSuccess: false from the lose panel
  static inline gw::Event<> RestartLevel;
  static inline gw::Event<> RefreshDataManagerData;
  static inline gw::Event<> RefreshEditorToolData;
  static inline gw::Event<gw::GameObject*, float> AddBarToQueue;
  static inline gw::Event<gw::GameObject*, float> PullObjectToConveyor;
  static inline gw::Event<int> IncreaseXp;  // experience points
  static inline gw::Event<> PlayerLevelUp;
  static inline gw::Event<> StartAI;
  static inline gw::Event<std::string, gw::Transform*> CreateMassageItem;  // message, origin
  static inline gw::Event<gw::Transform*> CreateXpItem;                    // origin
  static inline gw::Event<gw::Transform*, int> CreateCoinItem;             // origin, coin value
  static inline gw::Event<gw::Vector3, bool, int> CreateDamageIndicatorItem;
  static inline gw::Event<const gw::Sprite*, std::string> CreateNewOreUnlockItem;
  static inline gw::Event<gw::Vector3, EmojiTypes> CreateEmojiItem;  // origin position
  static inline gw::Event<int> IncreaseGold;                         // amount
  static inline gw::Event<int> IncreaseDiamond;                      // amount
  static inline gw::Event<> ShowProgressCanvas;
  static inline gw::Event<TutorialSteps> ProgressTutorial;
  static inline gw::Event<> StopEveryCar;
  static inline gw::Event<> ResetEveryCar;
};
