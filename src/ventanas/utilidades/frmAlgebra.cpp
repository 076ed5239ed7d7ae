/*
 * A dialog that loads two bet systems from files, each on its own CargaFichero, and shows the
 * numbers and stars each system holds. It runs the chosen operation on a worker, shows a short
 * report, and saves the result with the chosen star treatment before showing the file in the
 * viewer. The operation and the save share one TrabajoLargo; tarea_ decides which handler receives
 * its end. Bloquear disables the controls during any work, and every entry point returns early
 * while Ocupada() is true. This is what keeps the systems and the result, which the workers read
 * through raw pointers, untouched until the work ends. Each task ends by emitting
 * trabajoTerminado().
 */
#include "ventanas/utilidades/frmAlgebra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <stdexcept>

#include "motor/Aleatorio.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/GuardarConEstrellas.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/informes/InformeAlgebra.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/utilidades/PiezasUtilidades.h"

using namespace utilidades;

frmAlgebra::frmAlgebra(int idioma, QWidget* padre) : QDialog(padre), idioma_(idioma)
{
    setObjectName(QStringLiteral("frmAlgebra"));
    setWindowTitle(T(idioma, u"ALGEBRA DE COMBINACIONES", u"COMBINATION ALGEBRA"));
    // One worker serves both the operation and the save; tarea_ tells them apart.
    trabajo_ = new TrabajoLargo(this);
    for (int k = 0; k < 2; ++k) {
        // There is one loader per system. Each captures its index k, so SistemaLeido knows which
        // slot to fill.
        carga_[static_cast<std::size_t>(k)] = new CargaFichero(this);
        connect(carga_[static_cast<std::size_t>(k)], &CargaFichero::leida, this,
                [this, k](const std::shared_ptr<ResultadoImportacion>& r) { SistemaLeido(k, r); });
    }
    connect(trabajo_, &TrabajoLargo::progreso, this, [this](const Progreso& p) {
        // Progress moves the wait panel only during a save, and negative percentages are skipped.
        if (tarea_ == Tarea::Guardado && p.porcentaje >= 0) picVentanaEspera_->Porcentaje(p.porcentaje);
    });
    connect(trabajo_, &TrabajoLargo::terminado, this, [this](const QString& error) {
        // Any task other than Operacion is handled as the end of a save.
        if (tarea_ == Tarea::Operacion) OperacionTerminada(error);
        else GuardadoTerminado(error);
    });
    Construir();
    QuitarMenuCerrar(this);
}

frmAlgebra::~frmAlgebra() = default;

bool frmAlgebra::Ocupada() const
{
    // The window is busy while any of its three workers runs. CargarSistema, Calcular and Guardar
    // each return early on this.
    return trabajo_->EnMarcha() || carga_[0]->EnMarcha() || carga_[1]->EnMarcha();
}

