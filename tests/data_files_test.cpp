/*
 * Checks how the game's four record files are written, read back at the next start and refused
 * when damaged. Each file is one line of quoted fields in code page 932, while the captions in the
 * game are UTF-8. Most tests put bytes or odd objects into a FakePlatform folder, run
 * InitializeGame on a Form1 and compare the kept captions with the design contents, those of a
 * form that has read no file. A second Form1 on the same platform stands for the next start.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/CodePage932.h"
#include "records/RecordLine.h"
#include "tests/support/KeptCaptions.h"
#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

using Fields = std::optional<std::vector<std::string>>;

TEST(RecordLine, ReadsTheQuotedFieldsOfALine) {
  // Makes a present value from a list, so a row tells a line that was read from one refused as a
  // whole, which is std::nullopt.
  auto fields = [](std::initializer_list<std::string> f) { return Fields(f); };
  const struct {
    const char* line;
    // The number of fields the caller needs. A line with more is cut to it, a line with fewer is
    // refused.
    std::size_t count;
    Fields fields;
  } cases[] = {
      {"\"a\",\"b\"", 2, fields({"a", "b"})},
      {"\"a\",\"b\",\"c\"", 2, fields({"a", "b"})},  // extra fields are ignored
      {"\"\",\",\",\" x \"", 3, fields({"", ",", " x "})},
      {"\"\x83\x5B\x83\x8B\x83\x52\"", 1, fields({"ゼルコ"})},
      // A lead byte without its trail garbles its own field only.
      {"\"a\x81\",\"\x81\"", 2, fields({"a？", "？"})},
      {"\"a\"", 2, std::nullopt},  // short of a field
      {"", 1, std::nullopt},
      {"a\",\"b\"", 2, std::nullopt},  // a field without its opening quote
      {"\"a\",b", 2, std::nullopt},
      {"\"a\" ,\"b\"", 2, std::nullopt},  // a blank before the comma
      {"\"a", 1, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRecordLine(c.line, c.count), c.fields) << c.line;
}

TEST(RecordLine, WritesEveryFieldQuotedInCodePage932AndAQuoteAsTheFullWidthOne) {
  // Some literals are split after an escape because a hex escape takes in all hex digits that
  // follow: "\x57b" would be read as one character.
  const struct {
    std::vector<std::string> fields;
    const char* line;
  } cases[] = {
      {{"0"}, "\"0\"\r\n"},
      {{"", "a,b", "x "}, "\"\",\"a,b\",\"x \"\r\n"},
      {{"ゼルコ", "🀄"}, "\"\x83\x5B\x83\x8B\x83\x52\",\"\x81\x48\"\r\n"},
      {{"a\"b\""},
       "\"a\xFA\x57"
       "b\xFA\x57\"\r\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(WriteRecordLine(c.fields), c.line);
}

const char* const kDataFiles[] = {"high.nmx", "yakuman.nmx", "kakusi.nmx", "goroyaku.nmx"};

std::vector<std::string> DesignCaptions() {
  FakePlatform platform;
  // InitializeGame is not called here, so the captions are those the form is built with.
  return KeptCaptions(Form1(platform));
}

// A game started on a folder that holds one file of the given bytes.
struct StartedGame {
  StartedGame(const char* file, const std::string& bytes) {
    // The file has to be there before InitializeGame, which reads it.
    platform.PutFileBytes(file, bytes);
    game.InitializeGame();
  }
  // Declared before `game`, which is built on it; in the other order the form would be given a
  // platform that does not exist yet.
  FakePlatform platform;
  Form1 game{platform};
};

// `text` `times` times as quoted fields, joined by commas.
std::string Repeated(const std::string& text, int times) {
  // Starts with one field and adds the rest with a comma in front, so there is none at the end:
  // "x" three times gives "x","x","x" with each field quoted. A count below 1 still gives one
  // field.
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
  // The sizes are counted apart from the literals. For goroyaku.nmx: 4 bytes for the flags and
  // their comma, five names of 20 bytes in quotes make 110, 4 commas between them and 2 for the
  // line end, 120 in all.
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
    // ASSERT, not EXPECT: the next line dereferences the optional and must not run when the file
    // is absent.
    ASSERT_TRUE(bytes) << c.file;
    EXPECT_EQ(*bytes, c.bytes) << c.file;
    EXPECT_EQ(bytes->size(), c.size) << c.file;
  }
}

TEST(DataFiles, WhatIsWrittenIsReadBackUnchangedAtTheNextStart) {
  Player player;
  Form1& g = player.game;
  g.Label9(0).caption = "ナギ ";  // confirmed with Space
  // An empty field, a comma inside a field and a field of one blank survive because the quotes,
  // not the commas or blanks, mark where a field ends.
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
  // A plain quote would end the field early, so it is written as the full-width one. The change
  // shows only after reading back; the fields behind these two must still hold their own texts.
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

// A file is one line: a line break typed into a name would cut the line
// short and lose the whole hall at the next start.
TEST(DataFiles, ANameTakesNoLineBreakOrOtherControlCharacter) {
  Player player;
  Form1& g = player.game;
  g.EnterHighScore();
  // The line break, the tab and the delete character are dropped one by one and the letters around
  // them kept, which leaves "abcde".
  player.router.TextTyped("ab\r\ncd\te\x7f");
  g.ConfirmHighScorePage();
  g.ConfirmHighScorePage();
  EXPECT_EQ(g.Label9(0).caption, "abcde");
  Form1 next(player.platform);
  next.InitializeGame();
  EXPECT_EQ(next.Label9(0).caption, "abcde");
  // The last of the fifteen fields: it can come from the file only if no line break cut the line
  // before it.
  EXPECT_EQ(next.Label9(14).caption, g.Label9(14).caption) << "the hall is read whole";
}

// The flags are compared as text, not as a number: " 1" and "01" would both count as 1 but show
// nothing. "1" shows the first hidden row, "10" the second and "11" both.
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
    // Three labels make up a row and must appear together.
    for (const Label* cell : {&g.Label7(15), &g.Label9(24), &g.Label9(32)}) EXPECT_EQ(cell->visible, c.row6);
    for (const Label* cell : {&g.Label7(16), &g.Label9(25), &g.Label9(33)}) EXPECT_EQ(cell->visible, c.row7);
    EXPECT_EQ(g.Label10.caption, c.flags);
    g.WriteHandRecordFiles();
    // Even a text that shows no row, such as " 1", is kept and written back, not put right.
    EXPECT_EQ(started.platform.FileBytes("kakusi.nmx"), line) << "written back as it was read";
  }
}

TEST(DataFiles, PunPicturesFollowTheNamesAlone) {
  const struct {
    const char* flags;
    std::vector<std::string> names;
    // The picture numbers do not follow the slots: ダブルオー７ in slot 2 gives Image39_3 and しちごさん in
    // slot 4 gives Image39_2. A name that is not matched exactly leaves Image35.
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
    // The flags are the first field of goroyaku.nmx, the five names follow.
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

// high.nmx needs 15 fields, yakuman.nmx 16, kakusi.nmx 1 and goroyaku.nmx 6. Each text falls short
// in number or has a field that lacks a quote.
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
    // The parentheses make a std::string of the right side first; without them two char pointers
    // would be added, which does not compile.
    SCOPED_TRACE(c.file + (": " + c.text));
    const StartedGame started(c.file, Utf8ToCodePage932(c.text));
    EXPECT_EQ(KeptCaptions(started.game), design);
    // Captions alone would not show a half-read file: a lenient reader could take the unquoted 1
    // and show this row, or set the picture for １１０番 before it found the later fields missing.
    EXPECT_FALSE(started.game.Label7(15).visible);
    EXPECT_EQ(started.game.Image35(0).picture->name, "Image35");
  }
}

TEST(DataFiles, MissingOrUnreadableFilesLeaveTheDesignContentsAndSavesGoOn) {
  const std::vector<std::string> design = DesignCaptions();
  EXPECT_EQ(KeptCaptions(Player().game), design) << "no files at all";
  // A folder in a file's place can be neither read nor written.
  FakePlatform platform;
  for (const char* file : kDataFiles) {
    std::filesystem::create_directory(platform.folder + "/" + file);
  }
  Form1 game(platform);
  game.InitializeGame();
  EXPECT_EQ(KeptCaptions(game), design);
  // Each save meets a folder it cannot replace; it must return without an exception and leave the
  // captions alone.
  game.WriteHighScoreFile();
  game.WriteHandRecordFiles();
  game.WritePunHandFile();
  EXPECT_EQ(KeptCaptions(game), design);
}

// A start-up that would wait on a file ends the test instead of hanging it.
void StartUpWithin10Seconds(Form1& game) {
  // SIGALRM by default ends the whole process, so a hang stops the run with all its tests. The
  // alarm must be cancelled afterwards, or it would go off in a later test.
  alarm(10);
  game.InitializeGame();
  alarm(0);
}

TEST(DataFiles, ABadFileOfAnyKindLeavesTheDesignContentsAndStartUpGoesOn) {
  const std::string noise = [] {
    std::string bytes;
    // A fixed start value gives the same noise on each run, so a failure can be repeated. It must
    // not be 0: shifts and exclusive-ors of 0 stay 0, and the noise would be all zero bytes.
    std::uint32_t state = 2463534242;
    for (int k = 0; k < 3000; ++k) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      bytes += static_cast<char>(state);
    }
    return bytes;
  }();
  const struct {
    const char* what;
    // std::function, because the noise case captures a local and cannot be a plain function
    // pointer. The named pipe is there because opening one to read normally waits for a writer,
    // which never comes.
    std::function<void(const FakePlatform&, const std::string&)> make;
  } cases[] = {
      {"missing", [](const FakePlatform&, const std::string&) {}},
      {"empty", [](const FakePlatform& p, const std::string& name) { p.PutFileBytes(name, ""); }},
      {"a directory", [](const FakePlatform& p,
                         const std::string& name) { std::filesystem::create_directory(p.folder + "/" + name); }},
      {"a named pipe", [](const FakePlatform& p,
                          const std::string& name) { ASSERT_EQ(mkfifo((p.folder + "/" + name).c_str(), 0600), 0); }},
      {"a link to /dev/zero",
       [](const FakePlatform& p, const std::string& name) {
         // /dev/zero has neither an end nor a line break, so a reader that waits for one of them
         // without a cap would never return.
         std::filesystem::create_symlink("/dev/zero", p.folder + "/" + name);
       }},
      {"binary noise", [&](const FakePlatform& p, const std::string& name) { p.PutFileBytes(name, noise); }},
      {"a UTF-8 byte-order mark",
       [](const FakePlatform& p, const std::string& name) {
         // Sixteen good fields would be enough for any of the four files; only the three bytes
         // before the first quote make the line bad.
         p.PutFileBytes(name, "\xEF\xBB\xBF" + Repeated("1", 16) + "\r\n");
       }},
      {"only a leftover of an interrupted save",
       [](const FakePlatform& p, const std::string& name) {
         // The leftover is well formed, so it would show in the captions if start-up took it for
         // the real file.
         p.PutFileBytes(name + ".new", Repeated("1", 16) + "\r\n");
       }},
  };
  const std::vector<std::string> design = DesignCaptions();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakePlatform platform;
    for (const char* file : kDataFiles) c.make(platform, file);
    Form1 game(platform);
    StartUpWithin10Seconds(game);
    EXPECT_EQ(game.gamePhase, GamePhase::Title) << "the title is shown";
    EXPECT_EQ(KeptCaptions(game), design);
  }
}

// A high.nmx is read whole or not at all: the high-score hall shows either
// the file's fifteen fields or its design contents, never a mixture.
TEST(DataFiles, AFileIsReadWholeOrNotAtAll) {
  // Exactly the fifteen fields high.nmx needs, the first one different so that its place can be
  // checked.
  const std::string fields = "\"a\"," + Repeated("x", 14);
  // 2 << 20 is 2,097,152 characters. The line is well formed, so its length is the only ground for
  // refusing it.
  const std::string longName(2 << 20, 'n');
  const struct {
    const char* what;
    std::string bytes;
    std::optional<std::string> firstName;  // none: the design contents
  } cases[] = {
      {"a line with its CR LF", fields + "\r\n", "a"},
      {"a line without its CR LF", fields, "a"},
      {"a line ended by LF alone", fields + "\nmore", "a"},
      {"a second line is not read", "\"a\"\r\n" + Repeated("x", 14) + "\r\n", std::nullopt},
      {"too few fields", Repeated("x", 14) + "\r\n", std::nullopt},
      {"a field without its quotes", "a," + Repeated("x", 14) + "\r\n", std::nullopt},
      {"a field without its closing quote", Repeated("x", 14) + ",\"a\r\n", std::nullopt},
      {"a lone lead byte at the end of a field", "\"a\x81\"," + Repeated("x", 14) + "\r\n", "a？"},
      {"a line far over the cap", "\"" + longName + "\"," + Repeated("x", 14) + "\r\n", std::nullopt},
  };
  const std::vector<std::string> design = DesignCaptions();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakePlatform platform;
    platform.PutFileBytes("high.nmx", c.bytes);
    Form1 game(platform);
    StartUpWithin10Seconds(game);
    std::vector<std::string> expected = design;
    if (c.firstName) {
      expected[0] = *c.firstName;
      // The first 15 kept captions are those of high.nmx. Index 0 is set above, 1 to 14 here; from
      // 15 on the other files' design contents must stay.
      std::fill(expected.begin() + 1, expected.begin() + 15, "x");
    }
    // Compared whole, as a failure would print the long name.
    EXPECT_TRUE(KeptCaptions(game) == expected) << "the hall begins with " << game.Label9(0).caption.substr(0, 20);
  }
}

TEST(DataFiles, AFileBehindALinkOrInAHugeFileIsRead) {
  FakePlatform platform;
  const std::string line = Repeated("x", 15) + "\r\n";
  platform.PutFileBytes("saved-high", line);
  // The target is a relative name, which is resolved from the folder of the link, not from the
  // working directory.
  std::filesystem::create_symlink("saved-high", platform.folder + "/high.nmx");
  // 200 MB of which only the first line counts, without taking its space on disk.
  platform.PutFileBytes("yakuman.nmx", Repeated("y", 16) + "\r\n");
  // Growing a file this way fills it with zero bytes after the first line. A reader that took in
  // the whole file would have 200 MB to go through.
  std::filesystem::resize_file(platform.folder + "/yakuman.nmx", 200'000'000);
  Form1 game(platform);
  StartUpWithin10Seconds(game);
  EXPECT_EQ(game.Label9(0).caption, "x");
  EXPECT_EQ(game.Label9(14).caption, "x");
  // The first and the last of the sixteen fields of yakuman.nmx.
  EXPECT_EQ(game.Label9(18).caption, "y");
  EXPECT_EQ(game.Label9(33).caption, "y");
}

// A disk that fills up in the middle of a save: writes past the size limit fail.
struct FileSizeLimit {
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    // Lowers only the soft limit. The hard one stays as it was, since an ordinary process could
    // not raise it again and the destructor could not restore the old state.
    const rlimit limited{bytes, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limited);
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error, which is
    // what a save sees on a full disk.
    signal(SIGXFSZ, SIG_IGN);
  }
  // Limit and signal handling belong to the whole process, so they would reach into later tests if
  // they were not put back.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
  }
  rlimit saved{};
};

TEST(DataFiles, ASaveThatRunsOutOfSpaceKeepsTheFileAndTheGameGoesOn) {
  Player player;
  Form1& g = player.game;
  g.WriteHighScoreFile();
  const std::optional<std::string> before = player.platform.FileBytes("high.nmx");
  // 10,000 bytes in one name alone exceed the limit of 4096, so the write fails part of the way
  // through.
  g.Label9(0).caption = std::string(10000, 'n');
  {
    // Lives in a block of its own, so the limit is lifted before the checks and the second save.
    const FileSizeLimit limit(4096);
    g.WriteHighScoreFile();
  }
  EXPECT_TRUE(player.platform.FileBytes("high.nmx") == before)
      << "high.nmx holds " << player.platform.FileBytes("high.nmx").value_or("").size() << " bytes";
  EXPECT_TRUE(g.Label9(0).caption == std::string(10000, 'n')) << "the hall keeps its new entry";
  // One entry, high.nmx itself; a staged file left by the failed save would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(player.platform.folder), {}), 1)
      << "nothing is left behind";
  g.WriteHighScoreFile();
  Form1 next(player.platform);
  next.InitializeGame();
  EXPECT_TRUE(next.Label9(0).caption == std::string(10000, 'n')) << "the next save goes through";
}

TEST(DataFiles, AHandRecordSaveThatCannotWriteTheHallKeepsTheHiddenRowsToo) {
  Player player;
  Form1& g = player.game;
  // A folder in the hall's place makes the first half of the save fail while kakusi.nmx could
  // still be written.
  std::filesystem::create_directory(player.platform.folder + "/yakuman.nmx");
  g.Label9(24).caption = "ナギ";
  g.Label10.caption = "1";
  g.WriteHandRecordFiles();
  // No kakusi.nmx existed before, so nothing at all may be there now: the flags must wait until
  // the hall is saved.
  EXPECT_EQ(player.platform.FileBytes("kakusi.nmx"), std::nullopt);
  Form1 next(player.platform);
  next.InitializeGame();
  EXPECT_FALSE(next.Label9(24).visible) << "the row of 全一色 stays hidden";
  EXPECT_EQ(next.Label10.caption, "0");
}

}  // namespace
}  // namespace nagitama::testing
