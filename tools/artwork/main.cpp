// draw_artwork: draws every picture of the game window and writes them as
// 24-bit BMP files into the folder given, replacing files of the same name.

#include <exception>
#include <filesystem>
#include <iostream>

#include "bmp_writer.h"
#include "catalogue.h"
#include "picture.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: draw_artwork <output-folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::vector<Picture> pictures = all_pictures();
    for (const Picture& picture : pictures) {
      write_bmp(render(picture), folder / (picture.name + ".bmp"));
    }
    std::cout << "wrote " << pictures.size() << " pictures to " << folder.string() << "\n";
  } catch (const std::exception& error) {
    std::cerr << "draw_artwork: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
