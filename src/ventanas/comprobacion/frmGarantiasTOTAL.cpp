/*
 * Shows what the final bets guarantee over one of three sets of draws: the total system (every
 * k-number draw of the marked numbers), the imported bets or the conditioned bets. The table has
 * one row per class of draws, from best hit 5 at the top down to 0, with its count, its percentage
 * and one cell per hit count. A calculation runs through TrabajoLargo and writes only into the
 * *Trabajo_ members; AlTerminar moves them into the shown results on the window's thread, and only
 * when the run finished without error. Choosing another system or another k clears those results
 * through Limpiar, and the report and the save both refuse to run until a calculation has
 * completed.
 */
#include "ventanas/comprobacion/frmGarantiasTOTAL.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

#include "motor/combinatoria.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/informes/FicheroInforme.h"
#include "nucleo/informes/FormatoInforme.h"
#include "nucleo/informes/InformeGarantias.h"
#include "ventanas/comprobacion/frmOpcionesGuardarGarantias.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"

namespace {

// Spanish when idioma is 1; every other value gets the English text.
QString T(int idioma, const char16_t* es, const char16_t* en) { return QString::fromUtf16(idioma == 1 ? es : en); }

// Control names of the row of class `mejor`: counts and percentages 6, 5, 4, 3, 2, 0; cells 6 .. 1.
QString NombreFila(const char* base, int mejor) { return QString::fromLatin1(base) + QString::number(mejor == 0 ? 0 : mejor + 1); }
// Both indices are shifted by one, so class 5 with 0 hits gives "lblde6_1".
QString NombreCelda(int mejor, int aciertos)
{
    return QStringLiteral("lblde%1_%2").arg(mejor + 1).arg(aciertos + 1);
}

// kAzul marks the chosen system's title; kAzulOscuro is used for the other titles and for the
// headers.
const QColor kAzul(0, 0, 255);
const QColor kAzulOscuro(0, 0, 128);

// The text colour of an enabled label (a disabled one stays grey).
void Colorear(QWidget* w, const QColor& color)
{
    // Only the Active and Inactive groups are set, so the Disabled group keeps its own colour.
    QPalette p = w->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, color);
    p.setColor(QPalette::Inactive, QPalette::WindowText, color);
    w->setPalette(p);
}

QLabel* Casilla(const QString& nombre, QWidget* padre, Qt::Alignment alineacion)
{
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    // A thin box on all four sides: a sunken panel's light edges vanish on the
    // white cell, and the last column and row then looked cut off.
    l->setStyleSheet(QStringLiteral("QLabel { border: 1px solid rgb(150, 150, 160); }"));
    // Without this the white Window colour is never painted and the cell shows the dialog's
    // background.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    l->setAlignment(alineacion);
    l->setMinimumHeight(22);
    return l;
}

}  // namespace

// Disenar must come first, because PonerTextos and ElegirSistema reach the widgets it creates;
// PonerTextos also calls CambiarK, which hides or shows the table rows.
frmGarantiasTOTAL::frmGarantiasTOTAL(const Datos& datos, QWidget* padre) : QDialog(padre), datos_(datos)
{
    setObjectName(QStringLiteral("frmGarantiasTOTAL"));
    setModal(true);
    trabajo_ = new TrabajoLargo(this);
    connect(trabajo_, &TrabajoLargo::progreso, this, [this](const Progreso& p) {
        // A negative percentage leaves the bar where it is.
        if (p.porcentaje >= 0) lblProgressBar_->setValue(p.porcentaje);
    });
    connect(trabajo_, &TrabajoLargo::terminado, this, &frmGarantiasTOTAL::AlTerminar);
    Disenar();
    PonerTextos();
    // The lambda reports cerrando_, which only the Volver button sets, just before accept().
    QuitarMenuCerrar(this, [this] { return cerrando_; });
    optTipoGarantias_[SistemaTotal]->setChecked(true);
    ElegirSistema(SistemaTotal);
}

