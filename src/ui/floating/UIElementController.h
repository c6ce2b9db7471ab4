// The play scene's maker of floating interface elements. While enabled it listens to the creation
// notifications of the event hub (a message, an experience gain, coins, a damage number, a found-item
// banner, an emoji), clones the matching template of `uiElementsContainer` and hands it to the handler on
// the clone, which plays its motion and removes it. Messages are gated: while one is shown (its
// `LifeTime`), further requests are dropped. On its first frame it finds the scene objects "MainCanvas"
// (parent of coins, diamonds and banners), "CurrentLevel" and "DiamondParent"; "GoldIcon" is looked up on
// every coin request. A request whose template, handler, target or canvas is missing, or an emoji type
// beyond the authored list, logs a warning and makes no element.
#pragma once

#include <string>

#include "core/events/EventPayloads.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace gw {
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace gw

class UIElementContainer;
struct UIElementItem;

class UIElementController : public gw::Behaviour {
 public:
  static constexpr int kCoinsPerRequest = 5;
  static constexpr float kCoinStartDelay = 1.f;  // seconds before the first coin's gap
  static constexpr float kCoinInterval = 0.1f;   // seconds before each coin
  static constexpr int kXpPerRequest = 10;

  gw::Ref<UIElementContainer> uiElementsContainer;
  gw::Ref<gw::Canvas> ParentCanvas;
  gw::Ref<gw::RectTransform> xpItemTarget;  // looked up, not used
  gw::Ref<gw::RectTransform> coinItemTarget;
  gw::Ref<gw::RectTransform> diamondItemTarget;
  bool canMessage = true;
  float messageCooldown = 0.f;

  static void Fields(gw::FieldList<UIElementController>& f);

  void CreateMassageItem(const std::string& message, gw::Transform* originTransform);
  // Raises ShowProgressCanvas and IncreaseXp(kXpPerRequest); no element, the origin is not used.
  void CreateXpItem(gw::Transform* originTransform);
  // kCoinsPerRequest coins, one every kCoinInterval after kCoinStartDelay, each paying the full value.
  void CreateCoinItem(gw::Transform* originTransform, int coinValue);
  void CreateDiamondItem(gw::Transform* originTransform, int diamondValue);
  void CreateDamageIndicatorItem(gw::Vector3 originPosition, bool isCrit, int damageValue);
  // `icon` is a sprite-library name; the banner reads oreName + " Found".
  void CreateNewOreNotification(const std::string& icon, const std::string& oreName);
  // One of the sprites of emojis[emojiType], picked uniformly at random.
  void CreateEmojiItem(gw::Vector3 originPosition, EmojiTypes emojiType);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  gw::Routine ReopenMessagesAfter(float seconds);
  gw::Routine SendCoins(gw::Ref<gw::Transform> origin, gw::Ref<gw::RectTransform> target, int coinValue);
  // The clone of the item's template (under `parent`, or at the scene root) and its handler H; null with
  // a warning naming `kind` when the template or the handler is missing.
  template <typename H>
  H* Clone(const UIElementItem& item, gw::Transform* parent, const char* kind);
  // The canvas transform, or null with a warning naming `kind`.
  gw::Transform* CanvasFor(const char* kind) const;
};
