/*
 * Looks up the reels in kPunHands by exact order, so 7-5-3 is found but 3-5-7 gives -1.
 */
#include "records/PunHands.h"

namespace nagitama {

int PunHandSlotOf(TileIndex r1, TileIndex r2, TileIndex r3) {
  for (int slot = 0; slot < static_cast<int>(kPunHands.size()); ++slot) {
    if (kPunHands[static_cast<std::size_t>(slot)].reels == std::array<TileIndex, 3>{r1, r2, r3}) return slot;
  }
  return -1;
}

}  // namespace nagitama