frmGarantiasTOTAL::~frmGarantiasTOTAL()
{
    // The work writes into this window's members: it ends before they go.
    if (trabajo_->EnMarcha()) {
        // Detener only asks the work to stop; Esperar then blocks until it returns, since the
        // lambda captures this and writes the *Trabajo_ members.
        trabajo_->Detener();
        trabajo_->Esperar();
    }
}

bool frmGarantiasTOTAL::CalculoEnMarcha() const { return trabajo_->EnMarcha(); }

// Builds the window from top to bottom: the title, the system choice, the table, the summary and
// the buttons. The waiting panel is a free child that no layout holds.
void frmGarantiasTOTAL::Disenar()
{
    auto* columna = new QVBoxLayout(this);

    lblTituloApuestas_ = new QLabel(this);
    lblTituloApuestas_->setObjectName(QStringLiteral("lblTituloApuestas"));
    QFont negrita = lblTituloApuestas_->font();
    negrita.setBold(true);
    lblTituloApuestas_->setFont(negrita);
    columna->addWidget(lblTituloApuestas_);

    // The three systems, k beside the total one.
    auto* sistemas = new QGridLayout;
    for (int s = 0; s < 3; ++s) {
        optTipoGarantias_[s] = new QRadioButton(this);
        optTipoGarantias_[s]->setObjectName(QStringLiteral("optTipoGarantias_%1").arg(s));
        lbltitulo_[s] = new EtiquetaPulsable(this);
        lbltitulo_[s]->setObjectName(QStringLiteral("lbltitulo_%1").arg(s));
        lbltitulo_[s]->setFont(negrita);
        sistemas->addWidget(optTipoGarantias_[s], s, 0);
        sistemas->addWidget(lbltitulo_[s], s, 1);
        connect(optTipoGarantias_[s], &QRadioButton::clicked, this, [this, s] { ElegirSistema(s); });
        connect(lbltitulo_[s], &EtiquetaPulsable::pulsada, this, [this, s] {
            // A click on the title of a disabled system, such as the imported one when
            // desdeFichero is false, does nothing.
            if (!optTipoGarantias_[s]->isEnabled()) return;
            optTipoGarantias_[s]->setChecked(true);
            ElegirSistema(s);
        });
    }
    cboTipoGarantias_ = new QComboBox(this);
    cboTipoGarantias_->setObjectName(QStringLiteral("cboTipoGarantias"));
    // Index 0 is "All" and index k is "if k hits"; KDePosicion maps index 0 to k 5 and leaves
    // every other index as it is.
    for (int p = 0; p <= 5; ++p) cboTipoGarantias_->addItem(QString(), p);
    // activated fires only on a user's choice, so the setCurrentIndex calls in PonerTextos and
    // ElegirSistema must call CambiarK themselves.
    connect(cboTipoGarantias_, &QComboBox::activated, this, &frmGarantiasTOTAL::CambiarK);
    // The combo sits in the total system's row; the stretch on column 3 keeps the three columns
    // packed to the left.
    sistemas->addWidget(cboTipoGarantias_, 0, 2);
    sistemas->setColumnStretch(3, 1);
    columna->addLayout(sistemas);

    // The table: counts, percentages, and the cells of hits 5 to 0.
    auto* tabla = new QGridLayout;
    tabla->setHorizontalSpacing(2);
    tabla->setVerticalSpacing(2);
    lblApuestas_ = new QLabel(this);
    lblApuestas_->setObjectName(QStringLiteral("lblApuestas"));
    lblApuestas_->setAlignment(Qt::AlignCenter);
    lblPorcentajes_ = new QLabel(this);
    lblPorcentajes_->setObjectName(QStringLiteral("lblPorcentajes"));
    lblPorcentajes_->setAlignment(Qt::AlignCenter);
    lblDe_ = new QLabel(this);
    lblDe_->setObjectName(QStringLiteral("lblDe"));
    for (QLabel* l : {lblApuestas_, lblPorcentajes_, lblDe_}) {
        l->setFont(negrita);
        Colorear(l, kAzulOscuro);
    }
    tabla->addWidget(lblApuestas_, 0, 0);
    tabla->addWidget(lblPorcentajes_, 0, 1);
    tabla->addWidget(lblDe_, 0, 2, 1, 6);
    // Class 5 goes to grid row 1 and class 0 to row 6, so the best class is on top; within a row,
    // hits 5 to 0 fill columns 2 to 7, under the "de 5" … "de 0" titles of lblDe_.
    for (int b = 5; b >= 0; --b) {
        const int fila = 6 - b;
        lblApu_[b] = Casilla(NombreFila("lblApu", b), this, Qt::AlignRight | Qt::AlignVCenter);
        lblApu_[b]->setMinimumWidth(90);
        lblPor_[b] = Casilla(NombreFila("lblPor", b), this, Qt::AlignLeft | Qt::AlignVCenter);
        lblPor_[b]->setMinimumWidth(130);
        tabla->addWidget(lblApu_[b], fila, 0);
        tabla->addWidget(lblPor_[b], fila, 1);
        for (int h = 5; h >= 0; --h) {
            lblde_[b][h] = Casilla(NombreCelda(b, h), this, Qt::AlignCenter);
            tabla->addWidget(lblde_[b][h], fila, 2 + (5 - h));
        }
    }
    columna->addLayout(tabla);

    txtResumen_ = new QPlainTextEdit(this);
    txtResumen_->setObjectName(QStringLiteral("txtResumen"));
    txtResumen_->setReadOnly(true);
    txtResumen_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtResumen_->setFixedHeight(118);
    columna->addWidget(txtResumen_);

    auto* botones = new QHBoxLayout;
    cmdCalcularGarantias_ = new QPushButton(this);
    cmdCalcularGarantias_->setObjectName(QStringLiteral("cmdCalcularGarantias"));
    cmdCalcularGarantias_->setIcon(IconoPintado(Icono::Calcular));
    cmdVerInformeTabulado_ = new QPushButton(this);
    cmdVerInformeTabulado_->setObjectName(QStringLiteral("cmdVerInformeTabulado"));
    cmdVerInformeTabulado_->setIcon(IconoPintado(Icono::BlocNotas));
    cmdGuardar_ = new QPushButton(this);
    cmdGuardar_->setObjectName(QStringLiteral("cmdGuardar"));
    cmdGuardar_->setIcon(IconoPintado(Icono::GuardarFichero));
    for (QPushButton* b : {cmdVerInformeTabulado_, cmdGuardar_}) {
        b->setIconSize(QSize(24, 24));
        b->setFixedSize(36, 32);
    }
    cmdVolver_ = new QPushButton(this);
    cmdVolver_->setObjectName(QStringLiteral("cmdVolver"));
    botones->addWidget(cmdCalcularGarantias_);
    botones->addWidget(cmdVerInformeTabulado_);
    botones->addWidget(cmdGuardar_);
    botones->addStretch(1);
    botones->addWidget(cmdVolver_);
    columna->addLayout(botones);
    connect(cmdCalcularGarantias_, &QPushButton::clicked, this, &frmGarantiasTOTAL::CalcularGarantias);
    connect(cmdVerInformeTabulado_, &QPushButton::clicked, this, &frmGarantiasTOTAL::VerInformeTabulado);
    connect(cmdGuardar_, &QPushButton::clicked, this, &frmGarantiasTOTAL::Guardar);
    // cerrando_ is set before accept() so that the check installed by QuitarMenuCerrar lets this
    // close through.
    connect(cmdVolver_, &QPushButton::clicked, this, [this] {
        cerrando_ = true;
        accept();
    });

    // The waiting panel, over the table while a calculation runs.
    picVentanaGarantias_ = new QFrame(this);
    // No layout places this panel: resizeEvent and MostrarPanelEspera centre it by hand, and it
    // stays hidden except while a calculation runs.
    picVentanaGarantias_->setObjectName(QStringLiteral("picVentanaGarantias"));
    picVentanaGarantias_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picVentanaGarantias_->setLineWidth(2);
    picVentanaGarantias_->setAutoFillBackground(true);
    auto* panel = new QVBoxLayout(picVentanaGarantias_);
    lbltituloProgress_ = new QLabel(picVentanaGarantias_);
    lbltituloProgress_->setObjectName(QStringLiteral("lbltituloProgress"));
    lbltituloProgress_->setFont(negrita);
    lbltituloProgress_->setAlignment(Qt::AlignCenter);
    Colorear(lbltituloProgress_, kAzulOscuro);
    picFondoProgressBar_ = new QFrame(picVentanaGarantias_);
    picFondoProgressBar_->setObjectName(QStringLiteral("picFondoProgressBar"));
    picFondoProgressBar_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* fondo = new QHBoxLayout(picFondoProgressBar_);
    fondo->setContentsMargins(1, 1, 1, 1);
    lblProgressBar_ = new QProgressBar(picFondoProgressBar_);
    lblProgressBar_->setObjectName(QStringLiteral("lblProgressBar"));
    // The range 0..100 matches Progreso::porcentaje, which the constructor's handler copies
    // straight into the bar.
    lblProgressBar_->setRange(0, 100);
    lblProgressBar_->setTextVisible(false);
    fondo->addWidget(lblProgressBar_);
    cmdStop_ = new QPushButton(picVentanaGarantias_);
    cmdStop_->setObjectName(QStringLiteral("cmdStop"));
    cmdStop_->setIcon(IconoPintado(Icono::Detener));
    cmdStop_->setIconSize(QSize(24, 24));
    cmdStop_->setFixedSize(36, 32);
    connect(cmdStop_, &QPushButton::clicked, this, &frmGarantiasTOTAL::Detener);
    auto* abajo = new QHBoxLayout;
    abajo->addWidget(picFondoProgressBar_, 1);
    abajo->addWidget(cmdStop_);
    panel->addWidget(lbltituloProgress_);
    panel->addLayout(abajo);
    picVentanaGarantias_->resize(420, 90);
    picVentanaGarantias_->hide();
}

