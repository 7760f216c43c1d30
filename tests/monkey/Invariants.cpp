/*
 * Checks a snapshot of the running game against a table of rules that must hold between two
 * events. FirstBroken walks kInvariants in order and returns the first rule whose predicate fails,
 * so later rules may rely on what earlier ones have established. The predicates read the form's
 * controls, timers and shared fields through the Observation, and some compare them with what the
 * observation recorded about files and movement loops. Small helpers above the table turn raw
 * state into terms such as a spin, a settlement or an open menu, and changing one of them changes
 * several rules at once.
 */
#include "tests/monkey/Invariants.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "records/PunHands.h"

namespace nagitama::monkey {
namespace {

using P = GamePhase;

// Both arguments are evaluated before the call, so the premise does not guard the conclusion: a
// conclusion that could throw or index out of range needs an early return instead.
bool Implies(bool premise, bool conclusion) { return !premise || conclusion; }

bool In(const Form1& g, std::initializer_list<GamePhase> phases) {
  return std::find(phases.begin(), phases.end(), g.gamePhase) != phases.end();
}

// The caption itself holds the amount, so it is parsed at each use. The rule bet-and-credits-plain
// stands before the rules that compare these numbers and vouches for the text.
double Credits(const Form1& g) { return ReadCaptionNumber(g.Label3(1).caption); }
double Bet(const Form1& g) { return ReadCaptionNumber(g.Label3(0).caption); }

// Compares exactly, so a panel left one pixel short of its goal by a movement loop is not at its
// place.
bool At(const Control& control, int left, int top) { return control.left == left && control.top == top; }
bool AtOneOf(const Control& control, std::initializer_list<std::pair<int, int>> places) {
  return std::any_of(places.begin(), places.end(), [&](auto place) { return At(control, place.first, place.second); });
}

int Running(std::initializer_list<const Timer*> timers) {
  return static_cast<int>(std::count_if(timers.begin(), timers.end(), [](const Timer* t) { return t->Enabled(); }));
}

// The menu is open while its cursor names an item.
bool MenuOpen(const Form1& g) { return g.menuCursor != 0; }
// The three waits of Busy: the spin's until STOP 1 is armed, the menu's,
// and the settlement's (with the payout limit's two seconds).
bool SpinWait(const Form1& g) { return g.gamePhase == P::Busy && !MenuOpen(g) && g.Timer4.Enabled(); }
// Defined by what is left over: Busy with neither the menu nor Timer4. It does not prove that a
// settlement timer runs; busy-is-one-of-its-waits checks that.
bool SettlementWait(const Form1& g) { return g.gamePhase == P::Busy && !MenuOpen(g) && !g.Timer4.Enabled(); }
// Covers the time from START until reel 3 stands. ResultShown no longer belongs to it, and rules
// that also mean the result name it themselves.
bool InSpin(const Form1& g) {
  return SpinWait(g) || In(g, {P::Stop1Armed, P::Stop2Armed, P::Stop3Armed, P::ChanceWindow});
}
bool GameHasEnded(const Form1& g) { return In(g, {P::GameOver, P::HighScoreEntry, P::HighScoreNamed}); }

// Plain decimal digits with a minus sign for a negative value, nothing else.
bool IsPlainDecimal(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  // Refuses an empty text, a lone minus sign and leading zeros: "0" and "10" pass, "" and "007" do
  // not.
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The face-down picture has index 14 in Image34, just past this range, so it never counts as a
// tile.
bool IsTile(TileIndex t) { return t >= 0 && t <= 13; }
// Reads a number's decimal digits as separate flags. With three digits 101 passes, 120 fails on
// its 2, and 1000 fails because a 1 is left after three divisions.
bool IsDigitFlags(int value, int digits) {
  // Needed because the remainder of a negative number is negative too and would slip through the
  // test for digits above 1.
  if (value < 0) return false;
  for (int k = 0; k < digits; ++k, value /= 10) {
    if (value % 10 > 1) return false;
  }
  return value == 0;
}
// Place is a power of ten, not a digit's position: HasDigit(101, 100) is true and HasDigit(101,
// 10) is false.
bool HasDigit(int value, int place) { return (value / place) % 10 == 1; }

// The chance-reach pairs: an equal pair, or two tiles of one of the groups
// 1-2-3, 4-5-6 and 7-8-9 of characters and the three dragons.
bool IsReachPair(TileIndex a, TileIndex b) {
  // Dividing by 3 numbers the groups: tiles 3 and 5 both give 1 and are a reach, while 2 and 3
  // give 0 and 1 and are not. Tiles after RedDragon get -1 and pair only with themselves. A
  // negative tile could fall into group 0, which tiles-in-range rules out beforehand.
  auto group = [](TileIndex t) { return t <= Tile::RedDragon ? t / 3 : -1; };
  return a == b || (group(a) >= 0 && group(a) == group(b));
}

// The table controls that the open menu or the result panel in place hides
// (the coin pointer has rules of its own).
struct Covered {
  // Points into the form, so the table is valid only as long as the game it was made from.
  const Control* control;
  bool byMenu;
  bool byResult;
};
// The size must match the list: with fewer entries the remaining ones would hold null controls,
// which the visibility rule dereferences. Eight controls are hidden by the menu alone, eight by
// the result alone and six by both.
std::array<Covered, 22> TableControls(const Form1& g) {
  return {{{&g.Image15(2), true, false}, {&g.Image19, true, false},   {&g.Image20, true, false},
           {&g.Image21, true, false},    {&g.Image1(0), true, false}, {&g.Image1(1), true, false},
           {&g.Image1(2), true, false},  {&g.Image16, true, false},   {&g.Image15(0), false, true},
           {&g.Label3(0), false, true},  {&g.Image11, false, true},   {&g.Image12, false, true},
           {&g.Image13, false, true},    {&g.Image14, false, true},   {&g.Image40, false, true},
           {&g.Image41, false, true},    {&g.Image15(1), true, true}, {&g.Label3(1), true, true},
           {&g.Image4, true, true},      {&g.Image5, true, true},     {&g.Image6, true, true},
           {&g.Image8, true, true}}};
}

bool ResultPanelInPlace(const Form1& g) { return g.Picture1.left == 16; }

// The plates of a hand: 東場 or 南場, and the seat running 南, 西, 北, 東 in
// each round (the stores hold 東家, 南家, 西家, 北家 for each round).
bool PlatesShowHand(const Form1& g, int hand) {
  // Indexed by the hand, which must be 0..7. Hand 2 takes plate 3 (北家) and hand 3 takes plate 0
  // (東家); hands 4 to 7 repeat this with 4 added, for the second round's plates.
  constexpr int kSeatPlates[8] = {1, 2, 3, 0, 5, 6, 7, 4};
  return g.Image20.picture == g.Image28(hand < 4 ? 0 : 1).picture &&
         g.Image21.picture == g.Image29(kSeatPlates[hand]).picture;
}

// Each row of the board by its first slot: its groups are face up exactly
// for the flags set or as many as its count.
bool BoardShowsItsRows(const Observation& o) {
  const Form1& g = o.game;
  const Picture* faceDown = g.Image34(14).picture;
  // A row is nine slots, three to a group. The group test is passed in because some rows are
  // driven by flags and others by a count.
  auto row = [&](int firstSlot, auto groupFilled) {
    for (int group = 0; group < 3; ++group) {
      for (int slot = firstSlot + 3 * group; slot < firstSlot + 3 * group + 3; ++slot) {
        // Fails in both directions: a face-up slot in an unfilled group, and a face-down one in a
        // filled group.
        if ((o.boardSlots[static_cast<std::size_t>(slot)]->picture != faceDown) != groupFilled(group)) return false;
      }
    }
    return true;
  };
  // The units digit stands for the first group, so flags of 110 want the second and third groups
  // face up. The inner lambda copies value, as it outlives the call that made it.
  auto flags = [](int value) {
    return [value](int group) { return HasDigit(value, group == 0 ? 1 : group == 1 ? 10 : 100); };
  };
  // Fills from the left: a count of 2 wants groups 0 and 1 face up and group 2 face down.
  auto count = [](int value) { return [value](int group) { return group < value; }; };
  // The rows begin nine slots apart, and the last ends at slot 44, matching the 45 slots that
  // BoardSlotsOf gathers.
  return row(0, flags(g.dragonTripletFlags)) && row(9, flags(g.straightRunFlags)) &&
         row(18, count(g.honourTripletCount)) && row(27, count(g.dragonSetCount)) && row(36, count(g.tripletCount));
}

bool RowVisible(std::initializer_list<const Label*> row, bool visible) {
  return std::all_of(row.begin(), row.end(), [visible](const Label* cell) { return cell->visible == visible; });
}

// The order is part of the meaning, as only the first broken rule is reported. A new rule belongs
// after those that vouch for the values it reads. The lambdas capture nothing, so a rule can
// depend only on the observation.
constexpr Invariant kInvariants[] = {
    // First, as a loop stopped half-way leaves the rest of the state half-done.
    {"movement-loops-end", [](const Observation& o) { return !o.movementLoopRanAway; },
     "a movement loop ran past its end and had to be stopped"},

    // --- Shared state in its ranges -------------------------------------------
    {"phase-known",
     [](const Observation& o) {
       // The cast gives plain numbers to compare, so a value with no enumerator behind it is
       // caught as well.
       const int phase = static_cast<int>(o.game.gamePhase);
       return (phase >= 0 && phase <= 14) || phase == 100;
     },
     "gamePhase holds a value outside the table of phases"},
    {"tiles-in-range",
     [](const Observation& o) {
       // Comes early because IsReachPair, used by the banner rule further down, takes reel symbols
       // that are real tiles for granted.
       const Form1& g = o.game;
       return IsTile(g.reel1Symbol) && IsTile(g.reel2Symbol) && IsTile(g.reel3Symbol) && IsTile(g.doraTile) &&
              IsTile(g.tripletSymbol1) && IsTile(g.tripletSymbol2) && IsTile(g.tripletSymbol3);
     },
     "a reel symbol, the dora tile or a triplet symbol of the board is no tile 0..13"},
    {"counters-in-range",
     [](const Observation& o) {
       // The upper bound of 14 is two blink ticks for each of the seven changes between eight
       // hands; wind-plates-show-the-hand relies on the same two ticks.
       const Form1& g = o.game;
       return g.reel1Ticks >= 0 && g.reel2Ticks >= 0 && g.reel3Ticks >= 0 && g.doraTicks >= 0 && g.doraTicks <= 2 &&
              g.plateBlinkTicks >= 0 && g.plateBlinkTicks <= 14 && g.reachCount >= 0;
     },
     "a tick counter or reachCount is outside its range (reel ticks 0 and up, doraTicks 0..2, plateBlinkTicks "
     "0..14, reachCount 0 and up)"},
    {"hand-and-streak-in-range",
     [](const Observation& o) {
       // Hands count from 0 to 7, and 8 means that the eighth is over. The streak's limit matches
       // the eight riichi sticks.
       const Form1& g = o.game;
       return g.handNumber >= 0 && g.handNumber <= 8 && g.winStreak >= 0 && g.winStreak <= 8;
     },
     "handNumber is outside 0..8 or winStreak outside 0..8"},
    {"flags-and-cursor-in-range",
     [](const Observation& o) {
       const Form1& g = o.game;
       // The fields are 16-bit integers rather than bools, so values such as -1 or 2 are possible
       // and must fail.
       auto flag = [](std::int16_t v) { return v == 0 || v == 1; };
       return flag(g.yakumanModeOn) && flag(g.noSelected) && flag(g.menuPageOpen) && g.menuCursor >= 0 &&
              g.menuCursor <= 5;
     },
     "yakumanModeOn, noSelected or menuPageOpen is not 0 or 1, or menuCursor is outside 0..5"},
    // Before the timers, whose rules tell the waits of Busy apart by the menu.
    {"menu-open-only-in-busy",
     [](const Observation& o) {
       // The panel's visibility is compared for equality, so an open menu without its panel fails
       // just like a panel without a menu. An open page only implies an open menu, since the menu
       // mostly stands there with no page.
       const Form1& g = o.game;
       return Implies(MenuOpen(g), g.gamePhase == P::Busy) && Implies(g.menuPageOpen == 1, MenuOpen(g)) &&
              g.Picture7.visible == MenuOpen(g);
     },
     "menuCursor names an item outside Busy, or a page is open with the menu closed, or the menu panel's "
     "visibility disagrees with menuCursor"},
    {"yakuman-state-in-range",
     [](const Observation& o) {
       const Form1& g = o.game;
       // Played may equal the level here, because that state is legal for a moment; the next rule
       // forbids it while the mode is being played.
       return g.yakumanLevel >= 0 && g.yakumanGamesPlayed >= 0 && g.yakumanGamesPlayed <= g.yakumanLevel;
     },
     "yakumanLevel is below 0, or yakumanGamesPlayed is outside 0..yakumanLevel"},
    {"yakuman-mode-in-play",
     [](const Observation& o) {
       const Form1& g = o.game;
       // Leaves out the settlement, the menu and the pages shown after a result. At level 3 the
       // counts 0, 1 and 2 pass in play, while 3 is allowed only in those other phases.
       const bool inPlay = In(g, {P::Idle, P::ResultShown}) || InSpin(g);
       return Implies(inPlay && g.yakumanModeOn == 1, g.yakumanLevel >= 3 && g.yakumanGamesPlayed < g.yakumanLevel);
     },
     "a yakuman mode in play has a level below 3, or has already played all of its games"},
    {"board-state-in-range",
     [](const Observation& o) {
       const Form1& g = o.game;
       // honourTripletCount has to stay within tripletCount, so 2 honour triplets with a
       // tripletCount of 1 fail although both lie in 0..3.
       auto count = [](std::int16_t c) { return c >= 0 && c <= 3; };
       return count(g.tripletCount) && count(g.honourTripletCount) && count(g.dragonSetCount) &&
              g.honourTripletCount <= g.tripletCount && IsDigitFlags(g.dragonTripletFlags, 3) &&
              IsDigitFlags(g.straightRunFlags, 3);
     },
     "a count of the hand-chance board is outside 0..3 (or honourTripletCount above tripletCount), or a flag row "
     "holds other digits than 0 and 1"},

    // --- Bet and credits ------------------------------------------------------
    {"bet-and-credits-plain",
     [](const Observation& o) {
       // A minus sign is accepted here, so credits of "-5" pass this rule and are reported by
       // credits-in-range, whose message fits better.
       return IsPlainDecimal(o.game.Label3(0).caption) && IsPlainDecimal(o.game.Label3(1).caption);
     },
     "the bet or the credits caption is not plain decimal digits"},
    {"bet-at-least-one", [](const Observation& o) { return Bet(o.game) >= 1; }, "the bet is below 1"},
    {"credits-in-range",
     [](const Observation& o) {
       const double credits = Credits(o.game);
       // Only an amount above the limit is tied to the hand-record phases; an amount exactly at
       // the limit is left to payout-limit-stops-play.
       return credits >= 0 &&
              Implies(credits > Form1::kPayoutLimit, In(o.game, {P::HandRecordEntry, P::HandRecordNamed}));
     },
     "the credits are below 0, or above 99999999 outside a hand-record entry"},
    {"bet-within-credits-in-idle",
     [](const Observation& o) { return Implies(o.game.gamePhase == P::Idle, Bet(o.game) <= Credits(o.game)); },
     "in Idle the bet is above the credits"},
    {"payout-limit-stops-play",
     [](const Observation& o) {
       const Form1& g = o.game;
       // Reaching the limit exactly counts as well. During the settlement Timer10 has to be
       // running already, since Timer8 alone would lead back into play.
       return Implies(Credits(g) >= Form1::kPayoutLimit,
                      (SettlementWait(g) && g.Timer10.Enabled()) ||
                          In(g, {P::PayoutLimitWait, P::HighScoreEntry, P::HighScoreNamed, P::GameOver,
                                 P::HandRecordEntry, P::HandRecordNamed}));
     },
     "the credits are at the payout limit while the game goes on"},

    // --- Timers ---------------------------------------------------------------
    {"reel-1-turns-until-stop-1",
     [](const Observation& o) {
       // Equality checks both directions, a reel that turns too long and one that stands too
       // early. The next two rules have the same form, each reel running on for at least one phase
       // more than the one before it.
       return o.game.Timer1.Enabled() == (SpinWait(o.game) || o.game.gamePhase == P::Stop1Armed);
     },
     "Timer1 (reel 1) runs outside a spin before STOP 1, or stands still before it"},
    {"reel-2-turns-until-stop-2",
     [](const Observation& o) {
       return o.game.Timer2.Enabled() == (SpinWait(o.game) || In(o.game, {P::Stop1Armed, P::Stop2Armed}));
     },
     "Timer2 (reel 2) runs outside a spin before STOP 2, or stands still before it"},
    {"reel-3-turns-until-its-stop",
     [](const Observation& o) {
       // Unlike the others, reel 3 keeps turning in ChanceWindow, where its interval is 200 ms.
       return o.game.Timer3.Enabled() ==
              (SpinWait(o.game) || In(o.game, {P::Stop1Armed, P::Stop2Armed, P::Stop3Armed, P::ChanceWindow}));
     },
     "Timer3 (reel 3) runs outside a spin before reel 3 stops, or stands still before it"},
    {"chance-timers-exactly-in-window",
     [](const Observation& o) {
       const bool window = o.game.gamePhase == P::ChanceWindow;
       // Two equalities: Timer5 runs in the window and nowhere else, and the 200 ms interval must
       // be changed back once the window closes, or the next spin would fail here.
       return o.game.Timer5.Enabled() == window && (o.game.Timer3.Interval() == 200) == window;
     },
     "the chance timer Timer5, or reel 3's 200 ms interval, does not go exactly with ChanceWindow"},
    {"stop-arm-timer-in-spin-wait",
     [](const Observation& o) {
       // Only one direction is asked for, because Busy with the menu closed is also the
       // settlement, where Timer4 stands still.
       return Implies(o.game.Timer4.Enabled(), o.game.gamePhase == P::Busy && !MenuOpen(o.game));
     },
     "Timer4 (arms STOP 1) runs outside the Busy wait of a spin"},
    {"dora-timer-in-spin-wait", [](const Observation& o) { return Implies(o.game.Timer6.Enabled(), SpinWait(o.game)); },
     "Timer6 (the dora draw) runs outside the Busy wait of a spin"},
    {"hand-change-timer-after-a-loss",
     [](const Observation& o) {
       const Form1& g = o.game;
       // The hand change does not block the player, so a new spin or the menu may begin while the
       // plates still blink. At a game over it may run only until the panel appears.
       return Implies(g.Timer7.Enabled(), g.gamePhase == P::Idle || SpinWait(g) ||
                                              (g.gamePhase == P::Busy && MenuOpen(g)) ||
                                              (g.gamePhase == P::GameOver && g.Picture2.top == -153));
     },
     "Timer7 (the hand change) runs elsewhere than in Idle, a spin's wait, the menu or a game over still hidden"},
    {"settlement-timer-in-its-wait",
     [](const Observation& o) {
       return Implies(o.game.Timer8.Enabled(), SettlementWait(o.game) && ResultPanelInPlace(o.game));
     },
     "Timer8 (the settlement) runs outside the Busy wait after the result OK"},
    {"game-over-timer-in-its-wait",
     [](const Observation& o) {
       return Implies(o.game.Timer9.Enabled(), o.game.gamePhase == P::GameOver && o.game.Picture2.top == -153);
     },
     "Timer9 (the game-over panel) runs outside GameOver with the panel still hidden"},
    {"payout-limit-timer-in-its-wait",
     [](const Observation& o) {
       const Form1& g = o.game;
       // The limit can be waited out in Busy or in PayoutLimitWait. The timer is not required in
       // Busy, where Timer8 may be the one running, but PayoutLimitWait needs it.
       const bool wait = SettlementWait(g) || g.gamePhase == P::PayoutLimitWait;
       return Implies(g.Timer10.Enabled(), wait) && Implies(g.gamePhase == P::PayoutLimitWait, g.Timer10.Enabled());
     },
     "Timer10 (the payout limit) runs outside its two-second wait, or PayoutLimitWait has no timer to end it"},
    {"one-title-step-at-a-time",
     [](const Observation& o) {
       return Running({&o.game.Timer11, &o.game.Timer12, &o.game.Timer13}) <= 1;
     },
     "more than one title step timer (Timer11-13) runs"},
    {"one-play-wait-at-a-time",
     [](const Observation& o) {
       const Form1& g = o.game;
       // Timer6 and Timer7 are left out on purpose: the dora draw and the plates' blinking run
       // alongside the wait for STOP 1.
       return Running({&g.Timer4, &g.Timer5, &g.Timer8, &g.Timer9, &g.Timer10}) <= 1;
     },
     "more than one timed wait of play (Timer4, 5, 8, 9, 10) runs"},
    {"busy-is-one-of-its-waits",
     [](const Observation& o) {
       const Form1& g = o.game;
       // Exactly one, not at least one: with none running, Busy would never end. This also backs
       // SettlementWait, which infers its state only from Timer4 being off.
       return Implies(g.gamePhase == P::Busy && !MenuOpen(g), Running({&g.Timer4, &g.Timer8, &g.Timer10}) == 1);
     },
     "Busy with the menu closed waits for neither STOP 1, nor the settlement, nor the payout limit"},

    // --- Panels, pages, banners and boxes at their places ---------------------
    {"menu-panel-grown-or-shrunk",
     [](const Observation& o) {
       const PictureBox& menu = o.game.Picture7;
       // Takes in just the end points of the movement, so a panel stopped at 90 fails. Height 9 is
       // the state before the first opening; after a closing it is 1.
       return At(menu, 8, 8) && (menu.visible ? menu.height == 177 : menu.height == 1 || menu.height == 9);
     },
     "the menu panel is not at (8,8), 177 high when open and 1 (or its first 9) when closed"},
    {"result-panel-in-place-exactly-for-its-result",
     [](const Observation& o) {
       const Form1& g = o.game;
       // Works out the expectation from the phase and Timer8 rather than from the panel. Once the
       // wait has passed to Timer10, the panel must already be parked at 296.
       const bool result = g.gamePhase == P::ResultShown || (g.gamePhase == P::Busy && g.Timer8.Enabled());
       return g.Picture1.top == 104 && (result ? g.Picture1.left == 16 : g.Picture1.left == 296);
     },
     "the result panel is not at Left 16 exactly while its result is shown or settled, and parked at 296 otherwise"},
    {"game-over-panel-shown-or-hidden",
     [](const Observation& o) {
       const Form1& g = o.game;
       const PictureBox& panel = g.Picture2;
       const bool place = panel.left == 8 && (panel.top == 8 || panel.top == -153);
       return place && Implies(panel.top == 8, g.gamePhase == P::GameOver) &&
              Implies(g.gamePhase == P::GameOver && panel.top == -153, g.Timer7.Enabled() || g.Timer9.Enabled());
     },
     "the game-over panel is neither at Top 8 nor -153, is shown outside GameOver, or stays hidden in GameOver "
     "with nothing to show it"},
    {"pages-at-their-places",
     [](const Observation& o) {
       // Checks places only, not whether the page on show suits the phase. A page that gets a new
       // parking place needs it added here.
       const Form1& g = o.game;
       // Each page: its place at creation, shown, parked after its own phase,
       // and at Left 696 with any of its Tops by an OK in the menu's Busy
       // (also a page never shown, when the cursor has moved off the page on show).
       return AtOneOf(g.Picture3, {{560, 192}, {0, 0}, {632, 320}, {696, 192}, {696, 0}, {696, 320}}) &&
              AtOneOf(g.Picture4, {{560, 264}, {0, 0}, {408, 240}, {696, 264}, {696, 0}, {696, 240}}) &&
              AtOneOf(g.Picture5, {{696, 280}, {0, 0}, {368, 0}, {696, 0}}) &&
              AtOneOf(g.Picture6, {{168, 328}, {0, 0}, {368, 0}, {696, 328}, {696, 0}});
     },
     "a page (board, pun-hand list or a hall) is neither shown at (0,0) nor at one of its parked places"},
    {"title-screen-only-in-title",
     [](const Observation& o) {
       const Form1& g = o.game;
       return g.gamePhase == P::Title ? At(g.Picture8, 0, 0) : At(g.Picture8, 600, 0);
     },
     "the title screen is not at (0,0) in Title and parked at Left 600 afterwards"},
    {"name-box-only-in-its-entry",
     [](const Observation& o) {
       const Form1& g = o.game;
       const bool highScore = g.gamePhase == P::HighScoreEntry, handRecord = g.gamePhase == P::HandRecordEntry;
       // The five rows are 32 apart: 96 is a row, 100 is not. Text2 has eight rows, 24 apart, from
       // 40 to 208. Both tests bind only during their entry, as a hidden box may stand elsewhere.
       const bool row1 = g.Text1.top >= 64 && g.Text1.top <= 192 && (g.Text1.top - 64) % 32 == 0;
       const bool row2 = g.Text2.top >= 40 && g.Text2.top <= 208 && (g.Text2.top - 40) % 24 == 0;
       return g.Text1.visible == highScore && g.Text2.visible == handRecord &&
              Implies(highScore, row1 && g.focus == &g.Text1) && Implies(handRecord, row2 && g.focus == &g.Text2);
     },
     "a name box is shown outside its hall's entry, or its entry lacks the box on a row with the focus"},
    {"reach-banner-exactly-on-a-reach",
     [](const Observation& o) {
       const Form1& g = o.game;
       // At STOP 3 the banner needs a reach pair and the normal mode: symbols 5 and 5 bring it up,
       // but not while yakumanModeOn is 1. In ChanceWindow it is expected without looking at the
       // reels.
       const bool reach = g.gamePhase == P::ChanceWindow || (g.gamePhase == P::Stop3Armed && g.yakumanModeOn == 0 &&
                                                             IsReachPair(g.reel1Symbol, g.reel2Symbol));
       return g.Label2.top == 8 && g.Label2.left == (reach ? 60 : 320);
     },
     "the chance-reach banner is not on screen exactly from a reach at STOP 2 until the chance window closes"},
    {"mode-banner-exactly-in-the-mode",
     [](const Observation& o) {
       const Form1& g = o.game;
       const Label& banner = g.Label12;
       const bool place = AtOneOf(banner, {{320, 56}, {60, 56}, {60, 8}, {72, 8}});
       const bool inPlay = In(g, {P::Idle, P::ResultShown}) || InSpin(g);
       // Two one-way rules, as the mode may be on with its banner parked between plays. The place
       // at Left 72 is the payout-limit banner's use of the same label, so it makes no demand on
       // the mode.
       return place && Implies(banner.left == 60, g.yakumanModeOn == 1) &&
              Implies(inPlay && g.yakumanModeOn == 1, banner.left == 60);
     },
     "the mode banner is at none of its places, or on screen outside the yakuman mode, or parked while the mode "
     "is played"},
    {"payout-limit-banner-in-its-wait",
     [](const Observation& o) {
       const Form1& g = o.game;
       // Label12 serves two messages. Whatever ends the payout-limit wait must therefore both move
       // the label and give it back the mode's caption, or this rule fails afterwards.
       const bool limit = At(g.Label12, 72, 8);
       return g.Timer10.Enabled() == limit && g.Label12.caption == (limit ? "打 ち 止 め ！" : "役満モード突入");
     },
     "the payout-limit banner does not stand at (72,8) with its caption exactly while the payout-limit timer runs"},

    // --- Table controls, sticks, plates and looks -----------------------------
    {"table-hidden-under-menu-and-result",
     [](const Observation& o) {
       const Form1& g = o.game;
       const bool menu = MenuOpen(g), result = ResultPanelInPlace(g);
       for (const Covered& c : TableControls(g)) {
         // A control must be visible exactly when nothing covers it. Under the menu alone, the bet
         // in Label3(0) has to stay visible and the credits in Label3(1) have to be hidden.
         if (c.control->visible != !((menu && c.byMenu) || (result && c.byResult))) return false;
       }
       return true;
     },
     "a table control is shown under the open menu or the result panel in place, or hidden without them"},
    {"coin-pointer-under-a-coin",
     [](const Observation& o) {
       const Form1& g = o.game;
       const Image& pointer = g.Image17;
       const int left = pointer.left;
       // The same four places that the arrow keys step through. Visibility is left open in the
       // remaining phases, such as the menu or the settlement.
       const bool place = pointer.top == 228 && (left == 106 || left == 138 || left == 170 || left == 202);
       return place && Implies(g.gamePhase == P::Idle, pointer.visible) &&
              Implies(InSpin(g) || g.gamePhase == P::ResultShown, !pointer.visible);
     },
     "the coin pointer is under no coin, hidden in Idle, or shown during a spin or a result"},
    {"start-grey-exactly-during-a-spin",
     [](const Observation& o) { return (o.game.Image8.picture == o.game.Image9.picture) == InSpin(o.game); },
     "START shows its grey look outside a spin, or another look during one"},
    {"riichi-sticks-show-the-streak",
     [](const Observation& o) {
       const Form1& g = o.game;
       for (int k = 0; k < 8; ++k) {
         // A streak of 3 wants sticks 0, 1 and 2 and no others; an open menu wants none, whatever
         // the streak.
         if (g.Image27(k).visible != (!MenuOpen(g) && k < g.winStreak)) return false;
       }
       return true;
     },
     "the riichi sticks shown are not one per win of winStreak (none while the menu is open)"},
    {"wind-plates-show-the-hand",
     [](const Observation& o) {
       const Form1& g = o.game;
       // While the change runs, the plates blink between two hands and match neither for sure, so
       // nothing can be asked of them.
       if (g.Timer7.Enabled()) return true;
       // There is no ninth pair of plates: after the last hand handNumber is 8 and the plates of
       // hand 7 stay, which also keeps the index within kSeatPlates.
       const int hand = std::min<int>(g.handNumber, 7);
       // Hand 3 expects 6 ticks, two for each change so far; hands 7 and 8 expect the counter back
       // at 0.
       return g.plateBlinkTicks == (g.handNumber <= 6 ? 2 * g.handNumber : 0) && PlatesShowHand(g, hand);
     },
     "with no hand change running, the wind plates or plateBlinkTicks do not match handNumber"},
    {"game-ends-only-at-its-end",
     [](const Observation& o) {
       const Form1& g = o.game;
       // The limit is compared for equality, so an amount still above it does not count as an end:
       // the credits must be down to the limit by then.
       const bool end = g.handNumber == 8 || Credits(g) <= 0 || Credits(g) == Form1::kPayoutLimit;
       // The second half runs the other way only for the eighth hand. Credits at 0 or at the limit
       // do not by themselves demand an ended phase, because the settlement may still be running.
       return Implies(GameHasEnded(g), end) && Implies(g.handNumber == 8, GameHasEnded(g));
     },
     "GameOver or a high-score entry comes before the eighth hand, the last credit or the payout limit, or the "
     "eighth hand is over while play goes on"},

    // --- Collections and records ----------------------------------------------
    {"board-shows-its-rows", [](const Observation& o) { return BoardShowsItsRows(o); },
     "the hand-chance board's face-up groups do not match its counts and flags"},
    {"hidden-rows-follow-their-flags",
     [](const Observation& o) {
       const Form1& g = o.game;
       // The caption serves as the variable and is compared as text, so "01" fails although it
       // reads as 1. The units digit shows the first hidden row and the tens digit the second.
       const std::string& flags = g.Label10.caption;
       const bool known = flags == "0" || flags == "1" || flags == "10" || flags == "11";
       return known && RowVisible({&g.Label7(15), &g.Label9(24), &g.Label9(32)}, flags == "1" || flags == "11") &&
              RowVisible({&g.Label7(16), &g.Label9(25), &g.Label9(33)}, flags == "10" || flags == "11");
     },
     "hiddenHandFlags is not \"0\", \"1\", \"10\" or \"11\", or the hidden rows shown do not follow it"},
    {"pun-list-follows-its-flags",
     [](const Observation& o) {
       const Form1& g = o.game;
       const std::string& flags = g.Label11.caption;
       // The order matters: std::stoi throws on text without a number or out of int's range, so
       // the first two tests must reject those before it runs. "-1" gets through them and is
       // turned down by IsDigitFlags.
       if (!IsPlainDecimal(flags) || flags.size() > 5 || !IsDigitFlags(std::stoi(flags), 5)) return false;
       const int value = std::stoi(flags);
       for (int slot = 0; slot < 5; ++slot) {
         const PunHand& pun = kPunHands[static_cast<std::size_t>(slot)];
         // Each record carries its own power of ten, so the order of the slots on the list need
         // not follow the order of the digits.
         const bool found = HasDigit(value, static_cast<int>(pun.digit));
         const bool named = g.Label8(slot).caption == (found ? pun.name : "？？？？？？？？？？");
         // The name must be the question marks while the hand is not found, and the picture must
         // differ from the hand's own; once found, both must match.
         if (!named || (g.Image35(slot).picture == g.Image39(pun.picture).picture) != found) return false;
       }
       return true;
     },
     "punHandFlags is no set of digit flags, or a pun hand's name or picture does not follow its flag"},
    {"files-written-only-when-confirmed", [](const Observation& o) { return o.filesWritten == o.filesSaved; },
     "a data file was written other than by the confirmation of a hall or the pun-hand list after a new entry"},
    {"start-up-reads-back-the-last-save", [](const Observation& o) { return o.filesNotReadBack.empty(); },
     "after a restart, a hall or the pun-hand list differs from what its file's last save wrote"},
};

}  // namespace

std::span<const Invariant> Invariants() { return kInvariants; }

// Collects the slots in index order, which is the order BoardShowsItsRows counts on. The pointers
// refer to the form's own images, so the list must not outlive the game.
std::vector<const Image*> BoardSlotsOf(const Form1& game) {
  std::vector<const Image*> slots;
  for (int slot = 0; slot < 45; ++slot) slots.push_back(&game.Image32(slot));
  return slots;
}

// Returns a pointer into the static table, which stays valid and is not the caller's to delete, or
// null when no rule is broken. Later rules are not evaluated after a failure, so one that depends
// on an earlier rule never sees the state that broke it.
const Invariant* FirstBroken(const Observation& observation) {
  for (const Invariant& invariant : kInvariants) {
    if (!invariant.holds(observation)) return &invariant;
  }
  return nullptr;
}

}  // namespace nagitama::monkey
