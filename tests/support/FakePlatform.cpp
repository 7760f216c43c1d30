/*
 * Supplies the game with time, random values and files that a test controls. Advance moves two
 * clocks together: a running count of milliseconds and a time of day that wraps. Draws come from a
 * queue first and then from the fallbacks, while movement steps are counted against a limit.
 */
#include "tests/support/FakePlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ClockText.h"

namespace nagitama::testing {
namespace {

constexpr std::int64_t kMsPerDay = std::int64_t{kSecondsPerDay} * 1000;

std::string NewFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "nagitama-test-XXXXXX").string();
  // mkdtemp writes the unique name over the X's in place, so pattern then holds the folder's real
  // name.
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
  return pattern;
}

}  // namespace

// folder and fileCalls are declared before files_ and so are ready when it is built from them;
// keep that order in the class.
FakePlatform::FakePlatform(int startMsOfDay, const std::string& existingFolder)
    : folder(existingFolder.empty() ? NewFolder() : existingFolder),
      ownsFolder_(existingFolder.empty()),
      msOfDay_(startMsOfDay),
      files_(folder, fileCalls) {}

FakePlatform::~FakePlatform() {
  if (!ownsFolder_) return;
  std::error_code ignored;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder, ignored);
}

void FakePlatform::Advance(std::int64_t ms) {
  elapsedMs_ += ms;
  msOfDay_ = (msOfDay_ + ms) % kMsPerDay;
}

// In C++ the remainder keeps the sign, hence the second round: 5 s back from 00:00:01 gives -4000,
// and adding a day makes it 23:59:56.
void FakePlatform::SetWallClockBy(std::int64_t ms) { msOfDay_ = ((msOfDay_ + ms) % kMsPerDay + kMsPerDay) % kMsPerDay; }

std::string FakePlatform::TimeOfDay() const { return FormatTimeOfDay(static_cast<int>(msOfDay_ / 1000)); }

double FakePlatform::NextUniform() {
  if (draws_.empty()) {
    if (drawSource) return drawSource();
    if (drawWhenUnscripted) return *drawWhenUnscripted;
    ADD_FAILURE() << "the game drew a random value that the test did not script";
    return 0.0;
  }
  const double value = draws_.front();
  draws_.pop_front();
  return value;
}

void FakePlatform::ShowMovementStep() {
  ++movementSteps;
  // The step that reaches the limit still passes; the next one throws.
  if (movementSteps > movementStepLimit) throw RunawayLoop{};
}

// Reads past fileCalls, so a look at a file is neither counted nor made to fail. An empty file
// gives an empty string, a file that cannot be opened gives nullopt.
std::optional<std::string> FakePlatform::FileBytes(const std::string& bareName) const {
  std::ifstream in(folder + "/" + bareName, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void FakePlatform::PutFileBytes(const std::string& bareName, const std::string& bytes) const {
  std::ofstream(folder + "/" + bareName, std::ios::binary) << bytes;
}

}  // namespace nagitama::testing
