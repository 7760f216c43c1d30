// Plays the game as a person does: points at, presses, releases and clicks
// controls, presses keys, types, and lets time pass. Every action goes
// through the same event routing as the real window.
#pragma once

#include <string>

#include "app/EventRouter.h"
#include "app/Form1.h"
#include "app/KeyCodes.h"
#include "tests/support/FakePlatform.h"

namespace nagitama::testing {

// The uniform value that draws entry k out of n equally likely ones.
constexpr double DrawOf(int k, int n) { return (k + 0.5) / n; }

struct PlayerOptions {
  int startMsOfDay = 12 * 3600 * 1000;  // the wall clock when the window is created
  int startUpMs = 0;                    // time that passes between creation and start-up
  std::string folder = {};              // the files' folder, kept after the game; empty: a fresh one
};

class Player {
 public:
  explicit Player(PlayerOptions options = {});

  // Pointer actions aim at the middle of the control's visible part; a
  // control that cannot be seen there (hidden, covered or off the window)
  // fails the test, as a person could not reach it.
  void PointAt(const Control& control);
  void Press(const Control& control, int button = MouseButton::Left);
  void Release(const Control& control, int button = MouseButton::Left);
  void Click(const Control& control, int button = MouseButton::Left);
  // The same at a point of the client area, whatever lies there.
  void MoveTo(int x, int y);
  void PressAt(int x, int y, int button = MouseButton::Left);
  void ReleaseAt(int x, int y, int button = MouseButton::Left);
  void ClickAt(int x, int y, int button = MouseButton::Left);

  void PressKey(int keyCode);
  void ReleaseKey(int keyCode);
  void TapKey(int keyCode);
  // Types text as key presses: each character goes down, is typed, comes up.
  void Type(const std::string& ascii);

  // Lets time pass, running every timer tick that falls due, in order.
  void Wait(int ms);

  // Leaves the title and waits until its pending steps have run out, so
  // that none of them restamps a wait of the play that follows.
  void LeaveTitleForTheTable();

  // From the table in Idle: START with the draws scripted so that the reels
  // show r1, r2, r3 (which their tables must hold) and the dora tile when
  // STOP 1 is armed, one second later.
  void StartSpinShowing(TileIndex r1, TileIndex r2, TileIndex r3, TileIndex dora);
  // The same, then each STOP as soon as it is armed, and Chance! at once if
  // a chance window opens, so that the reels stop on r1, r2, r3.
  void PlaySpin(TileIndex r1, TileIndex r2, TileIndex r3, TileIndex dora);

  bool ProgramEnded() const { return platform.ended; }

  FakePlatform platform;
  Form1 game;
  EventRouter router;

 private:
  struct Spot {
    int x, y;
    bool reachable;
  };
  Spot SpotOf(const Control& control);
  bool StillRunning();
};

}  // namespace nagitama::testing
