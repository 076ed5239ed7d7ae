/*
 * Maps a source system of bets, loaded from a file, onto target numbers and stars that the player
 * marks, then views, saves or prints the resulting bets. CargaFichero reads the file in the
 * background and hands the table to OrigenLeido, and MostrarOrigen marks the source grids and
 * lists how often each value appears. Each target cell has a list of source values under it, used
 * when "choose order" is on. PrepararApuestasDestino turns either the ranks or those lists into
 * correspondence arrays and builds apuestasDestino_; Ver, Guardar and the print button call it
 * first. Bloquear disables the controls while a load or a save runs, and actualizando_ keeps
 * ListaCambiada quiet while the code changes the lists itself.
 */
#include "ventanas/impresion/frmImprimir.h"
#include "ventanas/utilidades/frmSistemasPropios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

#include "motor/utilidades/sistemasPropios.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/MarcasBase.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/informes/TextosSistemasPropios.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/ControlesPendientes.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"
#include "ventanas/utilidades/PiezasUtilidades.h"

using namespace utilidades;

namespace {

// Every list holds only this item until a source is loaded and the order is chosen.
const QString kSinOrigen = QStringLiteral("----");   // the lists while there is nothing to choose
// Always item 0 with data 0; throughout the window, index 0 (or below) counts as "no choice".
const QString kSinElegir = QStringLiteral("---");    // the first item once the source is in the lists

}  // namespace

frmSistemasPropios::frmSistemasPropios(int idioma, QWidget* padre) : QDialog(padre), idioma_(idioma)
{
    setObjectName(QStringLiteral("frmSistemasPropios"));
    setWindowTitle(T(idioma, u"SISTEMAS PROPIOS", u"OWN SYSTEMS"));
    // The reader's leida signal is the only path by which a loaded source reaches the window.
    carga_ = new CargaFichero(this);
    connect(carga_, &CargaFichero::leida, this, &frmSistemasPropios::OrigenLeido);
    trabajo_ = new TrabajoLargo(this);
    connect(trabajo_, &TrabajoLargo::progreso, this, [this](const Progreso& p) {
        // Negative percentages leave the waiting panel as it is.
        if (p.porcentaje >= 0) picVentanaEspera_->Porcentaje(p.porcentaje);
    });
    // Ends a save: hides the waiting panel, unlocks the controls, and reports either the error
    // under text 28 or the saved path. trabajoTerminado is emitted either way.
    connect(trabajo_, &TrabajoLargo::terminado, this, [this](const QString& error) {
        picVentanaEspera_->hide();
        Bloquear(false);
        if (!error.isEmpty()) CajaMensaje::Error(this, ConMotivo(Mensaje(28, idioma_), error, idioma_));
        else AvisarGuardado(this, idioma_, rutaGuardado_);
        emit trabajoTerminado();
    });
    Construir();
    QuitarMenuCerrar(this);
}

frmSistemasPropios::~frmSistemasPropios() = default;

// Busy while a file is being read or a save is running. Loading, viewing, saving and printing all
// refuse to start while this holds.
bool frmSistemasPropios::Ocupada() const { return carga_->EnMarcha() || trabajo_->EnMarcha(); }

QString frmSistemasPropios::TextoAyuda() const
{
    return T(idioma_,
             u"SISTEMAS PROPIOS\r\n\r\n"
             u"Marque en rojo tantos números y estrellas DESTINO como tiene el sistema ORIGEN. Sin \"Elegir orden\", "
             u"el número ORIGEN más pequeño pasa al número DESTINO más pequeño, y así sucesivamente. Con \"Elegir "
             u"orden\", cada número DESTINO toma el número ORIGEN elegido en su lista: todas las listas de los números "
             u"y estrellas marcados deben tener un valor; si falta alguno, el programa lo avisa.\r\n\r\n"
             u"Cada apuesta DESTINO es un conjunto: sus números se reordenan de menor a mayor, y también sus dos "
             u"estrellas. El fichero se guarda en el formato elegido en las opciones de guardado. Si un fichero no "
             u"se puede importar, el sistema ORIGEN que había cargado se conserva.\r\n\r\n"
             u"El botón de imprimir lleva las apuestas DESTINO a la ventana de impresión de boletos.",
             u"OWN SYSTEMS\r\n\r\n"
             u"Mark in red as many TARGET numbers and stars as the SOURCE system has. Without \"Select order\" the "
             u"smallest SOURCE number goes to the smallest TARGET number, and so on. With \"Select order\" each TARGET "
             u"number takes the SOURCE number chosen in its list: every list of a marked number or star must hold a "
             u"value; the program says so when one is missing.\r\n\r\n"
             u"Each TARGET bet is a set: its numbers are sorted ascending again, and so are its two stars. The file "
             u"is saved in the layout chosen in the save options. When a file cannot be imported, the SOURCE system "
             u"loaded before is kept.\r\n\r\n"
             u"The print button takes the TARGET bets to the ticket printing window.");
}