void frmGarantiasTOTAL::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // Integer centring: a 700-pixel-wide window and the 420-pixel panel give x = 140.
    picVentanaGarantias_->move((width() - picVentanaGarantias_->width()) / 2, (height() - picVentanaGarantias_->height()) / 2);
}

void frmGarantiasTOTAL::PonerTextos()
{
    const int i = datos_.idioma;
    setWindowTitle(T(i, u"Cálculo de Garantías y de Porcentajes sólo sobre Números",
                     u"Guarantees and Percentages (numbers only)"));
    cmdVolver_->setText(T(i, u"&Volver", u"&Back"));
    cmdCalcularGarantias_->setText(T(i, u"&Calcular", u"&Calculate"));
    lblApuestas_->setText(T(i, u"Apuestas", u"Bets"));
    lblPorcentajes_->setText(T(i, u"Porcentajes", u"Percentages"));
    lbltituloProgress_->setText(T(i, u"Calculando garantías y porcentajes ...", u"Calculating guarantees and percentages ..."));
    lblDe_->setText(T(i, u"    de 5          de 4           de 3          de 2          de 1          de 0",
                      u"    of 5           of 4            of 3           of 2           of 1           of 0"));
    // Must follow the setText above, because it measures this very text.
    AlinearCabecera();
    txtResumen_->setToolTip(T(i, u"Información para copiar y pegar en otro lugar", u"Copy/paste this information"));
    cmdVerInformeTabulado_->setToolTip(T(i, u"Ver informe de garantías en el Bloc de Notas", u"View the guarantees report in the text viewer"));
    cmdGuardar_->setToolTip(T(i, u"Guardar en modo ASCII(texto) las apuestas", u"Save the bets in ASCII mode"));
    cmdStop_->setToolTip(T(i, u"Detener el proceso", u"Stop"));

    cboTipoGarantias_->setItemText(0, T(i, u"Todas", u"All"));
    for (int k = 1; k <= 5; ++k)
        cboTipoGarantias_->setItemText(k, T(i, u"si %1 Aciertos", u"if %1 Hits").arg(k));
    // Starts at "if 5 Hits"; setCurrentIndex does not emit activated, so CambiarK is called by
    // hand.
    cboTipoGarantias_->setCurrentIndex(5);
    CambiarK(5);

    const QString titulos[3] = {T(i, u"Garantías sobre el SISTEMA TOTAL", u"Guarantees over the FULL SYSTEM"),
                                T(i, u"Garantías sobre el SISTEMA IMPORTADO", u"Guarantees over the IMPORTED SYSTEM"),
                                T(i, u"Garantías sobre el SISTEMA CONDICIONADO", u"Guarantees over the CONDITIONED SYSTEM")};
    const QString apuestas = T(i, u" Apuestas", u" Bets");
    for (int s = 0; s < 3; ++s) {
        // Without file mode the imported system has no count to show, so its title goes out bare.
        if (s == SistemaImportado && !datos_.desdeFichero) {
            lbltitulo_[s]->setText(titulos[s]);
            continue;
        }
        // The total size always uses 5-number draws, whatever the combo holds: 8 marked numbers
        // give C(8,5) = 56.
        const int64_t tamano = s == SistemaTotal
                                   ? static_cast<int64_t>(NumeroCombinaciones(static_cast<int>(datos_.estado->NumerosMarcados.size()), 5))
                               : s == SistemaImportado ? datos_.estado->NumApuestasFichero
                                                       : datos_.condicionadas;
        lbltitulo_[s]->setText(titulos[s] + QStringLiteral(" (") + CuentaInforme(tamano) + apuestas + QLatin1Char(')'));
    }
    // Imported guarantees are offered only in file mode; MostrarPanelEspera keeps this rule as
    // well.
    optTipoGarantias_[SistemaImportado]->setEnabled(datos_.desdeFichero);
    lbltitulo_[SistemaImportado]->setEnabled(datos_.desdeFichero);
    lblTituloApuestas_->setText(T(i, u"Apuestas actuales : ", u"Current bets : ") +
                                CuentaInforme(static_cast<int64_t>(datos_.numApuestas)));
}

