/*
 * Loads two bet files, a source whose bets carry stars and a target without them, and writes a
 * third file from them by one of two treatments. Each file is imported in the background by its
 * own CargaFichero, and both report to Leido. Leido then starts a second background step on the
 * shared TrabajoLargo: the star tables for the source, or the count of distinct bets for the
 * target. Saving the result uses the same TrabajoLargo, so TrabajoAcabado dispatches on tarea_ to
 * tell a finished load from a finished save. Bloquear disables the controls from the start of each
 * job until it ends, and Ocupada keeps a second job from starting meanwhile.
 */
#include "ventanas/utilidades/frmTratarEstrellas.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>


#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/ReservarLugar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/utilidades/PiezasUtilidades.h"

using namespace utilidades;

frmTratarEstrellas::frmTratarEstrellas(int idioma, QWidget* padre) : QDialog(padre), idioma_(idioma)
{
    setObjectName(QStringLiteral("frmTratarEstrellas"));
    setWindowTitle(T(idioma, u"TRATAMIENTO DE ESTRELLAS EN FICHEROS", u"STAR TREATMENT IN FILES"));
    cargaOrigen_ = new CargaFichero(this);
    cargaDestino_ = new CargaFichero(this);
    // Both loaders feed the same slot; the bool tells Leido whether the finished import belongs to
    // the source or the target row.
    connect(cargaOrigen_, &CargaFichero::leida, this, [this](const std::shared_ptr<ResultadoImportacion>& r) { Leido(true, r); });
    connect(cargaDestino_, &CargaFichero::leida, this, [this](const std::shared_ptr<ResultadoImportacion>& r) { Leido(false, r); });
    trabajo_ = new TrabajoLargo(this);
    connect(trabajo_, &TrabajoLargo::progreso, this, [this](const Progreso& p) {
        // The progress is turned into a percent for the 0–100 bar, so 250 done of 1000 shows 25.
        // The total > 0 check avoids a division by zero when the job reports no total.
        if (p.total > 0) lblProgressBar_->setValue(static_cast<int>(p.hecho * 100 / p.total));
    });
    connect(trabajo_, &TrabajoLargo::terminado, this, &frmTratarEstrellas::TrabajoAcabado);
    Construir();
    QuitarMenuCerrar(this);
}

frmTratarEstrellas::~frmTratarEstrellas() = default;

// Cargar and Calcular return early while this is true, so only one import or background job runs
// at a time. That is also why a single pair of nombreAnterior_ and rutaAnterior_ is enough.
bool frmTratarEstrellas::Ocupada() const { return cargaOrigen_->EnMarcha() || cargaDestino_->EnMarcha() || trabajo_->EnMarcha(); }

QString frmTratarEstrellas::TextoAyuda() const
{
    // Picks the Spanish or English text by idioma_. The help button in Construir asks for it each
    // time it is pressed.
    return T(idioma_,
             u"TRATAMIENTO DE ESTRELLAS EN FICHEROS\r\n\r\n"
             u"En el FICHERO ORIGEN una apuesta está repetida cuando otra línea anterior tiene los mismos cinco "
             u"números y las mismas dos estrellas; los mismos números con otras estrellas son otra apuesta. Del "
             u"FICHERO DESTINO (sin estrellas) se escribe cada apuesta una sola vez, en el lugar de su primera "
             u"línea.\r\n\r\n"
             u"Copiar: cada apuesta del FICHERO DESTINO recibe las estrellas de la última línea del FICHERO ORIGEN con "
             u"los mismos números, o las dos estrellas seleccionadas si el origen no la tiene. El aviso final dice "
             u"cuántas apuestas no se encontraron en el origen.\r\n\r\n"
             u"Filtrar: se escriben, en el orden del fichero, todas las apuestas del FICHERO ORIGEN cuya estrella 1 "
             u"está entre los valores de la estrella 1 y cuya estrella 2 está entre los de la estrella 2 (una "
             u"apuesta repetida, una vez).\r\n\r\n"
             u"El resultado se guarda en el fichero que elija, en el formato de las opciones de guardado, y se "
             u"muestra en el visor. Si un fichero no se puede importar, el que había cargado se conserva.",
             u"STAR TREATMENT IN FILES\r\n\r\n"
             u"In the SOURCE FILE a bet is repeated when an earlier line holds the same five numbers and the "
             u"same two stars; the same numbers with other stars are another bet. Each bet of the TARGET FILE "
             u"(without stars) is written once, at the place of its first line.\r\n\r\n"
             u"Copy: each bet of the TARGET FILE takes the stars of the last SOURCE FILE line with the same "
             u"numbers, or the two selected stars when the source lacks it. The final notice tells how many bets "
             u"were not found in the source.\r\n\r\n"
             u"Filter: every bet of the SOURCE FILE whose star 1 is among the values of star 1 and whose star 2 "
             u"is among those of star 2 is written, in file order (a repeated bet once).\r\n\r\n"
             u"The result is saved to the file you choose, in the layout of the save options, and shown in the "
             u"viewer. When a file cannot be imported, the one loaded before is kept.");
}

