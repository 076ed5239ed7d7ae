/*
 * Edits one group of reference bets at a time, with the group number kept in
 * config_.GrupoApuestasActual. Cargar resets to group 1, and MostrarGrupo copies that group from
 * config_ into the widgets. Text loads, clears, hit-range edits and XML opens write into config_
 * straight away. The file box and the two bound boxes reach config_ only through GuardarCajas,
 * which runs before a group change, before an XML save and on close. AlCerrar checks the bounds of
 * every group and can refuse the close; it can also unmark the filter for a group that has a file
 * name but no bets.
 */
#include "ventanas/filtros/frmFiltroGRUPOSApuestas.h"

#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/ArbolXml.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/ficheros/modXML.h"
#include "ventanas/filtros/ControlesFiltros.h"
#include "nucleo/filtros/FicherosGruposApuestas.h"
#include "motor/filtros/modFiltros.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/ficheros/DialogoFichero.h"

namespace {

// Spanish and English versions of the same pipe-separated description/pattern pairs, shared by the
// XML open dialog and the XML save dialog.
constexpr auto kFiltroXmlEs = u"Ficheros de Grupos (*.XML)|*.XML|Todos los archivos (*.*)|*.*|";
constexpr auto kFiltroXmlEn = u"Files of Groups (*.XML)|*.XML|All files (*.*)|*.*|";

// A blank count box counts as 0.
int32_t ValorCaja(const QLineEdit* caja)
{
    // QString::toInt yields 0 on any text it cannot parse, so "abc" is stored as 0 as well, while
    // "-3" is kept as -3.
    return caja->text().trimmed().toInt();
}

}  // namespace

