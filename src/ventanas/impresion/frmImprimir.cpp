/*
 * Print panel for a set of bets. The user picks bets per ticket, which tickets to print (all, a
 * range or one), paper, orientation and margins, and sees a preview of the first ticket that would
 * be printed. Tickets or a one-page summary then go to a printer or a PDF file. The constructor
 * must build the widgets before the texts are set, because PonerTextos finds them by object name.
 * Every print and the closing step first pass through ComprobarMargenes, which stores the margins
 * in the shared EstadoTrabajo. numBoletos_, derived from the bet count and bets per ticket, bounds
 * every ticket number checked.
 */
#include "ventanas/impresion/frmImprimir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "motor/EstadoTrabajo.h"
#include "motor/MatrizBytes.h"
#include "nucleo/Mensaje.h"
#include "nucleo/impresion/PintarDibujo.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/FiltroTeclaCaja.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/ReservarLugar.h"
#include "ventanas/impresion/SalidaImpresion.h"
#include "ventanas/impresion/frmGraficoAyudaReverso.h"

namespace {

// A whole number in a box (blanks around it ignored), or nothing.
std::optional<int64_t> Valor(const QLineEdit* caja)
{
    // toLongLong fails on an empty box, on letters and on values beyond 64 bits, and each of these
    // gives nothing.
    bool ok = false;
    const qlonglong v = caja->text().trimmed().toLongLong(&ok);
    return ok ? std::optional<int64_t>(v) : std::nullopt;
}

// The picture of a ticket beside the margins, at 30 twips a pixel, framed.
QPixmap ImagenBoleto(const Dibujo& boleto)
{
    // The picture is built at 30 twips a pixel; the frame is drawn one pixel inside the right and
    // bottom edges so it stays within the image.
    QImage img = ImagenDibujo(boleto, 30.0);
    QPainter p(&img);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(img.rect().adjusted(0, 0, -1, -1));
    return QPixmap::fromImage(img);
}

}  // namespace

