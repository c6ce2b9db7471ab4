// The run's own controls that game code may reach: asking the application to end (the quit button, a
// script's last step), and whether this is a development run (--dev), which opens the development aids. The
// window app closes its window and the headless runner stops at the end of the frame in which the request was
// made.
#pragma once

namespace gw {

class Application {
 public:
  static void Quit() { quitRequested_ = true; }
  static bool quitRequested() { return quitRequested_; }
  // The runners clear the request when they start, so one run's request does not end the next.
  static void ClearQuitRequest() { quitRequested_ = false; }
  // A player's game has no development aids: no menu, no sample keys.
  static void SetDevelopmentMode(bool on) { developmentMode_ = on; }
  static bool developmentMode() { return developmentMode_; }

 private:
  static inline bool quitRequested_ = false;
  static inline bool developmentMode_ = false;
};

}  // namespace gw
