/*
 * Splits a file of bets into several files, either into a given number of parts or into parts of
 * sizes listed by the user. Loading opens a file dialog, then reads the file on a TrabajoLargo
 * worker into a shared ResultadoImportacion. When the worker's terminado signal arrives, Cargada
 * moves the bets into cargadas_. Fraccionar later works from cargadas_, ruta_ and modo_: it checks
 * the split, asks before overwriting existing target files or removing leftover parts of an
 * earlier split, then writes every part at once on the GUI thread. While a load runs, the file
 * controls and the split and back buttons are disabled, and Cargar, Fraccionar and Volver return
 * without acting.
 */
#include "ventanas/utilidades/frmFraccionador.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "motor/utilidades/fraccionador.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/Fraccionar.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/ficheros/modImportar.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/FiltroTeclaCaja.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"
#include "ventanas/utilidades/ComunUtilidades.h"

using utilidades::Nombrado;
using utilidades::T;

namespace {

// Text colour of the mode label that is not chosen; kModoElegido, the darker blue, marks the
// chosen one.
const QColor kModo(0, 0, 192);
const QColor kModoElegido(0, 0, 128);

}  // namespace

frmFraccionador::frmFraccionador(int idioma, QWidget* padre) : QDialog(padre), idioma_(idioma)
{
    setObjectName(QStringLiteral("frmFraccionador"));
    setWindowTitle(T(idioma, u"FRACCIONADOR", u"SPLIT COMBINATION"));
    QuitarMenuCerrar(this);
    // The worker is a child of the dialog; its progreso and terminado signals are connected
    // further down.
    trabajo_ = new TrabajoLargo(this);

    // The file.
    auto* fichero = new QGridLayout;
    txtFicheroASCII_ = Nombrado(new QLineEdit(this), "txtFicheroASCII");
    txtFicheroASCII_->setReadOnly(true);
    txtFicheroASCII_->setMinimumWidth(260);
    cmdDesdeFichero_ = Nombrado(new QPushButton(QStringLiteral("Ascii"), this), "cmdDesdeFichero");
    cmdDesdeFichero_->setToolTip(T(idioma, u"Abrir una combinación en ASCII", u"Open ASCII file"));
    imgINICombinacion_ = Nombrado(new ImagenBoton(IconoPintado(Icono::NuevaCombinacion), 20, this), "imgINICombinacion");
    imgINICombinacion_->setToolTip(T(idioma, u"Inicializa toda la combinación", u"Clear all"));
    txtApuCargadas_ = Nombrado(new QLineEdit(QStringLiteral("0"), this), "txtApuCargadas");
    txtApuCargadas_->setReadOnly(true);
    txtApuCargadas_->setAlignment(Qt::AlignRight);
    // Wide enough for twelve digits plus 12 pixels of padding, so the largest counts fit without
    // scrolling.
    txtApuCargadas_->setFixedWidth(txtApuCargadas_->fontMetrics().horizontalAdvance(QString(12, u'0')) + 12);
    fichero->addWidget(Nombrado(new QLabel(T(idioma, u"Fichero a fraccionar :", u"File to split ............. :"), this),
                                "lblTitFicheroFraccionar"), 0, 0);
    fichero->addWidget(txtFicheroASCII_, 0, 1);
    fichero->addWidget(cmdDesdeFichero_, 0, 2);
    fichero->addWidget(imgINICombinacion_, 0, 3);
    fichero->addWidget(Nombrado(new QLabel(T(idioma, u"Nº Apuestas .......... :", u"Bets ................... :"), this),
                                "lblTitNumApuestas"), 1, 0);
    fichero->addWidget(txtApuCargadas_, 1, 1, Qt::AlignLeft);
    auto* lblTitNota = Nombrado(new QLabel(T(idioma, u"NOTA: Los ficheros resultantes se denominarán xxx_F1.txt, xxx_F2.txt, ..., xxx_Fn.txt",
                                             u"NOTE: The parts are saved as xxx_F1.txt, xxx_F2.txt, ..., xxx_Fn.txt"),
                                           this),
                                "lblTitNota");
    lblTitNota->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    lblTitNota->setWordWrap(true);

    // The two modes.
    QFont negrita = font();
    negrita.setBold(true);
    const char16_t* textosModo[2][2] = {{u"Por tramos :", u"In parts :"},
                                        {u"Por número de apuestas (Máx. 30 valores)", u"By number of bets (max. 30 values)"}};
    for (int i = 0; i < 2; ++i) {
        optTipoFraccionado_[i] = Nombrado(new QRadioButton(this), QStringLiteral("optTipoFraccionado_%1").arg(i));
        lblTipoFraccionado_[i] = Nombrado(new EtiquetaPulsable(T(idioma, textosModo[i][0], textosModo[i][1]), this),
                                          QStringLiteral("lblTipoFraccionado_%1").arg(i));
        lblTipoFraccionado_[i]->setFont(negrita);
    }
    txtNumeroTramos_ = Nombrado(new QLineEdit(QStringLiteral("2"), this), "txtNumeroTramos");
    txtNumeroTramos_->setMaxLength(7);
    txtNumeroTramos_->setAlignment(Qt::AlignRight);
    txtNumeroTramos_->setFixedWidth(txtNumeroTramos_->fontMetrics().horizontalAdvance(QString(9, u'0')) + 12);
    AplicarFiltroTecla(txtNumeroTramos_, 1);
    txtADD_ = Nombrado(new QLineEdit(this), "txtADD");
    txtADD_->setMaxLength(7);
    txtADD_->setAlignment(Qt::AlignRight);
    // setFixedWidth above has already resized txtNumeroTramos_, so both edits get the same fixed
    // width.
    txtADD_->setFixedWidth(txtNumeroTramos_->width());
    AplicarFiltroTecla(txtADD_, 1);
    cmdADD_ = Nombrado(new ImagenBoton(IconoPintado(Icono::FlechaFila), 20, this), "cmdADD");
    cmdADD_->setToolTip(T(idioma, u"Añade a la lista", u"Add to list"));
    lstNumeroApuestas_ = Nombrado(new QListWidget(this), "lstNumeroApuestas");
    lstNumeroApuestas_->setFixedSize(110, 150);
    cmdBorrarUNA_ = Nombrado(new QPushButton(T(idioma, u"Borrar Una", u"Delete one"), this), "cmdBorrarUNA");
    cmdBorrarTODAS_ = Nombrado(new QPushButton(T(idioma, u"Borrar Todas", u"Delete all"), this), "cmdBorrarTODAS");
    lblTotal_ = Nombrado(new QLabel(QStringLiteral("Total: 0"), this), "lblTotal");
    lblTotal_->setFont(negrita);

    auto* modo0 = new QHBoxLayout;
    modo0->addWidget(optTipoFraccionado_[0]);
    modo0->addWidget(lblTipoFraccionado_[0]);
    modo0->addWidget(txtNumeroTramos_);
    modo0->addStretch(1);
    auto* modo1 = new QHBoxLayout;
    modo1->addWidget(optTipoFraccionado_[1]);
    modo1->addWidget(lblTipoFraccionado_[1]);
    modo1->addStretch(1);
    auto* lista = new QGridLayout;
    lista->setColumnMinimumWidth(0, 24);
    lista->addWidget(Nombrado(new QLabel(T(idioma, u"Número", u"Number"), this), "lblTitNumero"), 0, 1);
    lista->addWidget(txtADD_, 1, 1);
    lista->addWidget(cmdADD_, 1, 2);
    lista->addWidget(lstNumeroApuestas_, 0, 3, 4, 1);
    lista->addWidget(cmdBorrarUNA_, 0, 4);
    lista->addWidget(cmdBorrarTODAS_, 1, 4);
    lista->addWidget(lblTotal_, 3, 4, Qt::AlignBottom);
    lista->setColumnStretch(5, 1);

    cmdFraccionar_ = Nombrado(new QPushButton(T(idioma, u"&Fraccionar", u"&Split"), this), "cmdFraccionar");
    cmdFraccionar_->setToolTip(T(idioma, u"Fraccionar el fichero", u"Splits the file"));
    cmdVolver_ = Nombrado(new QPushButton(T(idioma, u"&Volver", u"&Back"), this), "cmdVolver");
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    // None of these buttons becomes the dialog default, so pressing Enter in a line edit does not
    // click one of them.
    for (QPushButton* b : {cmdDesdeFichero_, cmdBorrarUNA_, cmdBorrarTODAS_, cmdFraccionar_, cmdVolver_}) b->setAutoDefault(false);
    botones->addWidget(cmdFraccionar_);
    botones->addWidget(cmdVolver_);

    auto* principal = new QVBoxLayout(this);
    principal->addLayout(fichero);
    principal->addWidget(lblTitNota);
    principal->addSpacing(8);
    principal->addLayout(modo0);
    principal->addLayout(modo1);
    principal->addLayout(lista);
    principal->addSpacing(8);
    principal->addLayout(botones);
    // The dialog keeps the size its layout asks for and cannot be resized by the user.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdDesdeFichero_, &QPushButton::clicked, this, &frmFraccionador::Cargar);
    connect(imgINICombinacion_, &QAbstractButton::clicked, this, &frmFraccionador::Inicializar);
    for (int i = 0; i < 2; ++i) {
        connect(optTipoFraccionado_[i], &QRadioButton::clicked, this, [this, i] { ElegirModo(i); });
        // A click on the label picks its mode only while that label's radio button is enabled.
        connect(lblTipoFraccionado_[i], &EtiquetaPulsable::pulsada, this, [this, i] {
            if (optTipoFraccionado_[i]->isEnabled()) ElegirModo(i);
        });
    }
    connect(cmdADD_, &QAbstractButton::clicked, this, &frmFraccionador::Anadir);
    connect(cmdBorrarUNA_, &QPushButton::clicked, this, &frmFraccionador::BorrarUna);
    // Empties the list of sizes; MostrarTotal then shows "Total: 0".
    connect(cmdBorrarTODAS_, &QPushButton::clicked, this, [this] {
        lstNumeroApuestas_->clear();
        MostrarTotal();
    });
    connect(cmdFraccionar_, &QPushButton::clicked, this, &frmFraccionador::Fraccionar);
    // Closing is refused while a load is running; otherwise the loaded table is freed before the
    // dialog is accepted.
    connect(cmdVolver_, &QPushButton::clicked, this, [this] {
        if (trabajo_->EnMarcha()) return;
        cargadas_.Liberar();
        accept();
    });
    // During a load the count box shows how many bets have been read so far, and Cargada later
    // replaces that with the final count.
    connect(trabajo_, &TrabajoLargo::progreso, this, [this](const Progreso& p) {
        txtApuCargadas_->setText(FormatoCuenta(static_cast<double>(p.hecho)));
    });
    connect(trabajo_, &TrabajoLargo::terminado, this, &frmFraccionador::Cargada);

    // Opens in the by-parts mode, so the list controls start disabled.
    ElegirModo(0);
}