// --- Building ----------------------------------------------------------------------

QWidget* frmTratarEstrellas::ConstruirFichero(bool origen)
{
    // Builds one file row, used for both source and target. Columns 0–3 and 5–6 are shared; column
    // 4 holds the view button only in the source row.
    auto* panel = new QWidget(this);
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(0, 0, 0, 0);
    auto* titulo = Nombrar(new QLabel(origen ? T(idioma_, u"Fichero Origen :", u"Source File ... :")
                                             : T(idioma_, u"Fichero Destino :", u"Target File ......... :"),
                                      panel),
                           origen ? "lblTitFicheroOrigen" : "lblTitFicheroDestino");
    auto* txt = CajaFichero(origen ? "txtFicheroOrigen" : "txtFicheroDestino", panel);
    auto* cmd = Nombrar(new QPushButton(QStringLiteral("Ascii"), panel), origen ? "cmdDesdeFicheroOrigen" : "cmdDesdeFicheroDestino");
    cmd->setToolTip(T(idioma_, u"Abrir una combinación en ASCII", u"Open ASCII File"));
    cmd->setAutoDefault(false);
    auto* img = Imagen(origen ? "imgINIFicheroOrigen" : "imgINIFicheroDestino", Icono::Borrar, 20, panel);
    img->setToolTip(origen ? T(idioma_, u"Inicializa el fichero Origen", u"Clear Source File")
                           : T(idioma_, u"Inicializa el fichero Destino", u"Clear Target File"));
    auto* lblApuestas = Nombrar(new QLabel(T(idioma_, u"Apuestas :", u"Bets :"), panel), Indice("lblTitApuestas", origen ? 0 : 1));
    auto* cuenta = CajaCuenta(origen ? "txtApuFicheroOrigen" : "txtApuFicheroDestino", panel);
    g->addWidget(titulo, 0, 0);
    g->addWidget(txt, 0, 1);
    g->addWidget(cmd, 0, 2);
    g->addWidget(img, 0, 3);
    if (origen) {
        cmdVerFicheroOrigen_ = Nombrar(new QPushButton(QStringLiteral("V"), panel), "cmdVerFicheroOrigen");
        cmdVerFicheroOrigen_->setToolTip(T(idioma_, u"Ver Números y Estrellas del Fichero Origen Cargado",
                                           u"View Numbers and Stars of the Source File"));
        cmdVerFicheroOrigen_->setAutoDefault(false);
        // The width is the button's height plus 4, which keeps the "V" button roughly square.
        cmdVerFicheroOrigen_->setFixedWidth(cmdVerFicheroOrigen_->sizeHint().height() + 4);
        g->addWidget(cmdVerFicheroOrigen_, 0, 4);
        connect(cmdVerFicheroOrigen_, &QPushButton::clicked, this, &frmTratarEstrellas::MostrarPanelOrigen);
    }
    g->addWidget(lblApuestas, 0, 5);
    g->addWidget(cuenta, 0, 6);
    // Only the file name column stretches, so the extra window width goes to the path box.
    g->setColumnStretch(1, 1);
    (origen ? txtFicheroOrigen_ : txtFicheroDestino_) = txt;
    (origen ? txtApuFicheroOrigen_ : txtApuFicheroDestino_) = cuenta;
    (origen ? cmdDesdeFicheroOrigen_ : cmdDesdeFicheroDestino_) = cmd;
    (origen ? imgINIFicheroOrigen_ : imgINIFicheroDestino_) = img;
    // The lambdas capture origen, so one Cargar and the matching Vaciar method serve both rows.
    connect(cmd, &QPushButton::clicked, this, [this, origen] { Cargar(origen); });
    connect(img, &QAbstractButton::clicked, this, [this, origen] { origen ? VaciarOrigen() : VaciarDestino(); });
    return panel;
}

