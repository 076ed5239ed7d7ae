// The scrutiny window: building the controls and the texts of both languages.

#include <QCheckBox>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "motor/EstadoTrabajo.h"
#include "ventanas/comprobacion/CeldaSorteo.h"
#include "ventanas/comprobacion/ColoresEscrutinio.h"
#include "ventanas/comprobacion/frmEscrutar.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/ControlesPendientes.h"
#include "ventanas/comun/FiltroTeclaCaja.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/comun/QuitarMenuCerrar.h"

namespace {

// Every widget gets its object name through this helper so that creating and naming it fit in one
// expression. The names matter: PonerTextos finds widgets by name, so a renamed widget silently
// gets no text or tooltip.
template <typename T>
T* Nombrar(T* objeto, const QString& nombre)
{
    objeto->setObjectName(nombre);
    return objeto;
}

// Builds names such as Indexado("lblNumero", 0) giving "lblNumero_0". The suffix is the 0-based
// array index, while the cell shows index + 1.
QString Indexado(const char* base, int indice)
{
    return QString::fromLatin1(base) + u'_' + QString::number(indice);
}

QFrame* Panel(QWidget* padre, const char* nombre)
{
    auto* panel = Nombrar(new QFrame(padre), QString::fromLatin1(nombre));
    panel->setFrameShape(QFrame::StyledPanel);
    return panel;
}

// A bold label for captions and titles. Its text is set later by name in PonerTextos, or directly
// for lblEscrutando_ and lblNumeroBoleto_.
QLabel* Titulo(QWidget* padre, const char* nombre)
{
    auto* l = Nombrar(new QLabel(padre), QString::fromLatin1(nombre));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// setAutoDefault(false) keeps a focused button from becoming the dialog's default, so Enter does
// not press whichever button last had focus. With ancho 0 the layout chooses the width.
QPushButton* Boton(QWidget* padre, const char* nombre, int ancho = 0)
{
    auto* b = Nombrar(new QPushButton(padre), QString::fromLatin1(nombre));
    b->setAutoDefault(false);
    if (ancho > 0) b->setFixedWidth(ancho);
    return b;
}

// A cell of the ticket display: a fixed-size label that paints its own background.
QLabel* Casilla(QWidget* padre, const QString& nombre, int ancho)
{
    // The height is fixed at 22 px. autoFillBackground is needed because a QLabel does not paint
    // its palette background otherwise, and the ticket cells show hits through their background
    // colour.
    auto* l = Nombrar(new QLabel(padre), nombre);
    l->setFixedSize(ancho, 22);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

// Only the widgets the code touches later keep a member pointer. cmdEscrutar, cmdImprimir,
// cmdImprimirPDF and cmdVolver are reachable only by object name, so their names in the Boton
// calls must match the ones used in PonerTextos.
void frmEscrutar::Construir()
{
    setObjectName(QStringLiteral("frmEscrutar"));
    setWindowIcon(IconoPintado(Icono::Escrutador));
    QuitarMenuCerrar(this);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(ConstruirSorteo());
    izquierda->addWidget(ConstruirModo());
    izquierda->addWidget(ConstruirBoleto());
    izquierda->addStretch(1);

    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda);
    cuerpo->addWidget(ConstruirResumen());

    auto* botones = new QHBoxLayout;
    botones->addWidget(Boton(this, "cmdEscrutar", 110));
    auto* cmdImprimir = Boton(this, "cmdImprimir", 110);
    auto* cmdImprimirPDF = Boton(this, "cmdImprimirPDF", 110);
    botones->addWidget(cmdImprimir);
    botones->addWidget(cmdImprimirPDF);
    botones->addSpacing(16);
    // The caption starts hidden. It is shown only while a scrutiny or an import runs.
    lblEscrutando_ = Titulo(this, "lblEscrutando");
    lblEscrutando_->hide();
    botones->addWidget(lblEscrutando_);
    botones->addStretch(1);
    botones->addWidget(Boton(this, "cmdVolver", 110));

    auto* todo = new QVBoxLayout(this);
    todo->setContentsMargins(10, 10, 10, 10);
    todo->addLayout(cuerpo, 1);
    todo->addLayout(botones);
    // SetFixedSize pins the dialog to its layout's size hint, so the user cannot resize it and it
    // grows or shrinks with its contents.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    // The timer is only created here, with a 5 ms interval, and is not started. The long-work code
    // drives the caption's colour changes with it.
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(5);
}

QWidget* frmEscrutar::ConstruirSorteo()
{
    auto* panel = Panel(this, "picSorteo");
    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(2);
    // The 50 numbers form 5 rows of 10: row i / 10, column i % 10. For example, i = 23 holds
    // number 24 at row 2, column 3.
    for (int i = 0; i < 50; ++i) {
        lblNumero_[i] = Nombrar(new CeldaSorteo(i + 1, colores::kTextoNumero, colores::kTextoNumero, panel),
                                Indexado("lblNumero", i));
        rejilla->addWidget(lblNumero_[i], i / 10, i % 10);
    }
    auto* estrellas = new QGridLayout;
    estrellas->setSpacing(2);
    // The 12 stars form 2 rows of 6. Unlike the numbers, stars get a separate text colour for the
    // unmarked state.
    for (int i = 0; i < 12; ++i) {
        lblEstrella_[i] = Nombrar(new CeldaSorteo(i + 1, colores::kTextoEstrella, colores::kTextoEstrellaSinMarcar, panel),
                                  Indexado("lblEstrella", i));
        estrellas->addWidget(lblEstrella_[i], i / 6, i % 6);
    }

    chkNumeros_ = Nombrar(new QCheckBox(panel), QStringLiteral("chkNumeros"));
    chkEstrellas_ = Nombrar(new QCheckBox(panel), QStringLiteral("chkEstrellas"));
    // Both checkboxes start checked.
    chkNumeros_->setChecked(true);
    chkEstrellas_->setChecked(true);
    // No member pointer is kept for this image button; PonerTextos reaches it by name to set its
    // tooltip only.
    auto* imgININumeros = Nombrar(new ImagenBoton(IconoPintado(Icono::Borrar), 20, panel), QStringLiteral("imgININumeros"));

    auto* tituloNumeros = new QHBoxLayout;
    tituloNumeros->addWidget(chkNumeros_);
    tituloNumeros->addWidget(Titulo(panel, "lblTitNumerosGanadores"));
    tituloNumeros->addStretch(1);
    tituloNumeros->addWidget(imgININumeros);
    auto* tituloEstrellas = new QHBoxLayout;
    tituloEstrellas->addWidget(chkEstrellas_);
    tituloEstrellas->addWidget(Titulo(panel, "lblTitEstrellasGanadoras"));
    tituloEstrellas->addStretch(1);

    auto* columnaEstrellas = new QVBoxLayout;
    columnaEstrellas->addLayout(tituloEstrellas);
    columnaEstrellas->addLayout(estrellas);
    columnaEstrellas->addStretch(1);
    // The date label sits right-aligned under the star grid, above the Random and History buttons,
    // and starts empty.
    lblFechaSorteo_ = Nombrar(new QLabel(panel), QStringLiteral("lblFechaSorteo"));
    columnaEstrellas->addWidget(lblFechaSorteo_, 0, Qt::AlignRight);
    columnaEstrellas->addWidget(Boton(panel, "cmdAlazar", 110), 0, Qt::AlignRight);
    columnaEstrellas->addWidget(Boton(panel, "cmdSorteoHistorico", 110), 0, Qt::AlignRight);

    auto* columnaNumeros = new QVBoxLayout;
    columnaNumeros->addLayout(tituloNumeros);
    columnaNumeros->addLayout(rejilla);

    auto* fila = new QHBoxLayout(panel);
    fila->addLayout(columnaNumeros);
    fila->addSpacing(14);
    fila->addLayout(columnaEstrellas);
    return panel;
}

QWidget* frmEscrutar::ConstruirModo()
{
    auto* panel = Panel(this, "picModo");
    auto* rejilla = new QGridLayout(panel);
    // The two radio buttons share the panel as parent and are its only radio buttons, so Qt's
    // auto-exclusivity lets just one mode be checked at a time.
    for (int i = 0; i < 2; ++i) optModo_[i] = Nombrar(new QRadioButton(panel), Indexado("optModo", i));
    lblTitCombinacionActual_ = Nombrar(new QLabel(panel), QStringLiteral("lblTitCombinacionActual"));
    lblTitCombinacionNueva_ = Nombrar(new QLabel(panel), QStringLiteral("lblTitCombinacionNueva"));
    // The count boxes are read-only and right-aligned; they only display how many bets each mode
    // holds.
    auto caja = [panel](const char* nombre) {
        auto* t = Nombrar(new QLineEdit(panel), QString::fromLatin1(nombre));
        t->setReadOnly(true);
        t->setAlignment(Qt::AlignRight);
        t->setFixedWidth(110);
        return t;
    };
    txtApuCombinacionActual_ = caja("txtApuCombinacionActual");
    txtApuCombinacionNueva_ = caja("txtApuCombinacionNueva");
    txtFicheroASCII_ = Nombrar(new QLineEdit(panel), QStringLiteral("txtFicheroASCII"));
    txtFicheroASCII_->setReadOnly(true);
    cmdDesdeFichero_ = Boton(panel, "cmdDesdeFichero", 60);
    rejilla->addWidget(optModo_[0], 0, 0);
    rejilla->addWidget(lblTitCombinacionActual_, 0, 1);
    rejilla->addWidget(txtApuCombinacionActual_, 0, 2);
    rejilla->addWidget(optModo_[1], 1, 0);
    rejilla->addWidget(lblTitCombinacionNueva_, 1, 1);
    rejilla->addWidget(txtApuCombinacionNueva_, 1, 2);
    auto* fichero = new QHBoxLayout;
    fichero->addWidget(txtFicheroASCII_, 1);
    fichero->addWidget(cmdDesdeFichero_);
    // The file path and its button span columns 1 and 2 of row 2, leaving the radio-button column
    // empty. Column 1 takes the spare width.
    rejilla->addLayout(fichero, 2, 1, 1, 2);
    rejilla->setColumnStretch(1, 1);
    return panel;
}

QWidget* frmEscrutar::ConstruirResumen()
{
    auto* panel = Panel(this, "picResumen");
    txtPremios_ = Nombrar(new QPlainTextEdit(panel), QStringLiteral("txtPremios"));
    txtPremios_->setReadOnly(true);
    txtPremios_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-pitch font keeps the summary's columns aligned. Wrapping is off, so long lines
    // scroll instead of breaking.
    txtPremios_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics fm(txtPremios_->font());
    // The box is sized for 24 characters plus 16 px and 22 lines plus 14 px. With a line spacing
    // of 15 px, for example, it is 15 * 22 + 14 = 344 px tall.
    txtPremios_->setFixedSize(fm.horizontalAdvance(QString(24, u'0')) + 16, fm.lineSpacing() * 22 + 14);
    auto* cmdVer = Nombrar(new ImagenBoton(IconoPintado(Icono::BlocNotas), 24, panel), QStringLiteral("cmdVerBoletosPremiados"));
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(Titulo(panel, "lblTitResumenPremios"));
    titulo->addStretch(1);
    titulo->addWidget(cmdVer);
    auto* columna = new QVBoxLayout(panel);
    columna->addLayout(titulo);
    columna->addWidget(txtPremios_);
    columna->addStretch(1);
    return panel;
}

QWidget* frmEscrutar::ConstruirBoleto()
{
    auto* panel = Panel(this, "picBoleto");
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(2);
    rejilla->setVerticalSpacing(3);
    auto* titNumeros = Titulo(panel, "lblTitNumeros");
    auto* titEstrellas = Titulo(panel, "lblTitEstrellas");
    auto* titPremios = Titulo(panel, "lblTitPremios");
    for (QLabel* l : {titNumeros, titEstrellas, titPremios}) l->setAlignment(Qt::AlignCenter);
    // Titles span the grid's columns: numbers 1 to 5, stars 7 and 8, prizes 10 and 11. Columns 6
    // and 9 are gaps, widened below.
    rejilla->addWidget(titNumeros, 0, 1, 1, 5);
    rejilla->addWidget(titEstrellas, 0, 7, 1, 2);
    rejilla->addWidget(titPremios, 0, 10, 1, 2);
    for (int i = 0; i < 5; ++i) {
        lblNuApuesta_[i] = Nombrar(new QLabel(panel), Indexado("lblNuApuesta", i));
        lblNuApuesta_[i]->setMinimumWidth(60);
        lblNuApuesta_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rejilla->addWidget(lblNuApuesta_[i], i + 1, 0);
        // Cell 7 * i + p holds position p of bet i. Numbers (p < 5) go to columns 1 to 5; stars (p
        // = 5, 6) skip the gap column into 7 and 8. For example, the second star of the second bet
        // is lblColumna_[13] at row 2, column 8.
        for (int p = 0; p < 7; ++p) {
            lblColumna_[7 * i + p] = Casilla(panel, Indexado("lblColumna", 7 * i + p), 28);
            rejilla->addWidget(lblColumna_[7 * i + p], i + 1, p < 5 ? p + 1 : p + 2);
        }
        lblAciertosN_[i] = Casilla(panel, Indexado("lblAciertosN", i), 28);
        lblAciertosE_[i] = Casilla(panel, Indexado("lblAciertosE", i), 28);
        rejilla->addWidget(lblAciertosN_[i], i + 1, 10);
        rejilla->addWidget(lblAciertosE_[i], i + 1, 11);
    }
    rejilla->setColumnMinimumWidth(6, 10);
    rejilla->setColumnMinimumWidth(9, 10);
    // The empty stretching column 12 keeps the ticket grid packed to the left.
    rejilla->setColumnStretch(12, 1);

    lblNumeroBoleto_ = Titulo(panel, "lblNumeroBoleto");
    cmdPrimero_ = Boton(panel, "cmdPrimero", 34);
    cmdRetroceder_ = Boton(panel, "cmdRetroceder", 34);
    cmdAvanzar_ = Boton(panel, "cmdAvanzar", 34);
    cmdUltimo_ = Boton(panel, "cmdUltimo", 34);
    txtIrBoleto_ = Nombrar(new QLineEdit(panel), QStringLiteral("txtIrBoleto"));
    txtIrBoleto_->setFixedWidth(70);
    // Nine characters bound the ticket number typed in.
    txtIrBoleto_->setMaxLength(9);
    AplicarFiltroTecla(txtIrBoleto_, 17);
    auto* navegacion = new QHBoxLayout;
    navegacion->addWidget(lblNumeroBoleto_);
    navegacion->addStretch(1);
    for (QPushButton* b : {cmdPrimero_, cmdRetroceder_, cmdAvanzar_, cmdUltimo_}) navegacion->addWidget(b);
    navegacion->addSpacing(12);
    navegacion->addWidget(Nombrar(new QLabel(panel), QStringLiteral("lblIrNumeroBoleto")));
    navegacion->addWidget(txtIrBoleto_);

    auto* columna = new QVBoxLayout(panel);
    columna->addLayout(rejilla);
    columna->addLayout(navegacion);
    return panel;
}

void frmEscrutar::PonerTextos()
{
    // An Idioma of 1 selects Spanish texts; every other value gives English.
    const bool es = estado_.Idioma == 1;
    auto T = [es](const char16_t* e, const char16_t* i) { return QString::fromUtf16(es ? e : i); };
    // Each name must match an object name given during construction. An empty ayuda leaves the
    // current tooltip unchanged.
    auto pon = [this](const char* nombre, const QString& texto, const QString& ayuda = {}) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(nombre));
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // Image buttons are skipped for text, so they keep showing only their painted icon.
            // The empty texts passed for imgININumeros and cmdVerBoletosPremiados are never
            // applied.
            if (!qobject_cast<ImagenBoton*>(w)) b->setText(texto);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(texto);
        }
        if (!ayuda.isEmpty()) w->setToolTip(ayuda);
    };
    setWindowTitle(T(u"ESCRUTADOR", u"CHECKER"));
    pon("cmdVolver", T(u"&Volver", u"&Back"));
    pon("cmdEscrutar", T(u"&Escrutar", u"&Check"), T(u"Escruta la combinación", u"Checks the combination"));
    pon("cmdImprimir", T(u"&Imprimir", u"Pr&int"), T(u"Imprime la combinación", u"Prints the combination"));
    // The PDF button's caption is the same in both languages; only its tooltip is translated.
    pon("cmdImprimirPDF", QStringLiteral("&PDF"),
        T(u"Imprime un informe de apuestas detallado", u"Prints a detailed bet report"));
    pon("cmdSorteoHistorico", T(u"&Histórico ...", u"&History ..."),
        T(u"Toma como sorteo uno del histórico de sorteos", u"Take a past draw from the draw history"));
    pon("cmdAlazar", T(u"&Al azar", u"&Random"),
        T(u"Genera automáticamente una combinación ganadora", u"Draws random winning numbers and stars"));
    pon("lblTitNumerosGanadores", T(u"Números Ganadores", u"Winning Numbers"));
    pon("lblTitEstrellasGanadoras", T(u"Estrellas Ganadoras", u"Winning Stars"));
    pon("lblTitResumenPremios", T(u"Resumen de Premios", u"Prize Summary"));
    pon("lblTitNumeros", T(u"Números", u"Numbers"));
    pon("lblTitEstrellas", T(u"Estrellas", u"Stars"));
    pon("lblTitPremios", T(u"Premios", u"Prizes"));
    pon("cmdUltimo", QStringLiteral(">>"), T(u"Boleto último", u"Last ticket"));
    pon("cmdPrimero", QStringLiteral("<<"), T(u"Boleto primero", u"First ticket"));
    pon("cmdRetroceder", QStringLiteral("<"), T(u"Retroceder boleto", u"Previous ticket"));
    pon("cmdAvanzar", QStringLiteral(">"), T(u"Avanzar boleto", u"Next ticket"));
    pon("lblIrNumeroBoleto", T(u"Ir Nº Boleto :", u"Go to Ticket No. :"));
    pon("imgININumeros", {}, T(u"Inicializa todos los números", u"Clears all numbers"));
    pon("cmdDesdeFichero", QStringLiteral("Ascii"), T(u"Abrir una combinación en ASCII", u"Open ASCII File"));
    pon("lblTitCombinacionActual", T(u"Combinación actual : ", u"Current Combination : "));
    pon("lblTitCombinacionNueva", T(u"Combinación nueva : ", u"New Combination : "));
    pon("cmdVerBoletosPremiados", {},
        T(u"Ver informe de número de apuestas premiadas en el Bloc de Notas", u"View the report of winning bets in the text viewer"));
    // These two labels are reached through members rather than by name. The ticket caption
    // includes the current ticket, so calling PonerTextos again keeps it correct, for example
    // "Ticket : 1" on first build.
    lblEscrutando_->setText(T(u"Escrutando ...", u"Checking ..."));
    lblNumeroBoleto_->setText(T(u"Boleto : ", u"Ticket : ") + QString::number(BoletoActual_));
}
