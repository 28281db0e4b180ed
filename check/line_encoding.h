// The clauses that say a picture holds the clues: one variable a cell value, and each line's clauses
// by its blocks' starts.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "check/cell_sets.h"
#include "check/check_stop.h"

namespace CaDiCaL {
class Solver;
}

namespace qz {

// Literal 1 is a variable fixed true, so a decided cell value or a state every run passes is the
// literal 1 and an impossible one -1; the sink drops false literals and clauses already true.
class ClauseSink {
 public:
  static constexpr int True = 1;
  static constexpr int False = -1;

  explicit ClauseSink(CaDiCaL::Solver& sat);
  int newVariable() { return ++variables_; }
  void add(std::initializer_list<int> literals);
  void add(const std::vector<int>& literals);
  int variables() const { return variables_; }
  long clauses() const { return clauses_; }

 private:
  CaDiCaL::Solver& sat_;
  int variables_ = 0;
  long clauses_ = 0;
  std::vector<int> pending_;
};

// cellValue[x * height + y][v]: the literal of "cell (x, y) has value v".
using CellLiterals = std::vector<std::array<int, ColorSlots>>;

// One variable a cell of two possible values, one a value (with exactly-one clauses) otherwise.
CellLiterals encodeCells(const CellSets& sets, ClauseSink& sink);
// The clauses of every line. False when stopped before the end.
bool encodeLines(const CheckPuzzle& puzzle, const CellSets& sets, const CellLiterals& cells, const CheckStop& stop,
                 ClauseSink& sink);

}  // namespace qz