QWidget* frmTratarEstrellas::ConstruirTratamientos()
{
    // Builds two framed options: copy the stars into the target, or filter the source by star
    // values. Their settings grids sit inside the frames, and the chosen frame is drawn thicker.
    auto* panel = new QWidget(this);
    auto* columna = new QVBoxLayout(panel);
    columna->setContentsMargins(0, 0, 0, 0);
    const char16_t* es[] = {u"Copiar las Estrellas de apuestas del FICHERO ORIGEN a las apuestas que son iguales y "
                            u"están en el FICHERO DESTINO :",
                            u"Filtrar por Estrellas del FICHERO ORIGEN :"};
    const char16_t* en[] = {u"Copy the stars of the SOURCE FILE bets to the same bets of the TARGET FILE:",
                            u"Filter by Stars of the SOURCE FILE :"};
    for (int i = 0; i < 2; ++i) {
        auto* cuadro = Nombrar(new QFrame(panel), Indice("ShapeCuadro", i));
        cuadro->setFrameShape(QFrame::Box);
        QPalette paleta = cuadro->palette();
        paleta.setColor(QPalette::WindowText, kMarino);
        cuadro->setPalette(paleta);
        ShapeCuadro_[static_cast<std::size_t>(i)] = cuadro;
        auto* dentro = new QVBoxLayout(cuadro);
        auto* fila = new QHBoxLayout;
        auto* opt = Nombrar(new QRadioButton(cuadro), Indice("optTipo", i));
        optTipo_[static_cast<std::size_t>(i)] = opt;
        // The label acts as part of the radio button. Clicking it clicks the option only while the
        // option is enabled, so Bloquear also blocks the label.
        auto* lbl = Nombrar(new EtiquetaPulsable(T(idioma_, es[i], en[i]), cuadro), Indice("lblOption", i));
        lbl->setWordWrap(true);
        QFont negrita = lbl->font();
        negrita.setBold(true);
        lbl->setFont(negrita);
        connect(lbl, &EtiquetaPulsable::pulsada, opt, [opt] {
            if (opt->isEnabled()) opt->click();
        });
        // Only a user click, or the label's click(), reaches ElegirTratamiento.
        connect(opt, &QRadioButton::clicked, this, [this, i] { ElegirTratamiento(i); });
        fila->addWidget(opt);
        fila->addWidget(lbl, 1);
        dentro->addLayout(fila);
        auto* g = new QGridLayout;
        g->setContentsMargins(24, 0, 0, 0);
        if (i == 0) {
            auto* nota = Nombrar(new QLabel(T(idioma_,
                                              u"* Si una apuesta no se encuentra en el FICHERO DESTINO poner las estrellas :",
                                              u"* For a bet not found in the SOURCE FILE use these stars :"),
                                            cuadro),
                                 "lblTitNotaEstrellas");
            nota->setWordWrap(true);
            // The fallback star grid starts with stars 1 and 2 marked. Calcular needs exactly two
            // marked stars here for the copy treatment.
            lblEstrellaRESULTANTES_ = new Rejilla("lblEstrellaRESULTANTES", 12, kAmarillo, kAzulOscuro, true, cuadro);
            lblEstrellaRESULTANTES_->Marcar(1, true);
            lblEstrellaRESULTANTES_->Marcar(2, true);
            g->addWidget(nota, 0, 0);
            g->addWidget(lblEstrellaRESULTANTES_, 0, 1);
        } else {
            auto* v1 = Nombrar(new QLabel(T(idioma_, u"Valores de la Estrella 1 :", u"Values of star 1 :"), cuadro),
                               Indice("lblTitValores", 0));
            auto* v2 = Nombrar(new QLabel(T(idioma_, u"Valores de la Estrella 2 :", u"Values of star 2 :"), cuadro),
                               Indice("lblTitValores", 1));
            // The two filter grids start empty. Calcular refuses the filter until each has at
            // least one star marked.
            lblEstrellaFiltrada1_ = new Rejilla("lblEstrellaFiltrada1", 12, kAmarillo, kAzulOscuro, true, cuadro);
            lblEstrellaFiltrada2_ = new Rejilla("lblEstrellaFiltrada2", 12, kAmarillo, kAzulOscuro, true, cuadro);
            g->addWidget(v1, 0, 0);
            g->addWidget(lblEstrellaFiltrada1_, 0, 1);
            g->addWidget(v2, 1, 0);
            g->addWidget(lblEstrellaFiltrada2_, 1, 1);
        }
        g->setColumnStretch(0, 1);
        dentro->addLayout(g);
        columna->addWidget(cuadro);
    }
    // The two options sit in different frames: one group keeps them exclusive.
    auto* grupo = new QButtonGroup(panel);
    // setChecked does not emit clicked. ElegirTratamiento(0) is therefore called directly so the
    // first frame starts out thick.
    grupo->addButton(optTipo_[0], 0);
    grupo->addButton(optTipo_[1], 1);
    optTipo_[0]->setChecked(true);
    ElegirTratamiento(0);
    return panel;
}