frmImprimir::frmImprimir(EstadoTrabajo& estado, uint8_t publicFormOrigen, const MatrizBytes& apuestas,
                         int32_t publicApuestasImprimir, const QString& nombreBase, QWidget* padre, const QString& rutaConfig)
    : QDialog(padre), estado_(estado), origen_(publicFormOrigen), apuestas_(apuestas),
      numApuestas_(std::max<int32_t>(0, publicApuestasImprimir)), rutaConfig_(rutaConfig), idioma_(estado.Idioma)
{
    setObjectName(QStringLiteral("frmImprimir"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Construir();
    PonerTextos();

    // Load: "Reverso Boletos" and 5 a ticket, the base name (source 0), counts and price, the
    // printers, the ticket type and the first draw type, the print settings.
    cboTipoPapel_->setCurrentIndex(2);
    cboApuestasPorBoleto_->setCurrentIndex(4);
    // Called directly because its signal, activated, is only emitted when the user picks an item,
    // not on setCurrentIndex.
    CambiarApuestasPorBoleto();
    if (origen_ == 0) txtNombreQuinielaBase_->setText(nombreBase.trimmed());
    // The price shown is the bet count times the price of one bet.
    lblPrecio_->setText(FormatoPrecio(numApuestas_ * estado_.PrecioApuesta));
    LlenarImpresoras(cboNombreImpresora_);
    cboTipoBoleto_->setCurrentIndex(0);
    CambiarTipoBoleto();
    cboTipoSorteo_->setCurrentIndex(0);
    // The top margin goes in the Altura box and the left margin in the Anchura box;
    // ComprobarMargenes reads them back in that order.
    txtAlturaREVERSOBOLETOS_->setText(QString::number(estado_.MargenSuperior));
    txtAnchuraREVERSOBOLETOS_->setText(QString::number(estado_.MargenIzquierdo));
    // A stored orientation of 1 selects the second item; any other value selects the first. Volver
    // writes the index back.
    cboOrientacion_->setCurrentIndex(estado_.OrientacionPapel == 1 ? 1 : 0);
    optImBoletos_[2]->setChecked(true);
    CambiarModo();
    // The picture follows everything that changes the first ticket to print.
    for (QLineEdit* c : {txtNombreQuinielaBase_, txtPriBoleto_, txtNBoleto_})
        connect(c, &QLineEdit::textChanged, this, &frmImprimir::ActualizarVistaPrevia);
    for (QCheckBox* c : {chkImprimirEstrellas_, chkCodigoBarras_, chkCabeceraBoleto_})
        connect(c, &QCheckBox::toggled, this, &frmImprimir::ActualizarVistaPrevia);
    connect(cboTipoSorteo_, &QComboBox::currentIndexChanged, this, &frmImprimir::ActualizarVistaPrevia);
    // One refresh once everything above is loaded, so the first picture matches the initial
    // settings.
    ActualizarVistaPrevia();
    // The predicate is true only after Volver has set cerrando_.
    QuitarMenuCerrar(this, [this] { return cerrando_; });
}

void frmImprimir::Construir()
{
    // Every control is a child of the dialog and named, which is what lets PonerTextos and
    // findChild reach them later.
    auto etiqueta = [this](const char* nombre) { return Nombrar(new QLabel(this), QString::fromLatin1(nombre)); };
    auto grupo = [this](const char* nombre) {
        auto* g = Nombrar(new QGroupBox(this), QString::fromLatin1(nombre));
        return g;
    };
    // Margin boxes use filter mode 8 and ticket-number boxes mode 1; all of them are right-aligned
    // and of fixed width.
    auto caja = [this](const char* nombre, int modo, int ancho) {
        auto* c = Nombrar(new QLineEdit(this), QString::fromLatin1(nombre));
        AplicarFiltroTecla(c, modo);
        c->setFixedWidth(ancho);
        c->setAlignment(Qt::AlignRight);
        return c;
    };
    auto combo = [this](const char* nombre, const QStringList& elementos) {
        auto* c = Nombrar(new QComboBox(this), QString::fromLatin1(nombre));
        // Each item's data is its position; PonerTextos later changes only the captions.
        for (int i = 0; i < elementos.size(); ++i) c->addItem(elementos[i], i);
        return c;
    };

    // General information.
    auto* info = grupo("lblTitInfoGeneral");
    auto* gi = new QGridLayout(info);
    txtNombreQuinielaBase_ = Nombrar(new QLineEdit(this), QStringLiteral("txtNombreQuinielaBase"));
    lblBoletos_ = etiqueta("lblBoletos");
    lblPrecio_ = etiqueta("lblPrecio");
    gi->addWidget(etiqueta("lblTitBase"), 0, 0);
    gi->addWidget(txtNombreQuinielaBase_, 0, 1);
    gi->addWidget(etiqueta("lblTitBoletos"), 1, 0);
    gi->addWidget(lblBoletos_, 1, 1);
    gi->addWidget(etiqueta("lblTitPrecio"), 2, 0);
    gi->addWidget(lblPrecio_, 2, 1);
    auto* resumen = Nombrar(new ImagenBoton(style()->standardIcon(QStyle::SP_FileDialogDetailedView), 24, this),
                            QStringLiteral("cmdImprimirResumen"));
    gi->addWidget(resumen, 0, 2, 3, 1, Qt::AlignCenter);

    // Tickets.
    auto* config = grupo("lblTitConfigBoletos");
    auto* gc = new QGridLayout(config);
    cboApuestasPorBoleto_ = combo("cboApuestasPorBoleto", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                                           QStringLiteral("4"), QStringLiteral("5")});
    chkImprimirEstrellas_ = Nombrar(new QCheckBox(this), QStringLiteral("chkImprimirEstrellas"));
    chkCodigoBarras_ = Nombrar(new QCheckBox(this), QStringLiteral("chkCodigoBarras"));
    chkCabeceraBoleto_ = Nombrar(new QCheckBox(this), QStringLiteral("chkCabeceraBoleto"));
    // Stars, bar codes and header all start switched on.
    for (QCheckBox* c : {chkImprimirEstrellas_, chkCodigoBarras_, chkCabeceraBoleto_}) c->setChecked(true);
    cboTipoBoleto_ = combo("cboTipoBoleto", {QStringLiteral("España: 1 Sort. ó 1 ó 2 Semanas")});
    lblColorBoleto_ = etiqueta("lblColorBoleto");
    lblColorBoleto_->setAlignment(Qt::AlignCenter);
    lblTitTipoSorteo_ = etiqueta("lblTitTipoSorteo");
    cboTipoSorteo_ = combo("cboTipoSorteo", {QStringLiteral("España: Un sorteo"), QStringLiteral("España: Semana en curso"),
                                             QStringLiteral("España: Dos semanas")});
    // The draw type stays hidden until CambiarTipoBoleto shows it, which the constructor does.
    lblTitTipoSorteo_->hide();
    cboTipoSorteo_->hide();
    // f is the current row; the post-increment on the second column moves to the next row.
    int f = 0;
    gc->addWidget(etiqueta("lblTitApuestasxBoleto"), f, 0);
    gc->addWidget(cboApuestasPorBoleto_, f++, 1, Qt::AlignLeft);
    gc->addWidget(etiqueta("lblTitImprimirEstrellas"), f, 0);
    gc->addWidget(chkImprimirEstrellas_, f++, 1);
    gc->addWidget(etiqueta("lblTitCodigoBarras"), f, 0);
    gc->addWidget(chkCodigoBarras_, f++, 1);
    gc->addWidget(etiqueta("lblTitCabeceraBoleto"), f, 0);
    gc->addWidget(chkCabeceraBoleto_, f++, 1);
    gc->addWidget(etiqueta("lblTitTipoBoleto"), f, 0);
    gc->addWidget(cboTipoBoleto_, f++, 1);
    gc->addWidget(lblColorBoleto_, f++, 0, 1, 2);
    gc->addWidget(lblTitTipoSorteo_, f, 0);
    gc->addWidget(cboTipoSorteo_, f++, 1);

    // Printer options.
    auto* opciones = grupo("lblTitOpcionesImpresion");
    auto* go = new QGridLayout(opciones);
    cboNombreImpresora_ = Nombrar(new QComboBox(this), QStringLiteral("cboNombreImpresora"));
    cboNombreImpresora_->setMinimumContentsLength(18);
    cboNombreImpresora_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboTipoPapel_ = combo("cboTipoPapel", {QStringLiteral("Boletos Oficiales"), QStringLiteral("Papel en Blanco"),
                                           QStringLiteral("Reverso Boletos")});
    cboOrientacion_ = combo("cboOrientacion", {QStringLiteral("Horizontal"), QStringLiteral("Vertical")});
    txtAnchuraREVERSOBOLETOS_ = caja("txtAnchuraREVERSOBOLETOS", 8, 70);
    txtAlturaREVERSOBOLETOS_ = caja("txtAlturaREVERSOBOLETOS", 8, 70);
    auto* ayuda = Nombrar(new QPushButton(QStringLiteral("?"), this), QStringLiteral("cmdGraficoAyudaImpresionReverso"));
    ayuda->setAutoDefault(false);
    ayuda->setFixedWidth(28);
    auto* reverso = etiqueta("imgReverso");
    // Until this is set, ActualizarVistaPrevia returns without drawing.
    imgReverso_ = reverso;
    f = 0;
    go->addWidget(etiqueta("lblTitImpresora"), f, 0);
    go->addWidget(cboNombreImpresora_, f++, 1, 1, 3);
    go->addWidget(etiqueta("lblTitTipoPapel"), f, 0);
    go->addWidget(cboTipoPapel_, f++, 1, 1, 3);
    go->addWidget(etiqueta("lblTitOrientacion"), f, 0);
    go->addWidget(cboOrientacion_, f++, 1, 1, 3);
    go->addWidget(etiqueta("lblTitOpciones"), f++, 0);
    go->addWidget(etiqueta("lblTitMargenIzquierdo"), f, 0);
    go->addWidget(txtAnchuraREVERSOBOLETOS_, f, 1);
    // The help button spans both margin rows, beside the two boxes it explains.
    go->addWidget(ayuda, f++, 2, 2, 1, Qt::AlignVCenter);
    go->addWidget(etiqueta("lblTitMargenSuperior"), f, 0);
    go->addWidget(txtAlturaREVERSOBOLETOS_, f++, 1);
    go->addWidget(etiqueta("lblTitMargenesValoresNegativos"), f++, 0, 1, 4);
    go->addWidget(reverso, f++, 0, 1, 4, Qt::AlignCenter);

    // Print modes and their boxes.
    auto* modos = new QGridLayout;
    const char* titulos[] = {"lblTitImprimirTodos", "lblTitImprimirIntervalo", "lblTitImprimirUno"};
    for (int i = 0; i < 3; ++i) {
        optImBoletos_[i] = Nombrar(new QRadioButton(this), QStringLiteral("optImBoletos_%1").arg(i));
        auto* t = Nombrar(new EtiquetaPulsable(this), QString::fromLatin1(titulos[i]));
        // A click on the caption clicks its radio button, which selects it and emits toggled.
        connect(t, &EtiquetaPulsable::pulsada, optImBoletos_[i], &QRadioButton::click);
        // Only the button that becomes checked runs CambiarModo, not the one being unchecked.
        connect(optImBoletos_[i], &QRadioButton::toggled, this, [this](bool activo) {
            if (activo) CambiarModo();
        });
        modos->addWidget(optImBoletos_[i], i, 0);
        modos->addWidget(t, i, 1, Qt::AlignLeft);
    }
    picIntervalo_ = Nombrar(new QFrame(this), QStringLiteral("picIntervalo"));
    auto* fi = new QHBoxLayout(picIntervalo_);
    fi->setContentsMargins(0, 0, 0, 0);
    txtPriBoleto_ = caja("txtPriBoleto", 1, 60);
    txtUltBoleto_ = caja("txtUltBoleto", 1, 60);
    txtPriBoleto_->setText(QStringLiteral("1"));
    txtUltBoleto_->setText(QStringLiteral("1"));
    fi->addWidget(Nombrar(new QLabel(picIntervalo_), QStringLiteral("lblTitIntervalo")));
    fi->addWidget(txtPriBoleto_);
    fi->addWidget(new QLabel(QStringLiteral("-"), picIntervalo_));
    fi->addWidget(txtUltBoleto_);
    fi->addStretch(1);
    picNBoleto_ = Nombrar(new QFrame(this), QStringLiteral("picNBoleto"));
    auto* fn = new QHBoxLayout(picNBoleto_);
    fn->setContentsMargins(0, 0, 0, 0);
    txtNBoleto_ = caja("txtNBoleto", 1, 60);
    txtNBoleto_->setText(QStringLiteral("1"));
    fn->addWidget(Nombrar(new QLabel(picNBoleto_), QStringLiteral("lblTitNBoleto")));
    fn->addWidget(txtNBoleto_);
    fn->addStretch(1);
    // The fields of the range and of the one ticket share one row, which keeps
    // its place whichever shows (or none): the panel keeps its height.
    for (QWidget* w : {static_cast<QWidget*>(picIntervalo_), static_cast<QWidget*>(picNBoleto_)}) ReservarLugar(w);
    // Both frames share row 3; CambiarModo shows at most one of them.
    modos->addWidget(picIntervalo_, 3, 0, 1, 2);
    modos->addWidget(picNBoleto_, 3, 0, 1, 2);
    modos->setColumnStretch(1, 1);

    auto boton = [this](const char* nombre) {
        auto* b = Nombrar(new QPushButton(this), QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        return b;
    };
    auto* imprimir = boton("cmdImprimir");
    cmdImprimirBoletoSiguiente_ = boton("cmdImprimirBoletoSiguiente");
    auto* volver = boton("cmdVolver");
    auto* botones = new QHBoxLayout;
    botones->addWidget(imprimir);
    botones->addWidget(cmdImprimirBoletoSiguiente_);
    botones->addStretch(1);
    botones->addWidget(volver);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(info);
    izquierda->addWidget(config);
    izquierda->addLayout(modos);
    izquierda->addStretch(1);
    auto* columnas = new QHBoxLayout;
    columnas->addLayout(izquierda);
    columnas->addWidget(opciones, 0, Qt::AlignTop);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(columnas);
    principal->addLayout(botones);
    // The dialog takes the size of its contents and cannot be resized.
    principal->setSizeConstraint(QLayout::SetFixedSize);

    // activated only fires on a user's pick; the constructor calls these slots itself after
    // setting indexes.
    connect(cboApuestasPorBoleto_, &QComboBox::activated, this, &frmImprimir::CambiarApuestasPorBoleto);
    connect(cboTipoBoleto_, &QComboBox::activated, this, &frmImprimir::CambiarTipoBoleto);
    connect(ayuda, &QPushButton::clicked, this, &frmImprimir::AbrirAyuda);
    connect(imprimir, &QPushButton::clicked, this, &frmImprimir::PulsarImprimir);
    connect(cmdImprimirBoletoSiguiente_, &QPushButton::clicked, this, &frmImprimir::PulsarSiguiente);
    connect(resumen, &QAbstractButton::clicked, this, &frmImprimir::ImprimirResumen);
    connect(volver, &QPushButton::clicked, this, &frmImprimir::Volver);
}

void frmImprimir::PonerTextos()
{
    const bool es = idioma_ == 1;
    auto T = [es](const char16_t* s, const char16_t* e) { return QString::fromUtf16(es ? s : e); };
    auto texto = [this](const char* nombre, const QString& t) {
        // The name is tried as a label, then a button, then a group box; a name that matches none
        // of them changes nothing.
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(nombre))) l->setText(t);
        else if (auto* b = findChild<QAbstractButton*>(QString::fromLatin1(nombre))) b->setText(t);
        else if (auto* g = findChild<QGroupBox*>(QString::fromLatin1(nombre))) g->setTitle(t);
    };
    setWindowTitle(T(u"PANEL DE IMPRESION", u"PRINTING PANEL"));
    // This caption is the same in both languages.
    texto("lblTitBase", QStringLiteral("BASE ..... :"));
    texto("lblTitBoletos", T(u"BOLETOS :", u"TICKETS :"));
    texto("lblTitPrecio", T(u"PRECIO .. :", u"PRICE ..... :"));
    texto("lblTitApuestasxBoleto", T(u"APUESTAS por BOLETO :", u"BETS per TICKET :"));
    texto("lblTitImprimirEstrellas", T(u"Imprimir Estrellas .............................. :", u"Print Stars :"));
    texto("lblTitCodigoBarras", T(u"Imprimir Códigos de Barras .............. :", u"Print bar codes :"));
    texto("lblTitCabeceraBoleto", T(u"Imprimir Cabecera y Nº Boleto ......... :", u"Print header and ticket number :"));
    texto("lblTitImpresora", T(u"IMPRESORA :", u"PRINTER :"));
    texto("lblTitTipoPapel", T(u"TIPO DE PAPEL :", u"PAPER TYPE :"));
    texto("lblTitOrientacion", T(u"ORIENTACION :", u"ORIENTATION :"));
    texto("lblTitTipoBoleto", T(u"TIPO BOLETO :", u"TICKET TYPE :"));
    texto("lblTitTipoSorteo", T(u"TIPO SORTEO :", u"DRAW TYPE :"));
    texto("lblTitOpciones", T(u"Márgenes", u"Margins"));
    texto("lblTitMargenIzquierdo", T(u"1. Margen Izquierdo :", u"1. Left margin :"));
    texto("lblTitMargenSuperior", T(u"2. Margen Superior  :", u"2. Top margin :"));
    texto("lblTitMargenesValoresNegativos", T(u"Los márgenes permiten valores negativos", u"Margins allow negative values"));
    texto("lblTitImprimirTodos", T(u"IMPRIMIR TODOS LOS BOLETOS", u"PRINT ALL TICKETS"));
    texto("lblTitImprimirIntervalo", T(u"IMPRIMIR UN INTERVALO DE BOLETOS", u"PRINT A RANGE OF TICKETS"));
    texto("lblTitImprimirUno", T(u"IMPRIMIR UN SOLO BOLETO", u"PRINT ONE TICKET"));
    texto("lblTitIntervalo", T(u"INTERVALO :", u"RANGE :"));
    texto("lblTitNBoleto", T(u"Nº DE BOLETO A IMPRIMIR :", u"TICKET No. TO PRINT :"));
    texto("cmdImprimir", T(u"&Imprimir", u"&Print"));
    texto("cmdImprimirBoletoSiguiente", T(u"Imp. &Sigu.", u"Print &Next"));
    texto("cmdVolver", T(u"&Volver", u"&Back"));
    texto("lblTitInfoGeneral", T(u"Información General", u"General Information"));
    texto("lblTitConfigBoletos", T(u"Configuración Boletos", u"Ticket Settings"));
    texto("lblTitOpcionesImpresion", T(u"Opciones de Impresión", u"Printing Options"));
    // The lists keep their index as item data; in English they show English captions.
    auto elementos = [&T](QComboBox* c, std::initializer_list<std::pair<const char16_t*, const char16_t*>> textos) {
        int k = 0;
        for (const auto& [e, i] : textos) c->setItemText(k++, T(e, i));
    };
    elementos(cboTipoBoleto_, {{u"España: 1 Sort. ó 1 ó 2 Semanas", u"Spain: 1 draw, 1 or 2 weeks"}});
    elementos(cboTipoSorteo_, {{u"España: Un sorteo", u"Spain: One draw"},
                               {u"España: Semana en curso", u"Spain: Current week"},
                               {u"España: Dos semanas", u"Spain: Two weeks"}});
    elementos(cboTipoPapel_, {{u"Boletos Oficiales", u"Official tickets"},
                              {u"Papel en Blanco", u"Blank paper"},
                              {u"Reverso Boletos", u"Back of tickets"}});

    // These lookups are dereferenced without a check, so every name must exist; that holds only
    // once Construir has run.
    findChild<QLabel*>(QStringLiteral("lblTitMargenIzquierdo"))
        ->setToolTip(T(u"Distancia entre el margen izquierdo del boleto y la primera cruz (permite valores negativos)",
                       u"Distance from the left edge of the ticket to the first cross (negative values allowed)"));
    findChild<QLabel*>(QStringLiteral("lblTitMargenSuperior"))
        ->setToolTip(T(u"Distancia entre el margen superior del boleto y la primera cruz (permite valores negativos)",
                       u"Distance from the top edge of the ticket to the first cross (negative values allowed)"));
    for (QLineEdit* c : {txtAnchuraREVERSOBOLETOS_, txtAlturaREVERSOBOLETOS_})
        c->setToolTip(T(u"Permite valores negativos", u"Allows negative values"));
    findChild<QWidget*>(QStringLiteral("cmdGraficoAyudaImpresionReverso"))
        ->setToolTip(T(u"Gráfico de ayuda explicando los valores de configuración", u"Picture explaining the settings"));
    findChild<QWidget*>(QStringLiteral("imgReverso"))->setToolTip(T(u"Reverso de los boletos", u"Back of the tickets"));
    cmdImprimirBoletoSiguiente_->setToolTip(T(u"Imprime el siguiente boleto", u"Prints the next ticket"));
    findChild<QWidget*>(QStringLiteral("cmdImprimirResumen"))
        ->setToolTip(T(u"Imprime un resumen con la información general de la combinación", u"Print summary with general information"));
}

