/*
 * Runs DataFolder's first-line reading and its whole-file replacing on real files in the folder of
 * a FakePlatform. Bytes are laid with PutFileBytes or made by file system calls, read or replaced
 * through the platform, and compared with what is then on disk. Where the order of the disk calls
 * matters, the list kept by platform.fileCalls is compared as well. The two table tests that put
 * something else in a file's place make a new platform for each case.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "tests/support/FakePlatform.h"

namespace nagitama::testing {
namespace {

namespace fs = std::filesystem;

// The names in the folder, sorted.
std::vector<std::string> Names(const FakePlatform& platform) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(platform.folder)) names.push_back(entry.path().filename());
  // A directory is iterated in no set order, so only the sorted list can be compared with a
  // literal one.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataFolder, ReadsTheFirstLineUpToItsLimit) {
  const struct {
    const char* what;
    std::string bytes;
    std::optional<std::string> line;
  } cases[] = {
      {"ended by CR LF", "abcd\r\nxyz", "abcd"},
      {"ended by CR alone", "ab\rxyz", "ab"},
      {"ended by LF alone", "ab\nxyz", "ab"},
      {"no line end", "abcd", "abcd"},
      {"an empty line", "\r\nxyz", ""},
      {"an empty file", "", ""},
      {"one byte too long", "abcde\r\n", std::nullopt},
      {"too long and no line end", "abcdefgh", std::nullopt},
  };
  FakePlatform platform;
  // A limit of 4 lets short literals stand on both sides of it: the line of "abcd\r\nxyz" is four
  // bytes without its ending and is read, while "abcde\r\n" gives nullopt rather than a cut line.
  const DataFolder folder(platform.folder, platform.fileCalls, 4);
  for (const auto& c : cases) {
    platform.PutFileBytes("high.nmx", c.bytes);
    EXPECT_EQ(folder.ReadFirstLine("high.nmx"), c.line) << c.what;
  }
}

TEST(DataFolder, ReadsALineOfTheFullLimitAndNoLonger) {
  FakePlatform platform;
  const std::string longest(kMaxLineBytes, 'x');
  platform.PutFileBytes("high.nmx", longest + "\r\n");
  EXPECT_TRUE(platform.ReadFirstLine("high.nmx") == longest);
  platform.PutFileBytes("high.nmx", longest + "x\r\n");
  EXPECT_FALSE(platform.ReadFirstLine("high.nmx"));
  // Far over the limit, and only the first of 200 MB read.
  platform.PutFileBytes("high.nmx", "");
  fs::resize_file(platform.folder + "/high.nmx", 200'000'000);
  EXPECT_FALSE(platform.ReadFirstLine("high.nmx")) << "a line of zero bytes, no line end";
}

// A Unix socket bound at the path.
void MakeSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path is a fixed array, and the strict comparison keeps room for the ending zero that
  // memcpy copies along.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // Closing the descriptor does not remove the name bound in the folder, so a socket still stands
  // at the path for the read.
  close(fd);
}

TEST(DataFolder, ReadsOnlyARegularFileWhateverALinkPointsAt) {
  const struct {
    const char* what;
    std::function<void(const std::string& path)> make;
    bool read;
  } cases[] = {
      {"a regular file", [](const std::string& path) { fs::copy_file(path + ".saved", path); }, true},
      {"a link to one", [](const std::string& path) { fs::create_symlink(path + ".saved", path); }, true},
      {"missing", [](const std::string&) {}, false},
      {"a link to nothing", [](const std::string& path) { fs::create_symlink(path + ".gone", path); }, false},
      {"a directory", [](const std::string& path) { fs::create_directory(path); }, false},
      {"a link to a directory", [](const std::string& path) { fs::create_directory_symlink("/", path); }, false},
      {"a named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, false},
      {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, false},
      {"a link to a terminal", [](const std::string& path) { fs::create_symlink("/dev/tty", path); }, false},
      {"a socket", MakeSocket, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new folder for each case, since what the case makes must be created at a free name.
    FakePlatform platform;
    platform.PutFileBytes("high.nmx.saved", "\"a\"\r\n");
    c.make(platform.folder + "/high.nmx");
    alarm(10);  // a read that waits ends the test instead of hanging it
    EXPECT_EQ(platform.ReadFirstLine("high.nmx"), c.read ? std::optional<std::string>("\"a\"") : std::nullopt);
    alarm(0);
  }
}

TEST(DataFolder, ReplacesFilesWholeAndLeavesNothingStaged) {
  FakePlatform platform;
  platform.PutFileBytes("high.nmx", std::string(500, 'o'));
  // Longer than the three bytes of "new", so a staging file opened without being emptied would
  // leave a tail of j in high.nmx.
  platform.PutFileBytes("high.nmx.new", std::string(900, 'j'));  // left by a save cut short
  const std::array files{FileContents{"high.nmx", "new"}, FileContents{"kakusi.nmx", "\"0\"\r\n"}};
  EXPECT_TRUE(platform.ReplaceFiles(files));
  EXPECT_EQ(platform.FileBytes("high.nmx"), "new");
  EXPECT_EQ(platform.FileBytes("kakusi.nmx"), "\"0\"\r\n");
  EXPECT_EQ(Names(platform), (std::vector<std::string>{"high.nmx", "kakusi.nmx"}));
}

// Written out in full and flushed to disk before any replacing; each rename
// made durable by syncing the folder before the next.
TEST(DataFolder, AReplaceSyncsEachFileBeforeItsRenameAndTheFolderAfter) {
  FakePlatform platform;
  const std::array files{FileContents{"yakuman.nmx", "y"}, FileContents{"kakusi.nmx", "k"}};
  // Empties the list of recorded calls, so that only those of ReplaceFiles are compared below.
  platform.fileCalls.Heal();
  ASSERT_TRUE(platform.ReplaceFiles(files));
  using C = FileCall;
  const std::vector<FileCall> writeOut{C::Open, C::Write, C::Sync, C::Close};
  const std::vector<FileCall> renameAndSync{C::Rename, C::Open, C::Sync, C::Close};
  std::vector<FileCall> expected;
  // For two files this makes 4 + 4 + 4 + 4 = 16 calls. The list holds kinds of call only, so it
  // does not tell which file a call was for.
  for (const auto* part : {&writeOut, &writeOut, &renameAndSync, &renameAndSync}) {
    expected.insert(expected.end(), part->begin(), part->end());
  }
  EXPECT_EQ(platform.fileCalls.Calls(), expected);
}

// A regular file cannot be renamed over a directory, so a directory under a live name makes just
// that rename fail. Files are put in place in the order given and a failure stops the rest: with
// yakuman.nmx blocked, kakusi.nmx does not appear; with kakusi.nmx blocked, yakuman.nmx already
// holds "y". A false result therefore does not mean that nothing changed.
TEST(DataFolder, WhatCannotBeReplacedKeepsItsBytesAndWhatIsStagedGoes) {
  const struct {
    const char* what;
    const char* directory;  // in place of this live file
    std::vector<std::string> names;
  } cases[] = {
      {"the first cannot be replaced: neither is", "yakuman.nmx", {"yakuman.nmx"}},
      {"the second cannot be replaced: the first is", "kakusi.nmx", {"kakusi.nmx", "yakuman.nmx"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    FakePlatform platform;
    fs::create_directory(platform.folder + "/" + c.directory);
    const std::array files{FileContents{"yakuman.nmx", "y"}, FileContents{"kakusi.nmx", "k"}};
    EXPECT_FALSE(platform.ReplaceFiles(files));
    EXPECT_TRUE(fs::is_directory(platform.folder + "/" + c.directory));
    EXPECT_EQ(Names(platform), c.names) << "no staging file is left";
    if (c.names.size() == 2) {
      EXPECT_EQ(platform.FileBytes("yakuman.nmx"), "y");
    }
  }
}

TEST(DataFolder, AStagingNameThatIsALinkIsNotFollowed) {
  FakePlatform platform;
  platform.PutFileBytes("elsewhere", "keep");
  // The target is relative and resolves inside the folder, so writing through the link would
  // change the file elsewhere. The replace has to fail instead, with high.nmx left as it was.
  fs::create_symlink("elsewhere", platform.folder + "/high.nmx.new");
  platform.PutFileBytes("high.nmx", "old");
  const std::array files{FileContents{"high.nmx", "new"}};
  EXPECT_FALSE(platform.ReplaceFiles(files));
  EXPECT_EQ(platform.FileBytes("elsewhere"), "keep");
  EXPECT_EQ(platform.FileBytes("high.nmx"), "old");
}

}  // namespace
}  // namespace nagitama::testing
