/*
 * Keeps, for each record file, the captions that the next start-up is expected to show.
 * TakeAsFound sets all four entries, Saved replaces one of them after a save, and Differences
 * names the files whose captions on the form no longer match. All three rely on KeptFiles giving
 * the files in one fixed order.
 */
#include "tests/monkey/SavedRecords.h"

#include "records/RecordLine.h"
#include "tests/support/KeptCaptions.h"

namespace nagitama::monkey {

void SavedRecords::TakeAsFound(const Form1& game) {
  const auto files = testing::KeptFiles(game);
  for (std::size_t k = 0; k < fields_.size(); ++k) fields_[k] = files[k].captions;
}

void SavedRecords::Saved(const Form1& game, RecordFileIndex file) {
  const std::vector<std::string> captions = testing::KeptFiles(game)[file].captions;
  // The bytes the save wrote, read back as a start-up reads them: up to the
  // first line end.
  const std::string bytes = WriteRecordLine(captions);
  // Where there is no line end, find_first_of gives npos and substr takes all the bytes.
  const auto fields = ReadRecordLine(std::string_view(bytes).substr(0, bytes.find_first_of("\r\n")), captions.size());
  // The marker makes Differences name this file unless its captions happen to be exactly that one
  // string.
  fields_[file] = fields ? *fields : std::vector<std::string>{"(the line did not read back)"};
}

std::vector<std::string> SavedRecords::Differences(const Form1& game) const {
  std::vector<std::string> names;
  const auto files = testing::KeptFiles(game);
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    if (files[k].captions != fields_[k]) names.emplace_back(files[k].name);
  }
  return names;
}

}  // namespace nagitama::monkey
