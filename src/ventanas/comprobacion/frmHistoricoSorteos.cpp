#include "ventanas/comprobacion/frmHistoricoSorteos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "nucleo/Mensaje.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/HistoricoSorteos.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/filtros/FicheroPorcentajes.h"
#include "ventanas/comprobacion/GraficoBarras.h"
#include "ventanas/comprobacion/frmElegirSorteo.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/ficheros/DialogoFichero.h"

namespace {

QDate Fecha(int32_t f) { return QDate(f / 10000, f / 100 % 100, f % 100); }
int32_t DeFecha(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

QString Dos(int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); }

QString TextoApuesta(const uint8_t* a)
{
    QString t;
    for (int p = 0; p < 5; ++p) t += Dos(a[p]) + u' ';
    return t + QStringLiteral("+ ") + Dos(a[5]) + u' ' + Dos(a[6]);
}

QString TextoClase(int clase)
{
    const ClaseAciertos c = kOrdenClases[static_cast<std::size_t>(clase)];
    return QStringLiteral("%1 + %2").arg(c.numeros).arg(c.estrellas);
}

QTableWidget* Tabla(const char* nombre, const QStringList& cabeceras, QWidget* padre)
{
    auto* t = new QTableWidget(0, static_cast<int>(cabeceras.size()), padre);
    t->setObjectName(QString::fromLatin1(nombre));
    t->setHorizontalHeaderLabels(cabeceras);
    t->verticalHeader()->setVisible(false);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 6);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setAlternatingRowColors(true);
    // Every heading is read whole ("Combinación ganadora"), whatever the language and scale.
    for (int c = 0; c < t->columnCount(); ++c)
        t->setColumnWidth(c, std::max(t->columnWidth(c), t->horizontalHeader()->sectionSizeHint(c)));
    return t;
}

QTableWidgetItem* Celda(const QString& texto, Qt::Alignment alineacion = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* c = new QTableWidgetItem(texto);
    c->setTextAlignment(alineacion);
    return c;
}

}  // namespace

QString frmHistoricoSorteos::T(const char16_t* es, const char16_t* en) const
{
    return QString::fromUtf16(contexto_.idioma == 1 ? es : en);
}

QString frmHistoricoSorteos::TextoOrigenFinales(int32_t apuestas) const
{
    return T(u"Apuestas finales de la ventana principal (%1)", u"Final bets of the main window (%1)").arg(FormatoCuenta(apuestas));
}

QString frmHistoricoSorteos::PedirFichero(bool guardar, const QString& titulo, const QString& filtro, TipoFichero tipo,
                                          const QString& nombre)
{
    PrepararDialogo(this, filtro, titulo, nombre, tipo);
    return guardar ? PedirFicheroGuardar(contexto_.idioma, QStringLiteral(".txt"), ModoExtension::Cambiar)
                   : AbrirFicheroDialogo();
}

