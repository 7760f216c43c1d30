#include "tests/monkey/RepeatingDraws.h"

#include <cmath>

#include "app/SharedTypes.h"

namespace nagitama::monkey {

double RepeatingDraws::Next() {
  const double roll = random_.Uniform();
  if (roll < repeat_) return last_;
  if (roll < repeat_ + neighbour_) {
    // One tile up or down the table of all fourteen, wrapping round.
    const double step = (random_.Chance(0.5) ? 1.0 : -1.0) / Tile::kCount;
    last_ = std::fmod(last_ + step + 1.0, 1.0);
  } else {
    last_ = random_.Uniform();
  }
  return last_;
}

}  // namespace nagitama::monkey
