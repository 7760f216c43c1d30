#include "tests/monkey/Monkey.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "tests/monkey/Inputs.h"
#include "tests/monkey/StateReport.h"

namespace nagitama::monkey {
namespace {

using Kind = Monkey::Kind;

// How often each kind of event comes. Space and the clicks drive the game
// through its phases; the close box, like X and Quit, ends the program and
// so comes rarely enough for games to get deep.
struct WeightedKind {
  Kind kind;
  int weight;
};
constexpr WeightedKind kEventMix[] = {
    {Kind::Move, 1100},    {Kind::Press, 700},    {Kind::Release, 800}, {Kind::Click, 1700},
    {Kind::KeyDown, 1500}, {Kind::KeyUp, 1300},   {Kind::KeyTap, 900},  {Kind::KeyTakenByInputMethod, 60},
    {Kind::TypeText, 200}, {Kind::TypeKeys, 150}, {Kind::Compose, 120}, {Kind::Wait, 1600},
    {Kind::CloseBox, 1},   {Kind::BetAll, 0},
};
// A game that bets everything presses the All coin often.
constexpr int kBetAllWeight = 500;

// Waits from nothing to an hour, mostly of the lengths of the game's steps.
struct WaitRange {
  int low, high;
  int weight;
};
constexpr WaitRange kWaits[] = {
    {0, 0, 250}, {1, 300, 300}, {300, 1500, 300}, {1500, 5000, 120}, {5000, 60000, 28}, {60000, 3600000, 2},
};

// A loop of the game takes a few hundred steps at the most; far more in one
// event means it has missed its end and would run on for ever.
constexpr int kMostStepsPerEvent = 10000;

constexpr int kMsPerDay = 24 * 3600 * 1000;

std::string NewFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "nagitama-monkey-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("monkey: cannot make a folder for the game's files");
    std::exit(2);
  }
  return pattern;
}

bool IsPointerEvent(Kind kind) {
  return kind == Kind::Move || kind == Kind::Press || kind == Kind::Release || kind == Kind::Click;
}

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Move:
      return "move";
    case Kind::Press:
      return "press";
    case Kind::Release:
      return "release";
    case Kind::Click:
      return "click";
    case Kind::KeyDown:
      return "key down";
    case Kind::KeyUp:
      return "key up";
    case Kind::KeyTap:
      return "key tap";
    case Kind::KeyTakenByInputMethod:
      return "key down taken by the input method";
    case Kind::Compose:
      return "compose";
    case Kind::TypeText:
      return "type text";
    case Kind::TypeKeys:
      return "type keys";
    case Kind::Wait:
      return "wait";
    case Kind::CloseBox:
      return "close box";
    case Kind::BetAll:
      return "press the All coin";
  }
  return "?";
}

