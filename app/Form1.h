// The game window: every control, every field of shared state and every
// handler of the game. Its handlers are spread over the folders of their
// subsystems (app/, play/, records/, input/), one concern to a file.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <span>
#include <vector>

#include "app/Controls.h"
#include "app/SharedTypes.h"
#include "app/Timer.h"
#include "platform/Platform.h"

namespace nagitama {

class Form1 {
 public:
  explicit Form1(Platform& platform);
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  Platform& platform;

  static constexpr const char* kCaption = "ナギタマ２";
  static constexpr Size kClientArea{296, 258};

  // Every picture of the game, each known by its file name.
  const std::deque<Picture>& Pictures() const { return pictures_; }

  // The client area; its picture is the felt, and everything else lies on it.
  PictureBox window{"Form1"};

  // --- Table controls -------------------------------------------------------
  ControlArray<Image> Image1;   // reel windows 1..3
  Image Image19{"Image19"};     // dora window
  ControlArray<Image> Image15;  // BET!, TOTAL and dora captions
  Image Image20{"Image20"};     // round plate
  Image Image21{"Image21"};     // seat plate
  ControlArray<Image> Image27;  // riichi sticks
  Image Image4{"Image4"};       // STOP 1
  Image Image5{"Image5"};       // STOP 2
  Image Image6{"Image6"};       // STOP 3
  Image Image8{"Image8"};       // START
  Image Image16{"Image16"};     // Chance!
  ControlArray<Label> Label3;   // bet and credits figures; the title's two lines
  Image Image14{"Image14"};     // coin All
  Image Image11{"Image11"};     // coin 100
  Image Image12{"Image12"};     // coin 10
  Image Image13{"Image13"};     // coin 1
  Image Image17{"Image17"};     // coin pointer
  Image Image40{"Image40"};     // Menu
  Image Image41{"Image41"};     // Quit
  Label Label2{"Label2"};       // chance-reach banner
  Label Label12{"Label12"};     // yakuman-mode and payout-limit banner

  // --- Storage labels: never seen, their captions are shared state ---------
  ControlArray<Label> Label1;  // startStamp, nowStamp
  Label Label10{"Label10"};    // hiddenHandFlags
  Label Label11{"Label11"};    // punHandFlags

  // --- Panels and pages -----------------------------------------------------
  PictureBox Picture1{"Picture1"};  // result panel
  PictureBox Picture2{"Picture2"};  // game-over panel
  PictureBox Picture3{"Picture3"};  // hand-chance board
  PictureBox Picture4{"Picture4"};  // pun-hand list
  PictureBox Picture5{"Picture5"};  // high-score hall
  PictureBox Picture6{"Picture6"};  // hand-record hall
  PictureBox Picture7{"Picture7"};  // menu panel
  PictureBox Picture8{"Picture8"};  // title screen

  ControlArray<Label> Label6;   // result lines, reason and multiplier
  Image Image23{"Image23"};     // result OK
  Label Label4{"Label4"};       // "ＧＡＭＥ ＯＶＥＲ"
  Label Label5{"Label5"};       // "Continue?"
  Image Image24{"Image24"};     // YES
  Image Image25{"Image25"};     // NO
  ControlArray<Image> Image54;  // menu-item looks (0..14), page titles (15..18)
  ControlArray<Label> Label7;   // row titles of the board and the hand-record hall
  ControlArray<Image> Image32;  // board slots
  Image Image33{"Image33"};     // board OK
  ControlArray<Label> Label8;   // pun-hand names
  ControlArray<Image> Image35;  // pun-hand pictures
  Image Image36{"Image36"};     // pun-hand list OK
  ControlArray<Label> Label9;   // cells of both halls
  TextBox Text1{"Text1"};       // high-score name box
  Image Image37{"Image37"};     // high-score hall OK
  TextBox Text2{"Text2"};       // hand-record name box
  Image Image38{"Image38"};     // hand-record hall OK
  Image Image49{"Image49"};     // menu items 1..5
  Image Image50{"Image50"};
  Image Image51{"Image51"};
  Image Image52{"Image52"};
  Image Image53{"Image53"};
  ControlArray<Image> Image55;  // title pictures

