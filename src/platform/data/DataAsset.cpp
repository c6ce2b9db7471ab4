/*
 * Keeps one table of data asset types for the whole program, in which full names and aliases are
 * entered alike, so Find resolves either with a single lookup.
 */
#include "platform/data/DataAsset.h"

#include <vector>

#include "platform/data/NameTable.h"

namespace gw {
namespace {
NameTable<DataAssetType>& Names() {
  static NameTable<DataAssetType> names;
  return names;
}
}  // namespace

DataAsset::~DataAsset() = default;

const DataAssetType& DataAssetType::Register(DataAssetType type) {
  static std::vector<std::unique_ptr<DataAssetType>> storage;
  storage.push_back(std::make_unique<DataAssetType>(std::move(type)));
  // Each description has its own allocation, so this reference stays good when the vector grows.
  const DataAssetType& stored = *storage.back();
  Names().Add(stored.name, stored);
  return stored;
}

const DataAssetType* DataAssetType::Find(std::string_view name) {
  return Names().Find(name);
}

void DataAssetType::AddAlias(std::string_view alias, const DataAssetType& type) {
  Names().Add(alias, type);
}

}  // namespace gw
