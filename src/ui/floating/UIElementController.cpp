/*
 * Turns creation requests into cloned templates, each driven by the handler found on it. A request
 * usually passes its checks, gets a canvas as parent or none for elements in the world, is cloned,
 * and ends in the handler's Action. CanvasFor and Clone give their own warnings and return null,
 * so callers simply stop. The message gate and the coin sequence outlast the call that starts them
 * and run as coroutines of this behaviour. Experience requests clone nothing and raise their gain
 * at once.
 */
#include "ui/floating/UIElementController.h"

#include <utility>

#include "core/events/EventManager.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/floating/CanvasInfoHandler.h"
#include "ui/floating/CoinHandler.h"
#include "ui/floating/DamageIndicatorHandler.h"
#include "ui/floating/DiamondHandler.h"
#include "ui/floating/EmojiHandler.h"
#include "ui/floating/NotificationHandler.h"
#include "ui/floating/UIElementContainer.h"

namespace {

// Returns void, so a void method can warn and leave in one statement, `return Warn(...)`.
void Warn(const std::string& what) {
  gw::Debug::LogWarning("UIElementController: " + what);
}

// Null covers both a missing object and an object without the component, so a warning about a
// missing target can mean either.
template <typename T>
T* FindComponentOf(const char* objectName) {
  gw::GameObject* object = gw::GameObject::Find(objectName);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void UIElementController::Fields(gw::FieldList<UIElementController>& f) {
  f.field("uiElementsContainer", &UIElementController::uiElementsContainer);
  f.field("ParentCanvas", &UIElementController::ParentCanvas);
  f.field("xpItemTarget", &UIElementController::xpItemTarget);
  f.field("coinItemTarget", &UIElementController::coinItemTarget);
  f.field("diamondItemTarget", &UIElementController::diamondItemTarget);
  f.field("canMessage", &UIElementController::canMessage);
  f.field("messageCooldown", &UIElementController::messageCooldown);
}

void UIElementController::OnEnable() {
  // Each Add needs its Remove with the same method in OnDisable, or the hub would go on calling a
  // disabled controller. CreateDiamondItem is not subscribed; it is called directly.
  EventManager::CreateMassageItem.Add(*this, &UIElementController::CreateMassageItem);
  EventManager::CreateXpItem.Add(*this, &UIElementController::CreateXpItem);
  EventManager::CreateCoinItem.Add(*this, &UIElementController::CreateCoinItem);
  EventManager::CreateDamageIndicatorItem.Add(*this, &UIElementController::CreateDamageIndicatorItem);
  EventManager::CreateNewOreUnlockItem.Add(*this, &UIElementController::CreateNewOreNotification);
  EventManager::CreateEmojiItem.Add(*this, &UIElementController::CreateEmojiItem);
  // A deactivation stops the routine that reopens the gate; without this the gate would stay shut.
  if (!canMessage) StartCoroutine(ReopenMessagesAfter(messageCooldown));
}

void UIElementController::OnDisable() {
  EventManager::CreateMassageItem.Remove(*this, &UIElementController::CreateMassageItem);
  EventManager::CreateXpItem.Remove(*this, &UIElementController::CreateXpItem);
  EventManager::CreateCoinItem.Remove(*this, &UIElementController::CreateCoinItem);
  EventManager::CreateDamageIndicatorItem.Remove(*this, &UIElementController::CreateDamageIndicatorItem);
  EventManager::CreateNewOreUnlockItem.Remove(*this, &UIElementController::CreateNewOreNotification);
  EventManager::CreateEmojiItem.Remove(*this, &UIElementController::CreateEmojiItem);
}

void UIElementController::Start() {
  // Opens the gate whatever value the scene data gave the field.
  canMessage = true;
  // These lookups overwrite references set in the data and are not repeated, so an object that
  // appears under one of these names later is not picked up.
  ParentCanvas = FindComponentOf<gw::Canvas>("MainCanvas");
  xpItemTarget = FindComponentOf<gw::RectTransform>("CurrentLevel");
  diamondItemTarget = FindComponentOf<gw::RectTransform>("DiamondParent");
}

void UIElementController::CreateMassageItem(const std::string& message, gw::Transform* originTransform) {
  if (!canMessage) return;
  if (!uiElementsContainer)
    return Warn("no uiElementsContainer; the message \"" + message + "\" is not shown");
  if (!originTransform) return Warn("the message \"" + message + "\" has no origin; not shown");
  const NotificationItem& item = uiElementsContainer->NotificationItem;
  // The gate shuts only after the checks above, so a request without settings or origin does not
  // use it up. The cooldown is kept in a field so that OnEnable can start the wait again, at its
  // full length.
  canMessage = false;
  messageCooldown = item.LifeTime;
  StartCoroutine(ReopenMessagesAfter(item.LifeTime));
  if (auto* handler = Clone<NotificationHandler>(item, nullptr, "message")) {
    handler->Action(item, message, *originTransform);
  }
}

// The wait is taken by value, because the routine outlives the call that starts it.
gw::Routine UIElementController::ReopenMessagesAfter(float seconds) {
  co_await gw::WaitForSeconds{seconds};
  canMessage = true;
}

void UIElementController::CreateXpItem(gw::Transform* /*originTransform*/) {
  // The canvas is raised before the points, the same order as in ExperienceHandler, but with no
  // flight between the two.
  EventManager::ShowProgressCanvas.Invoke();
  EventManager::IncreaseXp.Invoke(kXpPerRequest);
}

void UIElementController::CreateCoinItem(gw::Transform* originTransform, int coinValue) {
  // Looking the icon up again lets a request use one that appeared or was replaced since the last;
  // the field just holds the latest result.
  coinItemTarget = FindComponentOf<gw::RectTransform>("GoldIcon");
  if (!coinItemTarget) return Warn("no \"GoldIcon\" to fly coins to; no coins made");
  if (!originTransform) return Warn("a coin request has no origin; no coins made");
  // The target is handed over, not read from the field later, so a new request that finds another
  // icon does not redirect coins already on their way.
  StartCoroutine(SendCoins(originTransform, coinItemTarget, coinValue));
}

// Origin and target are held as Ref values and tested after each wait, since the objects may be
// destroyed between coins. With a start delay of 1 s and gaps of 0.1 s, coins appear about 1.1,
// 1.2, 1.3, 1.4 and 1.5 s after the request. Each is handed the full value, so a request of 10
// passes 10 on five times.
gw::Routine UIElementController::SendCoins(gw::Ref<gw::Transform> origin, gw::Ref<gw::RectTransform> target,
                                           int coinValue) {
  co_await gw::WaitForSeconds{kCoinStartDelay};
  for (int i = 0; i < kCoinsPerRequest; ++i) {
    co_await gw::WaitForSeconds{kCoinInterval};
    if (!origin || !target || !uiElementsContainer) {
      Warn("a coin's origin, target or settings went away; the remaining coins are not made");
      co_return;
    }
    // Asked for again for each coin, because the canvas may also go away during a wait.
    gw::Transform* canvas = CanvasFor("coin");
    if (!canvas) co_return;
    // This reference must not be kept across a co_await, since the container may be gone by then;
    // it is taken afresh for each coin.
    const CoinItem& item = uiElementsContainer->coinItem;
    if (auto* handler = Clone<CoinHandler>(item, canvas, "coin")) {
      handler->Action(*origin, target->transform(), coinValue, item);
    }
  }
}

void UIElementController::CreateDiamondItem(gw::Transform* originTransform, int diamondValue) {
  if (!uiElementsContainer) return Warn("no uiElementsContainer; no diamond made");
  if (!originTransform) return Warn("a diamond request has no origin; no diamond made");
  // LaunchJumpFlight accepts a null target and would pay after the jump alone; the check here
  // means a diamond is made only when it has somewhere to fly.
  if (!diamondItemTarget) return Warn("no \"DiamondParent\" to fly the diamond to; no diamond made");
  gw::Transform* canvas = CanvasFor("diamond");
  if (!canvas) return;
  const DiamondItem& item = uiElementsContainer->diamondItem;
  if (auto* handler = Clone<DiamondHandler>(item, canvas, "diamond")) {
    handler->Action(*originTransform, diamondItemTarget.get(), diamondValue, item);
  }
}

void UIElementController::CreateDamageIndicatorItem(gw::Vector3 originPosition, bool isCrit,
                                                    int damageValue) {
  if (!uiElementsContainer) return Warn("no uiElementsContainer; no damage number made");
  const DamageIndicatorItem& item = uiElementsContainer->damageIndicatorItem;
  // A null parent puts the clone at the scene root: damage numbers, like messages and emojis, are
  // placed in the world and need no main canvas.
  if (auto* handler = Clone<DamageIndicatorHandler>(item, nullptr, "damage number")) {
    handler->Action(originPosition, item, isCrit, damageValue);
  }
}

void UIElementController::CreateNewOreNotification(const std::string& icon, const std::string& oreName) {
  if (!uiElementsContainer) return Warn("no uiElementsContainer; no banner made");
  // The canvas is settled before the cloning, because a null parent would not stop Clone but put
  // the banner at the scene root.
  gw::Transform* canvas = CanvasFor("banner");
  if (!canvas) return;
  const NewUnlockedItem& item = uiElementsContainer->newUnlockedItem;
  if (auto* handler = Clone<CanvasInfoHandler>(item, canvas, "banner")) {
    handler->Action(item, icon, oreName + " Found");
  }
}

void UIElementController::CreateEmojiItem(gw::Vector3 originPosition, EmojiTypes emojiType) {
  if (!uiElementsContainer) return Warn("no uiElementsContainer; no emoji made");
  const EmojiItem& item = uiElementsContainer->emojiItem;
  const int index = static_cast<int>(emojiType);
  // The enum value indexes an authored list of unknown length: with 3 emojis, 0 to 2 pass.
  // Negative values are refused too, as the cast to size_t below would turn them into huge
  // indices.
  if (index < 0 || index >= static_cast<int>(item.emojis.size())) {
    return Warn("emoji type " + std::to_string(index) + " is beyond the " +
                std::to_string(item.emojis.size()) + " authored emojis; no emoji made");
  }
  const auto& sprites = item.emojis[static_cast<size_t>(index)].sprites;
  if (sprites.empty()) return Warn("emoji type " + std::to_string(index) + " has no sprites; no emoji made");
  // The upper bound is exclusive, so 4 sprites give an index from 0 to 3. An empty list has no
  // valid index, which is why it is refused above.
  const std::string& sprite =
      sprites[static_cast<size_t>(gw::Random::Range(0, static_cast<int>(sprites.size())))];
  if (auto* handler = Clone<EmojiHandler>(item, nullptr, "emoji"))
    handler->Action(originPosition, item, sprite);
}

gw::Transform* UIElementController::CanvasFor(const char* kind) const {
  if (ParentCanvas) return &ParentCanvas->transform();
  Warn(std::string("no \"MainCanvas\" to hold the ") + kind + "; not shown");
  return nullptr;
}

// The template is defined in this source file, so it can be used only from here. H appears in no
// parameter and must be named at each call.
template <typename H>
H* UIElementController::Clone(const UIElementItem& item, gw::Transform* parent, const char* kind) {
  if (!item.prefab) {
    Warn(std::string("the ") + kind + " has no template; not shown");
    return nullptr;
  }
  gw::GameObject& clone = gw::Instantiate(*item.prefab, parent);
  if (H* handler = clone.GetComponent<H>()) return handler;
  Warn(std::string("the ") + kind + " template \"" + item.prefab->name() + "\" has no handler; not shown");
  // Removal is normally the handler's task, so a clone without one would stay in the scene if it
  // were not destroyed here.
  gw::Destroy(clone);
  return nullptr;
}