void frmImprimir::CambiarApuestasPorBoleto()
{
    // Index 0 to 4 gives 1 to 5 bets a ticket.
    apuestasPorBoleto_ = cboApuestasPorBoleto_->currentIndex() + 1;
    numBoletos_ = NumeroBoletos(numApuestas_, apuestasPorBoleto_);
    // The label shows the ticket count followed by the bet count in brackets, for example "N
    // (count Apuestas)".
    lblBoletos_->setText(QString::number(numBoletos_) + QStringLiteral(" (") + FormatoCuenta(numApuestas_) +
                         (idioma_ == 1 ? QStringLiteral(" Apuestas") : QStringLiteral(" Bets")) + QLatin1Char(')'));
    ActualizarVistaPrevia();
}

int32_t frmImprimir::PrimerBoletoAImprimir() const
{
    // In "all" mode printing starts at ticket 1.
    std::optional<int64_t> n = 1;
    if (optImBoletos_[1]->isChecked()) n = Valor(txtPriBoleto_);
    else if (optImBoletos_[2]->isChecked()) n = Valor(txtNBoleto_);
    // A box still being typed into shows the nearest ticket there is.
    return static_cast<int32_t>(std::clamp<int64_t>(n.value_or(1), 1, std::max<int32_t>(1, numBoletos_)));
}

