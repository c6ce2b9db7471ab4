// Small operations on lists: a Fisher–Yates shuffle and random picks drawn from the engine's seeded random
// source (so a seeded run repeats exactly), every-other selection, index checks, set-like add and remove,
// and switching a list of scene objects on or off.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/random/Random.h"
#include "platform/scene/Ref.h"

namespace gw {
class GameObject;
}  // namespace gw

namespace TessalyExtensionMethods {

struct ListExt {
  ListExt() = delete;

  static constexpr const char* kPickFromEmpty = "Cannot select a random item from an empty list";
  static constexpr const char* kRemoveFromEmpty = "Cannot remove a random item from an empty list";

  // In place; for i from count-1 down to 1, swaps item i with item Random::Range(0, i + 1).
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    for (int i = Count(list) - 1; i > 0; --i) {
      const int j = gw::Random::Range(0, i + 1);
      std::iter_swap(list.begin() + i, list.begin() + j);
    }
  }

  // Throws std::out_of_range on an empty list.
  template <typename T>
  static typename std::vector<T>::const_reference PickRandom(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range(kPickFromEmpty);
    return list[RandomIndex(list)];
  }

  // Throws std::out_of_range on an empty list.
  template <typename T>
  static T RemoveRandom(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range(kRemoveFromEmpty);
    const auto index = static_cast<std::ptrdiff_t>(RandomIndex(list));
    T item = std::move(list[static_cast<size_t>(index)]);
    list.erase(list.begin() + index);
    return item;
  }

  // The items at indices 0, 2, 4, ... in order.
  template <typename T>
  static std::vector<T> GetEveryOther(const std::vector<T>& list) {
    std::vector<T> result;
    result.reserve((list.size() + 1) / 2);
    for (size_t i = 0; i < list.size(); i += 2) result.push_back(list[i]);
    return result;
  }

  template <typename T>
  static bool IsValidIndex(const std::vector<T>& list, int index) {
    return index >= 0 && index < Count(list);
  }

  template <typename T>
  static void AddToListIfNotExist(std::vector<T>& list, const T& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }

  // Removes the first occurrence only.
  template <typename T>
  static void RemoveFromListIfExist(std::vector<T>& list, const T& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
  }

  // In list order; null entries and handles to destroyed objects are skipped.
  static void SetActiveAll(const std::vector<gw::GameObject*>& list, bool setActiveStatus);
  static void SetActiveAll(const std::vector<gw::Ref<gw::GameObject>>& list, bool setActiveStatus);

 private:
  template <typename T>
  static int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
  }
  template <typename T>
  static size_t RandomIndex(const std::vector<T>& list) {
    return static_cast<size_t>(gw::Random::Range(0, Count(list)));
  }
};

}  // namespace TessalyExtensionMethods