  // --- Picture stores: never seen, they hold the looks ----------------------
  ControlArray<Image> Image2;   // reel faces by TileIndex
  Image Image3{"Image3"};       // edge-on reel tile
  ControlArray<Image> Image22;  // large faces; 14 edge-on
  ControlArray<Image> Image34;  // small faces; 14 face down
  ControlArray<Image> Image39;  // pun-hand pictures
  ControlArray<Image> Image28;  // round plates
  ControlArray<Image> Image29;  // seat plates
  Image Image30{"Image30"};     // blank east plate
  Image Image31{"Image31"};     // blank south plate
  Image Image7{"Image7"};       // STOP lit
  Image Image9{"Image9"};       // START grey
  Image Image10{"Image10"};     // START lit
  ControlArray<Image> Image18;  // Chance! lit, grey
  Image Image42{"Image42"};     // START pressed
  Image Image43{"Image43"};     // STOP pressed
  Image Image44{"Image44"};     // Chance! pressed
  Image Image45{"Image45"};     // OK lit
  Image Image46{"Image46"};     // OK pressed
  Image Image47{"Image47"};     // OK grey
  ControlArray<Image> Image26;  // YES and NO looks
  ControlArray<Image> Image48;  // Menu and Quit looks (no index 4)

  // --- Timers ---------------------------------------------------------------
  Timer Timer1{"Timer1", platform, 100, false};     // reel 1 spin
  Timer Timer2{"Timer2", platform, 100, false};     // reel 2 spin
  Timer Timer3{"Timer3", platform, 100, false};     // reel 3 spin
  Timer Timer4{"Timer4", platform, 1000, false};    // arms STOP 1
  Timer Timer5{"Timer5", platform, 1000, false};    // chance window
  Timer Timer6{"Timer6", platform, 100, false};     // dora draw
  Timer Timer7{"Timer7", platform, 400, false};     // hand change
  Timer Timer8{"Timer8", platform, 1000, false};    // settlement
  Timer Timer9{"Timer9", platform, 1000, false};    // game-over panel
  Timer Timer10{"Timer10", platform, 1000, false};  // payout limit
  Timer Timer11{"Timer11", platform, 1000, true};   // title step 1, running from creation
  Timer Timer12{"Timer12", platform, 1000, false};  // title step 2
  Timer Timer13{"Timer13", platform, 1000, false};  // title step 3
  TimerSchedule timers{{&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer8, &Timer9, &Timer10,
                        &Timer11, &Timer12, &Timer13}};

  // The name box that gets the keys after the window has seen them.
  TextBox* focus = nullptr;
  void SetFocus(TextBox& box) { focus = &box; }

  // --- Shared state: 16-bit signed integers, 0 when the window is created ---
  GamePhase gamePhase = GamePhase::Idle;
  TileIndex reel1Symbol = 0, reel2Symbol = 0, reel3Symbol = 0;
  std::int16_t reel1Ticks = 0, reel2Ticks = 0, reel3Ticks = 0;
  std::int16_t doraTicks = 0;
  TileIndex doraTile = 0;
  HandNumber handNumber = 0;
  std::int16_t plateBlinkTicks = 0;
  std::int16_t winStreak = 0;
  std::int16_t yakumanLevel = 0;
  std::int16_t yakumanModeOn = 0;
  std::int16_t yakumanGamesPlayed = 0;
  std::int16_t reachCount = 0;
  std::int16_t noSelected = 0;
  std::int16_t menuCursor = 0;
  std::int16_t menuPageOpen = 0;
  std::int16_t tripletCount = 0, honourTripletCount = 0, dragonSetCount = 0;
  std::int16_t dragonTripletFlags = 0, straightRunFlags = 0;
  TileIndex tripletSymbol1 = 0, tripletSymbol2 = 0, tripletSymbol3 = 0;