QString frmSistemasPropios::LineaFrecuencia(int valor, int32_t frecuencia, int32_t apuestas)
{
    // Percentage of the bets that hold the value, rounded to two decimals. For example, 1 of 3
    // bets gives 33.333…, times 100 is 3333.33, rounded is 3333, divided by 100 is 33.33. With no
    // bets the result is 0.
    const double parte = apuestas > 0 ? std::round(static_cast<double>(frecuencia) * 100.0 / apuestas * 100.0) / 100.0 : 0.0;
    QString texto = QLocale().toString(parte, 'f', 2);
    // 12.50 -> 12.5, 25.00 -> 25
    while (texto.endsWith(u'0')) texto.chop(1);
    // The 'f', 2 format always writes a decimal point, and the zero loop stops at it, so integer
    // zeros survive: "10.00" becomes "10.", then "10".
    if (texto.endsWith(QLocale().decimalPoint())) texto.chop(QLocale().decimalPoint().size());
    // The value is padded to two digits, as in "05-33.33%".
    return QStringLiteral("%1-%2%").arg(valor, 2, 10, QLatin1Char('0')).arg(texto);
}

// --- Building ----------------------------------------------------------------------

QWidget* frmSistemasPropios::ConstruirOrigen()
{
    auto* panel = Nombrar(new QFrame(this), "picSistemaOrigen");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* columna = new QVBoxLayout(panel);
    Titulo("lblTitSistemaOrigen", panel)->setText(T(idioma_, u"Sistema Origen", u"Source"));
    // Titulo creates the label inside the panel; it is found again by its object name so it can be
    // placed in the column.
    columna->addWidget(panel->findChild<QLabel*>(QStringLiteral("lblTitSistemaOrigen")));

    auto* fila = new QHBoxLayout;
    fila->addWidget(Nombrar(new QLabel(T(idioma_, u"Abrir fichero en ASCII :", u"Open ASCII File ........ :"), panel),
                            "lblTitAbrirFicheroASCII"));
    txtFicheroASCII_ = CajaFichero("txtFicheroASCII", panel);
    cmdDesdeFichero_ = Nombrar(new QPushButton(QStringLiteral("Ascii"), panel), "cmdDesdeFichero");
    cmdDesdeFichero_->setToolTip(T(idioma_, u"Abrir una combinación en ASCII", u"Open ASCII File"));
    cmdDesdeFichero_->setAutoDefault(false);
    fila->addWidget(txtFicheroASCII_, 1);
    fila->addWidget(cmdDesdeFichero_);
    columna->addLayout(fila);

    auto* cuenta = new QHBoxLayout;
    cuenta->addWidget(Nombrar(new QLabel(T(idioma_, u"Apuestas cargadas :", u"Bets loaded :"), panel), "lblTitApuestasCargadas"));
    txtApuCargadas_ = CajaCuenta("txtApuCargadas", panel);
    cuenta->addWidget(txtApuCargadas_);
    cuenta->addStretch(1);
    columna->addLayout(cuenta);

    lblTitNumerosORIGEN_ = Titulo("lblTitNumerosORIGEN", panel);
    lblNumero_ = new Rejilla("lblNumero", 50, kAmarillo, kAzulOscuro, false, panel);
    lblTitEstrellasORIGEN_ = Titulo("lblTitEstrellasORIGEN", panel);
    lblEstrella_ = new Rejilla("lblEstrella", 12, kAmarillo, kAzulOscuro, false, panel);
    columna->addWidget(lblTitNumerosORIGEN_);
    columna->addWidget(lblNumero_);
    columna->addWidget(lblTitEstrellasORIGEN_);
    columna->addWidget(lblEstrella_, 0, Qt::AlignLeft);

    auto* listas = new QHBoxLayout;
    txtPorcentajesNumeros_ = Nombrar(new QPlainTextEdit(panel), "txtPorcentajesNumeros");
    txtPorcentajesEstrellas_ = Nombrar(new QPlainTextEdit(panel), "txtPorcentajesEstrellas");
    // Read-only lists, one line per value present in the source, filled by MostrarOrigen.
    for (QPlainTextEdit* t : {txtPorcentajesNumeros_, txtPorcentajesEstrellas_}) {
        t->setReadOnly(true);
        t->setMinimumHeight(120);
        listas->addWidget(t);
    }
    columna->addLayout(listas, 1);
    return panel;
}

