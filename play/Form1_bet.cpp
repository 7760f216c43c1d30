// The four coins set the bet within 1..credits; the coin pointer under them
// marks the coin that the Up and Down keys act on.
#include "app/Form1.h"
#include "app/KeyCodes.h"

namespace nagitama {
namespace {

struct CoinRule {
  int pointerLeft;
  double step;  // 0 for All
};

CoinRule RuleOf(Form1::Coin coin) {
  switch (coin) {
    case Form1::Coin::One:
      return {202, 1};
    case Form1::Coin::Ten:
      return {170, 10};
    case Form1::Coin::Hundred:
      return {138, 100};
    case Form1::Coin::All:
      return {106, 0};
  }
  return {202, 1};
}

}  // namespace

void Form1::PointAtCoin(Coin coin) {
  const int left = RuleOf(coin).pointerLeft;
  if (Image17.left != left) Image17.left = left;
}

void Form1::ChangeBet(Coin coin, int button) {
  if (gamePhase != GamePhase::Idle) return;
  if (button == MouseButton::Left) {
    RaiseBet(coin);
  } else {
    LowerBet(coin);
  }
}

void Form1::RaiseBet(Coin coin) {
  const double step = RuleOf(coin).step;
  const double bet = ReadCaptionNumber(Label3(0).caption);
  const double credits = ReadCaptionNumber(Label3(1).caption);
  // A capped bet is an exact copy of the credits caption.
  if (coin == Coin::All) {
    Label3(0).caption = Label3(1).caption;
  } else if (bet == 1 && coin != Coin::One) {
    // From 1, the 10 and 100 coins jump to their value rather than add it.
    Label3(0).caption = credits >= step ? WriteCaptionNumber(step) : Label3(1).caption;
  } else {
    Label3(0).caption = WriteCaptionNumber(bet + step);
    if (ReadCaptionNumber(Label3(0).caption) >= credits) Label3(0).caption = Label3(1).caption;
  }
}

void Form1::LowerBet(Coin coin) {
  if (coin == Coin::All) {
    Label3(0).caption = "1";
    return;
  }
  Label3(0).caption = WriteCaptionNumber(ReadCaptionNumber(Label3(0).caption) - RuleOf(coin).step);
  if (ReadCaptionNumber(Label3(0).caption) <= 0) Label3(0).caption = "1";
}

}  // namespace nagitama