frmFraccionador::~frmFraccionador()
{
    // Stops the worker and waits for it, so the load job finishes before the dialog and its
    // TrabajoLargo child are destroyed.
    trabajo_->Detener();
    trabajo_->Esperar();
}

bool frmFraccionador::Cargando() const { return trabajo_->EnMarcha(); }

void frmFraccionador::Bloquear(bool bloqueado)
{
    // The mode controls, the list and the parts box are not in this set and stay usable during a
    // load.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdDesdeFichero_, imgINICombinacion_, txtFicheroASCII_,
                                                      txtApuCargadas_, cmdFraccionar_, cmdVolver_})
        w->setEnabled(!bloqueado);
}

void frmFraccionador::Cargar()
{
    if (trabajo_->EnMarcha()) return;
    PrepararDialogo(this, FiltroApuestas(idioma_), T(idioma_, u"Abrir Sistema", u"Open System"), {}, TipoFichero::Apuestas);
    const QString ruta = AbrirFicheroDialogo();
    // An empty path means the dialog was cancelled; nothing changes, and any table loaded before
    // is kept.
    if (ruta.isEmpty()) return;

    Bloquear(true);
    txtApuCargadas_->setText(QStringLiteral("0"));
    txtFicheroASCII_->setText(NombreDeRuta(ruta));
    txtFicheroASCII_->setToolTip(ruta);
    // The path is stored before the read begins, so ruta_ names the new file even if the read
    // fails.
    ruta_ = ruta;
    auto lectura = std::make_shared<ResultadoImportacion>();
    lectura_ = lectura;
    TrabajoLargo* trabajo = trabajo_;
    const int idioma = idioma_;
    // The job captures copies of the path, the result pointer, the worker and the language rather
    // than this, so it reads no member of the dialog while it runs; the captured shared pointer
    // keeps the result alive until Cargada takes it.
    trabajo_->Iniciar([ruta, lectura, trabajo, idioma] {
        OpcionesImportacion o;
        o.conEstrellas = true;
        o.idioma = idioma;
        o.progreso = trabajo->Callback();
        *lectura = ImportarASCII(ruta, o);
    });
}