QWidget* frmTratarEstrellas::ConstruirPanelOrigen()
{
    // The source view is a frame owned by the dialog but never put in a layout. MostrarPanelOrigen
    // sizes it, centres it by hand and raises it over the other controls.
    picSistemaOrigen_ = Nombrar(new QFrame(this), "picSistemaOrigen");
    picSistemaOrigen_->setFrameShape(QFrame::Box);
    picSistemaOrigen_->setAutoFillBackground(true);
    auto* columna = new QVBoxLayout(picSistemaOrigen_);
    auto* cabecera = new QHBoxLayout;
    lblTitNumerosFicheroOrigen_ = Titulo("lblTitNumerosFicheroOrigen", picSistemaOrigen_);
    auto* cerrar = Imagen("imgCerrarVerFicheroOrigen", Icono::Detener, 20, picSistemaOrigen_);
    cerrar->setToolTip(T(idioma_, u"Cerrar la ventana", u"Close Window"));
    cabecera->addWidget(lblTitNumerosFicheroOrigen_);
    cabecera->addStretch(1);
    cabecera->addWidget(cerrar);
    columna->addLayout(cabecera);
    lblNumero_ = new Rejilla("lblNumero", 50, kAmarillo, kAzulOscuro, false, picSistemaOrigen_);
    columna->addWidget(lblNumero_);
    lblTitEstrellasFicheroOrigen_ = Titulo("lblTitEstrellasFicheroOrigen", picSistemaOrigen_);
    columna->addWidget(lblTitEstrellasFicheroOrigen_);
    lblEstrella_ = new Rejilla("lblEstrella", 12, kAmarillo, kAzulOscuro, false, picSistemaOrigen_);
    columna->addWidget(lblEstrella_, 0, Qt::AlignLeft);
    // The titles start at zero counts until PintarPanelOrigen is given a loaded table.
    lblTitNumerosFicheroOrigen_->setText(TextoCuentaNumeros(0, idioma_));
    lblTitEstrellasFicheroOrigen_->setText(TextoCuentaEstrellas(0, idioma_));
    picSistemaOrigen_->hide();
    // MostrarPanelOrigen blocks the controls while the panel shows, so closing it must unblock
    // them again.
    connect(cerrar, &QAbstractButton::clicked, this, [this] {
        picSistemaOrigen_->hide();
        Bloquear(false);
    });
    return picSistemaOrigen_;
}

