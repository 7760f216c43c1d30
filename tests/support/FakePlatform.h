// The platform that the tests play on: a clock that moves only when the test
// says so, random values that the test scripts, and files in a fresh folder
// or in one that several games share.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "tests/support/FaultyFileCalls.h"

namespace nagitama::testing {

class FakePlatform : public Platform {
 public:
  // The wall clock starts at the given time of day, in milliseconds after
  // midnight. The files live in a fresh folder that goes with the platform,
  // or in the given one, which stays for a later game to start over.
  explicit FakePlatform(int startMsOfDay = 12 * 3600 * 1000, const std::string& existingFolder = {});
  ~FakePlatform() override;

  // Moves both clocks on; the wall clock wraps at midnight.
  void Advance(std::int64_t ms);
  // Sets the wall clock alone forward or back, as a time correction does.
  void SetWallClockBy(std::int64_t ms);

  std::string TimeOfDay() const override;
  std::string Today() const override { return today; }
  std::int64_t Milliseconds() const override { return elapsedMs_; }

  // Values handed out by NextUniform, in order; once they run out, the draw
  // source, or else the fallback value, and without either an unscripted
  // draw fails the test.
  void ScriptDraws(std::initializer_list<double> values) { draws_.insert(draws_.end(), values); }
  std::function<double()> drawSource;
  std::optional<double> drawWhenUnscripted;
  void ReseedFromClock() override { ++reseeds; }
  double NextUniform() override;

  std::optional<std::string> ReadFirstLine(const std::string& bareName) override {
    return files_.ReadFirstLine(bareName);
  }
  bool ReplaceFiles(std::span<const FileContents> files) override {
    filesWritten += static_cast<int>(files.size());
    return files_.Replace(files);
  }
  int filesWritten = 0;  // files the game asked to replace, saved or not
  // The raw bytes of a file in the folder, and a way to put them there.
  std::optional<std::string> FileBytes(const std::string& bareName) const;
  void PutFileBytes(const std::string& bareName, const std::string& bytes) const;

  Size ScreenSize() const override { return screen; }
  Size WindowOuterSize() const override { return windowOuter; }
  void MoveWindow(int left, int top) override { windowPlace = Rect{left, top, windowOuter.width, windowOuter.height}; }

  // A movement loop that never meets its end would hang the test: past the
  // limit, the step throws RunawayLoop out of the game instead.
  struct RunawayLoop {};
  int movementStepLimit = 10'000'000;
  void ShowMovementStep() override;
  void EndProgram() override { ended = true; }

  const std::string folder;
  // The system calls of the files in the folder, which tests can make fail.
  FaultyFileCalls fileCalls;
  std::string today = "26/12/21";
  Size screen{1024, 768};
  Size windowOuter{302, 284};
  std::optional<Rect> windowPlace;
  int reseeds = 0;
  int movementSteps = 0;
  bool ended = false;

 private:
  bool ownsFolder_;
  std::int64_t elapsedMs_ = 0;
  std::int64_t msOfDay_;
  std::deque<double> draws_;
  DataFolder files_;
};

}  // namespace nagitama::testing