frmFiltroGRUPOSApuestas::frmFiltroGRUPOSApuestas(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                                                 QWidget* padre)
    : frmFiltroBase(11, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroGRUPOSApuestas"));
    SoloConVolver();

    // Group selector.
    const CabeceraPagina pagina = CrearCabeceraPagina([this](int paso) { CambiarGrupo(paso); });
    cmdMENOSBloque_ = pagina.menos;
    lblNumeroGrupo_ = pagina.titulo;
    cmdMASBloque_ = pagina.mas;

    // The file of the group.
    txtFichero_ = new QLineEdit(this);
    txtFichero_->setObjectName(QStringLiteral("txtFichero"));
    txtFichero_->setReadOnly(true);
    txtFichero_->setMinimumWidth(260);
    auto imagen = [this](const char* nombre, Icono icono, const QString& ayuda) {
        auto* b = new ImagenBoton(IconoPintado(icono), 22, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(ayuda);
        return b;
    };
    auto* cmdCargarColumnas = imagen("cmdCargarColumnas", Icono::BlocNotas,
                                     T(u"Carga Apuestas en modo ASCII desde disco", u"Open ASCII file"));
    auto* cmdBorrarColumnas = imagen("cmdBorrarColumnas", Icono::Borrar,
                                     T(u"Borra todas las Apuestas cargadas y los valores del grupo",
                                       u"Delete all information of the group"));
    auto* cmdAbrirColumnasXML = imagen("cmdAbrirColumnasXML", Icono::AbrirFichero,
                                       T(u"Abre en formato XML las Apuestas y sus aciertos de este grupo",
                                         u"Open a group file in XML format with its bets and hits."));
    auto* cmdGuardarColumnasXML = imagen("cmdGuardarColumnasXML", Icono::GuardarFichero,
                                         T(u"Guarda en formato XML las Apuestas y sus aciertos de este grupo",
                                           u"Save the group in XML format with its bets and hits."));

    // The list of loaded bets.
    lstColumnas_ = new QListWidget(this);
    lstColumnas_->setObjectName(QStringLiteral("lstColumnas"));
    lstColumnas_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstColumnas_->setToolTip(T(u"Formato: 0102030405", u"Format: 0102030405"));
    lstColumnas_->setUniformItemSizes(true);
    // The list is exactly wide enough for 30 zeros of the fixed font plus 30 px, at a fixed 230 px
    // height. The heading strip and the note take their widths from this later, so it has to be
    // set first.
    lstColumnas_->setFixedSize(QFontMetrics(lstColumnas_->font()).horizontalAdvance(QString(30, u'0')) + 30, 230);

    // Ranges of bets and of hits.
    auto combo = [this](const char* nombre) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(nombre));
        c->setMinimumContentsLength(5);
        return c;
    };
    cboI1_ = combo("cboI1");
    cboI2_ = combo("cboI2");
    cboAciertosMIN_ = combo("cboAciertosMIN");
    cboAciertosMAX_ = combo("cboAciertosMAX");
    // Both hit combos hold the values 0..5, each at the index equal to its value. VaciarControles,
    // LlenarLista and ModificarAciertos rely on this when they use currentIndex as a hit count.
    for (QComboBox* c : {cboAciertosMIN_, cboAciertosMAX_}) {
        c->setMinimumContentsLength(2);
        for (int v = 0; v <= 5; ++v) c->addItem(QString::number(v), v);
    }
    QPushButton* cmdModificar = Boton(QStringLiteral("cmdModificar"), T(u"&MODIFICAR", u"&MODIFY"));
    cmdModificar->setToolTip(T(u"Modifica los aciertos de las Apuestas cargadas", u"Changes the hits of the loaded bets"));
    connect(cmdModificar, &QPushButton::clicked, this, &frmFiltroGRUPOSApuestas::ModificarAciertos);

    auto* rangos = new QGridLayout;
    rangos->setHorizontalSpacing(6);
    rangos->setVerticalSpacing(4);
    rangos->addWidget(Titulo(QStringLiteral("lblTitNumeroApuestas"), T(u"NºAPUESTAS", u"BETS")), 0, 0, 1, 2);
    rangos->addWidget(cboI1_, 1, 0);
    rangos->addWidget(cboI2_, 1, 1);
    rangos->setRowMinimumHeight(2, 8);
    rangos->addWidget(Titulo(QStringLiteral("lblTitNumeroAciertos"), T(u"ACIERTOS", u"HITS")), 3, 0, 1, 2);
    rangos->addWidget(cboAciertosMIN_, 4, 0);
    rangos->addWidget(cboAciertosMAX_, 4, 1);
    rangos->setRowMinimumHeight(5, 8);
    rangos->addWidget(cmdModificar, 6, 0, 1, 2);
    rangos->setRowStretch(7, 1);

    // Overall bounds of the group.
    txtAciertosMINIMO_ = CajaNumerica(QStringLiteral("txtAciertosMINIMO"), 5, false);
    txtAciertosMAXIMO_ = CajaNumerica(QStringLiteral("txtAciertosMAXIMO"), 5, false);
    auto* lblMinimo = new EtiquetaConCajas(T(u"ACERTAR POR LO MENOS EN                   APUESTAS",
                                             u"HITS IN AT LEAST                   BETS"), this);
    lblMinimo->setObjectName(QStringLiteral("lblTitAcertarXlomenos"));
    lblMinimo->Insertar(0, txtAciertosMINIMO_);
    auto* lblMaximo = new EtiquetaConCajas(T(u"ACERTAR COMO MAXIMO EN                  APUESTAS",
                                             u"HITS IN AT MOST                  BETS"), this);
    lblMaximo->setObjectName(QStringLiteral("lblTitAcertarComoMaximo"));
    lblMaximo->Insertar(0, txtAciertosMAXIMO_);
    for (EtiquetaConCajas* l : {lblMinimo, lblMaximo}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    // Both labels get the wider of their first-piece widths as a minimum, so the pieces line up
    // one under the other.
    const int anchoTitulo = std::max(lblMinimo->AnchoPieza(0), lblMaximo->AnchoPieza(0));
    lblMinimo->AnchoMinimoPieza(0, anchoTitulo);
    lblMaximo->AnchoMinimoPieza(0, anchoTitulo);

    QLabel* lblNota = Etiqueta(QStringLiteral("lblNota"),
        T(u"NOTA : Las apuestas cargadas en este filtro NO se guardarán cuando se guarde la Combinación general en XML, "
          u"sólo se guardarán los aciertos generales, además en el informe de condiciones sólo saldrá un breve resumen "
          u"de este filtro, en NINGUN caso se mostrarán las apuestas cargadas. Puede guardar independientemente las "
          u"apuestas con sus aciertos de cada grupo en formato XML con los botones de aquí abajo.",
          u"NOTE : The bets of the group can be saved with the buttons below."));
    lblNota->setWordWrap(true);
    lblNota->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0);"));

    connect(cmdCargarColumnas, &QAbstractButton::clicked, this, &frmFiltroGRUPOSApuestas::CargarFicheroTexto);
    // Clearing empties the shown group on screen and in config_, then marks the filter and
    // refreshes the title so that its summary reflects the cleared group.
    connect(cmdBorrarColumnas, &QAbstractButton::clicked, this, [this] {
        BorrarGrupo();
        MarcarFiltro();
        RefrescarTitulo();
    });
    connect(cmdAbrirColumnasXML, &QAbstractButton::clicked, this, &frmFiltroGRUPOSApuestas::AbrirColumnasXML);
    connect(cmdGuardarColumnasXML, &QAbstractButton::clicked, this, &frmFiltroGRUPOSApuestas::GuardarColumnasXML);

    // Layout.
    QHBoxLayout* cabecera = pagina.fila;

    auto* fichero = new QHBoxLayout;
    fichero->addWidget(Titulo(QStringLiteral("lblTitFicheroCargado"), T(u"FICHERO CARGADO", u"FILE")));
    fichero->addWidget(txtFichero_, 1);
    fichero->addWidget(cmdCargarColumnas);
    fichero->addWidget(cmdBorrarColumnas);

    // The two headings over the list: the bets on the left, their ranges on the right.
    auto* cabeceraLista = new QWidget(this);
    // The heading strip matches the list width, so "ACIERTOS" sits over the right end of the list
    // lines.
    cabeceraLista->setFixedWidth(lstColumnas_->width());
    auto* titulosLista = new QHBoxLayout(cabeceraLista);
    titulosLista->setContentsMargins(4, 0, 4, 0);
    titulosLista->addWidget(Titulo(QStringLiteral("lblTitApuestasATratar"), T(u"APUESTAS A TRATAR", u"BETS")));
    titulosLista->addStretch(1);
    titulosLista->addWidget(Titulo(QStringLiteral("lblTitAciertos"), T(u"ACIERTOS", u"HITS")));
    auto* lista = new QVBoxLayout;
    lista->setSpacing(2);
    lista->addWidget(cabeceraLista);
    lista->addWidget(lstColumnas_);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->setSpacing(14);
    cuerpo->addLayout(lista);
    cuerpo->addLayout(rangos);

    auto* xml = new QHBoxLayout;
    xml->addWidget(lblNota, 1);
    xml->addWidget(cmdAbrirColumnasXML, 0, Qt::AlignBottom);
    xml->addWidget(cmdGuardarColumnasXML, 0, Qt::AlignBottom);

    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(CrearVolver());

    auto* principal = new QVBoxLayout;
    principal->setContentsMargins(14, 10, 14, 10);
    principal->setSpacing(6);
    principal->addLayout(cabecera);
    principal->addLayout(fichero);
    principal->addLayout(cuerpo);
    principal->addWidget(lblMinimo);
    principal->addWidget(lblMaximo);
    principal->addLayout(xml);
    principal->addLayout(pie);
    lblNota->setFixedWidth(lstColumnas_->width() + 160);
    Terminar(principal);
    // The title summary is computed from config_ as it stands when the dialog is built; every
    // later change refreshes it again.
    RefrescarTitulo();
}

