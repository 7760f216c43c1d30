// Every save, failed or cut short at each of its system calls in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/KeptCaptions.h"
#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

// One of the game's saves, and a new entry for what it saves.
struct Save {
  const char* what;
  // The first file named decides whether a run counts as old or new, so the hand-record save lists
  // yakuman.nmx before kakusi.nmx.
  std::vector<std::string> files;
  // A plain function pointer: the lambdas capture nothing and can change only the form they are
  // given, so one entry can be made in several games.
  void (*enterNew)(Form1&);
  void (Form1::*write)();
};

const Save kSaves[] = {
    {"the high-score hall",
     {"high.nmx"},
     [](Form1& g) {
       g.Label9(0).caption = "新しい名前";
       g.Label9(5).caption = "999";
       g.Label9(10).caption = "26/12/21";
     },
     &Form1::WriteHighScoreFile},
    // A new holder of 全一色 and its row found: shown with the old holder, it would be wrong.
    {"the hand-record hall",
     {"yakuman.nmx", "kakusi.nmx"},
     [](Form1& g) {
       g.Label9(24).caption = "ナギ";
       g.Label9(32).caption = "26/12/21";
       g.Label10.caption = "1";
     },
     &Form1::WriteHandRecordFiles},
    {"the pun-hand list",
     {"goroyaku.nmx"},
     [](Form1& g) {
       g.Label11.caption = "1";
       g.Label8(0).caption = "１１０番";
     },
     &Form1::WritePunHandFile},
};

// Fail lets the calls after the failed one work, so the save can still tidy up. StopDead lets none
// through after the k-th, as if the program had been killed, so a staged file may stay behind.
enum class Fault { Fail, StopDead };

using Bytes = std::map<std::string, std::string>;
using Captions = std::map<std::string, std::vector<std::string>>;

// Copies the captions, so the result still holds the old ones after the form has changed.
Captions CaptionsByFile(const Form1& g) {
  Captions captions;
  for (const KeptFile& file : KeptFiles(g)) captions[file.name] = file.captions;
  return captions;
}

// The bytes of every file after a healthy save of everything.
Bytes SavedBytes(void (*enter)(Form1&)) {
  FakePlatform platform;
  Form1 g(platform);
  enter(g);
  // Writes all three saves although `enter` changes at most one, so each set has bytes for all
  // four files and the lookups by name find an entry.
  for (const Save& save : kSaves) (g.*save.write)();
  Bytes bytes;
  for (const KeptFile& file : KeptFiles(g)) bytes[file.name] = *platform.FileBytes(file.name);
  return bytes;
}