  // --- Window events (app/) -------------------------------------------------
  void InitializeGame();
  void LeaveTitle();
  void LeaveTitleByPicture();
  void LeaveTitleByLabel();

  // --- Title sequence (app/) ------------------------------------------------
  void SlideInTitleTiles();
  void DropTitleNumeral();
  void ShowTitlePrompt();

  // --- START, reels and dora draw (play/) -----------------------------------
  void StartSpin();
  void ArmStop1();
  void DrawDoraTile();
  void SpinReel1Tick();
  void SpinReel2Tick();
  void SpinReel3Tick();
  // The table that the mode selects for reel 1, 2 or 3, and a tile drawn by it.
  std::span<const TileIndex> ReelTable(int reel) const;
  TileIndex DrawReelTile(int reel);

  // --- Stops, chance reach and chance window (play/) ------------------------
  void StopReel1();
  void StopReel2();
  void StopReel3();
  void EndChanceWindow();
  void ExpireChanceWindow();
  // A reel stopped on the edge-on tile gets one fresh draw; a face stays.
  void DecideFinalTile(int reel);
  bool IsChanceReach() const;

  // --- Hand judge and result panel (play/) ----------------------------------
  void JudgeReels();
  void ShowResultPanel();
  void AcceptResult();

  // --- Settlement, yakuman mode and payout limit (play/) --------------------
  void SettleWin();
  void EndByPayoutLimit();
  // Caps the credits at the payout limit, shows its banner and starts the
  // two-second wait before the high-score entry.
  void StopAtPayoutLimit();
  static constexpr double kPayoutLimit = 99999999;

  // --- Hands, winds, game over and continue (play/) -------------------------
  void ShowHandChangeTick();
  void ShowGameOverPanel();
  void SelectYes();
  void SelectNo();
  void ContinueGame();
  void DeclineContinue();

  // --- Bet and coins (play/) ------------------------------------------------
  enum class Coin { One, Ten, Hundred, All };
  void PointAtCoin(Coin coin);
  void ChangeBet(Coin coin, int button);
  void RaiseBet(Coin coin);
  void LowerBet(Coin coin);

  // --- Collections and records (records/) -----------------------------------
  // Records the paid reels on the hand-chance board or the pun-hand list, and
  // sets what the game waits for next.
  void UpdateCollections();
  // Opens the hand-record hall on `row` for the player's name, with the award
  // of bet x `award` added to the credits.
  void EnterHandRecord(int row, int award);
  void EnterHighScore();
  void AwardPunHand(int slot);
  void ConfirmHandChanceBoard();
  void ConfirmPunHandPage();
  void ConfirmHighScorePage();
  void ConfirmHandRecordPage();
  void ClearCompletedBoardRows();

  // --- Data files (records/) ------------------------------------------------
  // Start-up's last step: the halls and the pun-hand list from their files,
  // with the found hidden rows shown and the found pun hands' pictures.
  void ReadDataFiles();
  void WriteHighScoreFile();
  // yakuman.nmx, then kakusi.nmx.
  void WriteHandRecordFiles();
  void WritePunHandFile();

  // --- Menu (input/) -------------------------------------------------------
  void OpenMenu();
  void HighlightMenuItem(int item);
  void DrawMenuCursor();
  void OpenHighScorePage();
  void OpenHandRecordPage();
  void OpenPunHandPage();
  void OpenHandChanceBoard();
  void CloseMenu();