int frmFiltroGRUPOSApuestas::Grupo() const
{
    // The stored value is clamped before it is used as an array index, so 0 reads as group 1 and
    // anything above kNumGruposApuestas reads as the last group. The per-group arrays are indexed
    // from 1.
    return std::clamp<int>(config_.GrupoApuestasActual, 1, kNumGruposApuestas);
}

void frmFiltroGRUPOSApuestas::Cargar()
{
    // Every Cargar starts at group 1, whatever group was shown last.
    config_.GrupoApuestasActual = 1;
    MostrarGrupo();
    RefrescarTitulo();
}

void frmFiltroGRUPOSApuestas::RefrescarTitulo()
{
    const QString resumen = QString::fromStdString(ResumenFiltro(config_, "GRUPOS DE APUESTAS"));
    setWindowTitle(T(u"GRUPOS DE APUESTAS (", u"GROUPS OF BETS (") + resumen + u')');
}

void frmFiltroGRUPOSApuestas::VaciarControles()
{
    lstColumnas_->clear();
    for (QComboBox* c : {cboI1_, cboI2_}) {
        c->clear();
        c->addItem(QStringLiteral("0"), 0);
        c->setEnabled(false);
    }
    cboAciertosMIN_->setCurrentIndex(0);
    // Index 5 is the value 5, because the items run 0..5. A cleared group therefore offers the
    // full hits range.
    cboAciertosMAX_->setCurrentIndex(5);
    cboAciertosMIN_->setEnabled(false);
    cboAciertosMAX_->setEnabled(false);
}

