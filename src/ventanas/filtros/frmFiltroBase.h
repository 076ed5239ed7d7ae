#pragma once
// What the twelve filter settings dialogs share: the one contract of loading
// the controls from the record when the window is first shown and storing
// them by each filter's own rule (at once, on a button, or on closing, where a
// failed check keeps the window open); the tick of the filter's box in the
// main window; the texts of both languages; message boxes; numeric boxes with
// the key filter; the hit-count lists edited with the picker; the figure list.
//
// A dialog takes everything it needs as plain parameters before exec(): the
// record, the language and a ContextoFiltros.

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "motor/filtros/ConfiguracionFiltros.h"

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What a dialog needs from the main window.
struct ContextoFiltros {
    // The numbers marked in the main window's grid (values 1..50, any order).
    std::vector<uint8_t> numerosMarcados;
    // The filter's tick box in the main window as the dialog opens.
    bool filtroMarcado = false;
    // Sets the filter's tick box in the main window (true: ticked). May be empty.
    std::function<void(bool)> marcarFiltro;
};

class frmFiltroBase : public QDialog {
    Q_OBJECT
public:
    frmFiltroBase(int filtro, ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                  QWidget* padre = nullptr);

    // The filter (1..12) and the state its tick box in the main window now has.
    int Filtro() const { return filtro_; }
    bool FiltroMarcado() const { return filtroMarcado_; }

    // Every way of closing ends here: the dialog's closing rule runs first
    // and the window stays open when it refuses.
    void done(int resultado) override;

protected:
    // Fills the controls from the record; called once, when the window is first shown.
    virtual void Cargar() = 0;
    // The closing rule: checks and stores what the filter stores on closing.
    // False (after its message) keeps the window open.
    virtual bool AlCerrar() { return true; }

    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    // Ticks (or unticks) the filter's box in the main window.
    void MarcarFiltro(bool marcar = true);

    // A text in the dialog's language; a message of the catalogue.
    QString T(const char16_t* es, const char16_t* en) const;
    QString M(int numero) const;
    int Idioma() const { return idioma_; }

    // Message boxes, title "TORVESA".
    void Error(const QString& texto);
    void Aviso(const QString& texto);
    bool Pregunta(const QString& texto);

    // Whether number n is marked in the main window; the whole table ([n] for number n).
    bool NumeroMarcado(int n) const { return n >= 1 && n <= 50 && marcados_[static_cast<std::size_t>(n)]; }
    const std::array<bool, 51>& NumerosMarcados() const { return marcados_; }
    const ContextoFiltros& Contexto() const { return contexto_; }

    // The window is left only through cmdVolver: no close button, and a close
    // request from the frame (or Escape) is refused.
    void SoloConVolver();

    // Common controls, named by their objectName.
    QLabel* Etiqueta(const QString& nombre, const QString& texto);
    QLabel* Titulo(const QString& nombre, const QString& texto);
    QPushButton* Boton(const QString& nombre, const QString& texto);
    QPushButton* CrearVolver();
    // The "-" and "+" buttons (cmdMENOSBloque, cmdMASBloque) that page through
    // the groups or blocks: a click calls `cambiar` with -1 or +1.
    struct BotonesPagina {
        QPushButton* menos;
        QPushButton* mas;
    };
    BotonesPagina CrearBotonesPagina(std::function<void(int)> cambiar);
    // The same buttons around a page title (lblNumeroGrupo), as one row.
    struct CabeceraPagina {
        QPushButton* menos;
        QLabel* titulo;
        QPushButton* mas;
        class QHBoxLayout* fila;
    };
    CabeceraPagina CrearCabeceraPagina(std::function<void(int)> cambiar);
    // The window's last step for a count dialog: `izquierda` beside the list
    // of figures, the back button under both.
    void TerminarConFiguras(QLayout* izquierda);
    // A digits-only box of at most `digitos` digits; with `marcaAlTeclear`
    // every typed key, kept or refused, ticks the filter.
    QLineEdit* CajaNumerica(const QString& nombre, int digitos, bool marcaAlTeclear);
    // The locked box of a hit-count list ("0,2,3"), drawn read-only.
    QLineEdit* CajaAciertos(const QString& nombre);
    // A click, Enter or the space bar on `caja` clicks `boton` (the button that
    // edits its list), so that the box itself leads to its picker.
    void AbrirDesdeCaja(QLineEdit* caja, QAbstractButton* boton);

    // Edits a set of accepted counts with the picker (counts minimo..maximo
    // may be chosen): the flags go to the exchange vector, the picker is shown
    // modally, the vector comes back into the flags, the box is rebuilt and
    // the filter is ticked.
    void EditarAciertos(FlagsAciertos& flags, QLineEdit* caja, int minimo = 0, int maximo = 5);

    // A row of a hit-count list: its label, its locked box and its button,
    // which edits the flags that `flags` returns when clicked.
    struct FilaAciertos {
        QLabel* etiqueta;
        QLineEdit* caja;
        QPushButton* boton;
    };
    FilaAciertos CrearFilaAciertos(const QString& nombreEtiqueta, const QString& texto, const QString& nombreCaja,
                                   const QString& nombreBoton, const QString& textoBoton,
                                   std::function<FlagsAciertos&()> flags, int minimo = 0, int maximo = 5);

    // The figure list: chkFigura_0..6 (figure 1..7), Label3_0..6, lblTipoFigura_1..7
    // under lblTitFiguras. Clicking a box ticks the filter.
    QWidget* CrearFiguras();
    void CargarFiguras(const FlagsFiguras& figuras);
    void GuardarFiguras(FlagsFiguras& figuras) const;

    // A number grid with its title above it and its clearing image
    // (imgININumeros_i) beside the title, in a frame.
    struct PanelRejilla {
        QWidget* panel;
        QLabel* titulo;
        QAbstractButton* limpiar;
        class RejillaNumeros* rejilla;
    };
    PanelRejilla CrearPanelRejilla(const QString& nombreTitulo, const QString& nombreLimpiar,
                                   const QString& prefijoRejilla);
    // The clearing image's tool tip.
    QString AyudaLimpiar() const;

    // Lays the window out at a fixed size around `contenido`.
    void Terminar(class QLayout* contenido);

    // The shared file dialogs (ventanas/ficheros/DialogoFichero.h), owned by this window,
    // for filters 11 and 12 (a filter list in the form
    // "Description (*.EXT)|*.EXT|..."); empty when cancelled. Both start in the folder
    // last used for filter files. The save gives the name `extension` (replacing a
    // short one) and asks before replacing a file that the dialog did not ask about.
    QString PedirFicheroAbrir(const QString& titulo, const QString& filtro);
    QString PedirFicheroGuardar(const QString& titulo, const QString& filtro, const QString& nombrePropuesto,
                                const QString& extension);

    ConfiguracionFiltros& config_;

private:
    int filtro_;
    int idioma_;
    ContextoFiltros contexto_;
    std::array<bool, 51> marcados_{};
    bool filtroMarcado_;
    bool cargado_ = false;
    std::vector<QLineEdit*> cajasQueMarcan_;
    std::vector<std::pair<QLineEdit*, QAbstractButton*>> cajasConBoton_;   // count boxes and their buttons
    std::array<QCheckBox*, 7> chkFigura_{};
};

// The text of a hit-count list box: the accepted counts joined by commas.
QString TextoAciertos(const FlagsAciertos& flags);