frmHistoricoSorteos::frmHistoricoSorteos(Contexto contexto, QWidget* padre)
    : QDialog(padre), contexto_(std::move(contexto)), trabajo_(new TrabajoLargo(this))
{
    setObjectName(QStringLiteral("frmHistoricoSorteos"));
    setWindowTitle(T(u"Histórico de sorteos", u"Draw history"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The history and its range.
    auto* fraHistorico = new QGroupBox(T(u"Sorteos", u"Draws"), this);
    fraHistorico->setObjectName(QStringLiteral("fraHistorico"));
    lblSorteos_ = new QLabel(fraHistorico);
    lblSorteos_->setObjectName(QStringLiteral("lblSorteos"));
    QFont negrita = lblSorteos_->font();
    negrita.setBold(true);
    lblSorteos_->setFont(negrita);
    auto fecha = [&](const char* nombre) {
        auto* d = new QDateEdit(fraHistorico);
        d->setObjectName(QString::fromLatin1(nombre));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        connect(d, &QDateEdit::dateChanged, this, &frmHistoricoSorteos::RangoCambiado);
        return d;
    };
    dtpDesde_ = fecha("dtpDesde");
    dtpHasta_ = fecha("dtpHasta");
    auto* lblTitDesde = new QLabel(T(u"Desde :", u"From :"), fraHistorico);
    lblTitDesde->setObjectName(QStringLiteral("lblTitDesde"));
    auto* lblTitHasta = new QLabel(T(u"Hasta :", u"To :"), fraHistorico);
    lblTitHasta->setObjectName(QStringLiteral("lblTitHasta"));
    lblSorteosRango_ = new QLabel(fraHistorico);
    lblSorteosRango_->setObjectName(QStringLiteral("lblSorteosRango"));
    cmdCargarSorteos_ = new QPushButton(T(u"Cargar fichero ...", u"Load file ..."), fraHistorico);
    cmdCargarSorteos_->setObjectName(QStringLiteral("cmdCargarSorteos"));
    cmdCargarSorteos_->setToolTip(T(u"Cargar un fichero de sorteos más reciente", u"Load a newer file of draws"));
    cmdAnadirSorteo_ = new QPushButton(T(u"Añadir sorteo ...", u"Add draw ..."), fraHistorico);
    cmdAnadirSorteo_->setObjectName(QStringLiteral("cmdAnadirSorteo"));
    cmdAnadirSorteo_->setToolTip(T(u"Añadir a mano un sorteo (fecha, 5 números y 2 estrellas)",
                                   u"Add a draw by hand (date, 5 numbers and 2 stars)"));
    auto* rejilla = new QGridLayout(fraHistorico);
    rejilla->addWidget(lblSorteos_, 0, 0, 1, 5);
    rejilla->addWidget(cmdCargarSorteos_, 0, 5);
    rejilla->addWidget(cmdAnadirSorteo_, 0, 6);
    rejilla->addWidget(lblTitDesde, 1, 0);
    rejilla->addWidget(dtpDesde_, 1, 1);
    rejilla->addWidget(lblTitHasta, 1, 2);
    rejilla->addWidget(dtpHasta_, 1, 3);
    rejilla->addWidget(lblSorteosRango_, 1, 4, 1, 3);
    rejilla->setColumnStretch(4, 1);

    tabHistorico_ = new QTabWidget(this);
    tabHistorico_->setObjectName(QStringLiteral("tabHistorico"));
    tabHistorico_->addTab(ConstruirComprobar(), T(u"Comprobar apuestas", u"Check bets"));
    tabHistorico_->addTab(ConstruirFrecuencias(), T(u"Frecuencias", u"Frequencies"));

    cmdVolver_ = new QPushButton(T(u"&Volver", u"&Back"), this);
    cmdVolver_->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver_->setAutoDefault(false);
    connect(cmdVolver_, &QPushButton::clicked, this, &QDialog::accept);

    auto* principal = new QVBoxLayout(this);
    principal->addWidget(fraHistorico);
    principal->addWidget(tabHistorico_, 1);
    principal->addWidget(cmdVolver_, 0, Qt::AlignRight);

    connect(cmdCargarSorteos_, &QPushButton::clicked, this, &frmHistoricoSorteos::CargarFicheroSorteos);
    connect(cmdAnadirSorteo_, &QPushButton::clicked, this, &frmHistoricoSorteos::AnadirSorteoAMano);
    connect(trabajo_, &TrabajoLargo::terminado, this, [this](const QString& error) {
        Bloquear(false);
        if (!error.isEmpty()) CajaMensaje::Error(this, QStringLiteral("ERROR: ") + error);
        MostrarResultado();
        emit comprobacionTerminada();
    });

    QuitarMenuCerrar(this);
    resize(860, 640);
    CargarHistorico();
}

frmHistoricoSorteos::~frmHistoricoSorteos() = default;

bool frmHistoricoSorteos::Comprobando() const { return trabajo_->EnMarcha(); }

void frmHistoricoSorteos::closeEvent(QCloseEvent* evento)
{
    if (Comprobando()) evento->ignore();
    else QDialog::closeEvent(evento);
}

// --- Building -------------------------------------------------------------------

QWidget* frmHistoricoSorteos::ConstruirComprobar()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("picComprobar"));
    const bool hayFinales = contexto_.apuestasFinales && contexto_.numApuestasFinales > 0;
    optOrigen_[0] = new QRadioButton(TextoOrigenFinales(hayFinales ? contexto_.numApuestasFinales : 0), pagina);
    optOrigen_[1] = new QRadioButton(T(u"Fichero de apuestas :", u"Bet file :"), pagina);
    for (int i = 0; i < 2; ++i) {
        optOrigen_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("optOrigen_%1").arg(i));
        connect(optOrigen_[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, &frmHistoricoSorteos::OrigenCambiado);
    }
    txtFicheroASCII_ = new QLineEdit(pagina);
    txtFicheroASCII_->setObjectName(QStringLiteral("txtFicheroASCII"));
    txtFicheroASCII_->setReadOnly(true);
    cmdDesdeFichero_ = new QPushButton(QStringLiteral("Ascii"), pagina);
    cmdDesdeFichero_->setObjectName(QStringLiteral("cmdDesdeFichero"));
    cmdDesdeFichero_->setToolTip(T(u"Abrir una combinación en ASCII", u"Open ASCII File"));
    cmdComprobar_ = new QPushButton(T(u"&Comprobar", u"&Check"), pagina);
    cmdComprobar_->setObjectName(QStringLiteral("cmdComprobar"));
    cmdComprobar_->setToolTip(T(u"Comprueba las apuestas en todos los sorteos del intervalo",
                                u"Check the bets against every draw of the range"));
    lblComprobando_ = new QLabel(T(u"Comprobando ...", u"Checking ..."), pagina);
    lblComprobando_->setObjectName(QStringLiteral("lblComprobando"));
    lblComprobando_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 192); font-weight: bold;"));
    lblComprobando_->setVisible(false);
    connect(cmdDesdeFichero_, &QPushButton::clicked, this, &frmHistoricoSorteos::ElegirFicheroApuestas);
    connect(cmdComprobar_, &QPushButton::clicked, this, &frmHistoricoSorteos::Comprobar);

    auto* origen = new QGridLayout;
    origen->addWidget(optOrigen_[0], 0, 0, 1, 3);
    origen->addWidget(optOrigen_[1], 1, 0);
    origen->addWidget(txtFicheroASCII_, 1, 1);
    origen->addWidget(cmdDesdeFichero_, 1, 2);
    origen->addWidget(cmdComprobar_, 0, 3, 2, 1);
    origen->addWidget(lblComprobando_, 0, 4, 2, 1);
    origen->setColumnStretch(1, 1);

    auto* lblTitPremios = new QLabel(T(u"Premios en el intervalo", u"Prizes over the range"), pagina);
    lblTitPremios->setObjectName(QStringLiteral("lblTitPremios"));
    tblPremios_ = Tabla("tblPremios", {T(u"Categoría", u"Class"), T(u"Apuestas", u"Bets"), T(u"Sorteos", u"Draws")}, pagina);
    tblPremios_->setRowCount(kClasesConPremio);
    for (int c = 0; c < kClasesConPremio; ++c) {
        tblPremios_->setItem(c, 0, Celda(QStringLiteral("De ") + TextoClase(c), Qt::AlignLeft | Qt::AlignVCenter));
        tblPremios_->setItem(c, 1, Celda(QStringLiteral("-")));
        tblPremios_->setItem(c, 2, Celda(QStringLiteral("-")));
    }
    tblPremios_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblPremios_->setMinimumWidth(250);
    tblPremios_->setToolTip(T(u"Pares (apuesta, sorteo) de cada categoría con premio, y sorteos en que se alcanzó",
                              u"(bet, draw) pairs in each prize class, and the draws in which it was reached"));

    lblGastado_ = new QLabel(pagina);
    lblGastado_->setObjectName(QStringLiteral("lblGastado"));
    lblGastado_->setWordWrap(true);

    auto* lblTitMejores = new QLabel(T(u"Mejores sorteos (6 primeras categorías)", u"Best draws (6 highest classes)"), pagina);
    lblTitMejores->setObjectName(QStringLiteral("lblTitMejoresSorteos"));
    tblMejoresSorteos_ = Tabla("tblMejoresSorteos",
                               {T(u"Fecha", u"Date"), T(u"Combinación ganadora", u"Winning numbers"), T(u"Mejor", u"Best"),
                                T(u"Apuestas", u"Bets"), T(u"Apuestas premiadas", u"Winning bets")},
                               pagina);
    tblMejoresSorteos_->horizontalHeader()->setStretchLastSection(true);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(lblTitPremios);
    izquierda->addWidget(tblPremios_, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(lblTitMejores);
    derecha->addWidget(tblMejoresSorteos_, 1);
    auto* tablas = new QHBoxLayout;
    tablas->addLayout(izquierda, 2);
    tablas->addLayout(derecha, 5);

    auto* l = new QVBoxLayout(pagina);
    l->addLayout(origen);
    l->addLayout(tablas, 1);
    l->addWidget(lblGastado_);

    optOrigen_[0]->setEnabled(hayFinales);
    optOrigen_[hayFinales ? 0 : 1]->setChecked(true);
    OrigenCambiado();
    return pagina;
}