void frmFiltroGRUPOSApuestas::LlenarLista()
{
    const auto g = static_cast<std::size_t>(Grupo());
    // A stored total outside 0..kMaxApuestasGrupo is read as the nearest bound, which keeps the
    // loop within the per-group bet arrays.
    const int total = std::clamp(config_.numeroApuestasTotalesGRUPOSdeAPUESTAS[g], 0, kMaxApuestasGrupo);
    QStringList lineas, numeros;
    lineas.reserve(total);
    numeros.reserve(total);
    // Bets are stored from index 1, so list row k-1 shows bet k. The range combos hold
    // "1".."total", so combo index i means bet i+1.
    for (int k = 1; k <= total; ++k) {
        const auto i = static_cast<std::size_t>(k);
        lineas << LineaApuestaGrupo(k, config_.ApuestasGrupo[g][i], config_.AciertosMinimoApuesta[g][i],
                                    config_.AciertosMaximoApuesta[g][i]);
        numeros << QString::number(k);
    }
    lstColumnas_->hide();
    lstColumnas_->clear();
    lstColumnas_->addItems(lineas);
    lstColumnas_->show();
    for (QComboBox* c : {cboI1_, cboI2_}) {
        c->clear();
        c->addItems(numeros);
        c->setEnabled(true);
    }
    cboI1_->setCurrentIndex(0);
    // The bet range defaults to the whole list; with 250 bets it runs from 1 to 250. Both callers
    // reach here only with a positive count, so total-1 is a valid index.
    cboI2_->setCurrentIndex(total - 1);
    // A group shown afresh offers the whole hits range (0 to 5), never what the
    // lists happened to hold: MODIFICAR must not narrow the bets by surprise.
    cboAciertosMIN_->setCurrentIndex(0);
    cboAciertosMAX_->setCurrentIndex(5);
    cboAciertosMIN_->setEnabled(true);
    cboAciertosMAX_->setEnabled(true);
}

void frmFiltroGRUPOSApuestas::MostrarGrupo()
{
    const int g = Grupo();
    const auto i = static_cast<std::size_t>(g);
    lblNumeroGrupo_->setText(T(u"GRUPO ", u"GROUP ") + QString::number(g));
    cmdMENOSBloque_->setEnabled(g > 1);
    cmdMASBloque_->setEnabled(g < kNumGruposApuestas);
    const QString nombre = QString::fromStdString(config_.nombreFicheroGRUPOSdeAPUESTAS[i]).trimmed();
    txtFichero_->setText(nombre);
    txtFichero_->setToolTip(QString());
    txtAciertosMINIMO_->setText(QString::number(config_.aciertosMinimoGRUPOSdeAPUESTAS[i]));
    txtAciertosMAXIMO_->setText(QString::number(config_.aciertosMaximoGRUPOSdeAPUESTAS[i]));
    // There are three cases. If the group has bets, the list is filled. If it has no bets and no
    // file name, BorrarGrupo also resets the group's record. If it has a file name but zero bets,
    // only the controls are emptied and the name stays, and AlCerrar warns about that group.
    if (config_.numeroApuestasTotalesGRUPOSdeAPUESTAS[i] > 0) {
        LlenarLista();
    } else if (nombre.isEmpty()) {
        BorrarGrupo();
    } else {
        VaciarControles();
    }
}

void frmFiltroGRUPOSApuestas::BorrarGrupo()
{
    VaciarControles();
    txtFichero_->clear();
    txtFichero_->setToolTip(QString());
    txtAciertosMINIMO_->setText(QStringLiteral("0"));
    txtAciertosMAXIMO_->setText(QStringLiteral("0"));
    BorrarGrupoApuestas(config_, Grupo());
}