QWidget* frmSistemasPropios::ConstruirDestino()
{
    auto* panel = Nombrar(new QFrame(this), "picSistemaDestino");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* columna = new QVBoxLayout(panel);
    auto* titulo = Titulo("lblTitSistemaDestino", panel);
    titulo->setText(T(idioma_, u"Sistema Destino", u"Target"));
    columna->addWidget(titulo);

    auto* mandos = new QHBoxLayout;
    cmdAlazar_ = Nombrar(new QPushButton(T(idioma_, u"Azar", u"Random"), panel), "cmdAlazar");
    cmdAlazar_->setToolTip(T(idioma_, u"Genera X números al azar", u"Generates X random numbers"));
    cmdAlazar_->setAutoDefault(false);
    cboNumeros_ = Nombrar(new QComboBox(panel), "cboNumeros");
    for (int i = 1; i <= 50; ++i) cboNumeros_->addItem(QString::number(i), i);
    // Index 4 is the count 5. MostrarOrigen later moves it to the number of distinct source
    // numbers.
    cboNumeros_->setCurrentIndex(4);
    cmdCargarNumerosXML_ = Imagen("cmdCargarNumerosXML", Icono::AbrirFichero, 22, panel);
    cmdCargarNumerosXML_->setToolTip(
        T(idioma_, u"Abre un fichero XML con los números y estrellas", u"Open XML file with numbers and stars"));
    chkElegirOrden_ = Nombrar(new QCheckBox(panel), "chkElegirOrden");
    // Stays disabled until a source with bets is loaded; Bloquear and ReiniciarListas keep that
    // rule.
    chkElegirOrden_->setEnabled(false);
    auto* lblTitElegirOrden = Nombrar(new EtiquetaPulsable(T(idioma_, u"Elegir orden :", u"Select order :"), panel),
                                      "lblTitElegirOrden");
    // click() emits clicked, so pressing the label runs ElegirOrden just as the box itself does,
    // but only while the box is enabled.
    connect(lblTitElegirOrden, &EtiquetaPulsable::pulsada, chkElegirOrden_, [this] {
        if (chkElegirOrden_->isEnabled()) chkElegirOrden_->click();
    });
    cmdAlazarOrden_ = Nombrar(new QPushButton(T(idioma_, u"Orden al azar", u"Random order"), panel), "cmdAlazarOrden");
    cmdAlazarOrden_->setToolTip(T(idioma_,
                                  u"Genera el orden al azar (antes tienen que estar marcados los números del Sistema Destino)",
                                  u"Draws a random order"));
    cmdAlazarOrden_->setAutoDefault(false);
    cmdAlazarOrden_->setEnabled(false);
    mandos->addWidget(cmdAlazar_);
    mandos->addWidget(cboNumeros_);
    mandos->addWidget(cmdCargarNumerosXML_);
    mandos->addSpacing(12);
    mandos->addWidget(lblTitElegirOrden);
    mandos->addWidget(chkElegirOrden_);
    mandos->addWidget(cmdAlazarOrden_);
    mandos->addStretch(1);
    columna->addLayout(mandos);

    // Each target cell with its list of source values below it.
    lblTitNumerosDESTINO_ = Titulo("lblTitNumerosDESTINO", panel);
    lblNumeroFINAL_ = new Rejilla("lblNumeroFINAL", 50, kRojoClaro, kAzulOscuro, true, panel, false);
    lblTitEstrellasDESTINO_ = Titulo("lblTitEstrellasDESTINO", panel);
    lblEstrellaFINAL_ = new Rejilla("lblEstrellaFINAL", 12, kRojoClaro, kAzulOscuro, true, panel, false);
    // Cell i (0-based) holds the value i+1 and sits on an even grid row, with its list on the odd
    // row below it. With 10 columns, value 23 (i = 22) lands at row 4, column 2, and its list at
    // row 5.
    auto colocar = [&](Rejilla* rejilla, auto& listas, const char* nombre, int columnas) {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(3);
        g->setVerticalSpacing(1);
        for (int i = 0; i < rejilla->Celdas(); ++i) {
            auto* lista = Nombrar(new QComboBox(panel), Indice(nombre, i));
            lista->setFixedWidth(56);
            lista->setEnabled(false);
            listas[static_cast<std::size_t>(i)] = lista;
            g->addWidget(rejilla->Celda(i + 1), (i / columnas) * 2, i % columnas, Qt::AlignCenter);
            g->addWidget(lista, (i / columnas) * 2 + 1, i % columnas);
            const bool estrella = rejilla == lblEstrellaFINAL_;
            // The lambda captures which kind of list this is and its index, so ListaCambiada
            // checks duplicates only among lists of the same kind.
            connect(lista, &QComboBox::currentIndexChanged, this, [this, estrella, i] { ListaCambiada(estrella, i); });
        }
        return g;
    };
    columna->addWidget(lblTitNumerosDESTINO_);
    columna->addLayout(colocar(lblNumeroFINAL_, cboOrden_, "cboOrden", 10));
    columna->addWidget(lblTitEstrellasDESTINO_);
    auto* estrellas = new QHBoxLayout;
    estrellas->addLayout(colocar(lblEstrellaFINAL_, cboOrdenEstrella_, "cboOrdenEstrella", 6));
    estrellas->addStretch(1);
    columna->addLayout(estrellas);
    lblNumeroFINAL_->hide();
    lblEstrellaFINAL_->hide();
    columna->addStretch(1);

    // Any mark change on the target grids refreshes the two target titles with their counts.
    connect(lblNumeroFINAL_, &Rejilla::cambiada, this, &frmSistemasPropios::ContarDestino);
    connect(lblEstrellaFINAL_, &Rejilla::cambiada, this, &frmSistemasPropios::ContarDestino);
    connect(cmdAlazar_, &QPushButton::clicked, this, &frmSistemasPropios::DestinoAlAzar);
    connect(cmdCargarNumerosXML_, &QAbstractButton::clicked, this, &frmSistemasPropios::DestinoDesdeBase);
    connect(chkElegirOrden_, &QCheckBox::clicked, this, &frmSistemasPropios::ElegirOrden);
    connect(cmdAlazarOrden_, &QPushButton::clicked, this, &frmSistemasPropios::OrdenAlAzar);
    return panel;
}

