#pragma once
// Covers built from groups of the marked numbers, for "3 (n-2)" and "2 (n-3)".
//
// The guarantee asks every conditioned bet to share t numbers (3 or 2) with a
// chosen bet. Split the n marked numbers into g groups with 5 > g (t - 1):
// every bet of five marked numbers then has t numbers in one group, so bets
// that hold every t-subset of each group, group by group (the T-if-M reducer
// with T = M = t on the group's numbers), reach every bet with t hits. For
// "3 (n-2)" that is two groups, for "2 (n-3)" two, three or four (the best of
// them is kept); groups are as even as possible and need five numbers each.
// With 30 numbers "3 (n-2)" it gives two covers of the 3-subsets of 15
// numbers, far below what the greedy methods reach.
//
// The deep method publishes it when it is smaller than its starting cover and
// searches on from it.

#include <cstdint>
#include <vector>

#include "motor/reduccion/proceso.h"

// The columns (conditioned bets) of the smallest group cover found, each
// group's cover searched for `ciclosPorGrupo` cycles of the T-if-M deep
// search; empty when the type has no groups (type 1), the numbers are too few
// for two groups, a bet of the cover is not a conditioned bet, or the cover
// falls short of the target. The progress of the group searches goes to the
// process as cycle progress; the stop control ends it (empty result,
// proceso.detener set).
std::vector<int32_t> CoberturaPorGrupos(Proceso& proceso, int32_t ciclosPorGrupo);
