// The draw history window: the pages of its two tabs (checking bets, frequencies).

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
#include "ventanas/comprobacion/TablasHistorico.h"

using namespace historico;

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