  // --- Keyboard, button looks and Quit (input/) -----------------------------
  void DispatchKeyDown(int keyCode);
  void DispatchKeyUp(int keyCode);
  void ShowStartPressed();
  void ShowStop1Pressed();
  void ShowStop2Pressed();
  void ShowStop3Pressed();
  void ShowChancePressed();
  void ShowResultOkPressed();
  void ShowResultOkLit();
  void ShowBoardOkPressed();
  void ShowPunHandOkPressed();
  void ShowHighScoreOkPressed();
  void ShowHandRecordOkPressed();
  void ShowYesPressed();
  void ShowNoPressed();
  void ShowMenuButtonPressed();
  void ShowQuitPressed();
  void ShowMenuItem1Pressed();
  void ShowMenuItem2Pressed();
  void ShowMenuItem3Pressed();
  void ShowMenuItem4Pressed();
  void ShowMenuItem5Pressed();
  void QuitGame();

  // --- Timed waits and random draws (app/) ----------------------------------
  // Stamps startStamp with the time of day; every timed wait counts from it.
  void StampStartTime();
  // The first part of every one-second tick: true once at least `seconds`
  // whole clock seconds separate startStamp from now, and then the timer is
  // switched off; false (the tick ends) while the wait goes on.
  bool TimedWaitIsOver(Timer& timer, int seconds);
  // A uniform whole number 0..n-1.
  int DrawUniform(int n);

  // A movement loop: changes a place or size by one step, shows it, and
  // repeats until the end test holds for the new value.
  template <class EndTest>
  void MoveInSteps(int& value, int step, EndTest done) {
    do {
      value += step;
      platform.ShowMovementStep();
    } while (!done(value));
  }

 private:
  const Picture& NewPicture(std::string name, int width, int height);
  void CreatePictureStores();
  void CreateTableControls();
  void CreateStorageLabels();
  void CreatePanels();
  void CreateResultAndGameOverPanels();
  void CreateBoardAndPunList();
  void CreateHalls();
  void CreateMenuAndTitle();
  void ConnectEvents();
  void ParkTitleScreen();

  // What one reel is made of: its window, tick counter and tile.
  struct Reel {
    Image& window;
    std::int16_t& ticks;
    TileIndex& symbol;
  };
  Reel ReelOf(int reel);
  void SpinReelTick(int reel);
  // A tick counter's next value; past its 16-bit top it goes on from 0,
  // which keeps the alternation of edge-on and face (the top is odd).
  static std::int16_t NextTick(std::int16_t ticks);
  void CloseChanceWindow();

  // One line of the result panel: 1..4, its hand's name and its amount in
  // units of the bet; the pun heading has no amount.
  struct ResultLine {
    int line;
    const char* name;
    int amount;
  };
  static constexpr int kNoAmount = -1;
  std::vector<ResultLine> LinesOfHand() const;
  void TakeLoss();
  // The fifteen table controls that the result panel's place hides.
  std::array<Control*, 15> ControlsUnderResultPanel();
  void StreakAndGauge();
  std::int16_t GaugeAfterWin() const;
  void Pay();
  void SlideResultPanelOut();
  void HideRiichiSticks();
  void ShowHandChanceBoard();
  // The fourteen table controls that the open menu hides, in their order.
  std::array<Control*, 14> ControlsUnderMenu();
  std::array<Image*, 5> MenuItems();
  void OpenMenuPage(int item, PictureBox& page);
  void ParkMenuPage(PictureBox& page);
  using Handler = void (Form1::*)();
  // The OK of the topmost page that lies over the table, if any: a page left
  // there when the menu closed under it.
  Handler OkOfPageOverTable() const;
  struct SpaceButton {
    Handler showPressed = nullptr;
    Handler press = nullptr;
  };
  SpaceButton SpaceButtonNow() const;
  // Copies `look` into `button` only in the phases where its press acts.
  void ShowPressedLook(Image& button, const Image& look, std::initializer_list<GamePhase> phases);
  void FillBoardGroup(int firstSlot, TileIndex a, TileIndex b, TileIndex c);

  std::deque<Picture> pictures_;  // a deque keeps every picture at its address
};

}  // namespace nagitama
