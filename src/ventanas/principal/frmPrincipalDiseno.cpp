// Building the controls of the main window and wiring their events.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "ventanas/comun/Controles.h"
#include "ventanas/comun/ControlesPendientes.h"
#include "ventanas/comun/FiltroTeclaCaja.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/principal/frmPrincipalTextos.h"

namespace {

// Builds every panel, the menus and the waiting overlay of the main window, and stores the
// controls the window reads later in member pointers. Each Construir method creates its widgets
// inside central_ or the menu bar, names them through Nombrar and returns a panel for the caller
// to lay out. Controls kept only by name are found later with findChild, so their object names are
// the link between building and wiring. ColocarEspera has nothing to place until ConstruirEspera
// has run. ConstruirFiltros and ConstruirOpciones call ResaltarFiltro and OptTipoPulsado once
// their own controls exist.
const QColor kFondoMarcado(255, 255, 128);
const QColor kTextoNumero(0, 0, 192);
const QColor kTextoEstrella(255, 0, 0);
const QColor kTextoEstrellaSinMarcar(255, 128, 128);
const QColor kTextoFiltro(0, 0, 128);

// Sets the object name and hands back the same pointer, so a widget can be created, named and
// stored or added in one expression.
template <typename T>
T* Nombrar(T* objeto, const QString& nombre)
{
    objeto->setObjectName(nombre);
    return objeto;
}

// Overload for literal names, read as Latin-1.
template <typename T>
T* Nombrar(T* objeto, const char* nombre)
{
    return Nombrar(objeto, QString::fromLatin1(nombre));
}

// Builds the names of controls kept in arrays: Indice("lblNumero", 0) gives "lblNumero_0", and
// Indice("chkFiltros", 11) gives "chkFiltros_11".
QString Indice(const char* nombre, int i)
{
    return QString::fromLatin1(nombre) + u'_' + QString::number(i);
}

// Raised, styled frame used as the background of each main panel; Qt deletes it together with
// padre.
QFrame* Panel(const char* nombre, QWidget* padre)
{
    auto* panel = Nombrar(new QFrame(padre), nombre);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Raised);
    return panel;
}

// Bold panel heading in dark blue. The colour goes through the palette's WindowText role, the role
// a QLabel paints its text with.
QLabel* Titulo(const char* nombre, QWidget* padre)
{
    auto* l = Nombrar(new QLabel(padre), nombre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(paleta);
    return l;
}

// Read-only count box that takes no focus, so Tab skips it. Its minimum width fits a ten-digit
// count with thousands dots plus 14 pixels of frame. It starts at "0", which AbrirAnalisis reads
// as no reduced bets.
QLineEdit* CajaCuenta(const char* nombre, QWidget* padre)
{
    auto* caja = Nombrar(new QLineEdit(padre), nombre);
    caja->setReadOnly(true);
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caja->setFocusPolicy(Qt::NoFocus);
    caja->setMinimumWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000.000")) + 14);
    caja->setText(QStringLiteral("0"));
    return caja;
}

// Clickable image, lado pixels on a side, with a painted icon and a name for lookup.
ImagenBoton* Imagen(const char* nombre, Icono icono, int lado, QWidget* padre)
{
    return Nombrar(new ImagenBoton(IconoPintado(icono), lado, padre), nombre);
}

// A title label that toggles (or selects) its button when clicked. The
// button has no text of its own, so it keeps the size of its indicator.
EtiquetaPulsable* TituloDe(const char* nombre, QAbstractButton* boton, QWidget* padre)
{
    // The fixed policy keeps the indicator from stretching into the space meant for the label.
    boton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* l = Nombrar(new EtiquetaPulsable(padre), nombre);
    // The button is the context of the connection, so the link goes away with the button. A
    // disabled button ignores clicks on its label just as it ignores clicks on itself.
    QObject::connect(l, &EtiquetaPulsable::pulsada, boton, [boton] {
        if (boton->isEnabled()) boton->click();
    });
    return l;
}

}  // namespace

