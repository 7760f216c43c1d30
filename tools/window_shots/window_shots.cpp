// Plays the game on the tests' fake platform to each view worth looking at,
// with panels and pages moved into place, and writes each view as a BMP:
//   window_shots <output-folder>
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/WindowPainter.h"
#include "tests/support/Player.h"

using nagitama::Form1;
using nagitama::testing::Player;

namespace {

// One picture to write. `name` becomes the file name, so two views must not share one, and `setUp`
// brings a new Player to the state to be shown.
struct View {
  const char* name;
  std::function<void(Player&)> setUp;
};

// Every view except "title" comes through here before it changes anything else. Set-ups built on
// another Show function must not call it again, or Picture8 would be clicked twice.
void LeaveTitle(Player& p) { p.Click(p.game.Picture8); }

// Brings a page into view by moving it to the top left corner, without playing up to the point
// where it would appear.
void ShowPage(Player& p, nagitama::PictureBox& page) {
  LeaveTitle(p);
  page.left = 0;
  page.top = 0;
}

// Some looks show only for a moment (a held button, a tile in a spin); these
// views copy them in so that they can be seen in place beside the others.
void ShowLook(nagitama::Image& button, const nagitama::Image& look) { button.picture = look.picture; }

void ShowResultPanel(Player& p) {
  LeaveTitle(p);
  Form1& g = p.game;
  g.Picture1.left = 16;
  const char* names[] = {"刻子", "役牌", "ダブ東", "ドラ３"};
  const char* amounts[] = {"10", "5", "5", "6"};
  // Label6 holds two columns in one array, names at 0 to 3 and amounts at 4 to 7: k = 2 fills
  // labels 2 and 6. Label 8, set below, stands apart from both.
  for (int k = 0; k < 4; ++k) {
    g.Label6(k).caption = names[k];
    g.Label6(4 + k).caption = amounts[k];
    g.Label6(k).visible = g.Label6(4 + k).visible = true;
  }
  g.Label6(8).caption = "親×２";
  g.Label6(8).visible = true;
}

void ShowGameOver(Player& p) {
  LeaveTitle(p);
  p.game.Picture2.top = 8;
}

void ShowMenu(Player& p) {
  LeaveTitle(p);
  p.game.Picture7.visible = true;
  p.game.Picture7.height = 177;
}

// Written out in this order, though no view depends on an earlier one. The views ending in
// "_pressed" repeat the plain view's set-up and then swap pictures.
const View kViews[] = {
    {"title", [](Player& p) { p.Wait(3000); }},
    {"table", LeaveTitle},
    {"honour_tiles",
     [](Player& p) {
       LeaveTitle(p);
       Form1& g = p.game;
       for (int k = 0; k < 3; ++k) ShowLook(g.Image1(k), g.Image2(9 + k));  // the three dragons
       ShowLook(g.Image19, g.Image22(9));
     }},
    {"banners",
     [](Player& p) {
       LeaveTitle(p);
       p.game.Label2.left = 60;
       p.game.Label12.left = 60;
       for (int k = 0; k < 3; ++k) p.game.Image27(k).visible = true;
     }},
    {"result_panel", ShowResultPanel},
    {"game_over", ShowGameOver},
    {"hand_chance_board", [](Player& p) { ShowPage(p, p.game.Picture3); }},
    {"pun_hand_list", [](Player& p) { ShowPage(p, p.game.Picture4); }},
    {"high_score_hall", [](Player& p) { ShowPage(p, p.game.Picture5); }},
    {"hand_record_hall", [](Player& p) { ShowPage(p, p.game.Picture6); }},
    {"high_score_entry",
     [](Player& p) {
       LeaveTitle(p);
       p.game.Label3(1).caption = "160";
       // Called directly, with the figure put into the label by hand, so that no rounds need to be
       // played first.
       p.game.EnterHighScore();
       p.Type("Nagi");
     }},
    {"payout_limit",
     [](Player& p) {
       LeaveTitle(p);
       p.game.Label3(1).caption = "100000000";
       p.game.StopAtPayoutLimit();
     }},
    {"menu", ShowMenu},
    {"table_pressed",
     [](Player& p) {
       LeaveTitle(p);
       Form1& g = p.game;
       // ShowLook replaces only the picture, so each button keeps its own position and visibility.
       ShowLook(g.Image4, g.Image43);
       ShowLook(g.Image5, g.Image7);
       ShowLook(g.Image8, g.Image42);
       ShowLook(g.Image16, g.Image44);
       ShowLook(g.Image40, g.Image48(2));
       ShowLook(g.Image41, g.Image48(5));
     }},
    {"result_panel_pressed",
     [](Player& p) {
       ShowResultPanel(p);
       ShowLook(p.game.Image23, p.game.Image46);
     }},
    {"game_over_pressed",
     [](Player& p) {
       ShowGameOver(p);
       ShowLook(p.game.Image24, p.game.Image26(4));
       ShowLook(p.game.Image25, p.game.Image26(5));
     }},
    {"menu_pressed",
     [](Player& p) {
       ShowMenu(p);
       Form1& g = p.game;
       nagitama::Image* items[] = {&g.Image50, &g.Image51, &g.Image52, &g.Image53};
       // k runs from 1 to 4 and picks looks 5, 8, 11 and 14, while items counts from 0.
       for (int k = 1; k < 5; ++k) ShowLook(*items[k - 1], g.Image54(3 * k + 2));
     }},
};

}  // namespace

// Returns 2 for a wrong number of arguments, 1 if SDL_ttf does not start or a picture cannot be
// written, and otherwise 0. The output folder must already exist, since SDL_SaveBMP does not
// create it.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_shots <output-folder>\n");
    return 2;
  }
  if (TTF_Init() != 0) return 1;
  // The software renderer draws straight into this surface, so no window is needed and SDL_SaveBMP
  // can read the result from memory.
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, Form1::kClientArea.width, Form1::kClientArea.height, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  int status = 0;
  {
    // The enclosing braces end the painter's life before the renderer it was given is destroyed
    // and before TTF_Quit.
    nagitama::WindowPainter painter(renderer, NAGITAMA_ASSETS_DIR, nagitama::FindWindowFontFile("ナギタマ２"));
    for (const View& view : kViews) {
      // A new Player for each view keeps moved panels and changed captions from carrying over into
      // the next picture.
      Player player;
      view.setUp(player);
      painter.Paint(player.game);
      const std::string file = std::string(argv[1]) + "/" + view.name + ".bmp";
      // A failed write is reported and remembered in `status`, but the remaining views are still
      // tried.
      if (SDL_SaveBMP(screen, file.c_str()) != 0) {
        std::fprintf(stderr, "window_shots: cannot write %s\n", file.c_str());
        status = 1;
      }
    }
  }
  // The renderer draws into `screen`, so it has to go before the surface is freed.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
  TTF_Quit();
  return status;
}
