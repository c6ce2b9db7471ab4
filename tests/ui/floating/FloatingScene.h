// The play scene as the floating elements see it, laid out in code: a main camera, the "MainCanvas"
// overlay with "GoldIcon", "DiamondParent" and "CurrentLevel" on it, a world object to pop messages
// over, one template of each element kind (kept under an inactive holder, so only clones are live) and
// the controller, enabled. Settings are short and round; the engine runs fixed 60 Hz frames with a seeded
// random source. Payouts and the other notifications the elements raise are recorded with their time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "platform/app/Engine.h"
#include "platform/log/Debug.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "support/ObjectBuilders.h"
#include "ui/floating/CanvasInfoHandler.h"
#include "ui/floating/CoinHandler.h"
#include "ui/floating/DamageIndicatorHandler.h"
#include "ui/floating/DiamondHandler.h"
#include "ui/floating/EmojiHandler.h"
#include "ui/floating/ExperienceHandler.h"
#include "ui/floating/NotificationHandler.h"
#include "ui/floating/UIElementContainer.h"
#include "ui/floating/UIElementController.h"

namespace FloatingTests {

using gw::testing::Child;

// The time is the engine clock at the moment the event fired, so tests can measure the delay
// before a payout and the gap between two of them.
struct Payout {
  float time;
  int value;
};

class FloatingScene {
 public:
  // Time tolerances in the tests are written as multiples of this frame length, because a wait can
  // only end on a frame boundary.
  static constexpr float kFrame = 1.f / 60.f;

  FloatingScene() {
    // Seeded before anything is created, so random picks repeat from one run to the next.
    gw::Random::InitState(7);
    gw::GameObject& camera = gw::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0.f, 0.f, -10.f});
    camera.AddComponent<gw::Camera>().orthographic = true;

    canvasObject.AddComponent<gw::RectTransform>();
    canvasObject.AddComponent<gw::Canvas>();
    goldIcon = &UiChild("GoldIcon", canvasObject.transform(), {-200.f, 400.f});
    diamondParent = &UiChild("DiamondParent", canvasObject.transform(), {150.f, 400.f});
    UiChild("CurrentLevel", canvasObject.transform(), {0.f, 300.f});
    coinOrigin = &UiChild("CoinOrigin", canvasObject.transform(), {0.f, -200.f});
    worldOrigin.transform().SetPosition({1.f, 2.f, 3.f});

    // Switched off before the templates are built under it, so none of them is live even while it
    // is being put together.
    holder.SetActive(false);
    MakeTemplates();
    // The controller sits on an object created inactive. Its settings must be in place before the
    // next line wakes it.
    controller.uiElementsContainer = container.get();
    controllerObject.SetActive(true);