void frmPrincipal::ConstruirMenus()
{
    // Menus and actions are created with empty text, and only their object names identify them.
    // ConectarComprobacion finds menuEscrutador and menuAnalisis by these names, so renaming one
    // here breaks that wiring.
    QMenuBar* barra = menuBar();
    auto menu = [&](const char* nombre) { return Nombrar(barra->addMenu(QString()), nombre); };
    auto accion = [&](QMenu* m, const char* nombre) { return Nombrar(m->addAction(QString()), nombre); };

    QMenu* archivo = menu("menuArchivo");
    // The order in each list is the order of the entries in the menu.
    for (const char* n : {"menuNuevaBaseXML", "menuAbrirBaseXML", "menuGuardarBaseXML", "menuGuardarASCII"})
        accion(archivo, n);
    archivo->addSeparator();
    accion(archivo, "menuSalir");

    QMenu* desarrollos = menu("menuDesarrollos");
    for (const char* n : {"menuCalcularCombinacion", "menuImprimirCombinacion", "menuAnalisis", "menuGarantiasYPremios"})
        accion(desarrollos, n);

    QMenu* utilidades = menu("menuUtilidades");
    for (const char* n : {"menuEscrutador", "menuGeneradorApuestas", "menuSistemasPropios", "menuAlgebra",
                          "menuFraccionar", "menuReductorTsiM", "menuTratarEstrellas", "menuHistoricoSorteos"})
        accion(utilidades, n);
    utilidades->addSeparator();
    for (const char* n : {"menuVerResumenFiltros", "menuInformeApuestasEliminadas"}) accion(utilidades, n);

    QMenu* ayuda = menu("menuAyuda");
    for (const char* n : {"menuManual", "menuWeb", "menuComprobarVersion", "menuCambiarPrecioApuesta"}) accion(ayuda, n);
    ayuda->addSeparator();
    accion(ayuda, "menuAcercade");
}

QWidget* frmPrincipal::ConstruirBarra()
{
    // Toolbar strip in central_: the calculate image first, then a gap and five tool images, then
    // a stretch that pushes the two flag images and help to the right edge.
    auto* barra = Nombrar(new QFrame(central_), "picBarra");
    barra->setFrameShape(QFrame::StyledPanel);
    auto* fila = new QHBoxLayout(barra);
    fila->setContentsMargins(6, 3, 6, 3);
    fila->setSpacing(4);
    fila->addWidget(Imagen("imgCalcular", Icono::Calcular, 32, barra));
    fila->addSpacing(10);
    const std::pair<const char*, Icono> imagenes[] = {
        {"imgGarantias", Icono::Garantias}, {"imgEscrutador", Icono::Escrutador}, {"imgAnalisis", Icono::Analisis},
        {"imgSistemasPropios", Icono::SistemasPropios}, {"imgImprimir", Icono::Imprimir}};
    for (const auto& [nombre, icono] : imagenes) fila->addWidget(Imagen(nombre, icono, 32, barra));
    fila->addStretch(1);
    fila->addWidget(Imagen("imgEspana", Icono::Espana, 32, barra));
    fila->addWidget(Imagen("imgInglaterra", Icono::Inglaterra, 32, barra));
    fila->addSpacing(10);
    fila->addWidget(Imagen("imgAyuda", Icono::Ayuda, 32, barra));
    return barra;
}