void frmImprimir::ActualizarVistaPrevia()
{
    if (!imgReverso_) return;
    const int32_t boleto = PrimerBoletoAImprimir();
    // The job reads its margins from estado_, not from the boxes, so edited margins only reach the
    // preview after ComprobarMargenes has stored them.
    imgReverso_->setPixmap(ImagenBoleto(ComponerBoletoDeTrabajo(Trabajo(boleto, boleto), boleto)));
}

void frmImprimir::CambiarTipoBoleto()
{
    // Whichever item is selected, this text and these colours are used; the list holds a single
    // ticket type.
    lblColorBoleto_->setText(idioma_ == 1 ? QStringLiteral("EUROMILLONES 1Sor./1Sem./2Semanas   870")
                                          : QStringLiteral("EUROMILLONES 1 draw/1 week/2 weeks   870"));
    lblColorBoleto_->setAutoFillBackground(true);
    QPalette p = lblColorBoleto_->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 255));
    p.setColor(QPalette::WindowText, QColor(255, 255, 192));
    lblColorBoleto_->setPalette(p);
    lblTitTipoSorteo_->show();
    cboTipoSorteo_->show();
}

void frmImprimir::CambiarModo()
{
    const bool intervalo = optImBoletos_[1]->isChecked(), uno = optImBoletos_[2]->isChecked();
    picIntervalo_->setVisible(intervalo);
    picNBoleto_->setVisible(uno);
    // "Imp. Sigu." is only shown in single-ticket mode, which is the only mode whose box it
    // advances.
    cmdImprimirBoletoSiguiente_->setVisible(uno);
    ActualizarVistaPrevia();
}