void frmFraccionador::Cargada(const QString& error)
{
    Bloquear(false);
    // Moving lectura_ out leaves the member empty, so the result belongs to this call alone.
    const std::shared_ptr<ResultadoImportacion> lectura = std::move(lectura_);
    // The previous table is dropped before any outcome is handled, so a failed or refused load
    // leaves no bets from the earlier file.
    cargadas_ = MatrizBytes(7);
    // A non-empty error comes from the worker itself; message 1 is shown with the reason added,
    // and nothing is loaded.
    if (!error.isEmpty()) {
        txtApuCargadas_->setText(QStringLiteral("0"));
        CajaMensaje::Error(this, ConMotivo(Mensaje(1, idioma_), error, idioma_));
        return;
    }
    if (lectura->mensaje == 3) {
        // The parts must hold the whole file: one beyond the import limit is not taken.
        Inicializar();
        CajaMensaje::Error(this, TextoFraccionIncompleta(*lectura, idioma_));
        return;
    }
    // Code 1 is shown as an error and any other non-zero code as a warning, but in both cases the
    // bets that were read are still kept below.
    if (lectura->mensaje == 1) {
        CajaMensaje::Error(this, lectura->texto);
    } else if (lectura->mensaje != 0) {
        CajaMensaje::Aviso(this, lectura->texto);
    }
    // The table is taken only when at least one bet was read, and Recortar is then given that
    // count, with a negative count clamped to 0.
    if (lectura->apuestas > 0) cargadas_ = std::move(lectura->tabla);
    cargadas_.Recortar(static_cast<std::size_t>(std::max(lectura->apuestas, 0)));
    txtApuCargadas_->setText(FormatoCuenta(static_cast<double>(cargadas_.Filas())));
}

