// The draw history window: the frequencies of the range, marking numbers in the main window
// and saving them as a percentage file.

#include "ventanas/comprobacion/frmHistoricoSorteos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/HistoricoSorteos.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/filtros/FicheroPorcentajes.h"
#include "ventanas/comprobacion/GraficoBarras.h"
#include "ventanas/comprobacion/frmElegirSorteo.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/comprobacion/TablasHistorico.h"

using namespace historico;

// --- Frequencies -----------------------------------------------------------------------

void frmHistoricoSorteos::OrdenarFrecuencias(Orden orden)
{
    orden_ = orden;
    if (cboOrden_->currentIndex() != static_cast<int>(orden)) {
        const QSignalBlocker bloqueo(cboOrden_);
        cboOrden_->setCurrentIndex(static_cast<int>(orden));
    }
    MostrarFrecuencias();
}

void frmHistoricoSorteos::MostrarFrecuencias()
{
    auto llenar = [this](QTableWidget* tabla, GraficoBarras* grafico, int cuantos, const int32_t* frecuencia,
                         const int32_t* ausencia) {
        std::vector<int> orden(static_cast<std::size_t>(cuantos));
        std::iota(orden.begin(), orden.end(), 1);
        if (orden_ == Orden::Frecuencia)
            std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return frecuencia[a] > frecuencia[b]; });
        else if (orden_ == Orden::Ausencia)
            std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return ausencia[a] > ausencia[b]; });
        tabla->setRowCount(cuantos);
        QStringList etiquetas;
        std::vector<int> valores;
        for (int fila = 0; fila < cuantos; ++fila) {
            const int x = orden[static_cast<std::size_t>(fila)];
            tabla->setItem(fila, 0, Celda(QString::number(x), Qt::AlignCenter));
            tabla->setItem(fila, 1, Celda(FormatoCuenta(frecuencia[x])));
            tabla->setItem(fila, 2, Celda(FormatoCuenta(ausencia[x])));
            etiquetas << QString::number(x);
            valores.push_back(frecuencia[x]);
        }
        grafico->EstablecerValores(etiquetas, valores);
    };
    llenar(tblNumeros_, graNumeros_, 50, estadistica_.frecuenciaNumeros.data(), estadistica_.ausenciaNumeros.data());
    llenar(tblEstrellas_, graEstrellas_, 12, estadistica_.frecuenciaEstrellas.data(), estadistica_.ausenciaEstrellas.data());
    graNumeros_->EstablecerTitulo(T(u"Números: veces que han salido", u"Numbers: times drawn"));
    graEstrellas_->EstablecerTitulo(T(u"Estrellas: veces que han salido", u"Stars: times drawn"));
    const bool hay = estadistica_.sorteos > 0;
    cmdGuardarPorcentajes_->setEnabled(hay);
    cmdMarcarMas_->setEnabled(hay && contexto_.marcarNumeros);
    cmdMarcarMenos_->setEnabled(hay && contexto_.marcarNumeros);
}

void frmHistoricoSorteos::MarcarEnPrincipal(bool masFrecuentes)
{
    if (!contexto_.marcarNumeros || estadistica_.sorteos == 0) return;
    // The main window's marks are replaced and its final bets discarded: ask first, as the
    // main window does before it discards its work.
    const bool hayFinales = contexto_.apuestasFinales && contexto_.numApuestasFinales > 0;
    if (hayFinales || !contexto_.numerosMarcados.empty()) {
        const QString pregunta =
            hayFinales ? T(u"SE SUSTITUIRAN LOS NUMEROS MARCADOS EN LA VENTANA PRINCIPAL Y SE PERDERAN SUS APUESTAS FINALES, "
                           u"¿ DESEA CONTINUAR DE TODAS FORMAS ?",
                           u"THE NUMBERS MARKED IN THE MAIN WINDOW WILL BE REPLACED AND ITS FINAL BETS LOST, CONTINUE ?")
                       : T(u"SE SUSTITUIRAN LOS NUMEROS MARCADOS EN LA VENTANA PRINCIPAL, ¿ DESEA CONTINUAR DE TODAS FORMAS ?",
                           u"THE NUMBERS MARKED IN THE MAIN WINDOW WILL BE REPLACED, CONTINUE ?");
        if (!CajaMensaje::Pregunta(this, pregunta)) return;
    }
    const std::vector<int> numeros = NumerosPorFrecuencia(estadistica_, txtCuantos_->value(), masFrecuentes);
    contexto_.marcarNumeros(numeros);
    contexto_.numerosMarcados = numeros;
    if (hayFinales) {
        // The main window has no final bets any more: they can no longer be checked here.
        contexto_.numApuestasFinales = 0;
        optOrigen_[0]->setText(TextoOrigenFinales(0));
        if (optOrigen_[0]->isChecked()) optOrigen_[1]->setChecked(true);
        optOrigen_[0]->setEnabled(false);
    }
    chkSoloMarcados_->setEnabled(true);
    chkSoloMarcados_->setChecked(true);
    QStringList texto;
    for (int n : numeros) texto << Dos(n);
    CajaMensaje::Informacion(this, T(u"Números marcados en la ventana principal: ", u"Numbers marked in the main window: ")
                                       + texto.join(u' '));
}

void frmHistoricoSorteos::GuardarPorcentajes()
{
    if (estadistica_.sorteos == 0) return;
    const QString ruta = PedirFichero(true, T(u"Guardar Porcentajes", u"Save Percentages"),
                                T(u"Ficheros de porcentajes (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|",
                                  u"Percentage files (*.TXT)|*.TXT|All files (*.*)|*.*|"),
                                TipoFichero::Filtros, QStringLiteral("porcentajes_historico.txt"));
    if (ruta.isEmpty()) return;
    std::array<int, 51> valores = ValoracionesPorFrecuencia(estadistica_);
    if (chkSoloMarcados_->isChecked() && chkSoloMarcados_->isEnabled()) {
        std::array<bool, 51> marcado{};
        for (int n : contexto_.numerosMarcados)
            if (n >= 1 && n <= 50) marcado[static_cast<std::size_t>(n)] = true;
        for (int n = 1; n <= 50; ++n)
            if (!marcado[static_cast<std::size_t>(n)]) valores[static_cast<std::size_t>(n)] = 0;
    }
    QString error;
    if (!GuardarFicheroSeguro(ruta, TextoPorcentajes(valores), &error))
        CajaMensaje::Error(this, ConMotivo(Mensaje(90, contexto_.idioma), error, contexto_.idioma));
    else
        AvisarGuardado(this, contexto_.idioma, ruta);
}
