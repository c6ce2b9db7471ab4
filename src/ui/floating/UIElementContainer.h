// The authored settings of the floating interface elements (messages, experience, coins, diamonds, damage
// numbers, found-item banners and emojis): one record of each kind, read by UIElementController.
#pragma once

#include "platform/data/DataAsset.h"
#include "ui/floating/UIElementItem.h"

class UIElementContainer : public gw::DataAsset {
 public:
  // Qualified types: the fields are named after them.
  ::NotificationItem NotificationItem;
  ::ExperienceItem experienceItem;
  ::CoinItem coinItem;
  ::DiamondItem diamondItem;
  ::DamageIndicatorItem damageIndicatorItem;
  ::NewUnlockedItem newUnlockedItem;
  ::EmojiItem emojiItem;

  static void Fields(gw::FieldList<UIElementContainer>& f) {
    f.field("NotificationItem", &UIElementContainer::NotificationItem);
    f.field("experienceItem", &UIElementContainer::experienceItem);
    f.field("coinItem", &UIElementContainer::coinItem);
    f.field("diamondItem", &UIElementContainer::diamondItem);
    f.field("damageIndicatorItem", &UIElementContainer::damageIndicatorItem);
    f.field("newUnlockedItem", &UIElementContainer::newUnlockedItem);
    f.field("emojiItem", &UIElementContainer::emojiItem);
  }
};
