#pragma once
// A picture of a ticket's reverse side fed through a printer, with the two
// print offsets marked: "1" the distance from the ticket's left edge and "2"
// from its top edge to the first cross. Closed with "Cerrar".

#include <QDialog>

class frmGraficoAyudaReverso : public QDialog {
    Q_OBJECT
public:
    explicit frmGraficoAyudaReverso(int idioma, QWidget* padre = nullptr);
};
