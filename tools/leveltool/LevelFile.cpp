/*
 * Ties a level's JSON entries to the live objects built from them and later writes the live
 * hierarchy back over that JSON. The constructor parses the text, instantiates the template and
 * walks both trees side by side, recording each object's parent, order and pose as built.
 * Changed() compares the live objects with those records, and Write() returns the original text or
 * emits a new document by walking the live tree. Entries point into document_, so it must stay as
 * parsed while they live.
 */
#include "leveltool/LevelFile.h"

#include <algorithm>
#include <cmath>

#include "leveltool/GeneratorJson.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/DataFileError.h"
#include "platform/files/RegularFile.h"
#include "platform/json/JsonText.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace leveltool {
namespace {

// Pose differences up to these sizes count as float noise, so an untouched object keeps the exact
// numbers of its entry.
constexpr float kMoved = 1e-5f;
constexpr float kTurnedDegrees = 1e-3f;

// A number as the generator writes it: four decimals, whole numbers without a fraction, no "-0".
nlohmann::ordered_json Number(float value) {
  // 1.23456 becomes 1.2346 and 3.00001 becomes 3; -0.00001 rounds to -0.0, which equals its floor
  // and leaves the integer cast as plain 0.
  const double rounded = std::round(static_cast<double>(value) * 10000.0) / 10000.0;
  if (rounded == std::floor(rounded)) return static_cast<long long>(rounded);
  return rounded;
}

nlohmann::ordered_json Vec(gw::Vector3 v) {
  return nlohmann::ordered_json::array({Number(v.x), Number(v.y), Number(v.z)});
}

float SignedAngle(float degrees) {
  // An angle above 180 is written as the negative turn: 350 becomes -10, while 180 itself stays.
  return degrees > 180.f ? degrees - 360.f : degrees;
}

// Sets `key` of `object`, inserting it before the first of `later` present when it is new, so members
// keep the generator's order.
void SetMember(nlohmann::ordered_json& object, const std::string& key, nlohmann::ordered_json value,
               std::initializer_list<const char*> later) {
  if (object.contains(key)) {
    object[key] = std::move(value);
    return;
  }
  // An ordered object appends new keys at its end, so a key that belongs earlier needs the object
  // rebuilt: adding position to one that holds rotation and scale puts it first.
  nlohmann::ordered_json rebuilt = nlohmann::ordered_json::object();
  bool placed = false;
  for (auto& item : object.items()) {
    const std::string& member = item.key();
    const bool isLater =
        std::any_of(later.begin(), later.end(), [&](const char* name) { return member == name; });
    if (isLater && !placed) {
      rebuilt[key] = value;
      placed = true;
    }
    rebuilt[member] = item.value();
  }
  if (!placed) rebuilt[key] = std::move(value);
  object = std::move(rebuilt);
}

}  // namespace

LevelFile::LevelFile(gw::AssetDatabase& assets, const std::string& relativePath) : assets_(assets) {
  try {
    path_ = gw::AssetDatabase::NormalizePath(relativePath);
  } catch (const gw::DataFileError& error) {
    throw LevelFileError(error.what());
  }
  const gw::FileText file = gw::ReadRegularFile(assets.root() / path_);
  if (file.problem) throw LevelFileError(path_ + ": cannot be read: " + *file.problem);
  text_ = file.text;
  if (const auto problem = gw::ParseJson(text_, document_))
    throw LevelFileError(path_ + ": " + problem->Describe());
  if (!document_.is_object() || !document_.contains("root"))
    throw LevelFileError(path_ + ": not a level content file (a template with a \"root\" object)");
  gw::World& world = gw::World::Current();
  try {
    const gw::GameObject& prototype = assets.LoadTemplate(path_);
    gw::World::AwakeBarrier asleep(world);
    root_ = &world.Instantiate(prototype);
    root_->SetName(prototype.name());
    Tie(document_["root"], *root_, nullptr);
  } catch (const gw::DataFileError& error) {
    throw LevelFileError(error.what());
  }
}

void LevelFile::Tie(const nlohmann::ordered_json& source, gw::GameObject& object, gw::Transform* parent) {
  auto entry = std::make_unique<Entry>();
  entry->object = &object;
  entry->source = &source;
  entry->parent = parent;
  // Counts the siblings tied so far; this entry is pushed later, so a parent's first child from
  // the file gets 0. Children that come from a placed template are not tied and do not count,
  // which matches OrderAmongEntries.
  entry->order =
      parent
          ? static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                           [&](const auto& other) { return other->parent.get() == parent; }))
          : 0;
  entry->position = object.transform().localPosition();
  entry->rotation = object.transform().localRotation();
  byObject_[&object] = entry.get();
  entries_.push_back(std::move(entry));
  const auto children = source.find("children");
  if (children == source.end()) return;
  // A placement's own children come first; the file's children follow them.
  const auto placed = source.find("template");
  // For a placement whose template has 3 children, the file's child 0 is tied to live child 3.
  const int first =
      placed == source.end() ? 0 : assets_.LoadTemplate(placed->get<std::string>()).transform().childCount();
  const std::vector<gw::Transform*> live = object.transform().children();
  for (size_t i = 0; i < children->size(); ++i) {
    const size_t index = static_cast<size_t>(first) + i;
    if (index >= live.size()) throw LevelFileError(path_ + ": the built level does not match the file");
    Tie((*children)[i], live[index]->gameObject(), &object.transform());
  }
}