bool frmImprimir::ComprobarMargenes()
{
    // Both entries start at the default; k follows the order of the boxes, top first, then left.
    std::array<int32_t, 2> margenes{kMargenPorDefecto, kMargenPorDefecto};
    std::size_t k = 0;
    for (QLineEdit* c : {txtAlturaREVERSOBOLETOS_, txtAnchuraREVERSOBOLETOS_}) {
        switch (LeerMargen(c->text(), &margenes[k++])) {
        case LecturaMargen::Valida:
            break;
        case LecturaMargen::NoNumerica:
            // A non-numeric box is reset to the default, and the reading goes on to the next box.
            c->setText(QString::number(kMargenPorDefecto));
            break;
        case LecturaMargen::FueraDeIntervalo:
            // However many digits: the box keeps the value to mend, nothing is printed.
            ErrorEnCaja(TextoMargenFueraDeIntervalo(idioma_), c);
            // Nothing is stored when either box is out of range, not even a valid margin read
            // before it.
            return false;
        }
    }
    // Margins are written to the shared state only when both boxes passed.
    estado_.MargenSuperior = margenes[0];
    estado_.MargenIzquierdo = margenes[1];
    return true;
}

void frmImprimir::ErrorEnCaja(const QString& texto, QLineEdit* caja)
{
    CajaMensaje::Error(this, texto);
    caja->setFocus();
    caja->selectAll();
}