QWidget* frmHistoricoSorteos::ConstruirFrecuencias()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("picFrecuencias"));
    auto* lblTitOrden = new QLabel(T(u"Ordenar por :", u"Sort by :"), pagina);
    lblTitOrden->setObjectName(QStringLiteral("lblTitOrden"));
    cboOrden_ = new QComboBox(pagina);
    cboOrden_->setObjectName(QStringLiteral("cboOrden"));
    cboOrden_->addItem(T(u"Número", u"Number"), static_cast<int>(Orden::Numero));
    cboOrden_->addItem(T(u"Veces que ha salido", u"Times drawn"), static_cast<int>(Orden::Frecuencia));
    cboOrden_->addItem(T(u"Sorteos sin salir", u"Draws since last"), static_cast<int>(Orden::Ausencia));
    connect(cboOrden_, &QComboBox::currentIndexChanged, this,
            [this](int i) { OrdenarFrecuencias(static_cast<Orden>(cboOrden_->itemData(i).toInt())); });

    const QStringList columnas{T(u"Nº", u"No."), T(u"Veces", u"Times"), T(u"Sin salir", u"Gap")};
    tblNumeros_ = Tabla("tblFrecuenciaNumeros", columnas, pagina);
    tblEstrellas_ = Tabla("tblFrecuenciaEstrellas", columnas, pagina);
    for (QTableWidget* t : {tblNumeros_, tblEstrellas_}) {
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->setMinimumWidth(200);
        t->setToolTip(T(u"Pulse una cabecera para ordenar", u"Click a header to sort"));
        connect(t->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int columna) { cboOrden_->setCurrentIndex(std::clamp(columna, 0, 2)); });
    }
    graNumeros_ = new GraficoBarras(QColor(90, 120, 200), pagina);
    graNumeros_->setObjectName(QStringLiteral("graNumeros"));
    graEstrellas_ = new GraficoBarras(QColor(230, 150, 40), pagina);
    graEstrellas_->setObjectName(QStringLiteral("graEstrellas"));
    graEstrellas_->setMinimumHeight(120);

    auto* lblTitMarcar = new QLabel(T(u"Marcar en la ventana principal los", u"Mark in the main window the"), pagina);
    lblTitMarcar->setObjectName(QStringLiteral("lblTitMarcar"));
    txtCuantos_ = new QSpinBox(pagina);
    txtCuantos_->setObjectName(QStringLiteral("txtCuantos"));
    txtCuantos_->setRange(1, 50);
    txtCuantos_->setValue(10);
    cmdMarcarMas_ = new QPushButton(T(u"más frecuentes", u"most frequent"), pagina);
    cmdMarcarMas_->setObjectName(QStringLiteral("cmdMarcarMas"));
    cmdMarcarMenos_ = new QPushButton(T(u"menos frecuentes", u"least frequent"), pagina);
    cmdMarcarMenos_->setObjectName(QStringLiteral("cmdMarcarMenos"));
    const bool puedeMarcar = static_cast<bool>(contexto_.marcarNumeros);
    cmdMarcarMas_->setEnabled(puedeMarcar);
    cmdMarcarMenos_->setEnabled(puedeMarcar);
    connect(cmdMarcarMas_, &QPushButton::clicked, this, [this] { MarcarEnPrincipal(true); });
    connect(cmdMarcarMenos_, &QPushButton::clicked, this, [this] { MarcarEnPrincipal(false); });

    cmdGuardarPorcentajes_ = new QPushButton(T(u"Guardar como fichero de porcentajes ...", u"Save as percentages file ..."), pagina);
    cmdGuardarPorcentajes_->setObjectName(QStringLiteral("cmdGuardarPorcentajes"));
    cmdGuardarPorcentajes_->setToolTip(T(u"Las frecuencias de los números escaladas de 1 a 100, para el filtro 12 (Valoraciones)",
                                         u"The frequencies of the numbers scaled to 1..100, for filter 12 (Percentages)"));
    chkSoloMarcados_ = new QCheckBox(T(u"Solo los números marcados", u"Only the marked numbers"), pagina);
    chkSoloMarcados_->setObjectName(QStringLiteral("chkSoloMarcados"));
    chkSoloMarcados_->setToolTip(T(u"El filtro 12 solo admite valores para los números marcados",
                                   u"Filter 12 takes values only for the marked numbers"));
    chkSoloMarcados_->setEnabled(!contexto_.numerosMarcados.empty());
    chkSoloMarcados_->setChecked(!contexto_.numerosMarcados.empty());
    connect(cmdGuardarPorcentajes_, &QPushButton::clicked, this, &frmHistoricoSorteos::GuardarPorcentajes);

    auto* orden = new QHBoxLayout;
    orden->addWidget(lblTitOrden);
    orden->addWidget(cboOrden_);
    orden->addStretch(1);

    auto* graficos = new QVBoxLayout;
    graficos->addWidget(graNumeros_, 3);
    graficos->addWidget(graEstrellas_, 2);
    auto* tablas = new QHBoxLayout;
    tablas->addWidget(tblNumeros_, 3);
    tablas->addWidget(tblEstrellas_, 3);
    tablas->addLayout(graficos, 8);

    auto* acciones = new QHBoxLayout;
    acciones->addWidget(lblTitMarcar);
    acciones->addWidget(txtCuantos_);
    acciones->addWidget(cmdMarcarMas_);
    acciones->addWidget(cmdMarcarMenos_);
    acciones->addStretch(1);
    acciones->addWidget(chkSoloMarcados_);
    acciones->addWidget(cmdGuardarPorcentajes_);

    auto* l = new QVBoxLayout(pagina);
    l->addLayout(orden);
    l->addLayout(tablas, 1);
    l->addLayout(acciones);
    return pagina;
}