QString frmAlgebra::TextoAyuda() const
{
    return T(idioma_,
             u"ALGEBRA DE COMBINACIONES\r\n\r\n"
             u"Sólo los números de cada apuesta intervienen en las operaciones; el resultado se guarda sin repetidas "
             u"(salvo en Ordenar y Sumar directo) y en orden ascendente de apuesta.\r\n\r\n"
             u"Estrellas del sistema guardado:\r\n"
             u"- Dos Fijas: las dos estrellas seleccionadas en todas las apuestas (seleccione exactamente 2).\r\n"
             u"- Al Azar: para cada apuesta, un par al azar de las estrellas seleccionadas (mínimo 2).\r\n"
             u"- Sin Estrellas: sólo los números (no seleccione ninguna estrella).\r\n"
             u"- Secuenciales: los pares de las estrellas seleccionadas por turno, la apuesta k lleva el par k "
             u"(1-2, 1-3, ..., 2-3, ...) y se vuelve a empezar (mínimo 2).\r\n"
             u"- Al Directo: cada apuesta una vez por cada par de las estrellas seleccionadas: todas con el primer "
             u"par, luego todas con el segundo... (mínimo 2).\r\n\r\n"
             u"El fichero se escribe en el formato elegido en las opciones de guardado y se muestra después en el "
             u"visor. Si un fichero no se puede importar, el sistema que había cargado se conserva.",
             u"COMBINATION ALGEBRA\r\n\r\n"
             u"Only the numbers of each bet take part in the operations; the result is saved without repeated bets "
             u"(except in Order and Sum direct), in ascending order of bet.\r\n\r\n"
             u"Stars of the saved system:\r\n"
             u"- Two Fixed: the two selected stars on every bet (select exactly 2).\r\n"
             u"- Random: for each bet, a random pair of the selected stars (at least 2).\r\n"
             u"- Without Stars: numbers only (select no star).\r\n"
             u"- Sequential: the pairs of the selected stars in turn, bet k takes pair k (1-2, 1-3, ..., 2-3, ...) "
             u"and starts again (at least 2).\r\n"
             u"- Direct: every bet once per pair of the selected stars: all with the first pair, then all with "
             u"the second... (at least 2).\r\n\r\n"
             u"The file is written in the layout chosen in the save options and then shown in the viewer. When a "
             u"file cannot be imported, the system loaded before is kept.");
}

// --- Building ----------------------------------------------------------------------

QWidget* frmAlgebra::ConstruirSistema(int k)
{
    const auto i = static_cast<std::size_t>(k);
    // The panels are named picSistema_0 and picSistema_1. The controls inside share base names and
    // are told apart by the index suffix.
    auto* panel = Nombrar(new QFrame(this), Indice("picSistema", k));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* columna = new QVBoxLayout(panel);
    auto* titulo = Titulo(k == 0 ? "lblTitSistema1" : "lblTitSistema2", panel);
    titulo->setText(k == 0 ? T(idioma_, u"Sistema 1", u"System 1") : T(idioma_, u"Sistema 2", u"System 2"));
    columna->addWidget(titulo);

    auto* fila = new QHBoxLayout;
    txtFicheroASCII_[i] = CajaFichero("txtFicheroASCII", panel);
    // CajaFichero names the box with the plain base, so the box is renamed here with the system's
    // index.
    txtFicheroASCII_[i]->setObjectName(Indice("txtFicheroASCII", k));
    cmdDesdeFichero_[i] = Nombrar(new QPushButton(QStringLiteral("Ascii"), panel), Indice("cmdDesdeFichero", k));
    cmdDesdeFichero_[i]->setToolTip(T(idioma_, u"Abrir una combinación en ASCII", u"Open ASCII File"));
    cmdDesdeFichero_[i]->setAutoDefault(false);
    chkCargarEstrellas_[i] = Nombrar(new QCheckBox(panel), Indice("chkCargarEstrellas", k));
    chkCargarEstrellas_[i]->setToolTip(T(idioma_, u"Importar Estrellas", u"Import Stars"));
    // Stars are imported by default.
    chkCargarEstrellas_[i]->setChecked(true);
    imgINICombinacion_[i] = Imagen("imgINICombinacion", Icono::Borrar, 20, panel);
    imgINICombinacion_[i]->setObjectName(Indice("imgINICombinacion", k));
    imgINICombinacion_[i]->setToolTip(T(idioma_, u"Inicializa toda la combinación", u"Clear All"));
    fila->addWidget(txtFicheroASCII_[i], 1);
    fila->addWidget(cmdDesdeFichero_[i]);
    fila->addWidget(chkCargarEstrellas_[i]);
    fila->addWidget(imgINICombinacion_[i]);
    columna->addLayout(fila);

    auto* cuenta = new QHBoxLayout;
    auto* lblTitApu = Nombrar(new QLabel(T(idioma_, u"Apue.:", u"Bets:"), panel), Indice("lblTitApu", k));
    txtApuCargadas_[i] = CajaCuenta("txtApuCargadas", panel);
    txtApuCargadas_[i]->setObjectName(Indice("txtApuCargadas", k));
    cuenta->addWidget(lblTitApu);
    cuenta->addWidget(txtApuCargadas_[i]);
    cuenta->addStretch(1);
    columna->addLayout(cuenta);

    lblTitNumeros_[i] = Titulo(k == 0 ? "lblTitNumerosS1" : "lblTitNumerosS2", panel);
    // The system grids are display-only (not clickable), so they only reflect the loaded table.
    // System 2 uses its own base names so that the cell names do not clash with system 1's.
    numeros_[i] = new Rejilla(k == 0 ? "lblNumero" : "lblNumeroS2", 50, kAmarillo, kAzulOscuro, false, panel);
    lblTitEstrellas_[i] = Titulo(k == 0 ? "lblTitEstrellasS1" : "lblTitEstrellasS2", panel);
    estrellas_[i] = new Rejilla(k == 0 ? "lblEstrella" : "lblEstrellaS2", 12, kAmarillo, kAzulOscuro, false, panel);
    columna->addWidget(lblTitNumeros_[i]);
    columna->addWidget(numeros_[i]);
    columna->addWidget(lblTitEstrellas_[i]);
    columna->addWidget(estrellas_[i], 0, Qt::AlignLeft);
    columna->addStretch(1);

    // No busy check is made here, because CargarSistema makes its own.
    connect(cmdDesdeFichero_[i], &QPushButton::clicked, this, [this, k] { CargarSistema(k); });
    connect(imgINICombinacion_[i], &QAbstractButton::clicked, this, [this, k] {
        // Clearing a system also clears the report, which described the systems as they were.
        txtVentanaResultados_->clear();
        VaciarSistema(k);
    });
    return panel;
}