// Checks the selected mode's boxes, then prints tickets primero to ultimo. In "all" mode the user
// is first asked with message 48.
void frmImprimir::PulsarImprimir()
{
    int32_t primero = 1, ultimo = numBoletos_;
    if (optImBoletos_[0]->isChecked()) {
        if (!CajaMensaje::Pregunta(this, Mensaje(48, idioma_))) return;
    } else if (optImBoletos_[1]->isChecked()) {
        if (txtPriBoleto_->text().isEmpty() || txtUltBoleto_->text().isEmpty()) {
            CajaMensaje::Error(this, Mensaje(47, idioma_));
            txtPriBoleto_->setFocus();
            return;
        }
        const std::optional<int64_t> p = Valor(txtPriBoleto_), u = Valor(txtUltBoleto_);
        // The range must satisfy 1 <= first <= last <= numBoletos_. With 12 tickets, 3 to 15 fails
        // and gives message 46 followed by 12.
        if (!p || !u || !(*u <= numBoletos_ && *p >= 1 && *u >= *p)) {
            ErrorEnCaja(Mensaje(46, idioma_) + QString::number(numBoletos_), txtPriBoleto_);
            return;
        }
        primero = static_cast<int32_t>(*p);
        ultimo = static_cast<int32_t>(*u);
    } else {
        const std::optional<int64_t> n = Valor(txtNBoleto_);
        // The ticket must lie in 1 to numBoletos_; otherwise message 42 followed by the count is
        // shown.
        if (!n || *n < 1 || *n > numBoletos_) {
            ErrorEnCaja(Mensaje(42, idioma_) + QString::number(numBoletos_), txtNBoleto_);
            return;
        }
        primero = ultimo = static_cast<int32_t>(*n);
    }
    // No tickets at all ("all" of none): nothing to print.
    if (numBoletos_ == 0) {
        CajaMensaje::Error(this, Mensaje(2, idioma_));
        return;
    }
    if (cboTipoPapel_->currentIndex() >= 0) ImprimirBoletos(primero, ultimo);
}