QWidget* frmPrincipal::ConstruirNumeros()
{
    auto* panel = Panel("picNumeros", central_);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(8, 6, 8, 8);

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Titulo("lblTitNumeros", panel));
    cabecera->addStretch(1);
    cabecera->addWidget(Imagen("imgININumeros", Icono::Borrar, 20, panel));
    cabecera->addWidget(Imagen("imgALLNumeros", Icono::MarcarTodo, 20, panel));
    auto* azar = Nombrar(new QPushButton(panel), "cmdAlazar");
    azar->setAutoDefault(false);
    cabecera->addWidget(azar);
    // Items 1 to 50 carry their number as item data.
    cboNumeros_ = Nombrar(new QComboBox(panel), "cboNumeros");
    for (int i = 1; i <= 50; ++i) cboNumeros_->addItem(QString::number(i), i);
    // Index 4 is the item "5", the starting choice.
    cboNumeros_->setCurrentIndex(4);
    cabecera->addWidget(cboNumeros_);
    cabecera->addWidget(Imagen("imgINICombinacion", Icono::NuevaCombinacion, 20, panel));
    columna->addLayout(cabecera);

    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(2);
    // Numbers use the same blue for both text colours; the stars below pass a lighter red as the
    // third colour.
    const CeldaMarca::Colores colores{kFondoMarcado, kTextoNumero, kTextoNumero};
    // Row 0 holds six column arrows over grid columns 1 to 6, one for each column of numbers.
    for (int c = 0; c < 6; ++c) {
        imgINIColumna_[c] = Nombrar(new ImagenBoton(IconoPintado(Icono::FlechaColumna), 12, panel), Indice("imgINIColumna", c));
        rejilla->addWidget(imgINIColumna_[c], 0, c + 1, Qt::AlignCenter);
    }
    // Column 0 holds nine row arrows beside grid rows 1 to 9.
    for (int r = 0; r < 9; ++r) {
        imgINIFila_[r] = Nombrar(new ImagenBoton(IconoPintado(Icono::FlechaFila), 12, panel), Indice("imgINIFila", r));
        rejilla->addWidget(imgINIFila_[r], r + 1, 0, Qt::AlignCenter);
    }
    QFont negrita = font();
    negrita.setBold(true);
    // Numbers fill columns of nine from the top. i = 0 (number 1) lands at row 1, column 1; i = 9
    // (number 10) at row 1, column 2; i = 49 (number 50) at row 5, column 6. The last column
    // therefore holds only 46 to 50.
    for (int i = 0; i < 50; ++i) {
        auto* celda = Nombrar(new CeldaMarca(QString::number(i + 1), colores, panel), Indice("lblNumero", i));
        celda->setFont(negrita);
        celda->setFixedSize(34, 24);
        rejilla->addWidget(celda, i % 9 + 1, i / 9 + 1);
        // lblNumero_[i] holds number i + 1.
        lblNumero_[i] = celda;
    }
    columna->addLayout(rejilla);
    columna->addStretch(1);
    return panel;
}

QWidget* frmPrincipal::ConstruirEstrellas()
{
    auto* panel = Panel("picEstrellas", central_);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(8, 6, 8, 8);

    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Imagen("imgINIEstrellas", Icono::Borrar, 20, panel));
    cabecera->addWidget(Imagen("imgALLEstrellas", Icono::MarcarTodo, 20, panel));
    auto* azar = Nombrar(new QPushButton(panel), "cmdAlazarEstrellas");
    azar->setAutoDefault(false);
    cabecera->addWidget(azar);
    cboEstrellas_ = Nombrar(new QComboBox(panel), "cboEstrellas");
    // Items 1 to 12 carry their number as data; index 1 selects "2" as the start.
    for (int i = 1; i <= 12; ++i) cboEstrellas_->addItem(QString::number(i), i);
    cboEstrellas_->setCurrentIndex(1);
    cabecera->addWidget(cboEstrellas_);
    cabecera->addStretch(1);
    auto* generador = Nombrar(new QPushButton(QStringLiteral("G"), panel), "cmdGeneradorApuestas");
    generador->setAutoDefault(false);
    // Square button: its width is set to the height it asks for.
    generador->setFixedWidth(generador->sizeHint().height());
    cabecera->addWidget(generador);
    columna->addLayout(cabecera);

    auto* rejilla = new QGridLayout;
    rejilla->setSpacing(2);
    const CeldaMarca::Colores colores{kFondoMarcado, kTextoEstrella, kTextoEstrellaSinMarcar};
    QFont negrita = font();
    negrita.setBold(true);
    // Stars fill four rows in each column: star 1 sits at row 0, column 0, star 5 at row 0, column
    // 1, and star 12 at row 3, column 2.
    for (int i = 0; i < 12; ++i) {
        auto* celda = Nombrar(new CeldaMarca(QString::number(i + 1), colores, panel), Indice("lblEstrella", i));
        celda->setFont(negrita);
        celda->setFixedSize(34, 24);
        rejilla->addWidget(celda, i % 4, i / 4);
        lblEstrella_[i] = celda;
    }
    // Stretches on both sides centre the 4 x 3 star grid in the panel.
    auto* centrada = new QHBoxLayout;
    centrada->addStretch(1);
    centrada->addLayout(rejilla);
    centrada->addStretch(1);
    columna->addLayout(centrada);

    // Bold, centred label under the stars; nothing is written into it here.
    lblTipoCombinacion_ = Nombrar(new QLabel(panel), "lblTipoCombinacion");
    lblTipoCombinacion_->setAlignment(Qt::AlignCenter);
    QFont f = lblTipoCombinacion_->font();
    f.setBold(true);
    lblTipoCombinacion_->setFont(f);
    columna->addWidget(lblTipoCombinacion_);
    return panel;
}