void frmSistemasPropios::Construir()
{
    auto* principal = new QVBoxLayout(this);
    auto* paneles = new QHBoxLayout;
    paneles->addWidget(ConstruirOrigen(), 2);
    paneles->addWidget(ConstruirDestino(), 3);
    principal->addLayout(paneles);

    auto* pie = new QHBoxLayout;
    cmdVer_ = Imagen("cmdVer", Icono::BlocNotas, 28, this);
    cmdVer_->setToolTip(T(idioma_, u"Visualiza las apuestas finales en el Bloc de Notas", u"View the target bets in the text viewer"));
    cmdGuardar_ = Imagen("cmdGuardar", Icono::GuardarFichero, 28, this);
    cmdGuardar_->setToolTip(T(idioma_, u"Guarda las apuestas finales", u"Save the target bets in ASCII mode"));
    cmdImprimir_ = Imagen("cmdImprimir", Icono::Imprimir, 28, this);
    cmdImprimir_->setToolTip(T(idioma_, u"Imprime las apuestas finales", u"Print the target bets"));
    cmdImprimir_->setEnabled(false);   // until the window has a work state to print with
    cmdVolver_ = Nombrar(new QPushButton(T(idioma_, u"&Volver", u"&Back"), this), "cmdVolver");
    cmdVolver_->setAutoDefault(false);
    pie->addWidget(cmdVer_);
    pie->addWidget(cmdGuardar_);
    pie->addWidget(cmdImprimir_);
    pie->addStretch(1);
    pie->addWidget(BotonAyuda(this, [this] { return TextoAyuda(); }));
    pie->addWidget(cmdVolver_);
    principal->addLayout(pie);
    picVentanaEspera_ = new PanelEspera(this);

    connect(cmdDesdeFichero_, &QPushButton::clicked, this, &frmSistemasPropios::CargarOrigen);
    connect(cmdVer_, &QAbstractButton::clicked, this, &frmSistemasPropios::Ver);
    connect(cmdGuardar_, &QAbstractButton::clicked, this, &frmSistemasPropios::Guardar);
    // The target bets on tickets: the ticket printing window's source 2.
    connect(cmdImprimir_, &QAbstractButton::clicked, this, [this] {
        // The target bets are rebuilt on every press, so the current marks and choices are what
        // gets printed. A missing work state, a busy window or failed checks stop it silently,
        // apart from the messages of PrepararApuestasDestino.
        if (estado_ == nullptr || Ocupada() || !PrepararApuestasDestino()) return;
        frmImprimir ventana(*estado_, 2, apuestasDestino_, static_cast<int32_t>(apuestasDestino_.Filas()), QString(), this);
        ventana.exec();
    });
    connect(cmdVolver_, &QPushButton::clicked, this, &QDialog::accept);

    // Starting state: placeholder lists, an empty source shown with zero counts, and the target
    // titles counted.
    ReiniciarListas();
    MostrarOrigen();
    ContarDestino();
}