// --- The history ------------------------------------------------------------------

void frmHistoricoSorteos::CargarHistorico()
{
    const LecturaSorteos lectura = LeerSorteosPrograma(contexto_.carpetaPrograma, contexto_.idioma);
    if (!lectura.Correcta()) CajaMensaje::Error(this, lectura.error);
    sorteos_ = lectura.sorteos;
    MostrarHistorico();
}

void frmHistoricoSorteos::MostrarHistorico()
{
    const bool hay = !sorteos_.empty();
    lblSorteos_->setText(hay ? T(u"%1 sorteos, del %2 al %3", u"%1 draws, from %2 to %3")
                                   .arg(FormatoCuenta(static_cast<double>(sorteos_.size())),
                                        TextoFechaCorta(sorteos_.front().fecha, contexto_.idioma),
                                        TextoFechaCorta(sorteos_.back().fecha, contexto_.idioma))
                             : T(u"No hay sorteos cargados", u"No draws loaded"));
    for (QDateEdit* d : {dtpDesde_, dtpHasta_}) {
        const QSignalBlocker bloqueo(d);
        d->setEnabled(hay);
        if (!hay) continue;
        d->setDateRange(Fecha(sorteos_.front().fecha), Fecha(sorteos_.back().fecha));
    }
    if (hay) {
        const QSignalBlocker b1(dtpDesde_), b2(dtpHasta_);
        dtpDesde_->setDate(Fecha(sorteos_.front().fecha));
        dtpHasta_->setDate(Fecha(sorteos_.back().fecha));
    }
    RangoCambiado();
}

