// The settings of each kind of floating interface element: the template that is cloned for it, how long
// its main motion takes (`AnimTime`) and how long the clone lives (`LifeTime`), plus what each kind adds.
// Plain records held by UIElementContainer; all times are in seconds.
#pragma once

#include <string>
#include <vector>

#include "core/events/EventPayloads.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

struct UIElementItem {
  gw::Ref<gw::GameObject> prefab;  // the template object to clone
  float AnimTime = 0.5f;
  float LifeTime = 1.f;

  static void Fields(gw::FieldList<UIElementItem>& f) {
    f.field("prefab", &UIElementItem::prefab);
    f.field("AnimTime", &UIElementItem::AnimTime);
    f.field("LifeTime", &UIElementItem::LifeTime);
  }
};

struct NotificationItem : UIElementItem {
  float fadeTime = 0.5f;

  static void Fields(gw::FieldList<NotificationItem>& f) {
    f.base<UIElementItem>();
    f.field("fadeTime", &NotificationItem::fadeTime);
  }
};

// The jump out of the origin that precedes the flight to the counter (experience and diamonds; coins
// carry the field but fly straight).
struct WaypointItem : UIElementItem {
  float WaypointMoveTime = 0.3f;

  static void Fields(gw::FieldList<WaypointItem>& f) {
    f.base<UIElementItem>();
    f.field("WaypointMoveTime", &WaypointItem::WaypointMoveTime);
  }
};

struct ExperienceItem : WaypointItem {
  static void Fields(gw::FieldList<ExperienceItem>& f) { f.base<WaypointItem>(); }
};
struct CoinItem : WaypointItem {
  static void Fields(gw::FieldList<CoinItem>& f) { f.base<WaypointItem>(); }
};
struct DiamondItem : WaypointItem {
  static void Fields(gw::FieldList<DiamondItem>& f) { f.base<WaypointItem>(); }
};
struct DamageIndicatorItem : UIElementItem {
  static void Fields(gw::FieldList<DamageIndicatorItem>& f) { f.base<UIElementItem>(); }
};
struct NewUnlockedItem : UIElementItem {
  static void Fields(gw::FieldList<NewUnlockedItem>& f) { f.base<UIElementItem>(); }
};

// The pictures of one emoji kind; the entry's place in EmojiItem::emojis, not `type`, selects it.
struct Emoji {
  EmojiTypes type = EmojiTypes::WrongPlaced;
  std::vector<std::string> sprites;  // sprite-library names

  static void Fields(gw::FieldList<Emoji>& f) {
    f.field("type", &Emoji::type);
    f.field("sprites", &Emoji::sprites);
  }
};

struct EmojiItem : UIElementItem {
  std::vector<Emoji> emojis;  // indexed by EmojiTypes: WrongPlaced first, RightPlaced second

  static void Fields(gw::FieldList<EmojiItem>& f) {
    f.base<UIElementItem>();
    f.field("emojis", &EmojiItem::emojis);
  }
};
