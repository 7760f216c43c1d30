// Fuzzes the reading of the data files, on real files in a folder: the
// first-line reader, and start-up's ReadDataFiles over all four files.
//
// An input is four letters, one for each of high.nmx, yakuman.nmx,
// kakusi.nmx and goroyaku.nmx, telling what stands under that name, then the
// four files' bytes, separated by the byte 0x1E:
//   m  nothing            d  a directory      p  a named pipe
//   z  a link to /dev/zero                    l  a link to a file of the bytes
//   s  only the staging file of a save cut short, holding the bytes
//   any other letter: a file of the bytes
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Form1.h"
#include "platform/DataFolder.h"
#include "records/RecordLine.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/KeptCaptions.h"

namespace nagitama::testing {
namespace {

constexpr char kSeparator = '\x1E';
// Small enough that lines over it are common.
constexpr std::size_t kSmallLineLimit = 16;

struct LaidFile {
  char kind = 'f';
  std::string bytes;
};

std::vector<LaidFile> Parse(std::string_view input, std::size_t count) {
  std::vector<LaidFile> files(count);
  for (std::size_t k = 0; k < count && k < input.size(); ++k) files[k].kind = input[k];
  input.remove_prefix(std::min(count, input.size()));
  for (LaidFile& file : files) {
    const std::size_t end = input.find(kSeparator);
    file.bytes = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  return files;
}

void Lay(const FakePlatform& platform, const std::string& name, const LaidFile& file) {
  namespace fs = std::filesystem;
  const std::string path = platform.folder + "/" + name;
  const std::string target = path + ".target";
  const std::string staged = path + ".new";
  std::error_code ignored;
  fs::remove_all(path, ignored);
  fs::remove(target, ignored);
  fs::remove(staged, ignored);
  switch (file.kind) {
    case 'm':
      break;
    case 'd':
      fs::create_directory(path, ignored);
      break;
    case 'p':
      mkfifo(path.c_str(), 0600);
      break;
    case 'z':
      fs::create_symlink("/dev/zero", path, ignored);
      break;
    case 'l':
      platform.PutFileBytes(name + ".target", file.bytes);
      fs::create_symlink(target, path, ignored);
      break;
    case 's':
      platform.PutFileBytes(name + ".new", file.bytes);
      break;
    default:
      platform.PutFileBytes(name, file.bytes);
  }
}

// What the reader must give: a file's first line, if it is not too long.
std::optional<std::string> ExpectedLine(const LaidFile& file, std::size_t limit) {
  if (std::string_view("mdpzs").find(file.kind) != std::string_view::npos) return std::nullopt;
  const std::string line = file.bytes.substr(0, file.bytes.find_first_of("\r\n"));
  if (line.size() > limit) return std::nullopt;
  return line;
}

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "data files fuzz: %s\n", what);
  std::abort();
}

}  // namespace
}  // namespace nagitama::testing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace nagitama;
  using namespace nagitama::testing;
  static FakePlatform platform;  // one folder for the whole run
  static const std::vector<KeptFile> design = KeptFiles(Form1(platform));
  static const DataFolder smallLimit(platform.folder, platform.fileCalls, kSmallLineLimit);

  platform.fileCalls.Heal();  // forgets the calls of the input before
  const std::vector<LaidFile> files = Parse({reinterpret_cast<const char*>(data), size}, design.size());
  for (std::size_t k = 0; k < design.size(); ++k) Lay(platform, design[k].name, files[k]);

  std::vector<std::optional<std::string>> lines;
  for (std::size_t k = 0; k < design.size(); ++k) {
    lines.push_back(platform.ReadFirstLine(design[k].name));
    Require(lines.back() == ExpectedLine(files[k], kMaxLineBytes), "the first line as read");
    Require(smallLimit.ReadFirstLine(design[k].name) == ExpectedLine(files[k], kSmallLineLimit),
            "the first line as read with a small limit");
  }

  Form1 game(platform);
  game.InitializeGame();
  Require(game.gamePhase == GamePhase::Title, "start-up shows the title");
  const std::vector<KeptFile> shown = KeptFiles(game);
  for (std::size_t k = 0; k < design.size(); ++k) {
    const std::size_t count = design[k].captions.size();
    const auto fields = lines[k] ? ReadRecordLine(*lines[k], count) : std::nullopt;
    Require(shown[k].captions == fields.value_or(design[k].captions), "a file is read whole or not at all");
    // What was read is saved as a line that reads back the same.
    std::string saved = WriteRecordLine(shown[k].captions);
    saved.resize(saved.size() - 2);  // without its CR LF
    Require(ReadRecordLine(saved, count) == shown[k].captions, "what was read reads back the same once saved");
  }
  return 0;
}
