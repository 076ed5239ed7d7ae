#pragma once
// Covering designs found once, offline (tools/disenos), and shipped with the
// program: for t = 2, 3, 4 and some sizes v, 5-sets of the points 0..v-1
// holding every t-subset, each the smallest one found. The table is built
// into the engine (resources/disenos/disenos_k5.txt) and read the first time
// a design is asked for.
//
// Form of the table: one line per design, "t v size:" and then the blocks,
// each as five characters of kCifrasDisenos (the points in ascending order),
// one after the other with nothing between them.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "motor/MatrizBytes.h"

// Point i of a block is written as kCifrasDisenos[i].
extern const char kCifrasDisenos[];

// The table as built into the engine.
std::string_view TextoTablaDisenos();

// Designs by (t, v): rows of 5 ascending points 0..v-1.
using TablaDisenos = std::map<std::pair<int, int>, MatrizBytes>;

// Reads a table: t 2..4, v 5..50, a size of 1..C(v, 5) that matches the
// blocks given, every block five ascending points below v, no (t, v) twice.
// False with the line and what is wrong in `error` (and `tabla` left empty)
// on the first malformed line.
bool LeerTablaDisenos(std::string_view texto, TablaDisenos& tabla, std::string& error);

// The stored design for t and v, read from the built-in table on first use;
// null when none is stored (or the built-in table does not read).
const MatrizBytes* DisenoGuardado(int t, int v);