void frmSistemasPropios::Bloquear(bool bloquear)
{
    const bool h = !bloquear;
    for (QWidget* w : std::initializer_list<QWidget*>{txtFicheroASCII_, cmdDesdeFichero_, txtApuCargadas_,
                                                      cmdCargarNumerosXML_, txtPorcentajesNumeros_,
                                                      txtPorcentajesEstrellas_, cmdAlazar_, cboNumeros_, cmdVer_,
                                                      cmdGuardar_, cmdVolver_})
        w->setEnabled(h);
    // Print also needs a work state. The order box needs a loaded source, and random order needs
    // the order box checked.
    cmdImprimir_->setEnabled(h && estado_ != nullptr);
    chkElegirOrden_->setEnabled(h && apuestasOrigen_.Filas() > 0);
    cmdAlazarOrden_->setEnabled(h && chkElegirOrden_->isChecked());
}

// --- Source --------------------------------------------------------------------------

void frmSistemasPropios::ReiniciarListas()
{
    // Clearing and refilling the lists fires currentIndexChanged; the flag keeps those calls from
    // running the duplicate check.
    actualizando_ = true;
    chkElegirOrden_->setChecked(false);
    chkElegirOrden_->setEnabled(false);
    cmdAlazarOrden_->setEnabled(false);
    for (QComboBox* c : cboOrden_) {
        c->clear();
        c->addItem(kSinOrigen);
        c->setEnabled(false);
    }
    for (QComboBox* c : cboOrdenEstrella_) {
        c->clear();
        c->addItem(kSinOrigen);
        c->setEnabled(false);
    }
    actualizando_ = false;
}

void frmSistemasPropios::MostrarOrigen()
{
    // Indexed by value (1–50 and 1–12); index 0 is never used.
    std::array<int32_t, 51> fn{};
    std::array<int32_t, 13> fe{};
    ContarFrecuencias(apuestasOrigen_, fn, fe);
    const std::size_t filas = apuestasOrigen_.Filas();
    const auto n = static_cast<int32_t>(filas);
    QString numeros, estrellas;
    int cn = 0, ce = 0;
    for (int v = 1; v <= 50; ++v) {
        // A value is marked in the source grid and listed exactly when at least one source bet
        // holds it; all other values are unmarked.
        const bool hay = fn[static_cast<std::size_t>(v)] > 0;
        lblNumero_->Marcar(v, hay);
        if (!hay) continue;
        ++cn;
        numeros += LineaFrecuencia(v, fn[static_cast<std::size_t>(v)], n) + QStringLiteral("\r\n");
    }
    for (int v = 1; v <= 12; ++v) {
        const bool hay = fe[static_cast<std::size_t>(v)] > 0;
        lblEstrella_->Marcar(v, hay);
        if (!hay) continue;
        ++ce;
        estrellas += LineaFrecuencia(v, fe[static_cast<std::size_t>(v)], n) + QStringLiteral("\r\n");
    }
    txtPorcentajesNumeros_->setPlainText(numeros);
    txtPorcentajesEstrellas_->setPlainText(estrellas);
    lblTitNumerosORIGEN_->setText(TextoCuentaNumeros(cn, idioma_));
    lblTitEstrellasORIGEN_->setText(TextoCuentaEstrellas(ce, idioma_));
    txtApuCargadas_->setText(FormatoCuenta(static_cast<double>(filas)));
    // The random count follows the source: 7 distinct source numbers select index 6, the item 7.
    // With no numbers the combo keeps its choice.
    if (cn > 0) cboNumeros_->setCurrentIndex(cn - 1);
}

