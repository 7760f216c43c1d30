// What must hold between any two events of the game, whatever was pressed,
// typed or waited for: each rule once, with its name and its message.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "app/Form1.h"

namespace nagitama::monkey {

// What the rules look at: the game between two events, and what the monkey
// saw happen in the event just played.
struct Observation {
  const Form1& game;
  // The board's 45 slots Image32(0..44), looked up once for each game.
  std::span<const Image* const> boardSlots;
  // The data files whose halls or list a start-up did not read back as
  // they were saved last (only right after a start-up).
  std::vector<std::string> filesNotReadBack = {};
  // A movement loop went past its end and had to be stopped.
  bool movementLoopRanAway = false;
  // The files the game wrote in the event, and those that a hall's or the
  // pun-hand list's confirmation after a new entry saved in it.
  int filesWritten = 0;
  int filesSaved = 0;
};

struct Invariant {
  const char* name;
  bool (*holds)(const Observation&);
  const char* message;
};

std::span<const Invariant> Invariants();

// The first invariant that does not hold, or none.
const Invariant* FirstBroken(const Observation& observation);

std::vector<const Image*> BoardSlotsOf(const Form1& game);

}  // namespace nagitama::monkey