void frmHistoricoSorteos::RangoCambiado()
{
    desde_ = 1;
    hasta_ = 0;
    if (!sorteos_.empty()) {
        const int32_t a = DeFecha(dtpDesde_->date()), b = DeFecha(dtpHasta_->date());
        const auto primero = std::lower_bound(sorteos_.begin(), sorteos_.end(), a,
                                              [](const SorteoHistorico& s, int32_t f) { return s.fecha < f; });
        const auto fin = std::upper_bound(sorteos_.begin(), sorteos_.end(), b,
                                          [](int32_t f, const SorteoHistorico& s) { return f < s.fecha; });
        if (primero < fin) {
            desde_ = static_cast<std::size_t>(primero - sorteos_.begin());
            hasta_ = static_cast<std::size_t>(fin - sorteos_.begin()) - 1;
        }
    }
    const std::size_t n = desde_ <= hasta_ ? hasta_ - desde_ + 1 : 0;
    lblSorteosRango_->setText(T(u"%1 sorteos en el intervalo", u"%1 draws in the range").arg(FormatoCuenta(static_cast<double>(n))));
    estadistica_ = CalcularEstadistica(sorteos_, desde_, hasta_);
    MostrarFrecuencias();
    // A check belongs to the range it ran on.
    resultado_.reset();
    MostrarResultado();
}

// --- Frequencies -----------------------------------------------------------------------

void frmHistoricoSorteos::OrdenarFrecuencias(Orden orden)
{
    orden_ = orden;
    if (cboOrden_->currentIndex() != static_cast<int>(orden)) {
        const QSignalBlocker bloqueo(cboOrden_);
        cboOrden_->setCurrentIndex(static_cast<int>(orden));
    }
    MostrarFrecuencias();
}

void frmHistoricoSorteos::MostrarFrecuencias()
{
    auto llenar = [this](QTableWidget* tabla, GraficoBarras* grafico, int cuantos, const int32_t* frecuencia,
                         const int32_t* ausencia) {
        std::vector<int> orden(static_cast<std::size_t>(cuantos));
        std::iota(orden.begin(), orden.end(), 1);
        if (orden_ == Orden::Frecuencia)
            std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return frecuencia[a] > frecuencia[b]; });
        else if (orden_ == Orden::Ausencia)
            std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return ausencia[a] > ausencia[b]; });
        tabla->setRowCount(cuantos);
        QStringList etiquetas;
        std::vector<int> valores;
        for (int fila = 0; fila < cuantos; ++fila) {
            const int x = orden[static_cast<std::size_t>(fila)];
            tabla->setItem(fila, 0, Celda(QString::number(x), Qt::AlignCenter));
            tabla->setItem(fila, 1, Celda(FormatoCuenta(frecuencia[x])));
            tabla->setItem(fila, 2, Celda(FormatoCuenta(ausencia[x])));
            etiquetas << QString::number(x);
            valores.push_back(frecuencia[x]);
        }
        grafico->EstablecerValores(etiquetas, valores);
    };
    llenar(tblNumeros_, graNumeros_, 50, estadistica_.frecuenciaNumeros.data(), estadistica_.ausenciaNumeros.data());
    llenar(tblEstrellas_, graEstrellas_, 12, estadistica_.frecuenciaEstrellas.data(), estadistica_.ausenciaEstrellas.data());
    graNumeros_->EstablecerTitulo(T(u"Números: veces que han salido", u"Numbers: times drawn"));
    graEstrellas_->EstablecerTitulo(T(u"Estrellas: veces que han salido", u"Stars: times drawn"));
    const bool hay = estadistica_.sorteos > 0;
    cmdGuardarPorcentajes_->setEnabled(hay);
    cmdMarcarMas_->setEnabled(hay && contexto_.marcarNumeros);
    cmdMarcarMenos_->setEnabled(hay && contexto_.marcarNumeros);
}

void frmHistoricoSorteos::MarcarEnPrincipal(bool masFrecuentes)
{
    if (!contexto_.marcarNumeros || estadistica_.sorteos == 0) return;
    // The main window's marks are replaced and its final bets discarded: ask first, as the
    // main window does before it discards its work.
    const bool hayFinales = contexto_.apuestasFinales && contexto_.numApuestasFinales > 0;
    if (hayFinales || !contexto_.numerosMarcados.empty()) {
        const QString pregunta =
            hayFinales ? T(u"SE SUSTITUIRAN LOS NUMEROS MARCADOS EN LA VENTANA PRINCIPAL Y SE PERDERAN SUS APUESTAS FINALES, "
                           u"¿ DESEA CONTINUAR DE TODAS FORMAS ?",
                           u"THE NUMBERS MARKED IN THE MAIN WINDOW WILL BE REPLACED AND ITS FINAL TICKETS LOST, CONTINUE ?")
                       : T(u"SE SUSTITUIRAN LOS NUMEROS MARCADOS EN LA VENTANA PRINCIPAL, ¿ DESEA CONTINUAR DE TODAS FORMAS ?",
                           u"THE NUMBERS MARKED IN THE MAIN WINDOW WILL BE REPLACED, CONTINUE ?");
        if (!CajaMensaje::Pregunta(this, pregunta)) return;
    }
    const std::vector<int> numeros = NumerosPorFrecuencia(estadistica_, txtCuantos_->value(), masFrecuentes);
    contexto_.marcarNumeros(numeros);
    contexto_.numerosMarcados = numeros;
    if (hayFinales) {
        // The main window has no final bets any more: they can no longer be checked here.
        contexto_.numApuestasFinales = 0;
        optOrigen_[0]->setText(TextoOrigenFinales(0));
        if (optOrigen_[0]->isChecked()) optOrigen_[1]->setChecked(true);
        optOrigen_[0]->setEnabled(false);
    }
    chkSoloMarcados_->setEnabled(true);
    chkSoloMarcados_->setChecked(true);
    QStringList texto;
    for (int n : numeros) texto << Dos(n);
    CajaMensaje::Informacion(this, T(u"Números marcados en la ventana principal: ", u"Numbers marked in the main window: ")
                                       + texto.join(u' '));
}

