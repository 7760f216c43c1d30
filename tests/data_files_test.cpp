#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "records/RecordLine.h"
#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

using Fields = std::optional<std::vector<std::string>>;

TEST(RecordLine, ReadsTheQuotedFieldsOfTheFirstLine) {
  auto fields = [](std::initializer_list<std::string> f) { return Fields(f); };
  const struct {
    const char* text;
    std::size_t count;
    Fields fields;
  } cases[] = {
      {"\"a\",\"b\"\r\n", 2, fields({"a", "b"})},
      {"\"a\",\"b\",\"c\"\r\n", 2, fields({"a", "b"})},  // extra fields are ignored
      {"\"\",\",\",\" x \"\r\n", 3, fields({"", ",", " x "})},
      {"\"a\"", 1, fields({"a"})},              // no line end
      {"\"a\"\r\n", 2, std::nullopt},           // short of a field
      {"\"a\"\r\n\"b\"\r\n", 2, std::nullopt},  // a second line is not read
      {"", 1, std::nullopt},
      {"a\",\"b\"\r\n", 2, std::nullopt},  // a field without its opening quote
      {"\"a\",b\r\n", 2, std::nullopt},
      {"\"a\" ,\"b\"\r\n", 2, std::nullopt},  // a blank before the comma
      {"\"a\r\nb\"\r\n", 1, std::nullopt},    // the line ends inside the field
      {"\"a", 1, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRecordLine(c.text, c.count), c.fields) << c.text;
}

TEST(RecordLine, WritesEveryFieldQuotedAndAQuoteAsTheFullWidthOne) {
  const struct {
    std::vector<std::string> fields;
    const char* line;
  } cases[] = {
      {{"0"}, "\"0\"\r\n"},
      {{"", "a,b", "x "}, "\"\",\"a,b\",\"x \"\r\n"},
      {{"a\"b\""}, "\"a＂b＂\"\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(WriteRecordLine(c.fields), c.line);
}

// Every caption that the four files keep, in their field order.
std::vector<std::string> KeptCaptions(const Form1& g) {
  std::vector<std::string> captions;
  for (int i = 0; i <= 14; ++i) captions.push_back(g.Label9(i).caption);
  for (int i = 18; i <= 33; ++i) captions.push_back(g.Label9(i).caption);
  captions.push_back(g.Label10.caption);
  captions.push_back(g.Label11.caption);
  for (int k = 0; k <= 4; ++k) captions.push_back(g.Label8(k).caption);
  return captions;
}

std::vector<std::string> DesignCaptions() {
  FakePlatform platform;
  return KeptCaptions(Form1(platform));
}

// A game started on a folder that holds one file, its UTF-8 text written in
// code page 932.
struct StartedGame {
  StartedGame(const char* file, const std::string& text) {
    platform.WriteTextFile(file, text);
    game.InitializeGame();
  }
  FakePlatform platform;
  Form1 game{platform};
};

// `text` `times` times as quoted fields, joined by commas.
std::string Repeated(const std::string& text, int times) {
  std::string fields = "\"" + text + "\"";
  for (int k = 1; k < times; ++k) fields += ",\"" + text + "\"";
  return fields;
}

TEST(DataFiles, TheDesignContentsAreWrittenAsTheirExactBytes) {
  Player player;
  player.game.WriteHighScoreFile();
  player.game.WriteHandRecordFiles();
  player.game.WritePunHandFile();
  std::string unknownName;  // "？" ten times
  for (int k = 0; k < 10; ++k) unknownName += "\x81\x48";
  const struct {
    const char* file;
    std::string bytes;
    std::size_t size;
  } cases[] = {
      {"kakusi.nmx", "\"0\"\r\n", 5},
      {"goroyaku.nmx", "\"0\"," + Repeated(unknownName, 5) + "\r\n", 120},
      {"high.nmx",
       "\"zelko\",\"pumitoru\",\"yuvi\",\"sorbek\",\"gippero\",\"300\",\"200\",\"150\",\"100\",\"50\"," +
           Repeated("99/01/01", 5) + "\r\n",
       130},
      {"yakuman.nmx", Repeated("\x83\x5B\x83\x8B\x83\x52", 8) + "," + Repeated("99/01/01", 8) + "\r\n", 161},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> bytes = player.platform.FileBytes(c.file);
    ASSERT_TRUE(bytes) << c.file;
    EXPECT_EQ(*bytes, c.bytes) << c.file;
    EXPECT_EQ(bytes->size(), c.size) << c.file;
  }
}

TEST(DataFiles, WhatIsWrittenIsReadBackUnchangedAtTheNextStart) {
  Player player;
  Form1& g = player.game;
  g.Label9(0).caption = "ナギ ";  // confirmed with Space
  g.Label9(1).caption = "";
  g.Label9(2).caption = "a,b";
  g.Label9(5).caption = "12345";
  g.Label9(10).caption = "26/12/21";
  g.Label9(18).caption = " ";
  g.Label9(19).caption = ",";
  g.Label9(33).caption = "26/12/21";
  g.Label10.caption = "11";
  g.Label11.caption = "10001";
  g.Label8(0).caption = "１１０番";
  g.Label8(4).caption = "しちごさん";
  g.WriteHighScoreFile();
  g.WriteHandRecordFiles();
  g.WritePunHandFile();
  Form1 next(player.platform);
  next.InitializeGame();
  EXPECT_EQ(KeptCaptions(next), KeptCaptions(g));
}

TEST(DataFiles, AQuoteInANameComesBackAsTheFullWidthOneAndTheLineStaysWhole) {
  Player player;
  player.game.Label9(3).caption = "\"a\"";
  player.game.Label9(18).caption = "x\"y";
  player.game.WriteHighScoreFile();
  player.game.WriteHandRecordFiles();
  Form1 next(player.platform);
  next.InitializeGame();
  EXPECT_EQ(next.Label9(3).caption, "＂a＂");
  EXPECT_EQ(next.Label9(4).caption, "gippero") << "the next field is its own";
  EXPECT_EQ(next.Label9(18).caption, "x＂y");
  EXPECT_EQ(next.Label9(19).caption, "ゼルコ");
}

TEST(DataFiles, OnlyTheExactFlagTextsShowTheHiddenRows) {
  const struct {
    std::string flags;
    bool row6, row7;
  } cases[] = {
      {"1", true, false},  {"10", false, true},  {"11", true, true},
      {"0", false, false}, {" 1", false, false}, {"01", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    const std::string line = "\"" + c.flags + "\"\r\n";
    StartedGame started("kakusi.nmx", line);
    Form1& g = started.game;
    for (const Label* cell : {&g.Label7(15), &g.Label9(24), &g.Label9(32)}) EXPECT_EQ(cell->visible, c.row6);
    for (const Label* cell : {&g.Label7(16), &g.Label9(25), &g.Label9(33)}) EXPECT_EQ(cell->visible, c.row7);
    EXPECT_EQ(g.Label10.caption, c.flags);
    g.WriteHandRecordFiles();
    EXPECT_EQ(started.platform.FileBytes("kakusi.nmx"), line) << "written back as it was read";
  }
}

TEST(DataFiles, PunPicturesFollowTheNamesAlone) {
  const struct {
    const char* flags;
    std::vector<std::string> names;
    std::array<const char*, 5> pictures;
  } cases[] = {
      // Every name found, none of them in the flags; a sixth field is ignored.
      {"0",
       {"１１０番", "１１９番", "ダブルオー７", "島村ジョー", "しちごさん", "extra"},
       {"Image39_0", "Image39_1", "Image39_3", "Image39_4", "Image39_2"}},
      // Every flag, but digits of the other width, a trailing blank and no name.
      {"11111",
       {"110番", "１１９番 ", "？？？？？？？？？？", "島村ジョー", "しちごさん"},
       {"Image35", "Image35", "Image35", "Image39_4", "Image39_2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    std::vector<std::string> fields{c.flags};
    fields.insert(fields.end(), c.names.begin(), c.names.end());
    StartedGame started("goroyaku.nmx", WriteRecordLine(fields));
    const Form1& g = started.game;
    EXPECT_EQ(g.Label11.caption, c.flags);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(g.Label8(k).caption, c.names[static_cast<std::size_t>(k)]);
      EXPECT_EQ(g.Image35(k).picture->name, c.pictures[static_cast<std::size_t>(k)]) << "slot " << k;
    }
  }
}

TEST(DataFiles, AFileThatDoesNotGiveAllItsFieldsLeavesItsDesignContents) {
  const struct {
    const char* file;
    std::string text;
  } cases[] = {
      {"high.nmx", Repeated("x", 14) + "\r\n"},
      {"yakuman.nmx", Repeated("x", 15) + ",x\r\n"},
      {"kakusi.nmx", ""},
      {"kakusi.nmx", "1\r\n"},
      {"goroyaku.nmx", "\"11111\",\"１１０番\"\r\n"},
      {"goroyaku.nmx", Repeated("１１０番", 5) + ",\"しちごさん\r\n"},
  };
  const std::vector<std::string> design = DesignCaptions();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file + (": " + c.text));
    const StartedGame started(c.file, c.text);
    EXPECT_EQ(KeptCaptions(started.game), design);
    EXPECT_FALSE(started.game.Label7(15).visible);
    EXPECT_EQ(started.game.Image35(0).picture->name, "Image35");
  }
}

TEST(DataFiles, MissingOrUnreadableFilesLeaveTheDesignContentsAndSavesGoOn) {
  const std::vector<std::string> design = DesignCaptions();
  EXPECT_EQ(KeptCaptions(Player().game), design) << "no files at all";
  // A folder in a file's place can be neither read nor written.
  FakePlatform platform;
  for (const char* file : {"high.nmx", "yakuman.nmx", "kakusi.nmx", "goroyaku.nmx"}) {
    std::filesystem::create_directory(platform.folder + "/" + file);
  }
  Form1 game(platform);
  game.InitializeGame();
  EXPECT_EQ(KeptCaptions(game), design);
  game.WriteHighScoreFile();
  game.WriteHandRecordFiles();
  game.WritePunHandFile();
  EXPECT_EQ(KeptCaptions(game), design);
}

}  // namespace
}  // namespace nagitama::testing
