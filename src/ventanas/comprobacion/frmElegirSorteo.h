#pragma once
// A small dialog that picks one past draw from the history, newest first:
// the way the scrutiny window takes a past draw as the draw to check.
//
//   std::optional<SorteoHistorico> s = frmElegirSorteo::Elegir(this, idioma, carpetaPrograma);
//   if (s) { /* s->numeros, s->estrellas, s->fecha (yyyymmdd) */ }
//
// Elegir reads the program's copy of the history (copied from the shipped
// one on first use); a history that cannot be read gives its message and no
// draw.

#include <QDialog>

#include <optional>
#include <vector>

#include "motor/comprobacion/HistoricoSorteos.h"

class QListWidget;
class QPushButton;

class frmElegirSorteo : public QDialog {
    Q_OBJECT
public:
    frmElegirSorteo(const std::vector<SorteoHistorico>& sorteos, int idioma, QWidget* padre = nullptr);

    // The draw of the selected row (after the dialog was accepted), or none.
    std::optional<SorteoHistorico> SorteoElegido() const;

    // Shows the dialog modally over the program's history in `carpetaPrograma`.
    static std::optional<SorteoHistorico> Elegir(QWidget* padre, int idioma, const QString& carpetaPrograma);

    // "13/02/2004   16 29 32 36 41 + 07 09"
    static QString TextoSorteo(const SorteoHistorico& sorteo);

private:
    std::vector<SorteoHistorico> sorteos_;   // newest first, as listed
    QListWidget* lstSorteos_ = nullptr;
    QPushButton* cmdAceptar_ = nullptr;
};