void frmImprimir::PulsarSiguiente()
{
    const std::optional<int64_t> n = Valor(txtNBoleto_);
    // The ticket must be below the count so that the next one exists. With 12 tickets, 11 prints
    // 12 and 12 gives message 49.
    if (txtNBoleto_->text().isEmpty() || !n || *n < 1 || *n >= numBoletos_) {
        ErrorEnCaja(Mensaje(49, idioma_), txtNBoleto_);
        return;
    }
    // The box is advanced before printing, so the preview follows it and PulsarImprimir checks and
    // prints the new number.
    txtNBoleto_->setText(QString::number(*n + 1));
    PulsarImprimir();
}

TrabajoBoletos frmImprimir::Trabajo(int32_t primero, int32_t ultimo) const
{
    TrabajoBoletos t;
    t.opciones.ApuestasPorBoleto = apuestasPorBoleto_;
    t.opciones.ImprimirEstrellas = chkImprimirEstrellas_->isChecked();
    t.opciones.CodigoBarras = chkCodigoBarras_->isChecked();
    t.opciones.Cabecera = chkCabeceraBoleto_->isChecked();
    // max keeps the -1 of a list with no selection out of the job.
    t.opciones.TipoSorteo = std::max(0, cboTipoSorteo_->currentIndex());
    t.opciones.NombreBase = txtNombreQuinielaBase_->text();
    // The job points at the dialog's bets, so it is only valid while the dialog exists.
    t.apuestas = &apuestas_;
    t.numApuestas = numApuestas_;
    t.primero = primero;
    t.ultimo = ultimo;
    t.numBoletos = numBoletos_;
    t.margenIzquierdo = estado_.MargenIzquierdo;
    t.margenSuperior = estado_.MargenSuperior;
    t.idioma = idioma_;
    return t;
}