void frmHistoricoSorteos::GuardarPorcentajes()
{
    if (estadistica_.sorteos == 0) return;
    const QString ruta = PedirFichero(true, T(u"Guardar Porcentajes", u"Save Percentages"),
                                T(u"Ficheros de porcentajes (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|",
                                  u"File of Percentages (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|"),
                                TipoFichero::Filtros, QStringLiteral("porcentajes_historico.txt"));
    if (ruta.isEmpty()) return;
    std::array<int, 51> valores = ValoracionesPorFrecuencia(estadistica_);
    if (chkSoloMarcados_->isChecked() && chkSoloMarcados_->isEnabled()) {
        std::array<bool, 51> marcado{};
        for (int n : contexto_.numerosMarcados)
            if (n >= 1 && n <= 50) marcado[static_cast<std::size_t>(n)] = true;
        for (int n = 1; n <= 50; ++n)
            if (!marcado[static_cast<std::size_t>(n)]) valores[static_cast<std::size_t>(n)] = 0;
    }
    QString error;
    if (!GuardarFicheroSeguro(ruta, TextoPorcentajes(valores), &error))
        CajaMensaje::Error(this, Mensaje(90, contexto_.idioma) + QStringLiteral(" (") + error + u')');
    else
        AvisarGuardado(this, contexto_.idioma, ruta);
}

// --- Loading and adding draws ------------------------------------------------------------

void frmHistoricoSorteos::CargarFicheroSorteos()
{
    const QString ruta = PedirFichero(false, T(u"Abrir Fichero de Sorteos", u"Open File of Draws"),
                                      T(u"Ficheros de sorteos (*.CSV)|*.CSV|Ficheros de texto (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|",
                                        u"Files of draws (*.CSV)|*.CSV|Text files (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|"),
                                      TipoFichero::Sorteos);
    if (ruta.isEmpty()) return;
    const LecturaSorteos lectura = LeerSorteos(ruta, contexto_.idioma);
    if (!lectura.Correcta()) {
        CajaMensaje::Error(this, lectura.error);
        return;
    }
    QString error;
    if (!GuardarSorteosPrograma(contexto_.carpetaPrograma, lectura.sorteos, &error)) {
        CajaMensaje::Error(this, Mensaje(28, contexto_.idioma) + QStringLiteral(" (") + error + u')');
        return;
    }
    sorteos_ = lectura.sorteos;
    MostrarHistorico();
    if (lectura.totalRechazadas > 0)
        CajaMensaje::Aviso(this, T(u"AVISO: Líneas no leídas del fichero:", u"WARNING: Lines of the file not read:")
                                     + QStringLiteral("\r\n") + TextoRechazos(lectura, contexto_.idioma));
}

bool frmHistoricoSorteos::AnadirSorteoDado(const SorteoHistorico& sorteo)
{
    if (!SorteoValido(sorteo)) {
        CajaMensaje::Error(this, T(u"ERROR: Un sorteo tiene 5 números distintos del 1 al 50 y 2 estrellas distintas del 1 al 12",
                                   u"ERROR: A draw has 5 different numbers 1 to 50 and 2 different stars 1 to 12"));
        return false;
    }
    std::vector<SorteoHistorico> nuevos = sorteos_;
    if (!AnadirSorteo(nuevos, sorteo)) {
        CajaMensaje::Error(this, T(u"ERROR: Ya hay un sorteo con esa fecha y otro resultado",
                                   u"ERROR: There is already a draw on that date with another result"));
        return false;
    }
    QString error;
    if (!GuardarSorteosPrograma(contexto_.carpetaPrograma, nuevos, &error)) {
        CajaMensaje::Error(this, Mensaje(28, contexto_.idioma) + QStringLiteral(" (") + error + u')');
        return false;
    }
    sorteos_ = std::move(nuevos);
    MostrarHistorico();
    return true;
}

