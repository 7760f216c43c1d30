#pragma once

#include <vector>

#include "picture.h"

// Every picture of the game window, by the file name the game loads it from.
std::vector<Picture> all_pictures();