std::vector<std::string> Names(const FakePlatform& platform) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(platform.folder)) {
    names.push_back(entry.path().filename());
  }
  // A directory is listed in no particular order; sorted, the names can be compared with
  // `allFiles`, which is in alphabetical order.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataFileFaults, KilledOrFailedAtAnyCallASaveLeavesTheOldFileOrTheNewOneWhole) {
  const std::vector<std::string> allFiles{"goroyaku.nmx", "high.nmx", "kakusi.nmx", "yakuman.nmx"};
  for (const Save& save : kSaves) {
    const Bytes oldBytes = SavedBytes([](Form1&) {});
    const Bytes newBytes = SavedBytes(save.enterNew);
    FakePlatform designPlatform;
    const Captions oldCaptions = CaptionsByFile(Form1(designPlatform));
    Form1 entered(designPlatform);
    save.enterNew(entered);
    const Captions newCaptions = CaptionsByFile(entered);
    // The calls of a healthy save.
    designPlatform.fileCalls.Heal();
    (entered.*save.write)();
    // Sets the range of k below, so that each call of a healthy save gets its turn to fail and to
    // be the last.
    const std::size_t calls = designPlatform.fileCalls.Calls().size();

    int oldKept = 0, newMade = 0;
    for (const Fault fault : {Fault::Fail, Fault::StopDead}) {
      for (std::size_t k = 1; k <= calls; ++k) {
        SCOPED_TRACE(std::string(save.what) + (fault == Fault::Fail ? ", call failed: " : ", killed after call: ") +
                     std::to_string(k));
        // Each k gets a folder of its own with all four old files, so no result leans on the fault
        // before it.
        FakePlatform platform;
        for (const auto& [name, bytes] : oldBytes) platform.PutFileBytes(name, bytes);
        Form1 game(platform);
        game.InitializeGame();
        save.enterNew(game);
        // Armed only after InitializeGame, so the fault strikes the save and not the reading at
        // start-up.
        if (fault == Fault::Fail) {
          platform.fileCalls.FailCall(k);
        } else {
          platform.fileCalls.StopDeadAfter(k);
        }
        (game.*save.write)();
        platform.fileCalls.Heal();
        EXPECT_EQ(CaptionsByFile(game), newCaptions) << "the run keeps its new entry";

        std::map<std::string, bool> isNew;
        for (const std::string& name : allFiles) {
          // A file that has vanished becomes "(none)", which matches neither set of bytes and so
          // fails the check.
          const std::string bytes = platform.FileBytes(name).value_or("(none)");
          // Files outside this save have the same bytes in both sets; without `saved` they would
          // count as new although nothing was written to them.
          const bool saved = std::find(save.files.begin(), save.files.end(), name) != save.files.end();
          isNew[name] = saved && bytes == newBytes.at(name);
          EXPECT_TRUE(bytes == oldBytes.at(name) || isNew[name]) << name << " holds " << bytes;
        }
        if (fault == Fault::Fail) {
          EXPECT_EQ(Names(platform), allFiles) << "nothing staged is left behind";
        }
        // The other way round is allowed: a new holder in yakuman.nmx with the old kakusi.nmx
        // leaves the row hidden. With kakusi.nmx ahead, the row would appear under ゼルコ and
        // 99/01/01.
        EXPECT_FALSE(!isNew["yakuman.nmx"] && isNew["kakusi.nmx"]) << "a row found, but its holder not saved";
        (isNew[save.files.front()] ? newMade : oldKept)++;

        // The next start shows each file's old captions or its new ones, whole.
        Form1 next(platform);
        next.InitializeGame();
        const Captions shown = CaptionsByFile(next);
        for (const std::string& name : allFiles) {
          EXPECT_EQ(shown.at(name), (isNew[name] ? newCaptions : oldCaptions).at(name)) << name;
        }
        // A leftover of the save cut short does not stand in the way of the next.
        save.enterNew(next);
        (next.*save.write)();
        for (const std::string& name : save.files) EXPECT_EQ(platform.FileBytes(name), newBytes.at(name)) << name;
        // Holds for StopDead as well: the second save must use up or remove what the killed one
        // left staged.
        EXPECT_EQ(Names(platform), allFiles);
      }
    }
    // Shows that the faults fell on both sides of the moment the file is replaced. If all runs
    // ended alike, the checks above would have tested just one outcome.
    EXPECT_GT(oldKept, 0) << save.what;
    EXPECT_GT(newMade, 0) << save.what;
  }
}

// A save that fails changes nothing of the game's course, and no message is shown.
TEST(DataFileFaults, TheGameGoesOnWhenNoSaveCanBeWritten) {
  const struct {
    const char* what;
    PictureBox Form1::*page;
    GamePhase named;
    Image Form1::*ok;
    GamePhase after;
  } cases[] = {
      {"the high-score hall", &Form1::Picture5, GamePhase::HighScoreNamed, &Form1::Image37, GamePhase::GameOver},
      {"the hand-record hall", &Form1::Picture6, GamePhase::HandRecordNamed, &Form1::Image38, GamePhase::Idle},
      {"the pun-hand list", &Form1::Picture4, GamePhase::PunListShown, &Form1::Image36, GamePhase::Idle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Player player;
    Form1& g = player.game;
    player.LeaveTitleForTheTable();
    (g.*c.page).left = 0;
    (g.*c.page).top = 0;
    g.gamePhase = c.named;
    // With 0, not even the first call gets through, so the save cannot begin to write.
    player.platform.fileCalls.StopDeadAfter(0);
    player.Click(g.*c.ok);
    EXPECT_EQ(g.gamePhase, c.after);
    // Without this the test would also pass if the click never reached a save.
    EXPECT_GT(player.platform.fileCalls.Calls().size(), 0u) << "a save was tried";
    EXPECT_TRUE(Names(player.platform).empty());
  }
}

}  // namespace
}  // namespace nagitama::testing