void frmFraccionador::Inicializar()
{
    // Clears only the file side; the chosen mode, the parts box and the list of sizes are left as
    // they are.
    cargadas_.Liberar();
    ruta_.clear();
    txtApuCargadas_->setText(QStringLiteral("0"));
    txtFicheroASCII_->clear();
    txtFicheroASCII_->setToolTip(QString());
}

void frmFraccionador::ElegirModo(int modo)
{
    // modo_ decides which input Fraccionar reads: 0 means the parts box, 1 means the list of
    // sizes.
    modo_ = modo;
    optTipoFraccionado_[modo]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        QPalette p = lblTipoFraccionado_[i]->palette();
        p.setColor(QPalette::WindowText, i == modo ? kModoElegido : kModo);
        lblTipoFraccionado_[i]->setPalette(p);
    }
    // Only the input of the chosen mode can be edited: mode 0 enables the parts box, and mode 1
    // enables the add box, its button, the list and both delete buttons.
    txtNumeroTramos_->setEnabled(modo == 0);
    for (QWidget* w : std::initializer_list<QWidget*>{txtADD_, cmdADD_, lstNumeroApuestas_, cmdBorrarUNA_, cmdBorrarTODAS_})
        w->setEnabled(modo == 1);
}

void frmFraccionador::Anadir()
{
    const QString texto = txtADD_->text().trimmed();
    if (texto.isEmpty()) return;
    // The list holds at most kMaxValores sizes; one more shows warning 71 and the text stays in
    // the box.
    if (lstNumeroApuestas_->count() >= kMaxValores) {
        CajaMensaje::Aviso(this, Mensaje(71, idioma_));
        return;
    }
    // The text is added as typed, with no check for repeated values, and the box is not cleared.
    lstNumeroApuestas_->addItem(texto);
    MostrarTotal();
}

void frmFraccionador::BorrarUna()
{
    QListWidgetItem* elegido = lstNumeroApuestas_->currentItem();
    // An item must be both current and selected; a current item whose selection was cleared gives
    // warning 72 instead.
    if (!elegido || !elegido->isSelected()) {
        CajaMensaje::Aviso(this, Mensaje(72, idioma_));
        return;
    }
    // Deleting a QListWidgetItem also removes it from its list.
    delete elegido;
    MostrarTotal();
}

void frmFraccionador::MostrarTotal()
{
    qlonglong total = 0;
    // Text that does not parse as a number adds 0; for example, items "100", "250" and "x" give
    // "Total: 350".
    for (int i = 0; i < lstNumeroApuestas_->count(); ++i) total += lstNumeroApuestas_->item(i)->text().toLongLong();
    lblTotal_->setText(QStringLiteral("Total: ") + QString::number(total));
}

