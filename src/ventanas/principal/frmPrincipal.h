#pragma once
// The main window: the number and star grids, the filter list, the source of
// the bets, the reduction options, the counts with their prices, the toolbar
// and the menus. It starts the calculation (run on a worker thread while the
// window stays locked and alive), switches the language, changes the price
// of a bet and asks before closing with an unsaved set-up.
//
// The window's code is split in several files, all in this folder: frmPrincipal.cpp
// (start-up, marks, counts, closing), frmPrincipalDiseno.cpp (building the controls),
// frmPrincipalCalculo.cpp (the calculation and the process window),
// frmPrincipalTextos.cpp (the texts of both languages), frmPrincipalFicheros.cpp (the
// files commands) and frmPrincipalFiltros.cpp (the filter list).

#include <QMainWindow>
#include <QString>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "motor/Aleatorio.h"
#include "motor/Progreso.h"
#include "motor/calculo.h"

struct EstadoTrabajo;
struct ConfiguracionFiltros;
struct DatosBase;
class CeldaMarca;
class EtiquetaPulsable;
class ImagenBoton;
class TrabajoLargo;
class frmVentanaProceso;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

class frmPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // `estado` and `config` live for the whole run (the application owns
    // them); `rutaConfiguracion` is the configuration file (price, language).
    frmPrincipal(EstadoTrabajo& estado, ConfiguracionFiltros& config, const QString& rutaConfiguracion,
                 QWidget* padre = nullptr);
    ~frmPrincipal() override;

    // --- Operations of the window ---
    void CalcularCombinacion();
    void MostrarApuestasIniciales();
    void MostrarTotales();
    void BloquearVentana();
    void DesbloquearVentana();
    void CambiarIdioma(int idioma);
    int ContarNumerosMarcados() const;
    int ContarEstrellasMarcadas() const;
    // Applies a new price of a bet: every price tool tip, and the configuration file.
    void AplicarPrecio(double precio);

    // --- Files (frmPrincipalFicheros.cpp) ---
    // The base commands, the import of a bet file in the mode "Desde
    // fichero", and the save and view commands of the final bets.
    void NuevaBase();
    void AbrirBase();
    void GuardarBase();
    void ImportarDesdeFichero();
    void GuardarApuestasASCII();
    void VerApuestas();
    // The guarantees window over the final bets (message 2 without them).
    void AbrirGarantias();
    // What a base holds of the set-up on screen.
    DatosBase LeerDatosBase() const;

    // A calculation is running (the window refuses to close).
    bool Calculando() const { return calculando_; }
    // The running calculation's process window, or null.
    frmVentanaProceso* VentanaProceso() const { return ventanaProceso_; }

    // The rows of the number grid (r 0..8) and its columns (c 0..5), as numbers 1..50.
    static std::vector<int> NumerosDeFila(int fila);
    static std::vector<int> NumerosDeColumna(int columna);

signals:
    // A calculation ended, by any of its ways out.
    void calculoTerminado();
    // An import of a bet file ended, by any of its ways out.
    void importacionTerminada();