void frmSistemasPropios::CargarOrigen()
{
    if (Ocupada()) return;
    const QString ruta = PedirFicheroApuestas(this, idioma_, T(idioma_, u"Abrir Fichero", u"Open File"));
    if (ruta.isEmpty()) return;
    Bloquear(true);
    // The current source, file name and path tooltip are kept so that OrigenLeido can put them
    // back if the new file yields no bets.
    anterior_ = std::move(apuestasOrigen_);
    nombreAnterior_ = txtFicheroASCII_->text();
    rutaAnterior_ = txtFicheroASCII_->toolTip();
    // The display shows an empty source while the read runs; the controls stay locked until
    // OrigenLeido.
    apuestasOrigen_ = MatrizBytes(7);
    ReiniciarListas();
    MostrarOrigen();
    MostrarFichero(txtFicheroASCII_, ruta);
    carga_->Iniciar(ruta, true, idioma_, txtApuCargadas_);
}

void frmSistemasPropios::OrigenLeido(const std::shared_ptr<ResultadoImportacion>& r)
{
    if (r->apuestas > 0) {
        apuestasOrigen_ = std::move(r->tabla);
        // The table is cut down to the number of bets actually read. The target bets are cleared
        // because they were built from the old source.
        apuestasOrigen_.Recortar(static_cast<std::size_t>(r->apuestas));
        apuestasDestino_ = MatrizBytes(7);
    } else {
        // A bad or empty file: the source loaded before stays.
        apuestasOrigen_ = std::move(anterior_);
        txtFicheroASCII_->setText(nombreAnterior_);
        txtFicheroASCII_->setToolTip(rutaAnterior_);
    }
    // Releases the kept copy once it is either restored or no longer needed.
    anterior_ = MatrizBytes(7);
    MostrarOrigen();
    Bloquear(false);
    emit trabajoTerminado();
}

// --- Target --------------------------------------------------------------------------

void frmSistemasPropios::ContarDestino()
{
    lblTitNumerosDESTINO_->setText(TextoCuentaNumeros(lblNumeroFINAL_->Cuenta(), idioma_));
    lblTitEstrellasDESTINO_->setText(TextoCuentaEstrellas(lblEstrellaFINAL_->Cuenta(), idioma_));
}

void frmSistemasPropios::DestinoAlAzar()
{
    lblNumeroFINAL_->Limpiar();
    aleatorio_.SembrarReloj();
    // Only target numbers are redrawn; target stars keep their marks.
    for (uint8_t n : NumerosDestinoAlAzar(cboNumeros_->currentData().toInt(), aleatorio_)) lblNumeroFINAL_->Marcar(n, true);
    ContarDestino();
}

void frmSistemasPropios::DestinoDesdeBase()
{
    // The shared dialog record is filled in completely before AbrirFicheroDialogo reads it. The
    // filter is written as text|pattern pairs.
    RegistroDialogoFichero& d = DialogoFichero();
    d.propietario = this;
    d.filtro = T(idioma_, u"Fichero BASE (*.XML)|*.XML|Todos los archivos (*.*)|*.*|", u"Base File (*.XML)|*.XML|All Files (*.*)|*.*|");
    d.indiceFiltro = 1;
    d.nombreFichero.clear();
    d.titulo = T(idioma_, u"Abrir una BASE de TORVESAPLUS en XML", u"Open XML file");
    d.variosFicheros = false;
    d.tipo = TipoFichero::Bases;
    const QString ruta = AbrirFicheroDialogo();
    if (ruta.isEmpty()) return;
    const MarcasBase m = LeerMarcasBase(ruta);
    // Marks are applied only when the file held a combination. A separate error reports a document
    // that could not be read, with the limit text added when a limit was hit.
    if (m.combinacion) {
        for (int v = 1; v <= 50; ++v) lblNumeroFINAL_->Marcar(v, m.numeros[static_cast<std::size_t>(v)]);
        for (int v = 1; v <= 12; ++v) lblEstrellaFINAL_->Marcar(v, m.estrellas[static_cast<std::size_t>(v)]);
        ContarDestino();
    }
    if (!m.documentoLeido)
        CajaMensaje::Error(this, Mensaje(30, idioma_) + (m.limite == LimiteXml::Ninguno
                                                             ? QString()
                                                             : QStringLiteral(" (") + TextoLimiteXml(m.limite, idioma_) + u')'));
}

// --- Chosen order ------------------------------------------------------------------------

