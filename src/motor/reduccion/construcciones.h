#pragma once
// Covers built from the structure of the guarantee, the deep method's
// starting covers on large systems. Bets are in index form: rows of 5
// ascending indices 1..n of the marked numbers.
//
// "3 (n-2)" and "2 (n-3)": parts. Split the n numbers into g parts with
// 5 > g (t - 1) (t = 3: two parts; t = 2: two to four): any five numbers hold
// t in one part, so bets holding every t-subset of each part, part by part,
// reach every bet with t hits. Parts of unequal sizes are often better (20
// numbers: 9 + 11 gives 12 + 20 bets, 10 + 10 gives 17 + 17): every split
// worth building is tried.
//
// "4 (n-1)": parity. Split the numbers into X (p of them) and Y (q). Five
// numbers with four in X or four in Y are reached by covers of the 4-subsets
// of X and of Y. Five numbers split 3 + 2 or 2 + 3 hold four numbers split
// 2 + 2. A 0/1 matrix A over X x Y calls such a set {x1, x2, y1, y2} even when
// A[x1][y1] ^ A[x1][y2] ^ A[x2][y1] ^ A[x2][y2] = 0; for a pair {y1, y2} the
// even sets are the pairs of X inside one of two classes (by A[x][y1] ^
// A[x][y2]), and three numbers of X always hold two of one class, so every
// 3 + 2 (and, the rule being symmetric, every 2 + 3) set of five holds an even
// set. Bets: for every pair of Y, triples covering the pairs inside each class
// of X, each with y1 and y2 added. A is chosen by a short local search so that
// the classes make the fewest triples.

#include <cstdint>
#include <functional>
#include <vector>

#include "motor/MatrizBytes.h"
#include "motor/reduccion/disenos.h"
#include "motor/reduccion/proceso.h"

// Bets holding every t-subset of each part: parts of the given sizes (each
// >= 5) over 1..n in order, `disenos` built for that t. Empty when stopped.
MatrizBytes CoberturaPorPartes(const std::vector<int>& tamanos, Disenos& disenos);

// The sizes of the parts (t = 3: two, t = 2: two to four) that make the
// smallest cover, among the splits the lower bounds leave worth building;
// empty when n is too small for two parts, or when stopped. `mejora`, when
// given, receives the smallest cover of two parts known so far before a part
// must be searched, and at the end (covers of parts at hand take no time).
using AvisoCobertura = std::function<void(const MatrizBytes& apuestas)>;
std::vector<int> MejoresPartes(int n, int t, Disenos& disenos, const AvisoCobertura& mejora = {});

// A: q columns of p bits (bit x of column y is A[x][y]), p <= 50, chosen for
// the fewest triples; repeatable for the same p, q and seed.
std::vector<uint64_t> MatrizParidad(int p, int q, uint64_t semilla);

// The parity cover with X = 1..p and Y = p+1..n, `disenos` built for t = 4;
// p, n - p >= 5. Empty when stopped.
MatrizBytes CoberturaPorParidad(int n, int p, const std::vector<uint64_t>& columnas, Disenos& disenos);

// The X size of the parity split that makes the smallest cover among those
// the lower bounds leave worth building (0 when n < 10 or stopped); the
// cover in `mejor`; `mejora` as above.
int MejorParidad(int n, Disenos& disenos, MatrizBytes& mejor, const AvisoCobertura& mejora = {});

// For the deep method: the construction for the type and the marked numbers,
// as columns (conditioned bets). Bets a filter removed are replaced by
// conditioned bets reaching what only they reached; the result is then
// checked from scratch against every conditioned bet. Empty when no
// construction applies, the check fails, or the stop control was used
// (proceso.detener set). `mejora`, when given, receives each smaller checked
// cover (columns) while the construction still tries other splits; the
// result is the last of them.
std::vector<int32_t> CoberturaConstruida(Proceso& proceso,
                                         const std::function<void(const std::vector<int32_t>&)>& mejora = {});

// The columns of `apuestas` (index form) that are conditioned bets, with
// bets added in place of the others so that every conditioned bet they left
// out of reach is reached again. For the tests too.
std::vector<int32_t> ColumnasReparadas(const EstadoTrabajo& estado, int tipo, const MatrizBytes& apuestas);