void frmGarantiasTOTAL::AlinearCabecera()
{
    // The header is one label with blanks between its titles: the cells take
    // its pitch, and it moves so that "de 5" sits over the first cell.
    const QString texto = lblDe_->text();
    // The first word of the header plus a blank, "de " or "of ", so both languages are searched
    // alike.
    const QString de = texto.trimmed().section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
    const QFontMetrics m(lblDe_->font());
    // x5 and x0 are the pixel widths of the text in front of the "de 5" and "de 0" titles.
    const int x5 = m.horizontalAdvance(texto.left(texto.indexOf(de + QLatin1Char('5'))));
    const int x0 = m.horizontalAdvance(texto.left(texto.indexOf(de + QLatin1Char('0'))));
    const int titulo = m.horizontalAdvance(de + QLatin1Char('5'));
    // Five gaps separate the six titles. If x5 = 20 and x0 = 520, the step is 100 pixels, or the
    // title's width plus 8 if that is larger.
    const int paso = std::max((x0 - x5) / 5, titulo + 8);
    const int ancho = paso - 2;   // the grid's spacing
    for (auto& fila : lblde_)
        for (QLabel* c : fila) c->setFixedWidth(ancho);
    // Shifts the label so that the centre of "de 5" meets the first cell's centre. With ancho 98
    // (centre 49), x5 20 and a 30-pixel title (centre 35), the margin is 14; it is never negative.
    lblDe_->setContentsMargins(std::max(0, ancho / 2 - (x5 + titulo / 2)), 0, 0, 0);
}

