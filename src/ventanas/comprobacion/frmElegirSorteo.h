#pragma once
// A small dialog that picks one past draw from the history, newest first:
// the way the scrutiny window takes a past draw as the draw to check.
//
//   std::optional<Sorteo> s = frmElegirSorteo::Elegir(this, idioma, carpetaPrograma);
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
    frmElegirSorteo(const std::vector<Sorteo>& sorteos, int idioma, QWidget* padre = nullptr);

    // The draw of the selected row (after the dialog was accepted), or none.
    std::optional<Sorteo> SorteoElegido() const;

    // Shows the dialog modally over the program's history in `carpetaPrograma`.
    static std::optional<Sorteo> Elegir(QWidget* padre, int idioma, const QString& carpetaPrograma);

    // "13/02/2004   16 29 32 36 41 + 07 09"
    static QString TextoSorteo(const Sorteo& sorteo);

private:
    std::vector<Sorteo> sorteos_;   // newest first, as listed
    QListWidget* lstSorteos_ = nullptr;
    QPushButton* cmdAceptar_ = nullptr;
};