void frmFiltroGRUPOSApuestas::GuardarCajas()
{
    const auto g = static_cast<std::size_t>(Grupo());
    // The values go to whatever group Grupo() returns at the time of the call, so this must run
    // before GrupoApuestasActual changes.
    config_.nombreFicheroGRUPOSdeAPUESTAS[g] = txtFichero_->text().trimmed().toStdString();
    config_.aciertosMinimoGRUPOSdeAPUESTAS[g] = ValorCaja(txtAciertosMINIMO_);
    config_.aciertosMaximoGRUPOSdeAPUESTAS[g] = ValorCaja(txtAciertosMAXIMO_);
}

void frmFiltroGRUPOSApuestas::CambiarGrupo(int paso)
{
    // The shown group's boxes are saved under the old group number before the step; after the
    // step, MostrarGrupo would overwrite them with the new group's values.
    GuardarCajas();
    // Clamped, so a step of -1 from group 1 stays on group 1 and the MostrarGrupo that follows
    // just redraws it.
    config_.GrupoApuestasActual = static_cast<int16_t>(std::clamp(Grupo() + paso, 1, kNumGruposApuestas));
    MostrarGrupo();
    RefrescarTitulo();
}

void frmFiltroGRUPOSApuestas::CargarFicheroTexto()
{
    const QString ruta = PedirFicheroAbrir(
        T(u"Cargar Apuestas - Formato: 0102030405", u"Open Bets - Format: 0102030405"),
        T(u"Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|",
          u"Bet files (*.TXT)|*.TXT|Bet files (*.ASC)|*.ASC|All files (*.*)|*.*|"));
    // A cancelled dialog leaves the dialog and the record as they were.
    if (ruta.isEmpty()) return;

    // The short name is shown and the full path is placed in the tooltip before the read. On a
    // failed load both are cleared again.
    txtFichero_->setText(NombreDeRuta(ruta));
    txtFichero_->setToolTip(ruta);
    lstColumnas_->hide();
    lstColumnas_->clear();

    const int g = Grupo();
    CargaApuestasTexto carga;
    QFile fichero(ruta);
    // Only a path that is a regular file and opens for reading is handed to CargarApuestasTexto.
    // The other two cases record their reason in carga.error instead.
    if (!QFileInfo(ruta).isFile()) {
        carga.error = QStringLiteral("not a file");
    } else if (!fichero.open(QIODevice::ReadOnly)) {
        carga.error = fichero.errorString();
    } else {
        carga = CargarApuestasTexto(fichero, config_, g);
    }
    // On failure the group's count is set to 0 and its name is cleared in config_, so no stale
    // name survives to trigger the close warning.
    if (!carga.correcto) {
        lstColumnas_->show();
        VaciarControles();
        config_.numeroApuestasTotalesGRUPOSdeAPUESTAS[static_cast<std::size_t>(g)] = 0;
        config_.nombreFicheroGRUPOSdeAPUESTAS[static_cast<std::size_t>(g)].clear();
        txtFichero_->clear();
        txtFichero_->setToolTip(QString());
        Error(M(83));
        return;
    }

    // A fresh load gets the widest bounds: 300 bets gives minimum 0 and maximum 300. These boxes
    // reach config_ only through GuardarCajas, on a group change, an XML save or close.
    txtAciertosMINIMO_->setText(QStringLiteral("0"));
    txtAciertosMAXIMO_->setText(QString::number(carga.apuestas));
    if (carga.apuestas > 0) LlenarLista();
    else VaciarControles();
    lstColumnas_->show();
    MarcarFiltro();
    // The notice shows the number of bets loaded next to the kMaxApuestasGrupo cap.
    Aviso(T(u"Se han cargado ", u"Loaded ") + QString::number(carga.apuestas) + T(u" Apuestas (máximo ", u" Bets (max. ") +
          QString::number(kMaxApuestasGrupo) + u')');
    RefrescarTitulo();
}