// A long text cut after about 40 bytes, at the start of a character.
std::string Shortened(const std::string& text) {
  std::size_t end = 40;
  if (text.size() <= end) return text;
  while ((static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

std::string Describe(const Monkey::Event& e) {
  std::ostringstream out;
  out << "#" << e.number << (e.newGame ? " (in a new game)" : "") << " " << KindName(e.kind);
  switch (e.kind) {
    case Kind::Move:
    case Kind::Press:
    case Kind::Release:
    case Kind::Click:
      out << " at (" << e.x << "," << e.y << ")";
      if (e.kind != Kind::Move) out << " button " << e.button;
      if (!e.control.empty()) out << " aimed at " << e.control;
      out << ", over " << (e.hit.empty() ? "nothing" : e.hit);
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::KeyTap:
    case Kind::KeyTakenByInputMethod:
      out << " " << kKeys[e.key].name;
      break;
    case Kind::TypeText:
    case Kind::TypeKeys:
      out << " \"" << Shortened(e.text) << "\" (" << e.text.size() << " bytes)";
      break;
    case Kind::Compose:
      out << " \"" << Shortened(e.text) << "\" caret " << e.caret << " selected " << e.selected;
      break;
    case Kind::Wait:
      out << " " << e.ms << " ms";
      break;
    case Kind::CloseBox:
    case Kind::BetAll:
      break;
  }
  return out.str();
}

void Collect(const PictureBox& panel, std::vector<const Control*>& controls) {
  for (const Control* child : panel.children) {
    controls.push_back(child);
    if (child->kind == ControlKind::PictureBox) Collect(static_cast<const PictureBox&>(*child), controls);
  }
}

}  // namespace

// The seed is spread over the generator's state, so that neighbouring seeds
// play unlike games from their first event.
Monkey::Monkey(std::uint64_t seed, std::ostream* trace)
    : random_(seed * 0x2545F4914F6CDD1Du + 1), trace_(trace), folder_(NewFolder()) {}

Monkey::~Monkey() {
  player_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::optional<Violation> Monkey::PlayUntil(long last) {
  while (!violation_ && number_ < last) {
    Event event;
    event.number = ++number_;
    event.newGame = !player_ || player_->ProgramEnded();
    if (event.newGame) StartGame();
    Choose(event);
    if (IsPointerEvent(event.kind)) {
      if (const Control* hit = player_->router.ControlAt(event.x, event.y)) event.hit = hit->name;
    }
    recent_[static_cast<std::size_t>(event.number) % recent_.size()] = event;
    if (!violation_) Play(event);
    if (trace_) *trace_ << Describe(event) << " -> " << PhaseName(player_->game.gamePhase) << "\n";
  }
  return violation_;
}

void Monkey::StartGame() {
  testing::PlayerOptions options;
  options.folder = folder_;
  // Some games start in the last minute before midnight.
  options.startMsOfDay = random_.Chance(0.1) ? kMsPerDay - random_.Between(1, 60000) : random_.Below(kMsPerDay);
  options.startUpMs = random_.Between(0, 1500);
  // One draw to a statement: the order of a call's arguments differs between compilers.
  constexpr double kRepeats[] = {0.3, 0.6, 0.8, 0.9, 0.97};
  const std::uint64_t drawSeed = random_.Next();
  const double repeat = kRepeats[random_.Below(5)];
  const double neighbour = 0.05 * random_.Between(0, 6);
  draws_ = std::make_unique<RepeatingDraws>(drawSeed, repeat, neighbour);
  player_.reset();
  player_ = std::make_unique<testing::Player>(options);
  testing::FakePlatform& platform = player_->platform;
  platform.drawSource = [this] { return draws_->Next(); };
  Form1& game = player_->game;
  ++coverage_.games;

  filesNotReadBack_.clear();
  if (firstGame_) {
    saved_.TakeAsFound(game);
    firstGame_ = false;
  } else {
    filesNotReadBack_ = saved_.Differences(game);
  }
  // Some games start rich, so that the payout limit comes; some bet everything.
  if (random_.Chance(0.25)) {
    const int digits = random_.Between(4, 8);
    int low = 1;
    for (int d = 1; d < digits; ++d) low *= 10;
    game.Label3(1).caption = WriteCaptionNumber(random_.Between(low, std::min(10 * low - 1, 99999998)));
  }
  betsEverything_ = random_.Chance(0.3);

  controls_.clear();
  Collect(game.window, controls_);
  boardSlots_ = BoardSlotsOf(game);
  lastPhase_ = game.gamePhase;
  lastPayoutLimit_ = false;
  Check(false, 0);
}

void Monkey::Choose(Event& event) {
  std::array<WeightedKind, std::size(kEventMix)> mix;
  std::copy(std::begin(kEventMix), std::end(kEventMix), mix.begin());
  for (WeightedKind& entry : mix) {
    if (entry.kind == Kind::BetAll && betsEverything_) entry.weight = kBetAllWeight;
  }
  event.kind = random_.Pick(std::span<const WeightedKind>(mix)).kind;
  switch (event.kind) {
    case Kind::Move:
    case Kind::Press:
    case Kind::Release:
    case Kind::Click:
      ChooseTarget(event);
      event.button = kMouseButtons[random_.Below(static_cast<int>(std::size(kMouseButtons)))];
      break;
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::KeyTap:
    case Kind::KeyTakenByInputMethod: {
      const WeightedKey& key = random_.Pick(std::span<const WeightedKey>(kKeys));
      event.key = static_cast<int>(&key - kKeys);
      break;
    }
    case Kind::TypeText: {
      const std::string piece = kTexts[random_.Below(static_cast<int>(std::size(kTexts)))];
      // Now and then a very long name.
      const int times = random_.Chance(0.2) ? random_.Between(20, 400) : 1;
      for (int k = 0; k < times; ++k) event.text += piece;
      break;
    }
    case Kind::Compose:
      // An empty text ends the composition; a caret of -1 stands for its end.
      event.text = kTexts[random_.Below(static_cast<int>(std::size(kTexts)))];
      event.caret = random_.Between(-1, 6);
      event.selected = random_.Between(0, 3);
      break;
    case Kind::TypeKeys: {
      const int length = random_.Between(1, 12);
      for (int k = 0; k < length; ++k) {
        event.text +=
            random_.Chance(0.01) ? 'x' : kTypedLetters[random_.Below(static_cast<int>(sizeof kTypedLetters) - 1)];
      }
      break;
    }
    case Kind::Wait: {
      const WaitRange& range = random_.Pick(std::span<const WaitRange>(kWaits));
      event.ms = random_.Between(range.low, range.high);
      break;
    }
    case Kind::CloseBox:
    case Kind::BetAll:
      break;
  }
}

// Anywhere on the window or a little off it, or on a control: mostly one
// that can be seen, sometimes any, hidden, covered or off the window.
void Monkey::ChooseTarget(Event& event) {
  if (random_.Chance(0.4)) {
    event.x = random_.Between(-10, Form1::kClientArea.width + 9);
    event.y = random_.Between(-10, Form1::kClientArea.height + 9);
    return;
  }
  const bool visibleOnly = random_.Chance(0.8);
  const Control* control = PickControl(visibleOnly);
  const Rect area = visibleOnly ? VisibleWindowRect(*control) : WindowBounds(*control);
  event.x = area.left + random_.Below(std::max(area.width, 1));
  event.y = area.top + random_.Below(std::max(area.height, 1));
  event.control = control->name;
}

const Control* Monkey::PickControl(bool visibleOnly) {
  auto any = [this] { return controls_[static_cast<std::size_t>(random_.Below(static_cast<int>(controls_.size())))]; };
  auto pick = [&] {
    // Tries a few at random before looking through them all: the same
    // choice, each visible control as likely, for less work.
    for (int attempt = 0; attempt < 8; ++attempt) {
      const Control* control = any();
      if (!visibleOnly || !VisibleWindowRect(*control).Empty()) return control;
    }
    scratch_.clear();
    for (const Control* control : controls_) {
      if (!VisibleWindowRect(*control).Empty()) scratch_.push_back(control);
    }
    return scratch_.empty() ? any()
                            : scratch_[static_cast<std::size_t>(random_.Below(static_cast<int>(scratch_.size())))];
  };
  const Control* control = pick();
  // Quit ends the program: aimed at now and then only, so games get deep.
  if (control == &player_->game.Image41 && !random_.Chance(0.1)) control = pick();
  return control;
}

template <class Input>
bool Monkey::Step(Input input) {
  testing::FakePlatform& platform = player_->platform;
  if (platform.ended) return false;
  platform.movementStepLimit = platform.movementSteps + kMostStepsPerEvent;
  const int filesWrittenBefore = platform.filesWritten;
  bool ranAway = false;
  try {
    input();
  } catch (const testing::FakePlatform::RunawayLoop&) {
    ranAway = true;
  }
  return (platform.ended && !ranAway) || Check(ranAway, platform.filesWritten - filesWrittenBefore);
}

void Monkey::Play(const Event& e) {
  testing::Player& p = *player_;
  switch (e.kind) {
    case Kind::Move:
      Step([&] { p.MoveTo(e.x, e.y); });
      break;
    case Kind::Press:
      Step([&] { p.PressAt(e.x, e.y, e.button); });
      break;
    case Kind::Release:
      Step([&] { p.ReleaseAt(e.x, e.y, e.button); });
      break;
    case Kind::Click:
      Step([&] { p.MoveTo(e.x, e.y); }) && Step([&] { p.PressAt(e.x, e.y, e.button); }) &&
          Step([&] { p.ReleaseAt(e.x, e.y, e.button); });
      break;
    case Kind::KeyDown:
      Step([&] { p.PressKey(kKeys[e.key].code); });
      break;
    case Kind::KeyUp:
      Step([&] { p.ReleaseKey(kKeys[e.key].code); });
      break;
    case Kind::KeyTap:
      Step([&] { p.PressKey(kKeys[e.key].code); }) && Step([&] { p.ReleaseKey(kKeys[e.key].code); });
      break;
    case Kind::KeyTakenByInputMethod:
      Step([&] { p.router.KeyDownTakenByInputMethod(kKeys[e.key].code); });
      break;
    case Kind::Compose:
      Step([&] { p.router.TextComposed(e.text, e.caret, e.selected); });
      break;
    case Kind::TypeText:
      Step([&] { p.router.TextTyped(e.text); });
      break;
    case Kind::TypeKeys:
      for (const char c : e.text) {
        const int code = std::toupper(static_cast<unsigned char>(c));
        if (!Step([&] { p.PressKey(code); }) || !Step([&] { p.router.TextTyped(std::string(1, c)); }) ||
            !Step([&] { p.ReleaseKey(code); })) {
          break;
        }
      }
      break;
    case Kind::Wait:
      Wait(e.ms);
      break;
    case Kind::CloseBox:
      Step([&] { p.router.CloseRequested(); });
      break;
    case Kind::BetAll: {
      const Rect coin = WindowBounds(p.game.Image14);
      const int x = coin.left + coin.width / 2, y = coin.top + coin.height / 2;
      Step([&] { p.PressAt(x, y, MouseButton::Left); }) && Step([&] { p.ReleaseAt(x, y, MouseButton::Left); });
      break;
    }
  }
}

// Lets the time pass one moment at a time, so that the state is checked
// after the ticks of each moment at which a timer falls due.
void Monkey::Wait(int ms) {
  testing::FakePlatform& platform = player_->platform;
  const std::int64_t end = platform.Milliseconds() + ms;
  for (;;) {
    const auto due = player_->game.timers.NextDue();
    if (!due || *due > end) {
      player_->Wait(static_cast<int>(end - platform.Milliseconds()));
      return;
    }
    if (!Step([&] { player_->Wait(static_cast<int>(*due - platform.Milliseconds())); })) return;
  }
}

bool Monkey::Check(bool movementLoopRanAway, int filesWritten) {
  Form1& game = player_->game;
  const std::vector<RecordFileIndex> saves = SavesJustMade();
  Observation observation{game,
                          boardSlots_,
                          std::move(filesNotReadBack_),
                          movementLoopRanAway,
                          filesWritten,
                          static_cast<int>(saves.size())};
  filesNotReadBack_.clear();
  if (const Invariant* broken = FirstBroken(observation)) {
    violation_ = Violation{number_, broken, DescribeState(game), observation.filesNotReadBack, LastEvents()};
    return false;
  }
  for (const RecordFileIndex file : saves) {
    saved_.Saved(game, file);
    ++coverage_.saves[file];
  }
  if (game.gamePhase != lastPhase_ && game.gamePhase != GamePhase::Title) {
    ++coverage_.phasesEntered[static_cast<std::size_t>(game.gamePhase)];
    if (game.gamePhase == GamePhase::HandRecordEntry) ++coverage_.handRecords[(game.Text2.top - 40) / 24];
  }
  lastPhase_ = game.gamePhase;
  if (game.Timer10.Enabled() && !lastPayoutLimit_) ++coverage_.payoutLimits;
  lastPayoutLimit_ = game.Timer10.Enabled();
  return true;
}

// The three confirmations that save: each leaves its own phase for the
// next and parks its page at its closing place.
std::vector<RecordFileIndex> Monkey::SavesJustMade() const {
  const Form1& g = player_->game;
  using P = GamePhase;
  if (lastPhase_ == P::HighScoreNamed && g.gamePhase == P::GameOver && g.Picture5.left == 368) return {kHighScores};
  if (lastPhase_ == P::HandRecordNamed && (g.gamePhase == P::Idle || g.gamePhase == P::PayoutLimitWait) &&
      g.Picture6.left == 368) {
    return {kHandRecords, kHiddenHands};
  }
  if (lastPhase_ == P::PunListShown && g.gamePhase == P::Idle && g.Picture4.left == 408 && g.Picture4.top == 240) {
    return {kPunHands};
  }
  return {};
}

std::vector<std::string> Monkey::LastEvents() const {
  std::vector<std::string> lines;
  const long first = std::max(1L, number_ - static_cast<long>(recent_.size()) + 1);
  for (long n = first; n <= number_; ++n) {
    lines.push_back(Describe(recent_[static_cast<std::size_t>(n) % recent_.size()]));
  }
  return lines;
}

}  // namespace nagitama::monkey