// The first checked radio wins; with none checked the total system is assumed.
int frmGarantiasTOTAL::Sistema() const
{
    for (int s = 0; s < 3; ++s)
        if (optTipoGarantias_[s]->isChecked()) return s;
    return SistemaTotal;
}

void frmGarantiasTOTAL::ElegirSistema(int sistema)
{
    for (int s = 0; s < 3; ++s) Colorear(lbltitulo_[s], s == sistema ? kAzul : kAzulOscuro);
    // Only the total system has a choice of k; the other two always measure 5-number draws.
    cboTipoGarantias_->setVisible(sistema == SistemaTotal);
    if (sistema != SistemaTotal) {
        cboTipoGarantias_->setCurrentIndex(5);
        CambiarK(5);
    }
    // Any choice of system, even the same one again, throws away the shown results.
    Limpiar();
}

void frmGarantiasTOTAL::CambiarK(int posicion)
{
    for (int b = 0; b <= 5; ++b) {
        const bool visible = FilaGarantiaVisible(b, posicion);
        lblApu_[b]->setVisible(visible);
        lblPor_[b]->setVisible(visible);
        for (QLabel* c : lblde_[b]) c->setVisible(visible);
    }
    // Results of another k no longer match the rows; those of the same k are shown again.
    if (sistemaCalculado_ < 0) return;
    // A run at k 5 under "All" and a later switch to "if 5 Hits" share k 5, so the results are
    // shown again for the new position; a switch to "if 3 Hits" clears them.
    if (KDePosicion(posicion) != kCalculado_)
        Limpiar();
    else
        MostrarGarantias();
}