void frmFiltroGRUPOSApuestas::ModificarAciertos()
{
    // With nothing loaded, a notice is shown and nothing changes.
    if (lstColumnas_->count() == 0) {
        Aviso(M(82));
        return;
    }
    // Only a maximum below the minimum is rejected; equal values such as 3 and 3 are accepted.
    if (cboAciertosMAX_->currentIndex() < cboAciertosMIN_->currentIndex()) {
        Error(T(u"ERROR: El número de aciertos mínimo de la Apuesta ha de ser menor que el máximo",
                u"ERROR: The minimum number of hits of a bet must be less than the maximum"));
        return;
    }
    if (cboI2_->currentIndex() < cboI1_->currentIndex()) {
        Error(T(u"ERROR: El número mínimo de Apuestas a modificar no puede ser mayor que el máximo",
                u"ERROR: The minimum number of bets to change cannot be greater than the maximum"));
        return;
    }
    const auto g = static_cast<std::size_t>(Grupo());
    // Combo indices are the hit values themselves, 0..5.
    const auto minimo = static_cast<uint8_t>(cboAciertosMIN_->currentIndex());
    const auto maximo = static_cast<uint8_t>(cboAciertosMAX_->currentIndex());
    const int desde = cboI1_->currentIndex() + 1;
    // Combo indices are 0-based and bet numbers are 1-based. Choosing 1 and 10 changes bets 1..10,
    // which are list rows 0..9; the end is also capped at the list size.
    const int hasta = std::min(cboI2_->currentIndex() + 1, lstColumnas_->count());
    for (int k = desde; k <= hasta; ++k) {
        const auto i = static_cast<std::size_t>(k);
        config_.AciertosMinimoApuesta[g][i] = minimo;
        config_.AciertosMaximoApuesta[g][i] = maximo;
        // Each changed row's text is rebuilt so the list shows the new range at once.
        lstColumnas_->item(k - 1)->setText(LineaApuestaGrupo(k, config_.ApuestasGrupo[g][i], minimo, maximo));
    }
    MarcarFiltro();
}

void frmFiltroGRUPOSApuestas::GuardarColumnasXML()
{
    if (lstColumnas_->count() == 0) {
        Aviso(M(82));
        return;
    }
    const int g = Grupo();
    // The suggested file name carries the group number, for example "Grupo3.xml" for group 3 in
    // Spanish.
    const QString ruta = PedirFicheroGuardar(T(u"Guardar Grupo ", u"Save Group ") + QString::number(g) +
                                                 T(u" en formato XML", u" in XML format"),
                                             T(kFiltroXmlEs, kFiltroXmlEn),
                                             T(u"Grupo", u"Group") + QString::number(g) + QStringLiteral(".xml"),
                                             QStringLiteral(".xml"));
    if (ruta.isEmpty()) return;

    // The boxes of the group shown go into the record first, so that the file
    // keeps what the dialog shows (its name, minimum and maximum).
    GuardarCajas();
    DatosColumnasXML datos;
    datos.grupo = g;
    // The list row count equals the clamped total that LlenarLista used.
    datos.lineas = lstColumnas_->count();
    // conGrupo is true only when the file box is not blank after trimming.
    datos.conGrupo = !txtFichero_->text().trimmed().isEmpty();
    datos.activado = FiltroMarcado();
    datos.version = VersionPrograma();
    datos.momento = QDateTime::currentDateTime();
    QString error;
    // A failed write shows M(28) with the reason that GuardarFicheroSeguro returned; a successful
    // one reports the saved path.
    if (!GuardarFicheroSeguro(ruta, EscribirColumnasXML(config_, datos), &error))
        Error(ConMotivo(M(28), error, Idioma()));
    else
        AvisarGuardado(this, Idioma(), ruta);
}