protected:
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    // Building (frmPrincipalDiseno.cpp).
    void ConstruirMenus();
    QWidget* ConstruirBarra();
    QWidget* ConstruirNumeros();
    QWidget* ConstruirEstrellas();
    QWidget* ConstruirFiltros();
    QWidget* ConstruirOrigen();
    QWidget* ConstruirOpciones();
    QWidget* ConstruirApuestas();
    void ConstruirEspera();
    void Conectar();
    void ColocarEspera();

    // Marks.
    void AlternarNumero(int indice);
    void AlternarEstrella(int indice);
    void AlternarGrupo(const std::vector<int>& numeros);
    void MarcarNumeros(bool marcar);
    void MarcarEstrellas(bool marcar);
    void NumerosAlAzar();
    void EstrellasAlAzar();
    void MarcasCambiadas();
    std::vector<uint8_t> NumerosMarcadosEnRejilla() const;
    std::vector<uint8_t> EstrellasMarcadasEnRejilla() const;

    // Counts.
    void MostrarCuenta(QLineEdit* caja, double cuenta);
    void RefrescarPrecios();
    void ResaltarFiltro(int indice);
    void Salir();
    void CambiarPrecioApuesta();
    void SeleccionarIdioma(int idioma);
    void OptTipoPulsado();

    // The calculation (frmPrincipalCalculo.cpp).
    OpcionesCalculo LeerOpciones() const;
    void AlCondicionar(int32_t condicionadas, const std::array<int32_t, 12>& eliminadas);
    void AlIniciarReduccion();
    void AlPublicar(int32_t cuenta, int32_t ciclo);
    void AlTerminarReduccion(int32_t ciclos);
    void AlProgresar(const Progreso& progreso);
    void AlTerminarCalculo(const QString& error);
    void NormalizarCajasObjetivo(bool reduccion);
    void ColorEspera();

    // The draw history window (frmPrincipalHistorico.cpp).
    void ConectarHistorico();
    void AbrirHistoricoSorteos();

    // The filter list's dialogs and reports (frmPrincipalFiltros.cpp).
    void ConectarFiltros();
    void AbrirFiltro(int filtro);
    void VerResumenFiltros();
    void VerInformeEliminadas();
    // The T-if-M reducer, the bet generator and the splitter (frmPrincipalUtilidadesI.cpp).
    void ConectarUtilidadesI();
    // Files (frmPrincipalFicheros.cpp).
    struct EstadoFicheros;
    void ConectarFicheros();
    void ReiniciarEliminadas();
    void AplicarDatosBase(const DatosBase& datos, bool marcas);
    void MostrarOrigen(bool desdeFichero);
    void CambiarOrigen(int indice);
    void ImportacionLeida();
    void RepetidasQuitadas();
    void TerminarImportacion();
    void FallarImportacion(const QString& descripcion);
    // The scrutiny and the analysis (frmPrincipalComprobacion.cpp).
    void ConectarComprobacion();
    void AbrirEscrutador();
    void AbrirAnalisis();
    std::shared_ptr<EstadoFicheros> ficheros_;
    // Printing (frmPrincipalImpresion.cpp): the final bets on tickets and the bet report.
    void ConectarImpresion();
    void ImprimirBoletos();
    void ImprimirInformeApuestas();
    TrabajoLargo* trabajoImportacion_ = nullptr;

    EstadoTrabajo& estado_;
    ConfiguracionFiltros& config_;
    QString rutaConfiguracion_;
    Aleatorio aleatorioMarcas_;
    Aleatorio aleatorioCalculo_;   // used only by the worker while a calculation runs

    bool calculando_ = false;
    bool bloqueada_ = false;
    bool salidaConfirmada_ = false;
    OpcionesCalculo enCurso_;          // what the running calculation was started with
    int32_t condicionadasEnCurso_ = 0;
    bool condicionado_ = false;   // the running calculation has passed its filters
    std::shared_ptr<InformeCalculo> informe_;
    std::shared_ptr<std::atomic<int32_t>> ciclos_;
    TrabajoLargo* trabajo_ = nullptr;
    frmVentanaProceso* ventanaProceso_ = nullptr;

    // Controls the code reads or writes often.
    std::array<CeldaMarca*, 50> lblNumero_{};
    std::array<CeldaMarca*, 12> lblEstrella_{};
    std::array<ImagenBoton*, 9> imgINIFila_{};
    std::array<ImagenBoton*, 6> imgINIColumna_{};
    std::array<QCheckBox*, 12> chkFiltros_{};
    std::array<EtiquetaPulsable*, 12> lblFiltro_{};
    std::array<QLabel*, 12> lblNumeroELiminadas_{};
    std::array<QRadioButton*, 2> optBase_{};
    std::array<QRadioButton*, 2> optTipo_{};
    QComboBox* cboNumeros_ = nullptr;
    QComboBox* cboEstrellas_ = nullptr;
    QComboBox* cboTipoReduccion_ = nullptr;
    QComboBox* cboMetodo_ = nullptr;
    QComboBox* cboTipoReduccionEstrellas_ = nullptr;
    QLineEdit* txtNUApuestas_ = nullptr;
    QLineEdit* txtPorcentaje_ = nullptr;
    QCheckBox* chkApuestasExactas_ = nullptr;
    QCheckBox* chkActivarCiclos_ = nullptr;
    QCheckBox* chkAleatorio_ = nullptr;
    QLineEdit* txtApuestasIniciales_ = nullptr;
    QLineEdit* txtApuestasCondicionadas_ = nullptr;
    QLineEdit* txtApuestasReducidas_ = nullptr;
    QLabel* lblEstrellasInicialesAUX_ = nullptr;
    QLabel* lblEstrellasCondicionadasAUX_ = nullptr;
    QLabel* lblEstrellasReducidasAUX_ = nullptr;
    QLineEdit* txtTOTALInicialesAUX_ = nullptr;
    QLineEdit* txtTOTALCondicionadasAUX_ = nullptr;
    QLineEdit* txtTOTALReducidasAUX_ = nullptr;
    QLabel* lblPrecioTotal_ = nullptr;   // the price of the final total, in sight
    QLabel* lblTipoCombinacion_ = nullptr;
    QFrame* picVentanaEspera_ = nullptr;
    QLabel* lbltituloProgress_ = nullptr;
    QFrame* picFondoProgressBar_ = nullptr;
    QProgressBar* lblProgressBar_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QWidget* central_ = nullptr;
};
