// The data files: the two halls and the pun-hand list kept between runs, one
// line each, read once at start-up and rewritten whole when confirmed.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "records/PunHands.h"
#include "records/RecordLine.h"

namespace nagitama {
namespace {

// A file and the captions its fields copy, in field order.
struct DataFile {
  const char* name;
  std::vector<Label*> cells;
};

std::vector<Label*> Cells(ControlArray<Label>& labels, int first, int last) {
  std::vector<Label*> cells;
  for (int index = first; index <= last; ++index) cells.push_back(&labels(index));
  return cells;
}

DataFile HighScoreFile(Form1& g) { return {"high.nmx", Cells(g.Label9, 0, 14)}; }
DataFile HandRecordFile(Form1& g) { return {"yakuman.nmx", Cells(g.Label9, 18, 33)}; }
DataFile HiddenHandFile(Form1& g) { return {"kakusi.nmx", {&g.Label10}}; }
DataFile PunHandFile(Form1& g) {
  DataFile file{"goroyaku.nmx", Cells(g.Label8, 0, 4)};
  file.cells.insert(file.cells.begin(), &g.Label11);
  return file;
}

// A file that is missing, unreadable or short of its fields leaves every one
// of its captions as it is, so a damaged file never half-fills a hall.
void Read(Platform& platform, const DataFile& file) {
  const std::optional<std::string> line = platform.ReadFirstLine(file.name);
  if (!line) return;
  const auto fields = ReadRecordLine(*line, file.cells.size());
  if (!fields) return;
  for (std::size_t k = 0; k < file.cells.size(); ++k) file.cells[k]->caption = (*fields)[k];
}

FileContents LineOf(const DataFile& file) {
  std::vector<std::string> fields;
  for (const Label* cell : file.cells) fields.push_back(cell->caption);
  return {file.name, WriteRecordLine(fields)};
}

// The files of one save are replaced together. The game shows no message
// about its files: a save that fails leaves the run as it is.
void Save(Platform& platform, std::initializer_list<DataFile> files) {
  std::vector<FileContents> lines;
  for (const DataFile& file : files) lines.push_back(LineOf(file));
  platform.ReplaceFiles(lines);
}

void ShowRow(std::initializer_list<Label*> row) {
  for (Label* cell : row) cell->visible = true;
}

}  // namespace

void Form1::ReadDataFiles() {
  Read(platform, HighScoreFile(*this));
  Read(platform, HandRecordFile(*this));
  Read(platform, HiddenHandFile(*this));
  // Only the exact texts that the game writes show a row; the rows of
  // 全一色 and ダブ東ドラ三 start hidden.
  const std::string& hidden = Label10.caption;
  if (hidden == "1" || hidden == "11") ShowRow({&Label7(15), &Label9(24), &Label9(32)});
  if (hidden == "10" || hidden == "11") ShowRow({&Label7(16), &Label9(25), &Label9(33)});
  Read(platform, PunHandFile(*this));
  // The pictures follow the names alone; the flags are for the awards.
  for (int slot = 0; slot < static_cast<int>(kPunHands.size()); ++slot) {
    const PunHand& pun = kPunHands[static_cast<std::size_t>(slot)];
    if (Label8(slot).caption == pun.name) Image35(slot).picture = Image39(pun.picture).picture;
  }
}

void Form1::WriteHighScoreFile() { Save(platform, {HighScoreFile(*this)}); }

// The hall first: a crash between the two leaves a new holder in a row still
// hidden, never a row shown with the holder it had before.
void Form1::WriteHandRecordFiles() { Save(platform, {HandRecordFile(*this), HiddenHandFile(*this)}); }

void Form1::WritePunHandFile() { Save(platform, {PunHandFile(*this)}); }

}  // namespace nagitama