gw::Transform* LevelFile::Find(const std::string& path) const {
  if (path.empty()) return &root_->transform();
  return root_->transform().Find(path);
}

void LevelFile::AddPlacement(gw::GameObject& object, const std::string& templatePath) {
  auto entry = std::make_unique<Entry>();
  entry->object = &object;
  // A null source marks the entry as added: EntryChanged reports it at once, and Emit writes its
  // template, name and pose instead of copying an entry.
  entry->source = nullptr;
  entry->templatePath = templatePath;
  byObject_[&object] = entry.get();
  entries_.push_back(std::move(entry));
}

// Position among tied siblings only, so untied objects between them do not shift the number: in a
// row of tied, untied, tied, the last has order 1.
int LevelFile::OrderAmongEntries(const gw::Transform& object) const {
  const gw::Transform* parent = object.parent();
  if (!parent) return 0;
  int order = 0;
  for (const gw::Transform* sibling : parent->children()) {
    if (sibling == &object) return order;
    if (byObject_.count(&sibling->gameObject())) ++order;
  }
  return order;
}

bool LevelFile::EntryChanged(const Entry& entry) const {
  if (!entry.source || !entry.object) return true;
  const gw::Transform& transform = entry.object->transform();
  if (transform.parent() != entry.parent.get() || OrderAmongEntries(transform) != entry.order) return true;
  if (gw::Vector3::Distance(transform.localPosition(), entry.position) > kMoved) return true;
  return gw::Quaternion::Angle(transform.localRotation(), entry.rotation) > kTurnedDegrees;
}

bool LevelFile::Changed() const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& entry) { return EntryChanged(*entry); });
}

// Builds the JSON of one object from the live tree, so a moved entry appears under its present
// parent and a removed one is simply not reached. `written` collects the entries visited, which
// Write() needs to find those left out.
nlohmann::ordered_json LevelFile::Emit(const Entry& entry, std::vector<const Entry*>& written) const {
  written.push_back(&entry);
  const gw::Transform& transform = entry.object->transform();
  nlohmann::ordered_json out =
      entry.source ? *entry.source
                   : nlohmann::ordered_json{{"template", entry.templatePath}, {"name", entry.object->name()}};
  nlohmann::ordered_json pose =
      out.contains("transform") ? out["transform"] : nlohmann::ordered_json::object();
  if (!entry.source || gw::Vector3::Distance(transform.localPosition(), entry.position) > kMoved)
    SetMember(pose, "position", Vec(transform.localPosition()), {"rotation", "scale"});
  const bool turned =
      entry.source
          ? gw::Quaternion::Angle(transform.localRotation(), entry.rotation) > kTurnedDegrees
          : gw::Quaternion::Angle(transform.localRotation(), gw::Quaternion::identity()) > kTurnedDegrees;
  if (turned) {
    const gw::Vector3 angles = transform.localEulerAngles();
    SetMember(pose, "rotation", Vec({SignedAngle(angles.x), SignedAngle(angles.y), SignedAngle(angles.z)}),
              {"scale"});
  }
  // Scale is written only for an added placement, and only when it differs from one; a tied object
  // keeps the scale its entry has.
  if (!entry.source && gw::Vector3::Distance(transform.localScale(), gw::Vector3::one()) > kMoved)
    SetMember(pose, "scale", Vec(transform.localScale()), {});
  if (!pose.empty()) SetMember(out, "transform", pose, {"fields", "components", "children"});

  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (const gw::Transform* child : transform.children()) {
    // An untied child is skipped along with everything beneath it, so an entry moved inside a
    // placed template is not visited.
    const auto found = byObject_.find(&child->gameObject());
    if (found != byObject_.end()) children.push_back(Emit(*found->second, written));
  }
  if (children.empty()) {
    out.erase("children");
  } else {
    SetMember(out, "children", std::move(children), {});
  }
  return out;
}

std::string LevelFile::Write() const {
  if (!Changed()) return text_;
  std::vector<const Entry*> written;
  nlohmann::ordered_json document = document_;
  document["root"] = Emit(*byObject_.at(root_.get()), written);
  for (const auto& entry : entries_) {
    // A live entry that Emit did not visit would silently vanish from the file, so it stops the
    // write; entries whose objects are gone are meant to be absent.
    if (!entry->object || std::find(written.begin(), written.end(), entry.get()) != written.end()) continue;
    throw LevelFileError(path_ + ": '" + entry->object->name() +
                         "' was moved out of the level (to the scene root or inside a placed template) and "
                         "cannot be written; the file is left as it was");
  }
  return DumpLikeGenerator(document) + "\n";
}

}  // namespace leveltool