QWidget* frmPrincipal::ConstruirFiltros()
{
    auto* panel = Panel("picFiltros", central_);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(8, 6, 8, 8);
    columna->addWidget(Titulo("lblTitFiltros", panel));

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(6);
    rejilla->setVerticalSpacing(3);
    // Each of the twelve rows is a checkbox, a clickable name and an eliminated count, all sharing
    // index k in their arrays and names.
    for (int k = 0; k < 12; ++k) {
        chkFiltros_[k] = Nombrar(new QCheckBox(panel), Indice("chkFiltros", k));
        chkFiltros_[k]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        lblFiltro_[k] = Nombrar(new EtiquetaPulsable(panel), Indice("lblFiltro", k));
        // Mouse tracking lets the label get move events without a button held down.
        lblFiltro_[k]->setMouseTracking(true);
        lblNumeroELiminadas_[k] = Nombrar(new QLabel(QStringLiteral("-"), panel), Indice("lblNumeroELiminadas", k));
        lblNumeroELiminadas_[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Leaves room for a seven-digit count with dots, so the column does not widen as counts
        // arrive; "-" shows before any count.
        lblNumeroELiminadas_[k]->setMinimumWidth(lblNumeroELiminadas_[k]->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000")) + 4);
        rejilla->addWidget(chkFiltros_[k], k, 0);
        rejilla->addWidget(lblFiltro_[k], k, 1);
        rejilla->addWidget(lblNumeroELiminadas_[k], k, 2);
    }
    // Only the name column takes spare width.
    rejilla->setColumnStretch(1, 1);
    columna->addLayout(rejilla);
    columna->addSpacing(6);

    auto* botones = new QHBoxLayout;
    auto* resumen = Nombrar(new QPushButton(IconoPintado(Icono::ResumenFiltros), QString(), panel), "cmdVerResumenFiltros");
    auto* informe = Nombrar(new QPushButton(IconoPintado(Icono::InformeEliminadas), QString(), panel), "cmdVerInformeEliminadas");
    for (QPushButton* b : {resumen, informe}) {
        b->setIconSize(QSize(22, 22));
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch(1);
    botones->addWidget(Imagen("imgDesactivarFiltros", Icono::DesactivarFiltros, 24, panel));
    columna->addLayout(botones);
    columna->addStretch(1);
    // -1 picks no filter row. The call runs after the loop, once all twelve rows exist.
    ResaltarFiltro(-1);
    return panel;
}

QWidget* frmPrincipal::ConstruirOrigen()
{
    auto* panel = Panel("picOptionButton", central_);
    auto* rejilla = new QGridLayout(panel);
    rejilla->setContentsMargins(8, 6, 8, 6);
    rejilla->setHorizontalSpacing(6);

    // Radio buttons with the same parent are mutually exclusive, so checking optBase_[0] leaves
    // optBase_[1] unchecked.
    for (int i = 0; i < 2; ++i) optBase_[i] = Nombrar(new QRadioButton(panel), Indice("optBase", i));
    optBase_[0]->setChecked(true);
    auto* cero = new QHBoxLayout;
    cero->setSpacing(2);
    cero->addWidget(optBase_[0]);
    cero->addWidget(TituloDe("lblTitDesdeCero", optBase_[0], panel));
    cero->addSpacing(12);
    cero->addWidget(optBase_[1]);
    cero->addWidget(TituloDe("lblTitDesdeFichero", optBase_[1], panel));
    cero->addStretch(1);
    // The two choices span all four grid columns of row 0.
    rejilla->addLayout(cero, 0, 0, 1, 4);

    auto* ascii = Nombrar(new QLineEdit(panel), "txtFicheroASCII");
    ascii->setReadOnly(true);
    auto* desdeFichero = Nombrar(new QPushButton(QStringLiteral("Ascii"), panel), "cmdDesdeFichero");
    desdeFichero->setAutoDefault(false);
    // Row 1 holds a label, the ASCII file name over columns 1 and 2, and its button in column 3.
    // Row 2 leaves column 0 empty, puts the base name under column 1 and its open and save buttons
    // over columns 2 and 3.
    rejilla->addWidget(Nombrar(new QLabel(panel), "lblTitFichero"), 1, 0);
    rejilla->addWidget(ascii, 1, 1, 1, 2);
    rejilla->addWidget(desdeFichero, 1, 3);

    auto* base = Nombrar(new QLineEdit(QStringLiteral("Sin guardar.xml"), panel), "txtFicheroBASE");
    base->setReadOnly(true);
    rejilla->addWidget(base, 2, 1);
    auto* abrir = Nombrar(new QPushButton(IconoPintado(Icono::AbrirFichero), QString(), panel), "cmdAbrirBASE");
    auto* guardar = Nombrar(new QPushButton(IconoPintado(Icono::GuardarFichero), QString(), panel), "cmdGuardarBASE");
    auto* botones = new QHBoxLayout;
    botones->setSpacing(2);
    for (QPushButton* b : {abrir, guardar}) {
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    rejilla->addLayout(botones, 2, 2, 1, 2);
    // Column 1, the file names, takes spare width.
    rejilla->setColumnStretch(1, 1);
    return panel;
}

QWidget* frmPrincipal::ConstruirOpciones()
{
    auto* panel = Panel("picOpcionesReduccion", central_);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(8, 6, 8, 8);
    columna->addWidget(Titulo("lblTitOpcionesReduccion", panel));

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(6);
    cboTipoReduccion_ = Nombrar(new QComboBox(panel), "cboTipoReduccion");
    // Fixed texts in a set order; nothing here translates them.
    for (const char* t : {"5 (n)", "4 (n-1)", "3 (n-2)", "2 (n-3)"}) cboTipoReduccion_->addItem(QString::fromLatin1(t));
    cboMetodo_ = Nombrar(new QComboBox(panel), "cboMetodo");
    for (const char* t : {"Fast", "Optimus"}) cboMetodo_->addItem(QString::fromLatin1(t));
    cboMetodo_->addItem(TextoMetodoProfundo(1));   // its text and tool tip follow the language
    cboTipoReduccionEstrellas_ = Nombrar(new QComboBox(panel), "cboTipoReduccionEstrellas");
    for (const char* t : {"2 (n)", "1 (n-1)", "Random", "Secuential"})
        cboTipoReduccionEstrellas_->addItem(QString::fromLatin1(t));
    rejilla->addWidget(Nombrar(new QLabel(panel), "lblTitTipo"), 0, 0);
    rejilla->addWidget(cboTipoReduccion_, 0, 1);
    rejilla->addWidget(Nombrar(new QLabel(panel), "lblTitMetodo"), 0, 2, Qt::AlignRight);
    rejilla->addWidget(cboMetodo_, 0, 3);
    rejilla->addWidget(Nombrar(new QLabel(panel), "lblTitEstrellasReduccion"), 1, 0);
    rejilla->addWidget(cboTipoReduccionEstrellas_, 1, 1);

    for (int i = 0; i < 2; ++i) optTipo_[i] = Nombrar(new QRadioButton(panel), Indice("optTipo", i));
    // Only the second choice gets fixed text here; the first is labelled by lblTitNApuestas beside
    // it.
    optTipo_[1]->setText(QStringLiteral("Porcentaje"));
    txtNUApuestas_ = Nombrar(new QLineEdit(QStringLiteral("1"), panel), "txtNUApuestas");
    // Up to seven characters for the bet count and three for the percentage, enough for 100.
    txtNUApuestas_->setMaxLength(7);
    txtPorcentaje_ = Nombrar(new QLineEdit(QStringLiteral("100"), panel), "txtPorcentaje");
    txtPorcentaje_->setMaxLength(3);
    for (QLineEdit* caja : {txtNUApuestas_, txtPorcentaje_}) {
        caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Both boxes get the same width, eight digits plus 12 pixels, so they line up.
        caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
        AplicarFiltroTecla(caja, 1);
    }
    auto* porcentaje = Nombrar(new QPushButton(QStringLiteral("%"), panel), "cmdPorcentaje");
    porcentaje->setAutoDefault(false);
    // Square button, sized like the generator button.
    porcentaje->setFixedWidth(porcentaje->sizeHint().height());
    auto* numero = new QHBoxLayout;
    numero->setSpacing(2);
    numero->addWidget(optTipo_[0]);
    numero->addWidget(TituloDe("lblTitNApuestas", optTipo_[0], panel));
    rejilla->addLayout(numero, 2, 0);
    rejilla->addWidget(txtNUApuestas_, 2, 1, Qt::AlignLeft);
    rejilla->addWidget(optTipo_[1], 3, 0);
    auto* cajaPorcentaje = new QHBoxLayout;
    cajaPorcentaje->setSpacing(2);
    cajaPorcentaje->addWidget(txtPorcentaje_);
    cajaPorcentaje->addWidget(porcentaje);
    cajaPorcentaje->addStretch(1);
    rejilla->addLayout(cajaPorcentaje, 3, 1);
    // Column 4 is empty, and stretching it keeps the controls packed to the left.
    rejilla->setColumnStretch(4, 1);
    columna->addLayout(rejilla);

    chkApuestasExactas_ = Nombrar(new QCheckBox(panel), "chkApuestasExactas");
    chkActivarCiclos_ = Nombrar(new QCheckBox(panel), "chkActivarCiclos");
    chkAleatorio_ = Nombrar(new QCheckBox(panel), "chkAleatorio");
    auto* exactas = new QHBoxLayout;
    exactas->setSpacing(2);
    exactas->addWidget(chkApuestasExactas_);
    exactas->addWidget(TituloDe("lblTitGenerarApuestasExactas", chkApuestasExactas_, panel));
    exactas->addStretch(1);
    columna->addLayout(exactas);
    auto* ciclos = new QHBoxLayout;
    ciclos->setSpacing(2);
    ciclos->addWidget(chkActivarCiclos_);
    ciclos->addWidget(TituloDe("lblTitActivarCiclos", chkActivarCiclos_, panel));
    ciclos->addSpacing(16);
    ciclos->addWidget(chkAleatorio_);
    ciclos->addWidget(TituloDe("lblTitAleatorio", chkAleatorio_, panel));
    ciclos->addStretch(1);
    columna->addLayout(ciclos);

    // The target starts as a percentage of 100 %: every bet kept or covered.
    optTipo_[1]->setChecked(true);
    // Called directly so its effect applies now, whether or not a toggled signal is connected yet.
    OptTipoPulsado();
    return panel;
}

QWidget* frmPrincipal::ConstruirApuestas()
{
    auto* panel = Panel("picApuestas", central_);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(8, 8, 8, 8);

    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(4);
    // Three rows, each of a count, a star multiplier and a total.
    txtApuestasIniciales_ = CajaCuenta("txtApuestasIniciales", panel);
    txtApuestasCondicionadas_ = CajaCuenta("txtApuestasCondicionadas", panel);
    txtApuestasReducidas_ = CajaCuenta("txtApuestasReducidas", panel);
    txtTOTALInicialesAUX_ = CajaCuenta("txtTOTALInicialesAUX", panel);
    txtTOTALCondicionadasAUX_ = CajaCuenta("txtTOTALCondicionadasAUX", panel);
    txtTOTALReducidasAUX_ = CajaCuenta("txtTOTALReducidasAUX", panel);
    // Multiplier labels start at "0" and fit three digits.
    auto multiplicador = [&](const char* nombre) {
        auto* l = Nombrar(new QLabel(QStringLiteral("0"), panel), nombre);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 6);
        return l;
    };
    lblEstrellasInicialesAUX_ = multiplicador("lblEstrellasInicialesAUX");
    lblEstrellasCondicionadasAUX_ = multiplicador("lblEstrellasCondicionadasAUX");
    lblEstrellasReducidasAUX_ = multiplicador("lblEstrellasReducidasAUX");
    const struct {
        const char* titulo;
        QLineEdit* cuenta;
        QLabel* estrellas;
        QLineEdit* total;
    } filas[] = {
        {"lblTitApuestasIniciales", txtApuestasIniciales_, lblEstrellasInicialesAUX_, txtTOTALInicialesAUX_},
        {"lblTitApuestasCondicionadas", txtApuestasCondicionadas_, lblEstrellasCondicionadasAUX_, txtTOTALCondicionadasAUX_},
        {"lblTitApuestasReducidas", txtApuestasReducidas_, lblEstrellasReducidasAUX_, txtTOTALReducidasAUX_},
    };
    // Each row reads count x stars = total across columns 0 to 5. The x and = labels are named
    // lblPor_f and lblIgual_f.
    for (int f = 0; f < 3; ++f) {
        rejilla->addWidget(Nombrar(new QLabel(panel), filas[f].titulo), f, 0);
        rejilla->addWidget(filas[f].cuenta, f, 1);
        rejilla->addWidget(Nombrar(new QLabel(QStringLiteral("x"), panel), Indice("lblPor", f)), f, 2);
        rejilla->addWidget(filas[f].estrellas, f, 3);
        rejilla->addWidget(Nombrar(new QLabel(QStringLiteral("="), panel), Indice("lblIgual", f)), f, 4);
        rejilla->addWidget(filas[f].total, f, 5);
    }
    // What the final bets cost, in sight under their total (the tool tips keep every price).
    rejilla->addWidget(Nombrar(new QLabel(panel), "lblTitPrecioTotal"), 3, 0, 1, 5, Qt::AlignRight | Qt::AlignVCenter);
    lblPrecioTotal_ = Nombrar(new QLabel(panel), "lblPrecioTotal");
    lblPrecioTotal_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont negrita = lblPrecioTotal_->font();
    negrita.setBold(true);
    lblPrecioTotal_->setFont(negrita);
    // Room for the dearest total from the start (every bet at the highest
    // price): the window keeps its width whatever the counts, instead of
    // widening with them and never narrowing.
    lblPrecioTotal_->setMinimumWidth(lblPrecioTotal_->fontMetrics().horizontalAdvance(
                                         QStringLiteral("0.000.000.000,00 Euros")) + 4);
    // The price sits in column 5, straight under the three totals.
    rejilla->addWidget(lblPrecioTotal_, 3, 5);
    columna->addLayout(rejilla);

    auto* abajo = new QHBoxLayout;
    auto* calcular = Nombrar(new ImagenBoton(IconoPintado(Icono::Calcular), 28, panel), "lblCalcular");
    QFont f = calcular->font();
    // Text 25 % larger than the window's font; for example, 8 pt becomes 10 pt.
    f.setPointSizeF(f.pointSizeF() * 1.25);
    calcular->setFont(f);
    abajo->addWidget(calcular);
    abajo->addStretch(1);
    const std::pair<const char*, Icono> botones[] = {{"cmdGuardarReduccion", Icono::GuardarFichero},
                                                     {"cmdImprimirInformeApuestas", Icono::InformeApuestas},
                                                     {"cmdVerenBlocdeNotas", Icono::BlocNotas}};
    for (const auto& [nombre, icono] : botones) {
        abajo->addWidget(Imagen(nombre, icono, 24, panel));
    }
    // Small gap between the counts grid and the bottom row of buttons.
    columna->addSpacing(4);
    columna->addLayout(abajo);
    return panel;
}

void frmPrincipal::ConstruirEspera()
{
    // The overlay is parented to central_ but put in no layout. It floats over the panels, and
    // only ColocarEspera sets its place and size.
    picVentanaEspera_ = Nombrar(new QFrame(central_), "picVentanaEspera");
    picVentanaEspera_->setFrameShape(QFrame::Box);
    picVentanaEspera_->setLineWidth(2);
    // Auto fill makes the pale background paint instead of letting the panels below show through.
    picVentanaEspera_->setAutoFillBackground(true);
    QPalette paleta = picVentanaEspera_->palette();
    paleta.setColor(QPalette::Window, QColor(250, 250, 235));
    picVentanaEspera_->setPalette(paleta);
    auto* columna = new QVBoxLayout(picVentanaEspera_);
    columna->setContentsMargins(24, 16, 24, 16);
    lbltituloProgress_ = Nombrar(new QLabel(picVentanaEspera_), "lbltituloProgress");
    lbltituloProgress_->setAlignment(Qt::AlignCenter);
    QFont f = lbltituloProgress_->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    lbltituloProgress_->setFont(f);
    // The 360 px minimum keeps the overlay wide even for a short title.
    lbltituloProgress_->setMinimumWidth(360);
    columna->addWidget(lbltituloProgress_);
    picFondoProgressBar_ = Nombrar(new QFrame(picVentanaEspera_), "picFondoProgressBar");
    auto* fondo = new QHBoxLayout(picFondoProgressBar_);
    fondo->setContentsMargins(0, 0, 0, 0);
    lblProgressBar_ = Nombrar(new QProgressBar(picFondoProgressBar_), "lblProgressBar");
    // Progress is given in percent, 0 to 100, with no text on the bar.
    lblProgressBar_->setRange(0, 100);
    lblProgressBar_->setTextVisible(false);
    fondo->addWidget(lblProgressBar_);
    columna->addWidget(picFondoProgressBar_);
    // Under the bar, how many bets the step has gone through (empty while it has no measure).
    auto* avance = Nombrar(new QLabel(picVentanaEspera_), "lblAvanceProgreso");
    avance->setAlignment(Qt::AlignCenter);
    // Keeps one line of height while empty, so the overlay does not change height as the text
    // comes and goes.
    avance->setMinimumHeight(avance->fontMetrics().height());
    columna->addWidget(avance);
    // Starts hidden.
    picVentanaEspera_->hide();

    // Timer1_ is only configured here, not started; each 5 ms timeout calls ColorEspera.
    Timer1_ = Nombrar(new QTimer(this), "Timer1");
    Timer1_->setInterval(5);
    connect(Timer1_, &QTimer::timeout, this, &frmPrincipal::ColorEspera);
}

void frmPrincipal::ColocarEspera()
{
    // Does nothing before ConstruirEspera has run.
    if (!picVentanaEspera_) return;
    // Resizes the overlay to its contents before centring, so the size used below is current.
    picVentanaEspera_->adjustSize();
    const QSize s = picVentanaEspera_->size();
    // Centres the overlay in central_. With central_ at 800 x 600 and the overlay at 400 x 150, it
    // moves to (200, 225); an overlay larger than central_ gets negative coordinates.
    picVentanaEspera_->move((central_->width() - s.width()) / 2, (central_->height() - s.height()) / 2);
    // Raised so it sits above the sibling panels that share central_ as parent.
    picVentanaEspera_->raise();
}