void frmImprimir::ImprimirBoletos(int32_t primero, int32_t ultimo)
{
    // Checking first stores the boxes' margins, which Trabajo then copies from estado_.
    if (!ComprobarMargenes()) return;
    const TrabajoBoletos trabajo = Trabajo(primero, ultimo);
    // Index 0 maps to portrait, index 1 to landscape.
    const auto orientacion = cboOrientacion_->currentIndex() == 0 ? QPageLayout::Portrait : QPageLayout::Landscape;
    QString error;
    // The wait cursor covers the whole call, including the PDF save dialog when that entry is
    // selected.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoSalida r = Imprimir(this, cboNombreImpresora_, idioma_, orientacion, QStringLiteral("TORVESAPLUS"),
                                       [&](QPagedPaintDevice& d, QString* e) { return ::ImprimirBoletos(d, trabajo, e); }, &error);
    QApplication::restoreOverrideCursor();
    // Cancelado shows nothing; only Fallo shows the system's description in message 45.
    if (r == ResultadoSalida::Fallo)
        CajaMensaje::Error(this, TextoFalloImpresion(idioma_, error));
}

void frmImprimir::ImprimirResumen()
{
    // One page: the general information of the set of bets, in the ticket header's face.
    const bool es = idioma_ == 1;
    // Lines of the summary: the title, a blank line, then the general information, joined with
    // newlines into a single text element.
    QStringList lineas{QStringLiteral("TORVESAPLUS"), QString()};
    lineas << QStringLiteral("BASE ..... : ") + txtNombreQuinielaBase_->text().trimmed()
           << (es ? QStringLiteral("BOLETOS :  ") : QStringLiteral("TICKETS :  ")) + lblBoletos_->text()
           << (es ? QStringLiteral("PRECIO .. : ") : QStringLiteral("PRICE ... : ")) + lblPrecio_->text()
           << (es ? QStringLiteral("APUESTAS por BOLETO : ") : QStringLiteral("BETS per TICKET : ")) + QString::number(apuestasPorBoleto_)
           << (es ? QStringLiteral("TIPO SORTEO : ") : QStringLiteral("DRAW TYPE : ")) + cboTipoSorteo_->currentText();
    Dibujo d;
    d.tamano = {9090, 4635};
    ElementoDibujo e;
    e.caja = QRect(0, 0, 9090, 4635);
    e.texto = lineas.join(QLatin1Char('\n'));
    e.fuente = FuenteDibujo::InformeNegrita;
    e.alineacion = Qt::AlignLeft | Qt::AlignTop;
    d.elementos.push_back(e);
    if (!ComprobarMargenes()) return;
    // The summary is drawn at the stored margins, used as its origin on the page.
    const QPoint origen(estado_.MargenIzquierdo, estado_.MargenSuperior);
    const auto orientacion = cboOrientacion_->currentIndex() == 0 ? QPageLayout::Portrait : QPageLayout::Landscape;
    QString error;
    const ResultadoSalida r = Imprimir(this, cboNombreImpresora_, idioma_, orientacion, QStringLiteral("TORVESAPLUS"),
                                       [&](QPagedPaintDevice& dispositivo, QString* e) {
                                           // A page with nothing on it is not a printed summary.
                                           if (!DibujoEnPagina(d, origen, PaginaTwips(dispositivo))) {
                                               if (e) *e = es ? QStringLiteral(u"el resumen queda fuera de la página")
                                                              : QStringLiteral("the summary lies off the page");
                                               return false;
                                           }
                                           QPainter p;
                                           // If the painter cannot begin on the device, the error
                                           // text is left unchanged.
                                           if (!p.begin(&dispositivo)) return false;
                                           UnidadesTwips(p);
                                           PintarDibujo(p, d, origen);
                                           return p.end();
                                       },
                                       &error);
    if (r == ResultadoSalida::Fallo)
        CajaMensaje::Error(this, TextoFalloImpresion(idioma_, error));
}

void frmImprimir::AbrirAyuda()
{
    // The help picture is modal; this call returns when it is closed.
    frmGraficoAyudaReverso ayuda(idioma_, this);
    ayuda.exec();
}

void frmImprimir::Volver()
{
    // An out-of-range margin keeps the dialog open with the box selected, and nothing is saved.
    if (!ComprobarMargenes()) return;
    estado_.OrientacionPapel = cboOrientacion_->currentIndex();
    GuardarConfigImpresion(estado_, rutaConfig_);   // a failed save is ignored
    // Set before accept so the close predicate given in the constructor lets the dialog close.
    cerrando_ = true;
    accept();
}
