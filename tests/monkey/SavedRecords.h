// What the four data files hold, kept as the captions that a start-up must
// show: the halls and the pun-hand list as they stood at their last save,
// passed once through the line's bytes, as a name's double quote or a
// character without a form in code page 932 comes back changed.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/Form1.h"

namespace nagitama::monkey {

// The files in the order that testing::KeptFiles gives them.
enum RecordFileIndex { kHighScores, kHandRecords, kHiddenHands, kPunHands };

class SavedRecords {
 public:
  // What a game found when it started over an empty folder.
  void TakeAsFound(const Form1& game);
  // The game has just saved this file.
  void Saved(const Form1& game, RecordFileIndex file);
  // The files whose captions differ from what was saved last.
  std::vector<std::string> Differences(const Form1& game) const;

 private:
  std::array<std::vector<std::string>, 4> fields_;
};

}  // namespace nagitama::monkey