    EventManager::IncreaseGold += goldListener;
    EventManager::IncreaseDiamond += diamondListener;
    EventManager::IncreaseXp += xpListener;
    EventManager::ShowProgressCanvas += progressListener;
    // The canvas and its named children have to exist by now: tests expect the controller to have
    // found them once this constructor returns.
    engine.Run(1, kFrame);  // the controller's first frame
  }
  // The events are static and outlive the scene, while the handlers write into its members. A
  // handler left behind would record into destroyed vectors. This body runs before any member is
  // destroyed, so the handlers are still valid here.
  ~FloatingScene() {
    EventManager::IncreaseGold -= goldListener;
    EventManager::IncreaseDiamond -= diamondListener;
    EventManager::IncreaseXp -= xpListener;
    EventManager::ShowProgressCanvas -= progressListener;
  }
  // The handlers capture references to this object's vectors and its address, so a copy's handlers
  // would record into the original.
  FloatingScene(const FloatingScene&) = delete;
  FloatingScene& operator=(const FloatingScene&) = delete;

  // Steps whole frames of kFrame, so 0.1 s is about six frames.
  void RunSeconds(float seconds) { engine.RunSeconds(seconds, kFrame); }

  // Tests expect an empty result while the templates exist, so those must not be counted. The
  // pointers are good only until the objects they name are destroyed.
  template <typename H>
  static std::vector<H*> Live() {
    return gw::FindObjectsOfType<H>();
  }

  // Members are built in the order they are declared: the log and the engine come first, ahead of
  // the objects created below them.
  gw::LogCapture log;
  gw::Engine engine;
  // The controller gets a plain pointer to these settings, so a test can change them after
  // construction, for instance by clearing a prefab, and the next request sees the change.
  std::unique_ptr<UIElementContainer> container = std::make_unique<UIElementContainer>();
  gw::GameObject& canvasObject = gw::GameObject::Create("MainCanvas");
  gw::GameObject& worldOrigin = gw::GameObject::Create("Car");
  gw::GameObject& holder = gw::GameObject::Create("Templates");
  gw::GameObject& controllerObject = gw::testing::Inactive("UIElementController");
  UIElementController& controller = controllerObject.AddComponent<UIElementController>();
  gw::RectTransform* goldIcon = nullptr;
  gw::RectTransform* diamondParent = nullptr;
  gw::RectTransform* coinOrigin = nullptr;

  // Declared ahead of the handlers below, which keep references to these vectors.
  std::vector<Payout> gold, diamonds, xp;
  int progressShown = 0;

 private:
  // The anchored position belongs to the RectTransform, so that component is added first.
  static gw::RectTransform& UiChild(const char* name, gw::Transform& parent, gw::Vector2 anchored) {
    gw::RectTransform& rect = Child(name, parent).AddComponent<gw::RectTransform>();
    rect.SetAnchoredPosition(anchored);
    return rect;
  }

  // Links the new root into the settings item at once; the caller still has to add the handler
  // that a request looks for on it.
  gw::GameObject& Template(const char* name, UIElementItem& item, float animTime, float lifeTime) {
    gw::GameObject& root = Child(name, holder.transform());
    item.prefab = &root;
    item.AnimTime = animTime;
    item.LifeTime = lifeTime;
    return root;
  }

  // A root holding a world-space canvas with a canvas group as its first child.
  static gw::Transform& FadingCanvas(gw::GameObject& root) {
    // The canvas is returned instead of the root, so that whatever the caller attaches ends up
    // beneath the canvas group.
    gw::GameObject& canvas = Child("Canvas", root.transform());
    canvas.AddComponent<gw::RectTransform>();
    canvas.AddComponent<gw::Canvas>().renderMode = gw::RenderMode::WorldSpace;
    canvas.AddComponent<gw::CanvasGroup>();
    return canvas.transform();
  }

  // H must have a movingObj that accepts a RectTransform. The handler sits on the root and moves
  // the "Picture" child. With these times a flight takes 0.5 s.
  template <typename H>
  void Flier(const char* name, UIElementItem& item) {
    gw::GameObject& root = Template(name, item, 0.5f, 2.f);
    root.AddComponent<gw::RectTransform>();
    root.AddComponent<H>().movingObj = &Child("Picture", root.transform()).AddComponent<gw::RectTransform>();
  }

  // Each item gets a root carrying its handler, and the handler's references point at children of
  // that same root.
  void MakeTemplates() {
    UIElementContainer& c = *container;
    gw::GameObject& message = Template("Message", c.NotificationItem, 0.5f, 2.f);
    c.NotificationItem.fadeTime = 0.5f;
    auto& notification = message.AddComponent<NotificationHandler>();
    gw::GameObject& box = Child("Box", message.transform());
    box.AddComponent<gw::CanvasGroup>();
    notification.movingObj = &box.transform();
    notification.notificationText = &Child("Text", box.transform()).AddComponent<gw::TextLabel>();

    Flier<CoinHandler>("Coin", c.coinItem);
    Flier<DiamondHandler>("Diamond", c.diamondItem);
    c.diamondItem.WaypointMoveTime = 0.25f;

    gw::GameObject& damage = Template("Damage", c.damageIndicatorItem, 0.8f, 1.f);
    damage.transform().SetLocalScale(gw::Vector3::one() * 0.5f);
    damage.AddComponent<DamageIndicatorHandler>().notificationText =
        &Child("Text", FadingCanvas(damage)).AddComponent<gw::TextLabel>();

    gw::GameObject& emoji = Template("Emoji", c.emojiItem, 0.5f, 1.f);
    emoji.AddComponent<EmojiHandler>().emojiImage =
        &Child("Picture", FadingCanvas(emoji)).AddComponent<gw::Image>();
    // The position in this list must match the enum value: WrongPlaced is 0 and reads the first
    // entry, RightPlaced reads the second, and type 2 is past the end. The entries share no
    // sprite, so a picked name tells which entry it came from.
    c.emojiItem.emojis = {{EmojiTypes::WrongPlaced, {"emoji_sad", "emoji_angry"}},
                          {EmojiTypes::RightPlaced, {"emoji_happy", "emoji_love", "emoji_heart_eyes"}}};

    gw::GameObject& banner = Template("Banner", c.newUnlockedItem, 0.5f, 1.f);
    banner.AddComponent<gw::RectTransform>();
    auto& info = banner.AddComponent<CanvasInfoHandler>();
    gw::GameObject& slide = Child("Slide", banner.transform());
    slide.AddComponent<gw::RectTransform>();
    info.movingObj = &slide.transform();
    info.oreIconImg = &Child("Icon", slide.transform()).AddComponent<gw::Image>();
    info.notificationText = &Child("Text", slide.transform()).AddComponent<gw::TextLabel>();
  }

  // Captures the vector by reference, so the vector must outlive the handler's subscription.
  static gw::Event<int>::Handler Recorder(std::vector<Payout>& into) {
    return gw::Event<int>::Handler([&into](int value) { into.push_back({gw::Time::time(), value}); });
  }

  // Kept as members so that the destructor can unsubscribe the very handlers the constructor
  // subscribed.
  gw::Event<int>::Handler goldListener = Recorder(gold);
  gw::Event<int>::Handler diamondListener = Recorder(diamonds);
  gw::Event<int>::Handler xpListener = Recorder(xp);
  gw::Event<>::Handler progressListener{[this] { ++progressShown; }};
};

}  // namespace FloatingTests