void frmSistemasPropios::ElegirOrden()
{
    // Refilling and resetting lists must not trigger duplicate checks.
    actualizando_ = true;
    const bool habilitar = chkElegirOrden_->isChecked();
    for (QComboBox* c : cboOrden_) c->setEnabled(habilitar);
    for (QComboBox* c : cboOrdenEstrella_) c->setEnabled(habilitar);
    if (habilitar) {
        cmdAlazarOrden_->setEnabled(true);
        // Every one of the 50 number lists and 12 star lists is offered all values present in the
        // source, not only the lists of marked targets.
        const std::vector<uint8_t> numeros = lblNumero_->Marcados();
        // With no source numbers, the lists keep their placeholder and nothing can be chosen.
        if (!numeros.empty()) {
            const std::vector<uint8_t> estrellas = lblEstrella_->Marcados();
            for (QComboBox* c : cboOrden_) {
                c->clear();
                c->addItem(kSinElegir, 0);
                for (uint8_t n : numeros) c->addItem(QString::number(n), n);
                c->setCurrentIndex(0);
            }
            for (QComboBox* c : cboOrdenEstrella_) {
                c->clear();
                c->addItem(kSinElegir, 0);
                for (uint8_t e : estrellas) c->addItem(QString::number(e), e);
                c->setCurrentIndex(0);
            }
            cboOrden_[0]->setFocus();
        }
    } else {
        cmdAlazarOrden_->setEnabled(false);
        // Unchecking keeps the list contents and only drops each choice back to item 0.
        for (QComboBox* c : cboOrden_) c->setCurrentIndex(0);
        for (QComboBox* c : cboOrdenEstrella_) c->setCurrentIndex(0);
    }
    actualizando_ = false;
}

void frmSistemasPropios::ListaCambiada(bool estrella, int indice)
{
    if (actualizando_) return;
    QComboBox* lista = estrella ? cboOrdenEstrella_[static_cast<std::size_t>(indice)] : cboOrden_[static_cast<std::size_t>(indice)];
    // Item 0 means nothing is chosen, so it can never clash with another list.
    if (lista->currentIndex() <= 0) return;
    const QString elegido = lista->currentText();
    // A source value may be chosen in only one list of the same kind; lists are compared by their
    // text.
    auto repetida = [&](const auto& listas) {
        for (std::size_t j = 0; j < listas.size(); ++j)
            if (static_cast<int>(j) != indice && listas[j]->currentIndex() > 0 && listas[j]->currentText() == elegido) return true;
        return false;
    };
    // A duplicate is reported (text 37 for stars, 36 for numbers), and the new choice is reset
    // under the flag so the reset does not run this check again.
    if (estrella ? repetida(cboOrdenEstrella_) : repetida(cboOrden_)) {
        CajaMensaje::Error(this, Mensaje(estrella ? 37 : 36, idioma_));
        actualizando_ = true;
        lista->setCurrentIndex(0);
        actualizando_ = false;
    }
}

void frmSistemasPropios::OrdenAlAzar()
{
    // The same preconditions as building the bets: a loaded source (32), then as many target
    // numbers as source numbers (33), then lists already filled (73); a single item means only the
    // placeholder is there.
    if (apuestasOrigen_.Filas() == 0) {
        CajaMensaje::Error(this, Mensaje(32, idioma_));
        return;
    }
    const std::vector<uint8_t> destino = lblNumeroFINAL_->Marcados();
    const std::vector<uint8_t> origen = lblNumero_->Marcados();
    if (destino.size() != origen.size()) {
        CajaMensaje::Error(this, Mensaje(33, idioma_));
        return;
    }
    if (cboOrden_[0]->count() <= 1) {
        CajaMensaje::Error(this, Mensaje(73, idioma_));
        return;
    }
    aleatorio_.SembrarReloj();
    // The k-th marked target value takes the k-th shuffled source value. Target t's list is
    // cboOrden_[t - 1], and findData selects the item carrying that value. Only number lists are
    // set; star lists are left as they are.
    const std::vector<uint8_t> barajado = BarajarOrden(origen, aleatorio_);
    actualizando_ = true;
    // All number lists are reset first, so unmarked targets keep no stale choice.
    for (QComboBox* c : cboOrden_) c->setCurrentIndex(0);
    for (std::size_t k = 0; k < destino.size(); ++k) {
        QComboBox* c = cboOrden_[static_cast<std::size_t>(destino[k] - 1)];
        c->setCurrentIndex(c->findData(barajado[k]));
    }
    actualizando_ = false;
}

