#pragma once
// The prize summary of a scrutiny (the text of the scrutiny window's summary
// box, also written by `torvesa escrutar` and shown in the report viewer):
//
//   "Boletos : " tickets of five, "Apuestas : " bets, "Importe : " their price
//   ("0.00" with the user's decimal mark), then the 18 result classes in their
//   fixed order, each "De n + e :  " followed by its count or "-" for 0, with a
//   line of 16 dashes after the 13th class.
//
// Lines are joined by CR LF; the last line has none.

#include <QLocale>
#include <QString>

#include <cstdint>

#include "motor/comprobacion/escrutinio.h"

// The name of the file the summary is written to when it is shown in the report viewer.
inline constexpr auto kNombreInformePremios = "TORVESA_PREMIOS.txt";

// The label of class `orden` (0..17): "De 5 + 2 :  " and so on, the same in both languages.
QString EtiquetaCategoria(int orden);

// The price line's amount: "0.00" with the locale's decimal mark and no grouping.
QString ImporteResumen(double importe, const QLocale& locale = QLocale());

QString TextoResumenPremios(int64_t apuestas, double precioApuesta, const ContadoresCategorias& categorias,
                            int idioma, const QLocale& locale = QLocale());
