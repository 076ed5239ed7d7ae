#pragma once
// The analysis window (ANALISIS / ANALYSIS): how often each number 1..50 and
// each star 1..12 occurs in the main window's final bets, as counts or as
// percentages of the bets, the report TORVESA_ANALISIS.txt written from the
// values shown, and a panel with the 66 pairs of stars and how many final
// bets hold each.

#include <QDialog>

#include <array>
#include <cstdint>

#include "motor/comprobacion/analisis.h"

struct EstadoTrabajo;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmAnalisis : public QDialog {
    Q_OBJECT
public:
    // Reads the language and the final bets (ApuestasReducidas) of `estado`.
    explicit frmAnalisis(const EstadoTrabajo& estado, QWidget* padre = nullptr);

    // Number of final bets to analyse (the first rows of ApuestasReducidas); set before showing.
    void setpublicApuestasAnalizar(int32_t apuestas) { publicApuestasAnalizar_ = apuestas; }
    int32_t publicApuestasAnalizar() const { return publicApuestasAnalizar_; }

    const FrecuenciasAnalisis& Frecuencias() const { return frecuencias_; }
    // Percentages are shown (the switch reads "Nº").
    bool EnPorcentajes() const { return porcentajes_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Construir();
    void PonerTextos();
    void Contar();
    void Mostrar();
    void Cambiar();
    void VerAnalisis();
    void VerParejas();

    const EstadoTrabajo& estado_;
    int32_t publicApuestasAnalizar_ = 0;
    FrecuenciasAnalisis frecuencias_;
    bool porcentajes_ = false;
    bool mostrada_ = false;

    std::array<QLabel*, 50> lblN_{};
    std::array<QLabel*, 12> lblE_{};
    QPushButton* cmdSwitch_ = nullptr;
    QFrame* picParejasEstrellas_ = nullptr;
    QPlainTextEdit* txtParejas_ = nullptr;
};
