#include "tests/monkey/SavedRecords.h"

#include "records/RecordLine.h"

namespace nagitama::monkey {
namespace {

std::vector<const Label*> Cells(const ControlArray<Label>& labels, int first, int last) {
  std::vector<const Label*> cells;
  for (int index = first; index <= last; ++index) cells.push_back(&labels(index));
  return cells;
}

std::vector<std::string> CaptionsOf(const RecordFile& file) {
  std::vector<std::string> captions;
  for (const Label* cell : file.cells) captions.push_back(cell->caption);
  return captions;
}

}  // namespace

std::array<RecordFile, 4> RecordFilesOf(const Form1& game) {
  std::vector<const Label*> pun = Cells(game.Label8, 0, 4);
  pun.insert(pun.begin(), &game.Label11);
  return {{{"high.nmx", Cells(game.Label9, 0, 14)},
           {"yakuman.nmx", Cells(game.Label9, 18, 33)},
           {"kakusi.nmx", {&game.Label10}},
           {"goroyaku.nmx", pun}}};
}

void SavedRecords::TakeAsFound(const Form1& game) {
  const auto files = RecordFilesOf(game);
  for (std::size_t k = 0; k < files.size(); ++k) fields_[k] = CaptionsOf(files[k]);
}

void SavedRecords::Saved(const Form1& game, RecordFileIndex file) {
  const RecordFile record = RecordFilesOf(game)[file];
  const std::vector<std::string> captions = CaptionsOf(record);
  // The bytes the save wrote, read back as a start-up reads them: up to the
  // first line end.
  const std::string bytes = WriteRecordLine(captions);
  const auto fields = ReadRecordLine(std::string_view(bytes).substr(0, bytes.find_first_of("\r\n")), captions.size());
  fields_[file] = fields ? *fields : std::vector<std::string>{"(the line did not read back)"};
}

std::vector<std::string> SavedRecords::Differences(const Form1& game) const {
  std::vector<std::string> names;
  const auto files = RecordFilesOf(game);
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (CaptionsOf(files[k]) != fields_[k]) names.emplace_back(files[k].name);
  }
  return names;
}

}  // namespace nagitama::monkey
