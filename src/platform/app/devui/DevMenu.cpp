/*
 * Runs the menu in two alternating phases: events between frames, then one build of the window.
 * HandleEvent() asks TakesEvent() who owns an event and passes it to input_, whose collected state
 * Frame() hands to ImGui before DrawWindow() calls the panels. Ownership is judged on what the
 * last built frame left behind, namely ImGui's capture flags and menuRect_. ImGui works on one
 * global current context, so methods that touch it call Use() first.
 */
#include "platform/app/devui/DevMenu.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <stdexcept>

#include "platform/app/devui/ImGuiGlRenderer.h"
#include "platform/log/Debug.h"

namespace gw {
namespace {

constexpr float kFallbackFrameTime = 1.f / 60.f;  // ImGui needs a positive frame time
constexpr int kDefaultWidth = 540;
constexpr int kDefaultHeight = 960;

// The bound is the size of takenKeys_, whose set, test and reset throw std::out_of_range beyond
// it.
bool InKeyRange(int scancode) {
  return scancode >= 0 && scancode < 512;
}

bool IsRelease(const SDL_Event& event) {
  return event.type == SDL_MOUSEBUTTONUP || event.type == SDL_KEYUP;
}

}  // namespace

// CreateContext does not replace a context that is already current, so Use() has to follow before
// the settings are written.
DevMenu::DevMenu() : context_(ImGui::CreateContext()) {
  Use();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini in the working folder
  io.LogFilename = nullptr;
  // This stores a pointer to input_ in the context, which is one reason the menu must not be
  // copied or moved.
  input_.Install(io);
  ImGui::StyleColorsDark();
  // Builds the atlas, so frames can be built before (or without) a renderer.
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  SetDisplaySize(kDefaultWidth, kDefaultHeight, kDefaultWidth, kDefaultHeight);
}

DevMenu::~DevMenu() {
  Use();
  renderer_.reset();  // it refers to the context's font atlas
  ImGui::DestroyContext(context_);
}

void DevMenu::Use() const {
  ImGui::SetCurrentContext(context_);
}

void DevMenu::AttachRenderer() {
  Use();
  ImGuiIO& io = ImGui::GetIO();
  try {
    // If the constructor throws, renderer_ is not assigned. Disabling the menu then makes
    // HandleEvent() pass on everything, F1 included.
    renderer_ = std::make_unique<ImGuiGlRenderer>(*io.Fonts);
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("No development menu: ") + e.what());
    disabled_ = true;
    open_ = false;
    return;
  }
  // Tells ImGui that draw commands may carry a vertex offset, which Render() honours; with 16-bit
  // indices one list can then hold more than 65536 vertices.
  io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
}

void DevMenu::AddPanel(std::string name, std::function<void()> draw) {
  // DrawWindow() is looping over panels_ at that time, and a push_back could move its elements.
  // When a panel's own code causes this, DrawPanel() catches and logs the exception.
  if (drawing_) throw std::logic_error("development menu: panels cannot change while the menu draws");
  if (name.empty()) throw std::invalid_argument("development menu: a panel needs a name");
  if (!draw) throw std::invalid_argument("development menu: the panel \"" + name + "\" has nothing to draw");
  const auto same = [&](const Panel& panel) { return panel.name == name; };
  if (std::any_of(panels_.begin(), panels_.end(), same)) {
    throw std::invalid_argument("development menu: there already is a panel \"" + name + "\"");
  }
  panels_.push_back({std::move(name), std::move(draw)});
}

void DevMenu::RemovePanel(std::string_view name) {
  if (drawing_) throw std::logic_error("development menu: panels cannot change while the menu draws");
  std::erase_if(panels_, [&](const Panel& panel) { return panel.name == name; });
}

void DevMenu::SetDisplaySize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  Use();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize =
      ImVec2(static_cast<float>(std::max(windowWidth, 0)), static_cast<float>(std::max(windowHeight, 0)));
  // A 540x960 window with a 1080x1920 framebuffer gives a scale of 2 on both axes. A window side
  // of zero falls back to 1 instead of dividing by zero.
  io.DisplayFramebufferScale =
      ImVec2(windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.f,
             windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.f);
}

bool DevMenu::WantsPointer() const {
  Use();
  // The capture flag keeps its last value once frames stop being built, so open_ must be tested as
  // well.
  return open_ && ImGui::GetIO().WantCaptureMouse;
}

bool DevMenu::WantsKeyboard() const {
  Use();
  return open_ && ImGui::GetIO().WantCaptureKeyboard;
}

