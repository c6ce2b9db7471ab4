// Data assets: shared records authored as files under assets/ (level lists, tuning tables), such as
// `{"type": "LevelSOContainer", "fields": {...}}`. A data asset is an Object, so components hold it by
// Ref like anything else; the AssetDatabase loads each file once per run and every user shares that one
// instance. Types declare their fields once (`static void Fields(FieldList<T>&)`) and are registered by
// name with RegisterDataAsset<T>(), optionally under a short alias.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Object.h"

namespace gw {

class DataAsset : public Object {
 public:
  ~DataAsset() override;
  // The normalised path the asset was loaded from; empty for assets made in code.
  const std::string& assetPath() const { return path_; }

 protected:
  DataAsset() = default;

 private:
  friend class AssetDatabase;
  std::string path_;
};

// Run-time description of a data asset type: its name, how to make one and how to visit its fields.
struct DataAssetType {
  std::string name;
  std::function<std::unique_ptr<DataAsset>()> create;
  std::function<void(DataAsset&, FieldVisitor&)> visitFields;

  // Registers T under its full C++ name on first use.
  template <typename T>
  static const DataAssetType& Of();
  // A registered type by its full name or an alias, or null.
  static const DataAssetType* Find(std::string_view name);
  // An alias that already names another type is a std::logic_error.
  static void AddAlias(std::string_view alias, const DataAssetType& type);

 private:
  static const DataAssetType& Register(DataAssetType type);
};

template <typename T>
const DataAssetType& DataAssetType::Of() {
  static_assert(std::is_base_of_v<DataAsset, T>, "data assets derive from gw::DataAsset");
  static_assert(std::is_default_constructible_v<T>, "data assets are made empty, then read from their file");
  static const DataAssetType& type = Register(DataAssetType{
      DemangledTypeName(typeid(T)), []() -> std::unique_ptr<DataAsset> { return std::make_unique<T>(); },
      [](DataAsset& asset, FieldVisitor& v) { FieldList<T>::VisitAll(static_cast<T&>(asset), v); }});
  return type;
}

template <typename T>
const DataAssetType& RegisterDataAsset(std::string_view alias = {}) {
  const DataAssetType& type = DataAssetType::Of<T>();
  if (!alias.empty()) DataAssetType::AddAlias(alias, type);
  return type;
}

}  // namespace gw