void frmFraccionador::Fraccionar()
{
    if (trabajo_->EnMarcha()) return;
    // The split always uses the bets left by the last load, which is 0 after a failed load or
    // Inicializar.
    const auto apuestas = static_cast<int64_t>(cargadas_.Filas());
    Fraccion f;
    if (modo_ == 0) {
        // Text in the parts box that does not parse is passed as 0.
        f = FraccionarPorTramos(apuestas, txtNumeroTramos_->text().trimmed().toLongLong());
    } else {
        std::vector<int64_t> tamanos;
        for (int i = 0; i < lstNumeroApuestas_->count(); ++i) tamanos.push_back(lstNumeroApuestas_->item(i)->text().toLongLong());
        f = FraccionarPorTamanos(apuestas, tamanos);
    }
    // Only Correcto goes on to write files; each other state shows its own message and returns.
    // SinApuestas is shown as a warning and the rest as errors.
    switch (f.estado) {
    case EstadoFraccion::Correcto:
        break;
    case EstadoFraccion::SinApuestas:
        CajaMensaje::Aviso(this, Mensaje(82, idioma_));
        return;
    case EstadoFraccion::TramosNoMayorQueUno:
        CajaMensaje::Error(this, Mensaje(75, idioma_));
        return;
    case EstadoFraccion::TramosMayorQueApuestas:
        CajaMensaje::Error(this, Mensaje(76, idioma_));
        return;
    case EstadoFraccion::ListaVacia:
        CajaMensaje::Error(this, Mensaje(77, idioma_));
        return;
    case EstadoFraccion::TamanoNulo:
        CajaMensaje::Error(this, Mensaje(23, idioma_));
        return;
    case EstadoFraccion::SumaMayorQueApuestas:
        CajaMensaje::Error(this, Mensaje(78, idioma_));
        return;
    }
    // One target path per part size, all derived from the loaded file's path.
    const QStringList rutas = NombresFraccion(ruta_, static_cast<int>(f.tamanos.size()));
    // The parts of an earlier, longer split go too: asked about with the rest.
    const QStringList sobrantes = PartesSobrantes(ruta_, static_cast<int>(f.tamanos.size()));
    // Existing target files and leftover parts are listed together by name in one question;
    // declining returns before anything is written.
    const QStringList existentes = FicherosExistentes(rutas) + sobrantes;
    if (!existentes.isEmpty()) {
        QStringList nombres;
        for (const QString& r : existentes) nombres << NombreDeRuta(r);
        if (!CajaMensaje::Pregunta(this, Mensaje(29, idioma_) + QStringLiteral("\r\n") + nombres.join(QStringLiteral(", "))))
            return;
    }
    // Unlike the load, the write runs on the GUI thread, so only a wait cursor marks it, and the
    // cursor is restored before any message appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ErrorFraccion e = EscribirFraccion(cargadas_, f.tamanos, rutas, frmOpcionesGuardar::FormatoNumerosASCII,
                                             frmOpcionesGuardar::SeparadorEstrellasASCII, {}, sobrantes);
    QApplication::restoreOverrideCursor();
    // parte is the 1-based number of the part that failed, and 0 means every part was written; for
    // example, parte 2 names rutas[1].
    if (e.parte != 0) {
        CajaMensaje::Error(this, Mensaje(28, idioma_) + QStringLiteral(" (") + NombreDeRuta(rutas[e.parte - 1]) +
                                     QStringLiteral(": ") + e.error + QLatin1Char(')'));
        return;
    }
    // The summary gives the number of files, the first name, the last name when there is more than
    // one, the folder with native separators, and which leftover parts were removed.
    const QString quitadas = TextoPartesQuitadas(e.quitadas, idioma_);
    CajaMensaje::Informacion(this, Mensaje(86, idioma_).trimmed() + QLatin1Char(' ') + QString::number(rutas.size()) +
                                       T(idioma_, u" FICHEROS: ", u" FILES: ") + NombreDeRuta(rutas.first()) +
                                       (rutas.size() > 1 ? QStringLiteral(" ... ") + NombreDeRuta(rutas.last()) : QString()) +
                                       T(idioma_, u"\nCarpeta: ", u"\nFolder: ") +
                                       QDir::toNativeSeparators(QFileInfo(rutas.first()).absolutePath()) +
                                       (quitadas.isEmpty() ? QString() : QStringLiteral("\r\n") + quitadas));
    // Leftover parts that could not be removed are reported in a separate error after the summary,
    // because the split itself was written.
    if (!e.noQuitadas.isEmpty()) CajaMensaje::Error(this, TextoPartesNoQuitadas(e, idioma_));
}