void frmGarantiasTOTAL::Limpiar()
{
    estadistica_.Reiniciar();
    // Swapping with an empty vector frees the memory, which clear() would keep.
    std::vector<uint8_t>().swap(clases_);
    // A negative system is what makes the report and the save ask for a calculation first.
    sistemaCalculado_ = -1;
    for (int b = 0; b <= 5; ++b) {
        for (QLabel* l : {lblApu_[b], lblPor_[b]}) {
            l->clear();
            l->setToolTip(QString());
        }
        for (QLabel* c : lblde_[b]) {
            c->clear();
            c->setToolTip(QString());
        }
    }
    txtResumen_->clear();
}

int64_t frmGarantiasTOTAL::SorteosSistema(int sistema) const
{
    const EstadoTrabajo& e = *datos_.estado;
    if (sistema == SistemaImportado)
        return static_cast<int64_t>(std::min<std::size_t>(static_cast<std::size_t>(std::max(e.NumApuestasFichero, 0)), e.ApuestasFichero.Filas()));
    if (sistema == SistemaCondicionado) return static_cast<int64_t>(e.ApuestasCondicionadas.Filas());
    // The total system's size is not taken from here; CalcularGarantias and PonerTextos compute it
    // with NumeroCombinaciones.
    return 0;
}

MatrizBytes frmGarantiasTOTAL::TablaSorteos(int sistema, int k) const
{
    const EstadoTrabajo& e = *datos_.estado;
    if (sistema == SistemaImportado) return SorteosDeApuestas(e.ApuestasFichero, static_cast<std::size_t>(SorteosSistema(sistema)));
    if (sistema == SistemaCondicionado) return SorteosCondicionados(e.ApuestasCondicionadas, e.NumerosMarcados);
    // The total system's draws are built from the marks and k; Guardar needs this table, while the
    // calculation itself goes through CalcularGarantiasTotal.
    return SorteosSistemaTotal(e.NumerosMarcados, k);
}

void frmGarantiasTOTAL::CalcularGarantias()
{
    // A second press while a run is going is ignored.
    if (trabajo_->EnMarcha()) return;
    const int sistema = Sistema();
    // The imported and conditioned systems are always measured with k 5.
    const int k = sistema == SistemaTotal ? KDePosicion(cboTipoGarantias_->currentIndex()) : 5;
    // Clears the old results first, so none of them stays on screen while the new ones are being
    // worked out.
    Limpiar();
    lblProgressBar_->setValue(0);
    MostrarPanelEspera(true);
    // These members are set on the window's thread before Iniciar; while the work runs, only the
    // lambda writes them, and the window reads them again in AlTerminar.
    sistemaTrabajo_ = sistema;
    kTrabajo_ = k;
    completoTrabajo_ = false;
    estadisticaTrabajo_.Reiniciar();
    const EstadoTrabajo* e = datos_.estado;
    const std::size_t n = datos_.numApuestas;
    const ProgresoCallback cb = trabajo_->Callback();
    // Everything else the lambda needs is captured by value: the state pointer, the bet count, the
    // system, k and the progress callback.
    trabajo_->Iniciar([this, e, n, sistema, k, cb] {
        if (sistema == SistemaTotal) {
            sorteosTrabajo_ = static_cast<int64_t>(NumeroCombinaciones(static_cast<int>(e->NumerosMarcados.size()), k));
            // The leading :: picks the free function of the same name instead of this member.
            completoTrabajo_ = CalcularGarantiasTotal(e->NumerosMarcados, k, e->ApuestasReducidas, n, clasesTrabajo_,
                                                      estadisticaTrabajo_, cb);
        } else {
            const MatrizBytes sorteos = TablaSorteos(sistema, k);
            sorteosTrabajo_ = static_cast<int64_t>(sorteos.Filas());
            completoTrabajo_ = ::CalcularGarantias(sorteos, 5, e->ApuestasReducidas, n, clasesTrabajo_,
                                                   estadisticaTrabajo_, cb);
        }
    });
}