void frmTratarEstrellas::Construir()
{
    // Stacks the two file rows, the treatment frames, the hidden progress bar and the button row.
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(ConstruirFichero(true));
    principal->addWidget(ConstruirFichero(false));
    principal->addWidget(ConstruirTratamientos());

    picFondoProgressBar_ = Nombrar(new QFrame(this), "picFondoProgressBar");
    auto* barra = new QHBoxLayout(picFondoProgressBar_);
    barra->setContentsMargins(0, 0, 0, 0);
    lblProgressBar_ = Nombrar(new QProgressBar(picFondoProgressBar_), "lblProgressBar");
    lblProgressBar_->setRange(0, 100);
    lblProgressBar_->setTextVisible(false);
    barra->addWidget(lblProgressBar_);
    picFondoProgressBar_->hide();
    ReservarLugar(picFondoProgressBar_);   // the window keeps its size while the bar shows
    principal->addWidget(picFondoProgressBar_);

    auto* pie = new QHBoxLayout;
    cmdCalcular_ = Nombrar(new QPushButton(T(idioma_, u"&Calcular", u"&Calculate"), this), "cmdCalcular");
    cmdCalcular_->setAutoDefault(false);
    cmdVolver_ = Nombrar(new QPushButton(T(idioma_, u"&Volver", u"&Back"), this), "cmdVolver");
    cmdVolver_->setAutoDefault(false);
    pie->addWidget(cmdCalcular_);
    pie->addStretch(1);
    pie->addWidget(BotonAyuda(this, [this] { return TextoAyuda(); }));
    pie->addWidget(cmdVolver_);
    principal->addLayout(pie);
    // The returned pointer is not added to the layout; the panel floats over the dialog when
    // shown.
    ConstruirPanelOrigen();

    connect(cmdCalcular_, &QPushButton::clicked, this, &frmTratarEstrellas::Calcular);
    // Back closes the dialog with accept. Bloquear disables it while a job runs.
    connect(cmdVolver_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmTratarEstrellas::ElegirTratamiento(int tratamiento)
{
    // The chosen treatment's frame gets a 4-pixel line and the other a 1-pixel line.
    for (int i = 0; i < 2; ++i) ShapeCuadro_[static_cast<std::size_t>(i)]->setLineWidth(i == tratamiento ? 4 : 1);
}

void frmTratarEstrellas::Bloquear(bool bloquear)
{
    // h is the enabled state, so Bloquear(true) disables everything listed, including Back, so the
    // dialog cannot be left mid-job.
    const bool h = !bloquear;
    for (QWidget* w : std::initializer_list<QWidget*>{txtFicheroOrigen_, txtFicheroDestino_, cmdDesdeFicheroOrigen_,
                                                      cmdDesdeFicheroDestino_, imgINIFicheroOrigen_, imgINIFicheroDestino_,
                                                      cmdVerFicheroOrigen_, optTipo_[0], optTipo_[1], cmdCalcular_, cmdVolver_})
        w->setEnabled(h);
    // The star grids are not in the widget list; their cells are switched through HabilitarCeldas
    // instead.
    for (Rejilla* r : {lblEstrellaRESULTANTES_, lblEstrellaFiltrada1_, lblEstrellaFiltrada2_}) r->HabilitarCeldas(h);
}

// --- Files ---------------------------------------------------------------------------

void frmTratarEstrellas::Cargar(bool origen)
{
    // An empty path means the file dialog was cancelled, and nothing changes.
    if (Ocupada()) return;
    const QString ruta = PedirFicheroApuestas(this, idioma_, T(idioma_, u"Abrir Sistema", u"Open System"));
    if (ruta.isEmpty()) return;
    Bloquear(true);
    QLineEdit* txt = origen ? txtFicheroOrigen_ : txtFicheroDestino_;
    // The shown name and its tooltip path are kept so that Leido can put them back if the new file
    // yields no bets.
    nombreAnterior_ = txt->text();
    rutaAnterior_ = txt->toolTip();
    MostrarFichero(txt, ruta);
    // The source panel is cleared while the new file loads; Leido repaints it from whichever table
    // ends up kept.
    if (origen) PintarPanelOrigen(MatrizBytes(7));
    QLineEdit* cuenta = origen ? txtApuFicheroOrigen_ : txtApuFicheroDestino_;
    // The bet counter is reset to 0 and handed to the loader along with the path.
    cuenta->setText(QStringLiteral("0"));
    (origen ? cargaOrigen_ : cargaDestino_)->Iniciar(ruta, origen, idioma_, cuenta);
}

// The second step of a load, called when the import ends. Controls stay blocked from Cargar until
// TrabajoAcabado, or until the early return here.
void frmTratarEstrellas::Leido(bool origen, const std::shared_ptr<ResultadoImportacion>& r)
{
    QLineEdit* txt = origen ? txtFicheroOrigen_ : txtFicheroDestino_;
    // Zero bets means the import failed or the file was empty. The loaded data was never replaced,
    // so only the name, path and counts shown are restored.
    if (r->apuestas == 0) {
        // A bad or empty file: the file loaded before stays.
        txt->setText(nombreAnterior_);
        txt->setToolTip(rutaAnterior_);
        if (origen) {
            PintarPanelOrigen(apuestasFicheroOrigen_);
            // The source count comes from the kept tables. The target count is recomputed here on
            // the UI thread from the kept target table.
            txtApuFicheroOrigen_->setText(FormatoCuenta(tablas_.diferentes));
        } else {
            txtApuFicheroDestino_->setText(FormatoCuenta(ContarDiferentes(apuestasFicheroDestino_).diferentes));
        }
        Bloquear(false);
        emit trabajoTerminado();
        return;
    }
    r->tabla.Recortar(static_cast<std::size_t>(r->apuestas));
    // The imported result is held until TrabajoAcabado. The new table replaces the current one
    // only after the background step succeeds, so a failure there keeps the old data.
    leido_ = r;
    if (origen) {
        PintarPanelOrigen(r->tabla);
        // tarea_ is set before the job starts so TrabajoAcabado knows what finished. The lambda
        // holds its own shared pointers to r and the new tables, which keeps them alive while the
        // job runs.
        tarea_ = Tarea::TablasOrigen;
        auto tablas = std::make_shared<TablasEstrellas>();
        tablasNuevas_ = tablas;
        ProgresoCallback progreso = trabajo_->Callback();
        trabajo_->Iniciar([r, tablas, progreso] { CargarTablasEstrellas(r->tabla, *tablas, progreso); });
    } else {
        // For the target only distinct bets are counted; the counts go to cuentaNueva_ and the
        // table stays in leido_.
        tarea_ = Tarea::CuentaDestino;
        auto cuenta = std::make_shared<CuentaApuestas>();
        cuentaNueva_ = cuenta;
        ProgresoCallback progreso = trabajo_->Callback();
        trabajo_->Iniciar([r, cuenta, progreso] { *cuenta = ContarDiferentes(r->tabla, progreso); });
    }
}

void frmTratarEstrellas::TrabajoAcabado(const QString& error)
{
    // tarea_ is read and cleared first, so a later job starts from Ninguna whatever this branch
    // does.
    const Tarea tarea = tarea_;
    tarea_ = Tarea::Ninguna;
    picFondoProgressBar_->hide();
    // Guardar switched the bar to the 0–0 busy indicator; the percent range is set back for the
    // next load.
    lblProgressBar_->setRange(0, 100);
    Bloquear(false);
    // A save reports message 28 with the reason on error. On success it shows the stored notice
    // and the path, then opens the file in the viewer with its row count and price.
    if (tarea == Tarea::Guardado) {
        if (!error.isEmpty()) {
            CajaMensaje::Error(this, ConMotivo(Mensaje(28, idioma_), error, idioma_));
        } else {
            CajaMensaje::Informacion(this, avisoGuardado_ + QStringLiteral("\n\n") + TextoGuardado(idioma_, rutaGuardado_));
            MostrarFicheroEnVisor(this, rutaGuardado_, static_cast<int64_t>(resultado_.Filas()), idioma_, precio_);
        }
        emit trabajoTerminado();
        return;
    }
    // On a load error the new table in leido_ is dropped below, and the previous source or target
    // data remains in use.
    if (!error.isEmpty()) {
        CajaMensaje::Error(this, ConMotivo(Mensaje(1, idioma_), error, idioma_));
    } else if (tarea == Tarea::TablasOrigen) {
        // Only here do the new source table and its star tables become current; the count shown is
        // of distinct bets.
        apuestasFicheroOrigen_ = std::move(leido_->tabla);
        tablas_ = std::move(*tablasNuevas_);
        txtApuFicheroOrigen_->setText(FormatoCuenta(tablas_.diferentes));
        // Repeated bets only raise a warning; the file is still accepted.
        if (tablas_.repetidas > 0) CajaMensaje::Aviso(this, TextoAvisoRepetidas(tablas_.repetidas, idioma_));
    } else {
        apuestasFicheroDestino_ = std::move(leido_->tabla);
        txtApuFicheroDestino_->setText(FormatoCuenta(cuentaNueva_->diferentes));
        if (cuentaNueva_->repetidas > 0) CajaMensaje::Aviso(this, TextoAvisoRepetidas(cuentaNueva_->repetidas, idioma_));
    }
    // The temporaries are released so the next load starts without stale results.
    leido_.reset();
    tablasNuevas_.reset();
    cuentaNueva_.reset();
    emit trabajoTerminado();
}

// The frequency arrays have one slot more than the values (51 for numbers, 13 for stars), so each
// number or star indexes its own count. MarcarPresentes returns how many values occur, and that
// count goes into the titles.
void frmTratarEstrellas::PintarPanelOrigen(const MatrizBytes& apuestas)
{
    std::array<int32_t, 51> n{};
    std::array<int32_t, 13> e{};
    ContarFrecuencias(apuestas, n, e);
    const int cn = MarcarPresentes(lblNumero_, n);
    const int ce = MarcarPresentes(lblEstrella_, e);
    lblTitNumerosFicheroOrigen_->setText(TextoCuentaNumeros(cn, idioma_));
    lblTitEstrellasFicheroOrigen_->setText(TextoCuentaEstrellas(ce, idioma_));
}

// Clears the table and the star tables built from it, then repaints the empty source panel.
void frmTratarEstrellas::VaciarOrigen()
{
    apuestasFicheroOrigen_ = MatrizBytes(7);
    tablas_.Liberar();
    txtApuFicheroOrigen_->setText(QStringLiteral("0"));
    txtFicheroOrigen_->clear();
    txtFicheroOrigen_->setToolTip(QString());
    PintarPanelOrigen(apuestasFicheroOrigen_);
}

// The target has no view panel, so only its table, counter and name are cleared.
void frmTratarEstrellas::VaciarDestino()
{
    apuestasFicheroDestino_ = MatrizBytes(7);
    txtApuFicheroDestino_->setText(QStringLiteral("0"));
    txtFicheroDestino_->clear();
    txtFicheroDestino_->setToolTip(QString());
}

void frmTratarEstrellas::MostrarPanelOrigen()
{
    // Message 84 when no source is loaded; the panel is not opened.
    if (apuestasFicheroOrigen_.Filas() == 0) {
        CajaMensaje::Error(this, Mensaje(84, idioma_));
        return;
    }
    Bloquear(true);
    picSistemaOrigen_->adjustSize();
    // Centres the panel in the dialog: a 400×300 panel in an 800×600 dialog lands at (200, 150).
    picSistemaOrigen_->move((width() - picSistemaOrigen_->width()) / 2, (height() - picSistemaOrigen_->height()) / 2);
    picSistemaOrigen_->raise();
    picSistemaOrigen_->show();
}

// --- Treatments ----------------------------------------------------------------------

void frmTratarEstrellas::Calcular()
{
    // Both treatments need the source, so its check comes first.
    if (Ocupada()) return;
    if (apuestasFicheroOrigen_.Filas() == 0) {
        CajaMensaje::Error(this, Mensaje(84, idioma_));
        return;
    }
    // Builds the success notice: message 86 trimmed, a space, the formatted bet count, then
    // message 4.
    const auto guardadas = [this](int64_t n) {
        return Mensaje(86, idioma_).trimmed() + QLatin1Char(' ') + FormatoCuenta(static_cast<double>(n)) + Mensaje(4, idioma_);
    };
    if (optTipo_[0]->isChecked()) {
        // The copy needs the target file (message 87 when empty) and exactly two fallback stars
        // (message 66 otherwise).
        if (apuestasFicheroDestino_.Filas() == 0) {
            CajaMensaje::Error(this, Mensaje(87, idioma_));
            return;
        }
        const std::vector<uint8_t> estrellas = lblEstrellaRESULTANTES_->Marcados();
        if (estrellas.size() != 2) {
            CajaMensaje::Error(this, Mensaje(66, idioma_));
            return;
        }
        // The copy runs on the UI thread, and its bets become resultado_, which Guardar writes.
        // The fallback stars go in the order Marcados returns them.
        ResultadoCopiaEstrellas r = CopiarEstrellas(apuestasFicheroDestino_, tablas_, estrellas[0], estrellas[1]);
        resultado_ = std::move(r.apuestas);
        // The notice adds message 88 with the number of target bets not found in the source.
        Guardar(guardadas(static_cast<int64_t>(resultado_.Filas())) + QStringLiteral("\r\n") + Mensaje(88, idioma_) +
                FormatoCuenta(r.noEncontradas));
    } else {
        const std::vector<uint8_t> primeras = lblEstrellaFiltrada1_->Marcados();
        const std::vector<uint8_t> segundas = lblEstrellaFiltrada2_->Marcados();
        if (primeras.empty() || segundas.empty()) {
            CajaMensaje::Error(this, Mensaje(85, idioma_));
            return;
        }
        // Boolean masks indexed by star value: marking stars 2 and 5 for star 1 sets p[2] and
        // p[5]. Any mark set in the grid becomes a true entry.
        std::array<bool, 13> p{}, s{};
        for (uint8_t e : primeras) p[e] = true;
        for (uint8_t e : segundas) s[e] = true;
        resultado_ = FiltrarPorEstrellas(apuestasFicheroOrigen_, p, s);
        // A filter that keeps no bets is refused with message 65, and the save dialog is not
        // opened.
        if (resultado_.Filas() == 0) {
            CajaMensaje::Error(this, Mensaje(65, idioma_));
            return;
        }
        Guardar(guardadas(static_cast<int64_t>(resultado_.Filas())));
    }
}

void frmTratarEstrellas::Guardar(const QString& aviso)
{
    // Cancelling the path dialog leaves resultado_ built but unsaved; pressing Calculate again
    // rebuilds it.
    const QString ruta = PedirRutaGuardado(this, idioma_, T(idioma_, u"Guardar Fichero", u"Save File"));
    if (ruta.isEmpty()) return;
    // Path and notice are stored because TrabajoAcabado reports them after the background save
    // ends.
    rutaGuardado_ = ruta;
    avisoGuardado_ = aviso;
    Bloquear(true);
    // A 0–0 range makes the bar a busy indicator, since the save's progress is not shown in
    // percent.
    lblProgressBar_->setRange(0, 0);
    picFondoProgressBar_->show();
    // tarea_ is set before the save starts so TrabajoAcabado takes the save branch.
    tarea_ = Tarea::Guardado;
    GuardarEnSegundoPlano(*trabajo_, resultado_, ruta);
}
