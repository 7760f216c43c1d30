// The game's state in one line, for the report of a broken invariant.
#pragma once

#include <string>

#include "app/Form1.h"

namespace nagitama::monkey {

const char* PhaseName(GamePhase phase);
std::string DescribeState(const Form1& game);

}  // namespace nagitama::monkey