void frmHistoricoSorteos::AnadirSorteoAMano()
{
    QDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("frmAnadirSorteo"));
    dialogo.setWindowTitle(T(u"Añadir sorteo", u"Add draw"));
    dialogo.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* fecha = new QDateEdit(QDate::currentDate(), &dialogo);
    fecha->setObjectName(QStringLiteral("dtpFecha"));
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecha->setCalendarPopup(true);
    auto* numeros = new QHBoxLayout;
    std::array<QSpinBox*, 7> cajas{};
    for (int i = 0; i < 7; ++i) {
        auto* c = new QSpinBox(&dialogo);
        c->setObjectName(i < 5 ? QStringLiteral("txtNumero_%1").arg(i) : QStringLiteral("txtEstrella_%1").arg(i - 5));
        c->setRange(1, i < 5 ? 50 : 12);
        c->setValue(i < 5 ? i + 1 : i - 4);
        cajas[static_cast<std::size_t>(i)] = c;
        if (i == 5) numeros->addWidget(new QLabel(QStringLiteral("+"), &dialogo));
        numeros->addWidget(c);
    }
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    botones->setObjectName(QStringLiteral("botones"));
    connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    auto* forma = new QFormLayout(&dialogo);
    forma->addRow(T(u"Fecha :", u"Date :"), fecha);
    forma->addRow(T(u"Números + estrellas :", u"Numbers + stars :"), numeros);
    forma->addRow(botones);
    while (dialogo.exec() == QDialog::Accepted) {
        SorteoHistorico s;
        s.fecha = DeFecha(fecha->date());
        for (int i = 0; i < 5; ++i) s.numeros[static_cast<std::size_t>(i)] = static_cast<uint8_t>(cajas[static_cast<std::size_t>(i)]->value());
        for (int i = 0; i < 2; ++i) s.estrellas[static_cast<std::size_t>(i)] = static_cast<uint8_t>(cajas[static_cast<std::size_t>(i) + 5]->value());
        if (AnadirSorteoDado(s)) return;   // a refused draw keeps the dialog with what was typed
    }
}

// --- Checking ----------------------------------------------------------------------------

void frmHistoricoSorteos::OrigenCambiado()
{
    const bool fichero = optOrigen_[1]->isChecked();
    txtFicheroASCII_->setEnabled(fichero);
    cmdDesdeFichero_->setEnabled(fichero && !Comprobando());
}

void frmHistoricoSorteos::ElegirFicheroApuestas()
{
    const QString ruta = PedirFichero(false, T(u"Abrir Fichero", u"Open File"),
                                      T(u"Ficheros de Apuestas (*.TXT)|*.TXT|Ficheros de Apuestas (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|",
                                        u"Tickets Files (*.TXT)|*.TXT|Tickets Files (*.ASC)|*.ASC|Todos los archivos (*.*)|*.*|"),
                                      TipoFichero::Apuestas);
    if (ruta.isEmpty()) return;
    rutaApuestas_ = ruta;
    txtFicheroASCII_->setText(NombreDeRuta(ruta));
    txtFicheroASCII_->setToolTip(ruta);
}

void frmHistoricoSorteos::Bloquear(bool bloqueada)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cmdComprobar_, cmdVolver_, cmdCargarSorteos_, cmdAnadirSorteo_, dtpDesde_,
                                                       dtpHasta_, optOrigen_[1]})
        w->setEnabled(!bloqueada);
    optOrigen_[0]->setEnabled(!bloqueada && contexto_.apuestasFinales && contexto_.numApuestasFinales > 0);
    lblComprobando_->setVisible(bloqueada);
    OrigenCambiado();
    if (!bloqueada) {
        dtpDesde_->setEnabled(!sorteos_.empty());
        dtpHasta_->setEnabled(!sorteos_.empty());
    }
}

void frmHistoricoSorteos::Comprobar()
{
    if (Comprobando()) return;
    if (desde_ > hasta_) {
        CajaMensaje::Error(this, T(u"ERROR: No hay sorteos en el intervalo", u"ERROR: There are no draws in the range"));
        return;
    }
    const bool fichero = optOrigen_[1]->isChecked();
    // The main window's final bets are read where they are, never copied: this
    // window is modal, and nothing it does releases them (a change of the marks
    // only sets their count to 0).
    std::shared_ptr<const MatrizBytes> finales;
    std::size_t filas = 0;
    if (!fichero) {
        filas = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, contexto_.numApuestasFinales)),
                                      contexto_.apuestasFinales ? contexto_.apuestasFinales->Filas() : 0);
        if (filas == 0) {
            CajaMensaje::Error(this, Mensaje(2, contexto_.idioma));
            return;
        }
        finales = std::shared_ptr<const MatrizBytes>(contexto_.apuestasFinales, [](const MatrizBytes*) {});
    } else if (rutaApuestas_.isEmpty()) {
        CajaMensaje::Error(this, Mensaje(82, contexto_.idioma));
        return;
    }

    resultado_.reset();
    Bloquear(true);
    const std::vector<SorteoHistorico> sorteos = sorteos_;
    const std::size_t desde = desde_, hasta = hasta_;
    const QString ruta = fichero ? rutaApuestas_ : QString();
    const int idioma = contexto_.idioma;
    TrabajoLargo* trabajo = trabajo_;
    trabajo_->Iniciar([this, trabajo, finales, filas, sorteos, desde, hasta, ruta, idioma] {
        std::shared_ptr<const MatrizBytes> apuestas = finales;
        std::size_t n = filas;
        if (!ruta.isEmpty()) {
            OpcionesImportacion o;
            o.conEstrellas = true;
            o.idioma = idioma;
            o.progreso = trabajo->Callback();
            ResultadoImportacion leido = ImportarASCII(ruta, o);
            if (leido.detenido) return;
            if (!leido.texto.isEmpty()) {
                const bool error = leido.apuestas == 0 && leido.mensaje == 1;
                const QString texto = leido.texto;
                trabajo->EnHiloVentana([this, error, texto] {
                    if (error) CajaMensaje::Error(this, texto);
                    else CajaMensaje::Aviso(this, texto);
                });
            }
            if (leido.apuestas == 0) return;
            n = leido.tabla.Filas();
            apuestas = std::make_shared<const MatrizBytes>(std::move(leido.tabla));
        }
        OpcionesComprobacionHistorico o;
        o.maximoApuestasListadas = 5;
        o.progreso = trabajo->Callback();
        auto r = std::make_shared<ResultadoComprobacionHistorico>(
            ComprobarHistorico(*apuestas, n, sorteos, desde, hasta, o));
        if (r->detenido) return;
        trabajo->EnHiloVentana([this, r, apuestas] {
            resultado_ = std::move(*r);
            apuestasComprobadas_ = apuestas;
        });
    });
}

