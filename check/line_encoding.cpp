// Clause building for the SAT search.
#include "check/line_encoding.h"

#include <bit>
#include <cadical.hpp>

#include "check/block_start_encoding.h"

namespace qz {

ClauseSink::ClauseSink(CaDiCaL::Solver& sat) : sat_(sat) {
  newVariable();
  sat_.add(True);
  sat_.add(0);
}

void ClauseSink::add(std::initializer_list<int> literals) {
  pending_.assign(literals.begin(), literals.end());
  add(pending_);
}

void ClauseSink::add(const std::vector<int>& literals) {
  for (int literal : literals)
    if (literal == True) return;
  for (int literal : literals)
    if (literal != False) sat_.add(literal);
  sat_.add(0);
  ++clauses_;
}

CellLiterals encodeCells(const CellSets& sets, ClauseSink& sink) {
  CellLiterals cells(std::size_t(sets.width()) * sets.height());
  for (int x = 0; x < sets.width(); ++x)
    for (int y = 0; y < sets.height(); ++y) {
      std::array<int, ColorSlots>& literal = cells[x * sets.height() + y];
      literal.fill(ClauseSink::False);
      const CellMask mask = sets.at(x, y);
      if (singleValue(mask)) {
        literal[std::countr_zero(mask)] = ClauseSink::True;
        continue;
      }
      if (std::popcount(mask) == 2) {
        const int variable = sink.newVariable();
        literal[std::countr_zero(mask)] = -variable;
        literal[31 - std::countl_zero(mask)] = variable;
        continue;
      }
      std::vector<int> some;
      forEachValue(mask, [&](ColorIndex v) { some.push_back(literal[v] = sink.newVariable()); });
      sink.add(some);
      for (std::size_t a = 0; a < some.size(); ++a)
        for (std::size_t b = a + 1; b < some.size(); ++b) sink.add({-some[a], -some[b]});
    }
  return cells;
}

bool encodeLines(const CheckPuzzle& puzzle, const CellSets& sets, const CellLiterals& cells, const CheckStop& stop,
                 ClauseSink& sink) {
  std::vector<CellMask> masks;
  std::vector<const int*> cellValue;
  for (bool column : {true, false})
    for (int index = 0; index < (column ? puzzle.width : puzzle.height); ++index) {
      if (stop.shouldStop()) return false;
      const int length = sets.lineLength(column);
      masks.resize(length);
      sets.loadLine(column, index, masks.data());
      cellValue.resize(length);
      for (int i = 0; i < length; ++i) {
        const int x = column ? index : i;
        const int y = column ? i : index;
        cellValue[i] = cells[x * sets.height() + y].data();
      }
      encodeBlockStarts(puzzle.line(column, index), masks.data(), cellValue.data(), length, sink);
    }
  return true;
}

}  // namespace qz