void frmGarantiasTOTAL::AlTerminar(const QString& error)
{
    MostrarPanelEspera(false);
    // A run counts only if it raised no error and reported itself complete; a stopped run is
    // neither shown nor stored.
    if (error.isEmpty() && completoTrabajo_) {
        sistemaCalculado_ = sistemaTrabajo_;
        kCalculado_ = kTrabajo_;
        sorteosCalculados_ = sorteosTrabajo_;
        // Moved rather than copied; the work vector is left empty for the next run.
        clases_ = std::move(clasesTrabajo_);
        estadistica_ = estadisticaTrabajo_;
        MostrarGarantias();
    } else {
        std::vector<uint8_t>().swap(clasesTrabajo_);
        // A plain stop has an empty error, so it brings up no message box; Detener has already
        // written its notice in the summary.
        if (!error.isEmpty()) CajaMensaje::Error(this, QStringLiteral("ERROR: ") + MotivoEnIdioma(error, datos_.idioma));
    }
    // Emitted after every run, whether it was shown, stopped or failed.
    emit calculoTerminado();
}

void frmGarantiasTOTAL::Detener()
{
    trabajo_->Detener();
    // The summary is empty after the Limpiar at the start of a run, so the stop notice is written
    // only if nothing has filled it since.
    if (txtResumen_->toPlainText().isEmpty())
        txtResumen_->setPlainText(TextoGarantiasDetenidas(datos_.idioma));
}