void frmHistoricoSorteos::MostrarResultado()
{
    tblMejoresSorteos_->setRowCount(0);
    if (!resultado_ || !resultado_->valido) {
        for (int c = 0; c < kClasesConPremio; ++c) {
            tblPremios_->item(c, 1)->setText(QStringLiteral("-"));
            tblPremios_->item(c, 2)->setText(QStringLiteral("-"));
        }
        lblGastado_->setText(resultado_ ? Mensaje(83, contexto_.idioma) : QString());
        return;
    }
    const ResultadoComprobacionHistorico& r = *resultado_;
    for (int c = 0; c < kClasesConPremio; ++c) {
        int64_t sorteosConClase = 0;
        for (const auto& cuentas : r.porSorteo) sorteosConClase += cuentas[static_cast<std::size_t>(c)] > 0;
        const int64_t pares = r.clases[static_cast<std::size_t>(c)];
        tblPremios_->item(c, 1)->setText(pares ? FormatoCuenta(static_cast<double>(pares)) : QStringLiteral("-"));
        tblPremios_->item(c, 2)->setText(sorteosConClase ? FormatoCuenta(static_cast<double>(sorteosConClase)) : QStringLiteral("-"));
        const QColor fondo = pares == 0 ? QColor(Qt::white) : c < kClasesMayores ? QColor(192, 255, 192) : QColor(255, 255, 128);
        for (int col = 0; col < 3; ++col) tblPremios_->item(c, col)->setBackground(fondo);
    }
    const double importe = static_cast<double>(r.sorteos) * static_cast<double>(r.apuestas) * contexto_.precioApuesta;
    lblGastado_->setText(T(u"Gastado: %1 sorteos x %2 apuestas x %3 = %4", u"Spent: %1 draws x %2 bets x %3 = %4")
                             .arg(FormatoCuenta(r.sorteos), FormatoCuenta(static_cast<double>(r.apuestas)),
                                  FormatoPrecio(contexto_.precioApuesta), FormatoPrecio(importe)));

    // The best draws: best class first, the newest first within a class.
    std::vector<const SorteoDestacado*> orden;
    for (const SorteoDestacado& d : r.destacados) orden.push_back(&d);
    std::stable_sort(orden.begin(), orden.end(), [](const SorteoDestacado* a, const SorteoDestacado* b) {
        return a->mejorClase != b->mejorClase ? a->mejorClase < b->mejorClase : a->sorteo > b->sorteo;
    });
    tblMejoresSorteos_->setRowCount(static_cast<int>(orden.size()));
    for (int fila = 0; fila < static_cast<int>(orden.size()); ++fila) {
        const SorteoDestacado& d = *orden[static_cast<std::size_t>(fila)];
        const SorteoHistorico& s = sorteos_[static_cast<std::size_t>(d.sorteo)];
        QStringList lista;
        for (const AciertoMayor& a : d.apuestas)
            lista << TextoApuesta(apuestasComprobadas_->Fila(static_cast<std::size_t>(a.apuesta))) + QStringLiteral(" (")
                         + TextoClase(a.clase) + u')';
        if (d.apuestasMayores > static_cast<int64_t>(d.apuestas.size())) lista << QStringLiteral("...");
        tblMejoresSorteos_->setItem(fila, 0, Celda(TextoFechaCorta(s.fecha, contexto_.idioma), Qt::AlignCenter));
        tblMejoresSorteos_->setItem(fila, 1, Celda(frmElegirSorteo::TextoSorteo(s).mid(13), Qt::AlignCenter));
        tblMejoresSorteos_->setItem(fila, 2, Celda(TextoClase(d.mejorClase), Qt::AlignCenter));
        tblMejoresSorteos_->setItem(fila, 3, Celda(FormatoCuenta(static_cast<double>(d.apuestasMayores))));
        auto* celda = Celda(lista.join(QStringLiteral(";  ")), Qt::AlignLeft | Qt::AlignVCenter);
        celda->setToolTip(lista.join(u'\n'));
        tblMejoresSorteos_->setItem(fila, 4, celda);
        if (d.mejorClase < 3)
            for (int col = 0; col < 5; ++col) tblMejoresSorteos_->item(fila, col)->setBackground(QColor(192, 255, 192));
    }
    tblMejoresSorteos_->resizeColumnsToContents();
    tblMejoresSorteos_->horizontalHeader()->setStretchLastSection(true);
}
