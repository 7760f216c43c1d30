/*
 * Turns a test's actions into pointer and key events for the router and runs the game's timers
 * against the fake clock. Actions on a control first find a visible, uncovered spot and then go
 * through the same calls as actions at a point. Once the program has ended, a further event is
 * reported as a failure and not delivered. Scripted spins are built on top, from draws, a click on
 * START and a wait.
 */
#include "tests/support/Player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace nagitama::testing {

Player::Player(PlayerOptions options) : platform(options.startMsOfDay, options.folder), game(platform), router(game) {
  // The form already exists while this time passes, and is initialized only afterwards.
  platform.Advance(options.startUpMs);
  game.InitializeGame();
}

bool Player::StillRunning() {
  if (!platform.ended) return true;
  ADD_FAILURE() << "the program has ended; nothing more can be done";
  return false;
}

Player::Spot Player::SpotOf(const Control& control) {
  const Rect visible = VisibleWindowRect(control);
  if (visible.Empty()) {
    ADD_FAILURE() << control.name << " is not on the window";
    return {0, 0, false};
  }
  const Spot spot{visible.left + visible.width / 2, visible.top + visible.height / 2, true};
  // Asks the router what lies at the middle of the visible part. If another control would take the
  // event, the test fails here and the caller sends nothing.
  if (const Control* there = router.ControlAt(spot.x, spot.y); there != &control) {
    ADD_FAILURE() << control.name << " is covered by " << (there ? there->name : "nothing");
    return {0, 0, false};
  }
  return spot;
}

void Player::PointAt(const Control& control) {
  if (const Spot s = SpotOf(control); s.reachable) MoveTo(s.x, s.y);
}

void Player::Press(const Control& control, int button) {
  if (const Spot s = SpotOf(control); s.reachable) PressAt(s.x, s.y, button);
}

void Player::Release(const Control& control, int button) {
  if (const Spot s = SpotOf(control); s.reachable) ReleaseAt(s.x, s.y, button);
}

void Player::Click(const Control& control, int button) {
  if (const Spot s = SpotOf(control); s.reachable) ClickAt(s.x, s.y, button);
}

// The pointer moves there first, as a real mouse would. Each part checks for the program's end by
// itself, so a press that ends it makes the release a failure.
void Player::ClickAt(int x, int y, int button) {
  MoveTo(x, y);
  PressAt(x, y, button);
  ReleaseAt(x, y, button);
}

void Player::MoveTo(int x, int y) {
  if (StillRunning()) router.PointerMove(x, y);
}

void Player::PressAt(int x, int y, int button) {
  if (StillRunning()) router.PointerDown(x, y, button);
}

void Player::ReleaseAt(int x, int y, int button) {
  if (StillRunning()) router.PointerUp(x, y, button);
}

void Player::PressKey(int keyCode) {
  if (StillRunning()) router.KeyDown(keyCode);
}

void Player::ReleaseKey(int keyCode) {
  if (StillRunning()) router.KeyUp(keyCode);
}

void Player::TapKey(int keyCode) {
  PressKey(keyCode);
  ReleaseKey(keyCode);
}

void Player::Type(const std::string& ascii) {
  for (const char c : ascii) {
    // Key codes for letters are those of the capitals: "a" goes down as 65 but is typed as "a".
    // The cast is needed because toupper is undefined for negative values.
    const int code = std::toupper(static_cast<unsigned char>(c));
    PressKey(code);
    if (StillRunning()) router.TextTyped(std::string(1, c));
    ReleaseKey(code);
  }
}

void Player::LeaveTitleForTheTable() {
  Click(game.Picture8);
  Wait(4000);
}

void Player::Wait(int ms) {
  const std::int64_t end = platform.Milliseconds() + ms;
  // The next due time is asked for anew after each tick, since a tick may start, stop or change
  // timers. The clock is moved to the due time before the tick runs, so the handler reads the
  // right time. A tick due exactly at the end still runs.
  for (auto due = game.timers.NextDue(); due && *due <= end && !platform.ended; due = game.timers.NextDue()) {
    platform.Advance(*due - platform.Milliseconds());
    game.timers.FireOneDue(*due);
  }
  // Covers what is left after the last tick, so the full wait passes even when no timer was due.
  platform.Advance(end - platform.Milliseconds());
}

}  // namespace nagitama::testing

namespace nagitama::testing {

void Player::StartSpinShowing(TileIndex r1, TileIndex r2, TileIndex r3, TileIndex dora) {
  // Faces are drawn at every second reel tick, reels in order, the dora
  // with the first; STOP 1 is armed with the fifth face on show.
  auto face = [this](int reel, TileIndex tile) {
    // Finds the draw that makes the reel pick this tile: at place 4 in a table of 10 it is 4.5 /
    // 10 = 0.45, the middle of that entry's share.
    const auto table = game.ReelTable(reel);
    const auto at = std::find(table.begin(), table.end(), tile);
    EXPECT_NE(at, table.end()) << "reel " << reel << " cannot show tile " << tile;
    return DrawOf(static_cast<int>(at - table.begin()), static_cast<int>(table.size()));
  };
  // Values are added behind those still queued, so leftovers from an earlier script would shift
  // the faces of this spin.
  platform.ScriptDraws({face(1, r1), face(2, r2), face(3, r3), DrawOf(dora, Tile::kCount)});
  // Five rounds in all, for ticks 2, 4, 6, 8 and 10: 15 faces and the dora, 16 draws, used up
  // within the second waited below.
  for (int round = 0; round < 4; ++round) platform.ScriptDraws({face(1, r1), face(2, r2), face(3, r3)});
  Click(game.Image8);
  Wait(1000);
}

void Player::PlaySpin(TileIndex r1, TileIndex r2, TileIndex r3, TileIndex dora) {
  StartSpinShowing(r1, r2, r3, dora);
  // No time passes between these clicks, so the reels stop on the faces already on show and need
  // no further draws.
  Click(game.Image4);
  Click(game.Image5);
  Click(game.Image6);
  if (game.gamePhase == GamePhase::ChanceWindow) Click(game.Image16);
}

}  // namespace nagitama::testing
