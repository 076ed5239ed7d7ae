#pragma once
// The report of an operation of the algebra of two systems: the lines the
// results panel shows (and the command line writes on standard error).

#include <QString>
#include <QStringList>

#include <cstdint>

#include "motor/utilidades/algebra.h"

// The text of the sort direction as its list shows it: "Ascendente" /
// "Descendente", "Ascending" / "Descending".
QString TextoTipoOrdenacion(bool descendente, int idioma);

// The report lines of `operacion` (without line ends); counts "#,#,0". `n1`
// and `n2` are the bets of the two systems, `resultado` those of the result.
QStringList LineasInformeAlgebra(OperacionAlgebra operacion, bool descendente, int64_t n1, int64_t n2,
                                 int64_t resultado, int idioma);
