/*
 * Hosts the engine with its input and UI systems, loads the first scene and puts up an error
 * screen when loading fails. The constructor registers the platform's types and systems before it
 * reads the scene list. Start chooses a scene and loads it ahead of the first frame. Start and
 * Tick both end by checking the world's failure list, so a new failure gets its screen within the
 * same call.
 */
#include "platform/app/desktop/GameRuntime.h"

#include <stdexcept>

#include "platform/anim/AnimTypes.h"
#include "platform/app/desktop/RunOptions.h"
#include "platform/audio/AudioComponents.h"
#include "platform/audio/synth/SoundSynth.h"
#include "platform/data/LayerNames.h"
#include "platform/data/SceneList.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiTypes.h"

namespace gw {
namespace {

// The file a load error is about: the innermost "<file>: at <pointer>" of a chained DataFileError
// message; empty when the message names none.
std::string InnermostFile(const std::string& message) {
  // Searching from the end finds the innermost file. In "a.json: at /x: b.json: at /y: bad" the
  // last ": at " follows b.json and the ": " before it follows /x, which leaves "b.json".
  const size_t at = message.rfind(": at ");
  if (at == std::string::npos) return {};
  // Starts one character earlier so that it does not match the colon of the ": at " just found.
  const size_t colon = message.rfind(": ", at - 1);
  return message.substr(colon == std::string::npos ? 0 : colon + 2,
                        at - (colon == std::string::npos ? 0 : colon + 2));
}

// Makes a child on its parent's layer, stretched between the two anchors. Callers may replace the
// size delta afterwards, as the background does.
RectTransform& AddElement(Transform& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax) {
  GameObject& go = GameObject::Create(name);
  go.SetLayer(parent.gameObject().layer());
  go.transform().SetParent(&parent, false);
  RectTransform& rect = go.AddComponent<RectTransform>();
  rect.SetAnchorMin(anchorMin);
  rect.SetAnchorMax(anchorMax);
  rect.SetSizeDelta({-80.f, 0.f});  // a margin on each side
  return rect;
}

void AddText(Transform& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
             std::string text, float size, bool bold) {
  TextLabel& label = AddElement(parent, name, anchorMin, anchorMax).gameObject().AddComponent<TextLabel>();
  label.SetText(std::move(text));
  label.fontSize = size;
  label.bold = bold;
  label.alignment = TextAnchor::UpperCenter;
}

// A plain canvas over everything: a dark background, a title, the file and the whole message.
void ShowLoadErrorScreen(const std::string& message) {
  GameObject& root = GameObject::Create("Load Error");
  // Set before any child is added, since AddElement copies the parent's layer. Without a layer of
  // that name the root keeps the one it was created with.
  if (const std::optional<int> ui = LayerNames::Find("UI")) root.SetLayer(*ui);
  root.AddComponent<RectTransform>();
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = 32767;
  RectTransform& background = AddElement(root.transform(), "Background", {0.f, 0.f}, {1.f, 1.f});
  // Removes the side margin AddElement gives, so the background covers the full width.
  background.SetSizeDelta({0.f, 0.f});
  background.gameObject().AddComponent<Image>().color = Color(0.12f, 0.05f, 0.05f);
  const std::string file = InnermostFile(message);
  AddText(root.transform(), "Title", {0.f, 0.80f}, {1.f, 0.90f}, "The game could not be loaded", 64.f, true);
  // When the message names no file this text stays empty, and the message below still shows in
  // full.
  AddText(root.transform(), "File", {0.f, 0.70f}, {1.f, 0.80f}, file.empty() ? "" : "A bad file: " + file,
          44.f, true);
  AddText(root.transform(), "Message", {0.f, 0.10f}, {1.f, 0.70f}, message, 34.f, false);
}

}  // namespace

// Systems run in the order they are added: physics from the engine's own constructor, then input,
// then UI events, which need the frame's input.
GameRuntime::GameRuntime(const std::filesystem::path& assetsDir, uint32_t seed)
    : assets_(assetsDir), engine_(seed), uiEvents_(engine_.world()) {
  RegisterPlatformTypes();
  engine_.AddSystem(input_);
  engine_.AddSystem(uiEvents_);
  engine_.world().SetBuildList(LoadSceneList(assets_));
}

GameRuntime::GameRuntime(const RunOptions& options) : GameRuntime(options.assetsDir, options.seed) {}

// Both systems are members destroyed before engine_, which holds bare pointers to them, so they
// are removed first.
GameRuntime::~GameRuntime() {
  engine_.RemoveSystem(uiEvents_);
  engine_.RemoveSystem(input_);
}

void GameRuntime::RegisterPlatformTypes() {
  RegisterRenderTypes();
  RegisterUiTypes();
  RegisterAnimTypes();
  RegisterPhysicsTypes();
  RegisterAudioComponents();
  SoundSynth::RegisterAll();
}

void GameRuntime::Tick(float deltaTime) {
  // Scene loads happen at the end of the engine's frame, so failures are looked for after it.
  engine_.Tick(deltaTime);
  ShowNewLoadFailures();
}

void GameRuntime::ShowNewLoadFailures() {
  const std::vector<std::string>& failures = loadFailures();
  // shownFailures_ is the count last acted on. While it matches, nothing is built, so one failure
  // does not add a new screen every frame.
  if (failures.size() == shownFailures_) return;
  shownFailures_ = failures.size();
  ShowLoadErrorScreen(failures.front());
}

void GameRuntime::Start(const std::string& sceneName) {
  World& world = engine_.world();
  const std::vector<SceneDefinition>& scenes = world.buildList();
  // Checked first because an empty name falls back to index 0, which needs at least one scene.
  if (scenes.empty())
    throw std::runtime_error(assets_.root().string() + "/scenes/scenes.json lists no scenes");
  int index = 0;
  if (!sceneName.empty()) {
    index = -1;
    std::string known;
    // Runs to the end even after a match, to gather the known names for the error. If two scenes
    // share the name, the later one is taken.
    for (size_t i = 0; i < scenes.size(); ++i) {
      if (scenes[i].name == sceneName) index = static_cast<int>(i);
      known += (i ? ", " : "") + scenes[i].name;
    }
    if (index < 0)
      throw std::runtime_error("there is no scene \"" + sceneName + "\" (scenes: " + known + ")");
  }
  world.LoadScene(index);
  // The load happens at the end of a frame; ending an empty one now loads it before frame 1.
  world.EndOfFrame();
  ShowNewLoadFailures();
}

}  // namespace gw
