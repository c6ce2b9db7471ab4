/*
 * Performs a script's steps on the game's input as their frames come up. Before a frame the caller
 * passes the number of frames run so far, and the steps now due are performed in list order. A tap
 * on an object is resolved to a screen point at that moment, through its UI rectangle or the main
 * camera. A step that cannot be carried out is recorded, emitted as an event and logged, and play
 * goes on with the next one.
 */
#include "platform/app/desktop/ScriptPlayer.h"

#include "platform/app/run/RunEvents.h"
#include "platform/log/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace gw {
namespace {

std::string PointText(Vector2 p) {
  return "(" + std::to_string(static_cast<int>(p.x)) + ", " + std::to_string(static_cast<int>(p.y)) + ")";
}

// The far edges count as on screen: at a width of 270, x may be anything from 0 to 270.
bool OnScreen(Vector2 p) {
  return p.x >= 0.f && p.y >= 0.f && p.x <= static_cast<float>(Screen::width()) &&
         p.y <= static_cast<float>(Screen::height());
}

// Roots can share a name, so the search goes on past an inactive root and past one that lacks the
// rest of the path. Without a slash the whole path is the root's name.
GameObject* FindUnderRoot(const Scene& scene, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (Transform* root : scene.roots()) {
    GameObject& go = root->gameObject();
    if (go.name() != rootName || !go.activeInHierarchy()) continue;
    if (slash == std::string_view::npos) return &go;
    Transform* found = root->Find(path.substr(slash + 1));
    if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
  }
  return nullptr;
}

}  // namespace

// The first part is tried as a scene name, so "Sample/Canvas/PlayButton" is looked for as
// "Canvas/PlayButton" under the roots of Sample. If that finds nothing active, the path goes to
// GameObject::Find as written.
GameObject* ScriptPlayer::FindByScenePath(std::string_view path) {
  const World& world = World::Current();
  const size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view sceneName = path.substr(0, slash);
    for (int i = 0; i < world.sceneCount(); ++i) {
      const Scene& scene = world.GetSceneAt(i);
      if (scene.name() != sceneName) continue;
      if (GameObject* found = FindUnderRoot(scene, path.substr(slash + 1))) return found;
    }
  }
  return GameObject::Find(path);
}

// The point returned has y counted up from the bottom, as the feed is given it. problem is filled
// in only when there is no point.
std::optional<Vector2> ScriptPlayer::TapPointOf(const GameObject& object, std::string& problem) {
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    const Rect screen = rect->screenRect();  // top-left origin
    if (screen.width <= 0.f || screen.height <= 0.f) {
      problem = "its UI rectangle is not on screen (is it under a canvas?)";
      return std::nullopt;
    }
    const Vector2 centre = screen.center();
    // Turns y over: on a screen 480 high, a centre 100 below the top becomes 380.
    return Vector2{centre.x, static_cast<float>(Screen::height()) - centre.y};
  }
  const Camera* camera = Camera::main();
  if (!camera) {
    problem = "there is no main camera (an enabled camera tagged \"MainCamera\") to aim the tap with";
    return std::nullopt;
  }
  const Vector3 screen = camera->WorldToScreenPoint(object.transform().position());
  const Vector2 point{screen.x, screen.y};
  // A point behind the camera can still project to x and y within the screen, so its depth is
  // tested too.
  if (screen.z <= 0.f || !OnScreen(point)) {
    problem = "it is not on screen (projected to " + PointText(point) + ")";
    return std::nullopt;
  }
  return point;
}

std::optional<std::string> ScriptPlayer::Perform(const ScriptStep& step, InputFeed& feed) const {
  switch (step.action) {
    case ScriptStep::Action::Tap: {
      const GameObject* object = FindByScenePath(step.objectPath);
      if (!object) return "no active object at \"" + step.objectPath + "\"";
      std::string problem;
      const std::optional<Vector2> point = TapPointOf(*object, problem);
      if (!point) return "cannot tap \"" + step.objectPath + "\": " + problem;
      feed.Tap(*point);
      return std::nullopt;
    }
    case ScriptStep::Action::TapScreen: {
      // The script counts y from the top, so it is turned over here; the message below quotes the
      // point as the script wrote it.
      const Vector2 point{step.screenPoint.x, static_cast<float>(Screen::height()) - step.screenPoint.y};
      if (!OnScreen(point)) {
        return "cannot tap " + PointText(step.screenPoint) + ": it is off the " +
               std::to_string(Screen::width()) + " x " + std::to_string(Screen::height()) + " screen";
      }
      feed.Tap(point);
      return std::nullopt;
    }
    case ScriptStep::Action::Key:
      // A route that returns true has taken the key, and pushing it to the feed as well would
      // enter it twice. With no route, or when it returns false, the feed gets the key.
      if (keyRoute_ && keyRoute_(step)) return std::nullopt;
      // The feed keeps a press and its release on separate frames.
      feed.PushKey(step.key, true);
      feed.PushKey(step.key, false);
      return std::nullopt;
  }
  return std::nullopt;
}

void ScriptPlayer::Report(const ScriptStep& step, const std::string& problem) {
  errors_.push_back(script_.file + ": at " + step.pointer + ": " + problem);
  RunEvents::Emit("script_error", {{"step", step.pointer}, {"scriptFrame", step.frame}, {"reason", problem}});
  Debug::LogError(errors_.back());
}

void ScriptPlayer::Play(int framesRun, InputFeed& feed) {
  // With steps at frames 0, 0 and 30, Play(0) performs the first two and Play(30) the third. A
  // step whose frame has already passed is performed at the next call.
  while (next_ < script_.steps.size() && script_.steps[next_].frame <= framesRun) {
    // next_ moves on before the step is performed, so a failing step is reported once and not
    // tried again.
    const ScriptStep& step = script_.steps[next_++];
    if (const std::optional<std::string> problem = Perform(step, feed)) Report(step, *problem);
  }
}

}  // namespace gw