// Only marked targets need a choice; the lists of unmarked cells are ignored.
bool frmSistemasPropios::chequearCOMBOS() const
{
    for (int v = 1; v <= 50; ++v)
        if (lblNumeroFINAL_->Marcado(v) && cboOrden_[static_cast<std::size_t>(v - 1)]->currentIndex() <= 0) return false;
    for (int v = 1; v <= 12; ++v)
        if (lblEstrellaFINAL_->Marcado(v) && cboOrdenEstrella_[static_cast<std::size_t>(v - 1)]->currentIndex() <= 0) return false;
    return true;
}

// --- Output ------------------------------------------------------------------------------

bool frmSistemasPropios::PrepararApuestasDestino()
{
    // Both grids must match the source in size: numbers (33), then stars (34).
    if (apuestasOrigen_.Filas() == 0) {
        CajaMensaje::Error(this, Mensaje(32, idioma_));
        return false;
    }
    const std::vector<uint8_t> numerosDestino = lblNumeroFINAL_->Marcados();
    const std::vector<uint8_t> estrellasDestino = lblEstrellaFINAL_->Marcados();
    if (numerosDestino.size() != lblNumero_->Marcados().size()) {
        CajaMensaje::Error(this, Mensaje(33, idioma_));
        return false;
    }
    if (estrellasDestino.size() != lblEstrella_->Marcados().size()) {
        CajaMensaje::Error(this, Mensaje(34, idioma_));
        return false;
    }
    // Both arrays are indexed by source value and hold the target value; entries that are never
    // written stay zero.
    CorrespondenciaNumeros numeros{};
    CorrespondenciaEstrellas estrellas{};
    if (chkElegirOrden_->isChecked()) {
        if (!chequearCOMBOS()) {
            CajaMensaje::Error(this, Mensaje(35, idioma_));
            return false;
        }
        // A chosen order maps the value chosen in each target's list to that target. For example,
        // target 12 choosing source 3 sets numeros[3] = 12.
        for (uint8_t t : numerosDestino) numeros[static_cast<std::size_t>(cboOrden_[t - 1u]->currentData().toInt())] = t;
        for (uint8_t t : estrellasDestino)
            estrellas[static_cast<std::size_t>(cboOrdenEstrella_[t - 1u]->currentData().toInt())] = t;
    } else {
        // Without a chosen order, the marked source and target values are paired by rank, smallest
        // with smallest.
        numeros = CorrespondenciaEnOrden(lblNumero_->Marcados(), numerosDestino);
        estrellas = CorrespondenciaEstrellasEnOrden(lblEstrella_->Marcados(), estrellasDestino);
    }
    FalloDestino fallo;
    std::optional<MatrizBytes> destino = ConstruirApuestasDestino(apuestasOrigen_, numeros, estrellas, &fallo);
    if (!destino) {
        // Every source value has a target of its own here: what fails is a source
        // bet that holds the same star twice.
        CajaMensaje::Error(this, TextoFalloDestino(fallo, apuestasOrigen_, idioma_));
        return false;
    }
    // apuestasDestino_ changes only on success; on any failure it keeps the bets built last time.
    apuestasDestino_ = std::move(*destino);
    return true;
}

void frmSistemasPropios::EstablecerEstado(EstadoTrabajo* estado)
{
    estado_ = estado;
    // Print is enabled only with a state and while no load or save is running.
    cmdImprimir_->setEnabled(estado_ != nullptr && !Ocupada());
}

void frmSistemasPropios::Ver()
{
    if (Ocupada() || !PrepararApuestasDestino()) return;
    // The bets are rebuilt and then shown under a fixed file name, with precio_ as the price of
    // one bet.
    VerApuestasEnVisor(this, QStringLiteral("TORVESA_SISTEMA_PROPIO.txt"), apuestasDestino_, idioma_, precio_);
}

void frmSistemasPropios::Guardar()
{
    if (Ocupada() || !PrepararApuestasDestino()) return;
    const QString ruta = PedirRutaGuardado(this, idioma_, T(idioma_, u"Guardar las apuestas finales", u"Save the target bets"));
    if (ruta.isEmpty()) return;
    // The path is kept for the message shown when the save ends.
    rutaGuardado_ = ruta;
    Bloquear(true);
    picVentanaEspera_->Mostrar(idioma_);
    // The write runs on trabajo_. Its terminado handler hides the panel and unlocks the controls
    // locked above.
    GuardarEnSegundoPlano(*trabajo_, apuestasDestino_, ruta);
}