bool DevMenu::HandleEvent(const SDL_Event& event) {
  if (disabled_) return false;
  const bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
  // Both the press and the release of F1 are kept from the game. Repeats are ignored, so holding
  // the key toggles the menu once.
  if (isKey && event.key.keysym.scancode == SDL_SCANCODE_F1) {
    if (event.type == SDL_KEYDOWN && !event.key.repeat) Toggle();
    return true;
  }
  // Decided on the state of the last menu frame, before the event changes it.
  const bool taken = TakesEvent(event);
  // A closed menu still hears releases, so nothing stays held in it.
  if (open_ || IsRelease(event)) {
    Use();
    input_.Feed(ImGui::GetIO(), event);
  }
  return taken;
}

bool DevMenu::TakesEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return WantsPointer();
    case SDL_MOUSEBUTTONDOWN: {
      // The capture flag dates from the last frame, so a press that arrives without earlier motion
      // is also tested against the window. With the rectangle at 8,8 and 400x440, a press at x 407
      // can hit and one at x 408 cannot.
      const bool take =
          WantsPointer() || OverMenu(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      const int index = ImGuiSdlInput::ButtonIndex(event.button.button);
      if (take && index >= 0) takenButtons_.set(static_cast<size_t>(index));
      return take;
    }
    case SDL_MOUSEBUTTONUP: {
      const int index = ImGuiSdlInput::ButtonIndex(event.button.button);
      if (index < 0) return WantsPointer();
      // The remembered press decides, not the pointer's present place: a drag begun in the game
      // and released over the menu still ends in the game, and a taken press is released to the
      // menu even if it has closed since.
      const bool take = takenButtons_.test(static_cast<size_t>(index));
      takenButtons_.reset(static_cast<size_t>(index));
      return take;
    }
    case SDL_MOUSEWHEEL:
      return WantsPointer() ||
             OverMenu(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY));
    case SDL_KEYDOWN: {
      const int scancode = event.key.keysym.scancode;
      const bool take = WantsKeyboard();
      // Remembered so that the release follows the press even when the text field loses focus in
      // between.
      if (take && InKeyRange(scancode)) takenKeys_.set(static_cast<size_t>(scancode));
      return take;
    }
    case SDL_KEYUP: {
      const int scancode = event.key.keysym.scancode;
      if (!InKeyRange(scancode)) return WantsKeyboard();
      const bool take = takenKeys_.test(static_cast<size_t>(scancode));
      takenKeys_.reset(static_cast<size_t>(scancode));
      return take;
    }
    case SDL_TEXTINPUT:
    case SDL_TEXTEDITING:
      return WantsKeyboard();
    default:
      return false;
  }
}

void DevMenu::Frame(float deltaTime) {
  if (!open_ || disabled_) {
    // Forgets the old rectangle, so a reopened menu claims no presses by position until it has
    // been drawn again.
    drawn_ = false;
    return;
  }
  Use();
  ImGuiIO& io = ImGui::GetIO();
  io.DeltaTime = deltaTime > 0.f ? deltaTime : kFallbackFrameTime;
  // Must come before NewFrame(), which reads the mouse buttons set here.
  input_.BeginFrame(io);
  ImGui::NewFrame();
  DrawWindow();
  // Ends the frame NewFrame() began, so it runs even when there is no renderer to take the draw
  // data.
  ImGui::Render();
  if (renderer_) renderer_->Render(*ImGui::GetDrawData());
}

void DevMenu::DrawWindow() {
  ImGui::SetNextWindowPos(ImVec2(8.f, 8.f), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowSize(ImVec2(400.f, 440.f), ImGuiCond_FirstUseEver);
  // The window's close button clears open_ through this pointer, and the next Frame() then builds
  // nothing. A collapsed window returns false but still needs its End().
  const bool expanded = ImGui::Begin(kWindowTitle, &open_);
  const ImVec2 position = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  menuRect_ = {position.x, position.y, size.x, size.y};
  drawn_ = true;
  if (expanded) {
    if (panels_.empty()) ImGui::TextDisabled("No panels");
    drawing_ = true;
    for (Panel& panel : panels_) DrawPanel(panel);
    drawing_ = false;
  }
  ImGui::End();
}

void DevMenu::DrawPanel(Panel& panel) {
  if (!ImGui::CollapsingHeader(panel.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) return;
  // Scopes widget ids by panel name, so two panels can use the same button label. PopID() stands
  // after the catch to keep the id stack balanced when a panel throws.
  ImGui::PushID(panel.name.c_str());
  try {
    panel.draw();
  } catch (const std::exception& e) {
    // A failing cheat must not take the game down; the panel's own ImGui calls are expected balanced.
    Debug::LogError("development menu: the \"" + panel.name + "\" panel failed: " + e.what());
  }
  ImGui::PopID();
}

}  // namespace gw