void frmFiltroGRUPOSApuestas::AbrirColumnasXML()
{
    // Confirmation is asked only when the list already has rows; declining leaves the group
    // untouched.
    if (lstColumnas_->count() > 0 &&
        !Pregunta(T(u"EL GRUPO YA TIENE DATOS CARGADOS Y ESTOS SE PERDERAN, ¿ DESEA CARGAR EL FICHERO XML CON DATOS DE "
                    u"TODAS FORMAS ?",
                    u"THE GROUP ALREADY HAS DATA, CONTINUE ?")))
        return;
    const QString ruta = PedirFicheroAbrir(T(u"Abrir Grupo en XML", u"Open Group in XML format"), T(kFiltroXmlEs, kFiltroXmlEn));
    if (ruta.isEmpty()) return;

    const int g = Grupo();
    // The group is cleared before reading, so a failed read leaves it empty rather than holding
    // the earlier data.
    BorrarGrupo();
    // Bets of an earlier load must not come back through a file that promises fewer.
    std::fill(config_.ApuestasGrupo[static_cast<std::size_t>(g)].begin(),
              config_.ApuestasGrupo[static_cast<std::size_t>(g)].end(), ApuestaCargada{});
    const DocumentoXml documento = LeerDocumentoXml(ruta);
    if (!documento.correcto) {
        // A document that hit a read limit reports that limit's own text; any other failure
        // reports the parser's error.
        const QString motivo =
            documento.limite != LimiteXml::Ninguno ? TextoLimiteXml(documento.limite, Idioma()) : documento.error;
        Error(ConMotivo(M(30), motivo, Idioma()));
    } else {
        QString error;
        if (!LeerColumnasXML(documento.raiz, config_, g, &error)) {
            // A parse that fails after it has started filling the group is cleared again, so no
            // partial group remains.
            BorrarGrupo();
            Error(ConMotivo(M(30), error, Idioma()));
            return;
        }
    }
    // Both a successful open and an unreadable document end here: the group is redrawn from
    // config_ and the filter is marked.
    MostrarGrupo();
    MarcarFiltro();
}

bool frmFiltroGRUPOSApuestas::AlCerrar()
{
    // Blank bound boxes are shown as "0" before storing, which matches the 0 that ValorCaja would
    // store for them.
    for (QLineEdit* caja : {txtAciertosMINIMO_, txtAciertosMAXIMO_})
        if (caja->text().trimmed().isEmpty()) caja->setText(QStringLiteral("0"));
    // Only the shown group's boxes need storing here, because every other group was stored when it
    // was left.
    GuardarCajas();

    // The first group whose maximum is below its minimum, or above its number of loaded bets (for
    // example 100 bets with a maximum of 120), stops the close and keeps the dialog open.
    for (int g = 1; g <= kNumGruposApuestas; ++g) {
        const auto i = static_cast<std::size_t>(g);
        if (config_.aciertosMaximoGRUPOSdeAPUESTAS[i] < config_.aciertosMinimoGRUPOSdeAPUESTAS[i]) {
            Error(T(u"ERROR en GRUPO ", u"ERROR in GROUP ") + QString::number(g) +
                  T(u": El número de aciertos mínimo ha de ser menor que el máximo",
                    u": The minimum number of hits must be less than the maximum"));
            return false;
        }
        if (config_.numeroApuestasTotalesGRUPOSdeAPUESTAS[i] < config_.aciertosMaximoGRUPOSdeAPUESTAS[i]) {
            const QString cuenta = QString::number(config_.numeroApuestasTotalesGRUPOSdeAPUESTAS[i]);
            Error(T(u"ERROR en GRUPO ", u"ERROR in GROUP ") + QString::number(g) +
                  T(u": El número de aciertos máximo es mayor que el número Total de Apuestas cargadas (Hay ",
                    u": The maximum number of hits is greater than the number of bets loaded (there are ") +
                  cuenta + T(u" cargadas)", u" loaded)"));
            return false;
        }
    }
    // A group with a file name but no loaded bets does not block the close. The first such group
    // gets a warning and the filter is unmarked; the loop then stops, so later groups are not
    // reported.
    for (int g = 1; g <= kNumGruposApuestas; ++g) {
        if (GrupoApuestasConFichero(config_, g) && config_.numeroApuestasTotalesGRUPOSdeAPUESTAS[static_cast<std::size_t>(g)] == 0) {
            Aviso(T(u"AVISO GRUPO ", u"WARNING GROUP ") + QString::number(g) +
                  T(u": Las Apuestas NO se han cargado, tiene que cargar manualmente el fichero.",
                    u": The bets are not loaded, load the file by hand.") +
                  QStringLiteral("\r\n") +
                  T(u"El filtro será desactivado si no lo hace.", u"The filter will be disabled if you do not."));
            MarcarFiltro(false);
            break;
        }
    }
    return true;
}