void frmAlgebra::Construir()
{
    auto* principal = new QVBoxLayout(this);
    auto* sistemas = new QHBoxLayout;
    sistemas->addWidget(ConstruirSistema(0));
    sistemas->addWidget(ConstruirSistema(1));
    principal->addLayout(sistemas);

    // The operations and the results.
    auto* operaciones = new QHBoxLayout;
    auto* opciones = new QGridLayout;
    // The row index of each button is the value that OperacionElegida casts to OperacionAlgebra,
    // so the order of these texts must follow that enumeration.
    const char16_t* es[] = {u"Ordenar sistema 1:", u"Sumar Sistemas (directo)", u"Sumar Sistemas (quitando repetidas)",
                            u"Intersección Sistemas (apu. comunes)", u"Restar Sistemas (sistema 1-sistema 2)"};
    const char16_t* en[] = {u"Order System 1 ... :", u"Sum Systems (direct)", u"Sum Systems (without repeated bets)",
                            u"Intersect Systems (common bets)", u"Subtract Systems (system 1 - system 2)"};
    for (int i = 0; i < 5; ++i) {
        optTipo_[static_cast<std::size_t>(i)] = Nombrar(new QRadioButton(this), Indice("optTipo", i));
        auto* etiqueta = Nombrar(new EtiquetaPulsable(T(idioma_, es[i], en[i]), this), Indice("lblUtilidad", i));
        QRadioButton* opcion = optTipo_[static_cast<std::size_t>(i)];
        // A click on the label clicks the radio button, unless the button is disabled because the
        // window is locked.
        connect(etiqueta, &EtiquetaPulsable::pulsada, opcion, [opcion] {
            if (opcion->isEnabled()) opcion->click();
        });
        // Choosing another operation clears the report of the previous one.
        connect(opcion, &QRadioButton::clicked, this, [this] { txtVentanaResultados_->clear(); });
        opciones->addWidget(opcion, i, 0);
        opciones->addWidget(etiqueta, i, 1);
    }
    optTipo_[0]->setChecked(true);
    cboTipoOrdenacion_ = Nombrar(new QComboBox(this), "cboTipoOrdenacion");
    // Item 1 is the descending order: both Calcular and OperacionTerminada read currentIndex() ==
    // 1 as descending.
    cboTipoOrdenacion_->addItem(TextoTipoOrdenacion(false, idioma_));
    cboTipoOrdenacion_->addItem(TextoTipoOrdenacion(true, idioma_));
    opciones->addWidget(cboTipoOrdenacion_, 0, 2);
    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(opciones);
    cmdCalcular_ = Nombrar(new QPushButton(T(idioma_, u"&Calcular", u"&Calculate"), this), "cmdCalcular");
    cmdCalcular_->setAutoDefault(false);
    lblCalculando_ = Titulo("lblCalculando", this);
    lblCalculando_->setText(T(idioma_, u"Calculando ...", u"Processing ..."));
    lblCalculando_->hide();
    auto* calcular = new QHBoxLayout;
    calcular->addWidget(cmdCalcular_);
    calcular->addWidget(lblCalculando_);
    calcular->addStretch(1);
    izquierda->addLayout(calcular);
    izquierda->addStretch(1);
    operaciones->addLayout(izquierda);
    txtVentanaResultados_ = Nombrar(new QPlainTextEdit(this), "txtVentanaResultados");
    txtVentanaResultados_->setReadOnly(true);
    txtVentanaResultados_->setMinimumHeight(110);
    operaciones->addWidget(txtVentanaResultados_, 1);
    principal->addLayout(operaciones);

    // The stars of the saved result.
    auto* guardar = new QHBoxLayout;
    auto* lblTitEstrellas = Titulo("lblTitEstrellas", this);
    lblTitEstrellas->setText(T(idioma_, u"Estrellas combinación resultante :", u"Stars of the resulting combination :"));
    // This grid is clickable: the user picks the stars of the saved result here. Stars 1 and 2
    // start marked, which suits the first treatment, two fixed stars, the combo's default.
    lblEstrellaRESULTANTES_ = new Rejilla("lblEstrellaRESULTANTES", 12, kAmarillo, kAzulOscuro, true, this);
    lblEstrellaRESULTANTES_->Marcar(1, true);
    lblEstrellaRESULTANTES_->Marcar(2, true);
    cboTipoEstrellas_ = Nombrar(new QComboBox(this), "cboTipoEstrellas");
    const char16_t* tiposEs[] = {u"Dos Fijas", u"Al Azar", u"Sin Estrellas", u"Secuenciales", u"Al Directo"};
    const char16_t* tiposEn[] = {u"Two Fixed", u"Random", u"Without Stars", u"Sequential", u"Direct"};
    // The combo's index is cast to EstrellasAlgebra in Guardar, so the items must stay in the
    // enumeration's order.
    for (int i = 0; i < 5; ++i) cboTipoEstrellas_->addItem(T(idioma_, tiposEs[i], tiposEn[i]), i);
    cmdGuardar_ = Nombrar(new QPushButton(T(idioma_, u"&Guardar", u"&Save"), this), "cmdGuardar");
    cmdGuardar_->setAutoDefault(false);
    guardar->addWidget(lblTitEstrellas);
    guardar->addWidget(lblEstrellaRESULTANTES_);
    guardar->addWidget(cboTipoEstrellas_);
    guardar->addWidget(cmdGuardar_);
    guardar->addStretch(1);
    principal->addLayout(guardar);

    auto* pie = new QHBoxLayout;
    auto* lblNota = Nombrar(new QLabel(T(idioma_,
                                         u"Nota: No se tratarán las estrellas de las combinaciones, sólo se tratarán los números.",
                                         u"Note: the calculations use the numbers only; the stars are ignored"),
                                       this),
                            "lblNota");
    QPalette paleta = lblNota->palette();
    paleta.setColor(QPalette::WindowText, QColor(192, 0, 0));
    lblNota->setPalette(paleta);
    cmdVolver_ = Nombrar(new QPushButton(T(idioma_, u"&Volver", u"&Back"), this), "cmdVolver");
    cmdVolver_->setAutoDefault(false);
    pie->addWidget(lblNota, 1);
    pie->addWidget(BotonAyuda(this, [this] { return TextoAyuda(); }));
    pie->addWidget(cmdVolver_);
    principal->addLayout(pie);

    // The wait panel is hidden until a save starts.
    picVentanaEspera_ = new PanelEspera(this);

    // Both systems start empty, so this shows zero counts and an empty grid.
    for (int k = 0; k < 2; ++k) MostrarSistema(k);
    connect(cmdCalcular_, &QPushButton::clicked, this, &frmAlgebra::Calcular);
    connect(cmdGuardar_, &QPushButton::clicked, this, &frmAlgebra::Guardar);
    connect(cmdVolver_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAlgebra::Bloquear(bool bloquear)
{
    // The results box and the result-star cells are locked as well. Disabled cells ignore clicks,
    // so the stars chosen cannot change during a save.
    const bool h = !bloquear;
    for (std::size_t k = 0; k < 2; ++k) {
        chkCargarEstrellas_[k]->setEnabled(h);
        cmdDesdeFichero_[k]->setEnabled(h);
        imgINICombinacion_[k]->setEnabled(h);
    }
    cboTipoOrdenacion_->setEnabled(h);
    cboTipoEstrellas_->setEnabled(h);
    txtVentanaResultados_->setEnabled(h);
    for (QRadioButton* o : optTipo_) o->setEnabled(h);
    lblEstrellaRESULTANTES_->HabilitarCeldas(h);
    cmdCalcular_->setEnabled(h);
    cmdGuardar_->setEnabled(h);
    cmdVolver_->setEnabled(h);
}

// --- Systems -----------------------------------------------------------------------

void frmAlgebra::MostrarSistema(int k)
{
    const auto i = static_cast<std::size_t>(k);
    std::array<int32_t, 51> n{};
    std::array<int32_t, 13> e{};
    // Counts a number or star once per bet. MarcarPresentes then highlights every value held by at
    // least one bet and returns how many there are.
    ContarFrecuencias(sistemas_[i], n, e);
    const int cn = MarcarPresentes(numeros_[i], n);
    const int ce = MarcarPresentes(estrellas_[i], e);
    lblTitNumeros_[i]->setText(TextoCuentaNumeros(cn, idioma_));
    lblTitEstrellas_[i]->setText(TextoCuentaEstrellas(ce, idioma_));
    // The bet count shown is the table's row count.
    txtApuCargadas_[i]->setText(FormatoCuenta(static_cast<double>(sistemas_[i].Filas())));
}

void frmAlgebra::VaciarSistema(int k)
{
    const auto i = static_cast<std::size_t>(k);
    // An empty table has 7 columns: 5 numbers and 2 stars.
    sistemas_[i] = MatrizBytes(7);
    txtFicheroASCII_[i]->clear();
    txtFicheroASCII_[i]->setToolTip(QString());
    MostrarSistema(k);
}

void frmAlgebra::CargarSistema(int k)
{
    if (Ocupada()) return;
    const QString ruta = PedirFicheroApuestas(this, idioma_, T(idioma_, u"Abrir Sistema", u"Open System"));
    // An empty path means the dialog was cancelled, and nothing changes.
    if (ruta.isEmpty()) return;
    const auto i = static_cast<std::size_t>(k);
    txtVentanaResultados_->clear();
    Bloquear(true);
    // Kept aside until the new file proves good.
    anterior_ = std::move(sistemas_[i]);
    nombreAnterior_ = txtFicheroASCII_[i]->text();
    rutaAnterior_ = txtFicheroASCII_[i]->toolTip();
    // The slot shows empty while loading, and its count box shows the loader's progress.
    sistemas_[i] = MatrizBytes(7);
    MostrarSistema(k);
    MostrarFichero(txtFicheroASCII_[i], ruta);
    // cargando_ marks which system is loading; it is set back to -1 when the load ends.
    cargando_ = k;
    carga_[i]->Iniciar(ruta, chkCargarEstrellas_[i]->isChecked(), idioma_, txtApuCargadas_[i]);
}

void frmAlgebra::SistemaLeido(int k, const std::shared_ptr<ResultadoImportacion>& r)
{
    const auto i = static_cast<std::size_t>(k);
    // The loaded table is kept trimmed to r->apuestas rows, and the saved copy of the previous
    // table is dropped.
    if (r->apuestas > 0) {
        sistemas_[i] = std::move(r->tabla);
        sistemas_[i].Recortar(static_cast<std::size_t>(r->apuestas));
        anterior_ = MatrizBytes(7);
    } else {
        // A bad or empty file: what was loaded before stays.
        sistemas_[i] = std::move(anterior_);
        anterior_ = MatrizBytes(7);
        txtFicheroASCII_[i]->setText(nombreAnterior_);
        txtFicheroASCII_[i]->setToolTip(rutaAnterior_);
    }
    MostrarSistema(k);
    cargando_ = -1;
    Bloquear(false);
    // The controls are unlocked and the dialog reports that its work has ended.
    emit trabajoTerminado();
}

// --- Operations ----------------------------------------------------------------------

OperacionAlgebra frmAlgebra::OperacionElegida() const
{
    // Returns the index of the first checked button, falling back to Ordenar.
    for (int i = 0; i < 5; ++i)
        if (optTipo_[static_cast<std::size_t>(i)]->isChecked()) return static_cast<OperacionAlgebra>(i);
    return OperacionAlgebra::Ordenar;
}

void frmAlgebra::Calcular()
{
    if (Ocupada()) return;
    const OperacionAlgebra op = OperacionElegida();
    // System 1 must hold bets for every operation (message 69). System 2 must hold bets for every
    // operation except Ordenar (message 70).
    if (sistemas_[0].Filas() == 0) {
        CajaMensaje::Error(this, Mensaje(69, idioma_));
        return;
    }
    if (op != OperacionAlgebra::Ordenar && sistemas_[1].Filas() == 0) {
        CajaMensaje::Error(this, Mensaje(70, idioma_));
        return;
    }
    txtVentanaResultados_->clear();
    lblCalculando_->show();
    Bloquear(true);
    tarea_ = Tarea::Operacion;
    // The result is shared between enCurso_ and the worker's lambda. The worker writes it, and
    // OperacionTerminada moves it out after the end.
    auto resultado = std::make_shared<MatrizBytes>(7);
    enCurso_ = resultado;
    const bool descendente = cboTipoOrdenacion_->currentIndex() == 1;
    // Only pointers to the systems are captured. Bloquear disables the load and clear buttons, so
    // these tables stay valid while the worker reads them.
    const MatrizBytes* s1 = &sistemas_[0];
    const MatrizBytes* s2 = &sistemas_[1];
    // The systems stay untouched while the controls are locked.
    trabajo_->Iniciar([resultado, op, s1, s2, descendente] { *resultado = OperarSistemas(op, *s1, *s2, descendente); });
}

void frmAlgebra::OperacionTerminada(const QString& error)
{
    tarea_ = Tarea::Ninguna;
    lblCalculando_->hide();
    if (!error.isEmpty()) {
        // On failure, the result of the previous operation is kept.
        CajaMensaje::Error(this, QStringLiteral("ERROR: ") + MotivoEnIdioma(error, idioma_));
    } else {
        apuestasResultado_ = std::move(*enCurso_);
        numApuestasResultado_ = static_cast<int32_t>(apuestasResultado_.Filas());
        hayResultado_ = true;
        // The operation and order are read again here. Their controls were disabled during the
        // work, so they still hold the values used when it started.
        const QStringList lineas =
            LineasInformeAlgebra(OperacionElegida(), cboTipoOrdenacion_->currentIndex() == 1,
                                 static_cast<int64_t>(sistemas_[0].Filas()), static_cast<int64_t>(sistemas_[1].Filas()),
                                 numApuestasResultado_, idioma_);
        txtVentanaResultados_->setPlainText(lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }
    // Releasing enCurso_ frees the now-empty buffer that was shared with the worker.
    enCurso_.reset();
    Bloquear(false);
    emit trabajoTerminado();
}

// --- Save ------------------------------------------------------------------------------

void frmAlgebra::Guardar()
{
    if (Ocupada()) return;
    // Message 64 means no operation has been calculated yet. Message 65 means the last one
    // produced no bets.
    if (!hayResultado_) {
        CajaMensaje::Error(this, Mensaje(64, idioma_));
        return;
    }
    if (numApuestasResultado_ == 0) {
        CajaMensaje::Error(this, Mensaje(65, idioma_));
        return;
    }
    const auto tratamiento = static_cast<EstrellasAlgebra>(cboTipoEstrellas_->currentIndex());
    const std::vector<uint8_t> estrellas = lblEstrellaRESULTANTES_->Marcados();
    // ComprobarEstrellasAlgebra returns a message number, or 0 when the number of marked stars
    // suits the treatment. For example, two fixed stars with three stars marked is rejected.
    if (const int m = ComprobarEstrellasAlgebra(tratamiento, static_cast<int>(estrellas.size()))) {
        CajaMensaje::Error(this, Mensaje(m, idioma_));
        return;
    }
    const QString ruta = PedirRutaGuardado(this, idioma_, T(idioma_, u"Guardar Sistema", u"Save System"));
    if (ruta.isEmpty()) return;
    // The path is kept for GuardadoTerminado, which runs after the worker ends.
    rutaGuardado_ = ruta;
    Bloquear(true);
    picVentanaEspera_->Mostrar(idioma_);
    tarea_ = Tarea::Guardado;
    // The result is captured by pointer. Calcular and Guardar return early while the save runs, so
    // the result cannot be replaced mid-save.
    const MatrizBytes* resultado = &apuestasResultado_;
    const int formato = frmOpcionesGuardar::FormatoNumerosASCII;
    const int separador = frmOpcionesGuardar::SeparadorEstrellasASCII;
    ProgresoCallback progreso = trabajo_->Callback();
    trabajo_->Iniciar([resultado, tratamiento, estrellas, ruta, formato, separador, progreso] {
        // A clock-seeded generator is created on the worker for each save; it is used by the
        // random treatment.
        Aleatorio aleatorio;
        aleatorio.SembrarReloj();
        QString error;
        if (!GuardarApuestasConEstrellas(ruta, *resultado, tratamiento, estrellas, aleatorio, formato, separador,
                                         progreso, &error))
            throw std::runtime_error(error.toStdString());
    });
}

void frmAlgebra::GuardadoTerminado(const QString& error)
{
    tarea_ = Tarea::Ninguna;
    // The panel is hidden and the controls unlocked before any message box, so the window can
    // respond again.
    picVentanaEspera_->hide();
    Bloquear(false);
    // On failure, message 28 is shown with the system's description.
    if (!error.isEmpty()) CajaMensaje::Error(this, ConMotivo(Mensaje(28, idioma_), error, idioma_));
    else {
        AvisarGuardado(this, idioma_, rutaGuardado_);
        // The treatment combo and the star cells were locked during the save, so FilasConEstrellas
        // counts rows from the same treatment and stars that were used to write the file.
        MostrarFicheroEnVisor(this, rutaGuardado_,
                              FilasConEstrellas(static_cast<EstrellasAlgebra>(cboTipoEstrellas_->currentIndex()),
                                                apuestasResultado_.Filas(),
                                                lblEstrellaRESULTANTES_->Cuenta()),
                              idioma_, precio_);
    }
    emit trabajoTerminado();
}
