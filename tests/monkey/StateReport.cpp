/*
 * Turns a game into one line of text without changing it. DescribeState streams the phase, the
 * menu, the credits and the reels, then adds the names of the timers that run and of the pages
 * that stand at the origin. It calls PhaseName for the phase, which also serves the coverage line
 * in main.
 */
#include "tests/monkey/StateReport.h"

#include <sstream>

namespace nagitama::monkey {

const char* PhaseName(GamePhase phase) {
  switch (phase) {
    case GamePhase::Idle:
      return "Idle";
    case GamePhase::Busy:
      return "Busy";
    case GamePhase::Stop1Armed:
      return "Stop1Armed";
    case GamePhase::Stop2Armed:
      return "Stop2Armed";
    case GamePhase::Stop3Armed:
      return "Stop3Armed";
    case GamePhase::ChanceWindow:
      return "ChanceWindow";
    case GamePhase::ResultShown:
      return "ResultShown";
    case GamePhase::GameOver:
      return "GameOver";
    case GamePhase::HighScoreEntry:
      return "HighScoreEntry";
    case GamePhase::HighScoreNamed:
      return "HighScoreNamed";
    case GamePhase::ChanceBoardShown:
      return "ChanceBoardShown";
    case GamePhase::HandRecordEntry:
      return "HandRecordEntry";
    case GamePhase::HandRecordNamed:
      return "HandRecordNamed";
    case GamePhase::PunListShown:
      return "PunListShown";
    case GamePhase::PayoutLimitWait:
      return "PayoutLimitWait";
    case GamePhase::Title:
      return "Title";
  }
  // Reached by a value outside the cases, such as a number cast to GamePhase. The switch has no
  // default, so a compiler can warn when a new phase has no case here.
  return "(no phase)";
}

std::string DescribeState(const Form1& g) {
  std::ostringstream out;
  // The number beside the name still tells phases apart where PhaseName has no name for them.
  out << "phase " << PhaseName(g.gamePhase) << " (" << static_cast<int>(g.gamePhase) << "), menu panel "
      << (g.Picture7.visible ? "shown" : "hidden") << ", menuCursor " << g.menuCursor << ", menuPageOpen "
      << g.menuPageOpen << ", hand " << g.handNumber << ", credits \"" << g.Label3(1).caption << "\", bet \""
      << g.Label3(0).caption << "\", winStreak " << g.winStreak << ", yakuman level/on/games " << g.yakumanLevel << "/"
      << g.yakumanModeOn << "/" << g.yakumanGamesPlayed << ", reels " << g.reel1Symbol << " " << g.reel2Symbol << " "
      << g.reel3Symbol << " dora " << g.doraTile << ", timers on:";
  // Pointers, so that the form's own timers are read and not copies of them.
  const Timer* timers[] = {&g.Timer1, &g.Timer2, &g.Timer3,  &g.Timer4,  &g.Timer5,  &g.Timer6, &g.Timer7,
                           &g.Timer8, &g.Timer9, &g.Timer10, &g.Timer11, &g.Timer12, &g.Timer13};
  for (const Timer* timer : timers) {
    // With no timer on, the list stays empty and the semicolon follows the colon directly.
    if (timer->Enabled()) out << " " << timer->name;
  }
  out << "; result panel Left " << g.Picture1.left << ", game-over panel Top " << g.Picture2.top << ", pages at (0,0):";
  const PictureBox* pages[] = {&g.Picture3, &g.Picture4, &g.Picture5, &g.Picture6};
  for (const PictureBox* page : pages) {
    // Both coordinates must be 0: a page at left 0 and top 8 is left out. Two names in the list
    // mean two pages lying on top of each other.
    if (page->left == 0 && page->top == 0) out << " " << page->name;
  }
  return out.str();
}

}  // namespace nagitama::monkey