void frmGarantiasTOTAL::MostrarGarantias()
{
    // The texts depend on the combo's current position as well as on the stored k, which lets
    // CambiarK show the same results again under another position.
    const TextosGarantias t = ::MostrarGarantias(estadistica_, sorteosCalculados_, kCalculado_,
                                                 cboTipoGarantias_->currentIndex(), datos_.idioma);
    for (int b = 0; b <= 5; ++b) {
        lblPor_[b]->setText(t.porcentajePantalla[b]);
        lblApu_[b]->setText(t.cuenta[b]);
        for (int h = 0; h <= 5; ++h) {
            lblde_[b][h]->setText(t.celda[b][h]);
            // The cells have a fixed width, so the tooltip repeats text that may not fit.
            lblde_[b][h]->setToolTip(t.celda[b][h]);
        }
    }
    QString resumen = t.resumenPantalla;
    // QPlainTextEdit takes plain line feeds; the CRLF pairs are turned into single breaks.
    txtResumen_->setPlainText(resumen.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmGarantiasTOTAL::MostrarPanelEspera(bool visible)
{
    picVentanaGarantias_->move((width() - picVentanaGarantias_->width()) / 2, (height() - picVentanaGarantias_->height()) / 2);
    picVentanaGarantias_->setVisible(visible);
    if (visible) picVentanaGarantias_->raise();
    for (QWidget* w : std::initializer_list<QWidget*>{txtResumen_, cmdVolver_, cmdCalcularGarantias_, cboTipoGarantias_,
                                                       cmdVerInformeTabulado_, cmdGuardar_})
        w->setEnabled(!visible);
    for (int s = 0; s < 3; ++s) {
        const bool disponible = s != SistemaImportado || datos_.desdeFichero;
        optTipoGarantias_[s]->setEnabled(!visible && disponible);
        // The titles stay enabled during a run so they keep their colour, but their click handler
        // checks the radio, which is disabled here.
        lbltitulo_[s]->setEnabled(disponible);
    }
}

void frmGarantiasTOTAL::VerInformeTabulado()
{
    const int i = datos_.idioma;
    if (sistemaCalculado_ < 0) {
        CajaMensaje::Aviso(this, T(i, u"AVISO: Calcule antes las garantías", u"WARNING: Calculate the guarantees first"));
        return;
    }
    DatosInformeGarantias d;
    d.idioma = i;
    d.sistema = sistemaCalculado_;
    d.k = kCalculado_;
    // The report uses the current combo position, the same one MostrarGarantias uses for the
    // table.
    d.posicion = cboTipoGarantias_->currentIndex();
    d.sorteos = sorteosCalculados_;
    d.apuestas = static_cast<int64_t>(datos_.numApuestas);
    d.estadistica = estadistica_;
    const QString texto = GenerarInformeGarantias(d);
    QString error;
    // The report is first written to its file; the viewer opens only if that write succeeds, with
    // the file's path and the text.
    if (!EscribirInforme(QString::fromLatin1(kNombreInformeGarantias), texto, &error)) {
        CajaMensaje::Error(this, ConMotivo(Mensaje(8, i), error, i));
        return;
    }
    // Opened without blocking and parented to this window.
    auto* visor = new frmVisorInforme(RutaInforme(QString::fromLatin1(kNombreInformeGarantias)), texto, i, this);
    visor->show();
}

void frmGarantiasTOTAL::Guardar()
{
    const int i = datos_.idioma;
    if (sistemaCalculado_ < 0) {
        CajaMensaje::Aviso(this, T(i, u"AVISO: Calcule antes las garantías", u"WARNING: Calculate the guarantees first"));
        return;
    }
    const TextosGarantias t = ::MostrarGarantias(estadistica_, sorteosCalculados_, kCalculado_,
                                                 cboTipoGarantias_->currentIndex(), i);
    QVector<frmOpcionesGuardarGarantias::Entrada> entradas;
    // One entry for each row shown, best class first; the option's label is the part of the
    // percentage text after "% ", and its code is kClaseBase plus the class.
    for (int b = 5; b >= 0; --b)
        if (FilaGarantiaVisible(b, cboTipoGarantias_->currentIndex()))
            entradas.append({t.porcentaje[b].mid(t.porcentaje[b].indexOf(QStringLiteral("% ")) + 2),
                             static_cast<uint8_t>(kClaseBase + b)});
    frmOpcionesGuardarGarantias opciones(i, entradas, this);
    opciones.exec();
    const uint8_t clase = opciones.ClaseElegida();
    // A chosen class of 0 means no class was chosen, and nothing is saved.
    if (clase == 0) return;
    // clase minus kClaseBase gives back the class index b, so this asks whether that row's draw
    // count is zero.
    if (estadistica_.clases[clase - kClaseBase].cuenta == 0) {
        CajaMensaje::Aviso(this, T(i, u"AVISO: Ningún sorteo tiene esa garantía; no se ha guardado nada.",
                                   u"WARNING: No draw has that guarantee; nothing was saved."));
        return;
    }
    PrepararDialogo(this, FiltroApuestas(i), T(i, u"Guardar las apuestas en Modo ASCII", u"Save the bets in ASCII mode"), {},
                    TipoFichero::Apuestas);
    const QString ruta = PedirFicheroGuardar(i, QStringLiteral(".txt"));
    if (ruta.isEmpty()) return;
    // Each saved draw has k numbers for the total system and 5 for the others.
    const int posiciones = sistemaCalculado_ == SistemaTotal ? kCalculado_ : 5;
    QString error;
    // The draw table is built again for the calculated system and k; it lines up row by row with
    // clases_, which marks each draw's class.
    if (!GuardarSorteosDeClase(ruta, TablaSorteos(sistemaCalculado_, kCalculado_), clases_, clase, posiciones,
                               frmOpcionesGuardar::FormatoNumerosASCII, frmOpcionesGuardar::SeparadorEstrellasASCII, &error))
        CajaMensaje::Error(this, ConMotivo(Mensaje(7, i), error, i));
    else
        AvisarGuardado(this, i, ruta);
}
