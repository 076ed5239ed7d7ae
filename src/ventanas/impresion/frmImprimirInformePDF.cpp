/*
 * Builds and runs the bet report dialog. The constructor builds the widgets, sets the texts, fills
 * the printer list, counts the pages with NumeroPaginasInforme, writes the header and shows page
 * 1. The page is a white frame sized from twips at 15 twips a pixel, inside a fixed-height
 * container that a vertical bar scrolls. The header and footer are edited through an event filter
 * that lays a plain text editor over the clicked label; TerminarEdicion writes the text back, and
 * it runs before printing and on "Volver" so that Contenido sees the edits. PulsarImprimir turns
 * the page mode into a range and passes Contenido to Imprimir, with ImprimirPaginasInforme drawing
 * the pages.
 */
#include "ventanas/impresion/frmImprimirInformePDF.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "motor/EstadoTrabajo.h"
#include "motor/MatrizBytes.h"
#include "nucleo/Mensaje.h"
#include "nucleo/impresion/PintarDibujo.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/FiltroTeclaCaja.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/impresion/SalidaImpresion.h"

namespace {

// Every twip rectangle and size becomes pixels by integer division by this value, so a box 3000
// twips wide is 200 pixels.
constexpr int kTwipsPorPixel = 15;
// The frame's inner height: a page does not fit, so the bar is shown.
constexpr int kAltoContenedor = 520;

// Each field is truncated on its own, so x = 1000 twips gives 66 pixels and the remainder of 10
// twips is dropped.
QRect Pixeles(const QRect& twips)
{
    return {twips.x() / kTwipsPorPixel, twips.y() / kTwipsPorPixel, twips.width() / kTwipsPorPixel,
            twips.height() / kTwipsPorPixel};
}

// Language 1 picks the Spanish text; any other value picks the English one.
QString Texto(int idioma, const char16_t* es, const char16_t* en) { return QString::fromUtf16(idioma == 1 ? es : en); }

// Turns each CR LF pair into a single LF so the label breaks the line once; a lone CR is left as
// it is.
QString SinCRLF(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

}  // namespace

// A negative count is raised to 0, so the window then shows an empty report rather than computing
// pages from a negative number.
frmImprimirInformePDF::frmImprimirInformePDF(const EstadoTrabajo& estado, const MatrizBytes& apuestas,
                                             int32_t publicApuestasMostrar, QWidget* padre)
    : QDialog(padre), estado_(estado), apuestas_(apuestas), numApuestas_(std::max<int32_t>(0, publicApuestasMostrar)),
      idioma_(estado.Idioma)
{
    setObjectName(QStringLiteral("frmImprimirInformePDF"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Construir has to run first, because PonerTextos and the calls below use the widgets it
    // creates.
    Construir();
    PonerTextos();
    LlenarImpresoras(cboNombreImpresora_);
    // paginas_ has to be set before MostrarPagina, which writes "page of paginas_", and before any
    // typing, because the first page box's handler checks against it.
    paginas_ = NumeroPaginasInforme(numApuestas_);
    lblCabecera_->setText(SinCRLF(CabeceraInforme(numApuestas_, estado_.PrecioApuesta)));
    // The first item added to the empty combo already makes index 0 current, so this does not emit
    // a change; that is why CambiarSeleccionPaginas is called directly next to hide the page
    // boxes.
    cboNumeroPaginas_->setCurrentIndex(0);
    CambiarSeleccionPaginas();
    MostrarPagina(1);
    QuitarMenuCerrar(this);
}

void frmImprimirInformePDF::Construir()
{
    cboNombreImpresora_ = Nombrar(new QComboBox(this), QStringLiteral("cboNombreImpresora"));
    cboNombreImpresora_->setMinimumContentsLength(18);
    cboNombreImpresora_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    txtImagen_ = Nombrar(new QLineEdit(this), QStringLiteral("txtImagen"));
    txtImagen_->setReadOnly(true);
    auto* abrir = Nombrar(new QPushButton(QStringLiteral("..."), this), QStringLiteral("cmdAbrirImagen"));
    auto* quitar = Nombrar(new QPushButton(QStringLiteral("X"), this), QStringLiteral("cmdIniImagen"));
    cboNumeroPaginas_ = Nombrar(new QComboBox(this), QStringLiteral("cboNumeroPaginas"));
    // The item data and the index are the page mode (0 all pages, 1 one page, 2 an interval);
    // PonerTextos fills in the texts.
    for (int i = 0; i < 3; ++i) cboNumeroPaginas_->addItem(QString(), i);
    txtNPaginaINI_ = Nombrar(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("txtNPaginaINI"));
    txtNPaginaFIN_ = Nombrar(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("txtNPaginaFIN"));
    for (QLineEdit* c : {txtNPaginaINI_, txtNPaginaFIN_}) {
        // Five characters allow page numbers up to 99999.
        c->setMaxLength(5);
        c->setFixedWidth(60);
        c->setAlignment(Qt::AlignRight);
        AplicarFiltroTecla(c, 1);
    }
    lineSeparacion_ = Nombrar(new QFrame(this), QStringLiteral("lineSeparacion"));
    lineSeparacion_->setFrameShape(QFrame::HLine);
    lineSeparacion_->setFixedWidth(14);

    // The page inside its frame, with the scroll bar.
    picContenedor_ = Nombrar(new QFrame(this), QStringLiteral("picContenedor"));
    picContenedor_->setFrameShape(QFrame::StyledPanel);
    // The extra 2 pixels on each side are for the panel's border; the page sits inside it at
    // (1,1).
    picContenedor_->setFixedSize(kAnchoPaginaInforme / kTwipsPorPixel + 2, kAltoContenedor + 2);
    picPagina_ = Nombrar(new QFrame(picContenedor_), QStringLiteral("picPagina"));
    // The page keeps its full height even though only kAltoContenedor pixels of it show; the
    // scroll bar moves it.
    picPagina_->setGeometry(1, 1, kAnchoPaginaInforme / kTwipsPorPixel, kAltoPaginaInforme / kTwipsPorPixel);
    picPagina_->setAutoFillBackground(true);
    QPalette blanco = picPagina_->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    blanco.setColor(QPalette::WindowText, Qt::black);
    picPagina_->setPalette(blanco);
    QFont courier(QStringLiteral("Courier New"));
    // If Courier New is not installed, the TypeWriter hint asks for another fixed-width font, so
    // the columns of the boxes stay aligned.
    courier.setStyleHint(QFont::TypeWriter);
    courier.setPixelSize(kTamanoFuenteTwips / kTwipsPorPixel);
    courier.setBold(true);
    // Every box on the page is made the same way: a framed label placed at its twip rectangle
    // converted to pixels, in the bold font, with its text starting at the top left.
    auto etiqueta = [&](const QString& nombre, const QRect& twips) {
        auto* l = Nombrar(new QLabel(picPagina_), nombre);
        l->setGeometry(Pixeles(twips));
        l->setFrameShape(QFrame::Box);
        l->setFont(courier);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setMargin(2);
        return l;
    };
    lblCabecera_ = etiqueta(QStringLiteral("lblCabecera"), CajaCabeceraInforme());
    imgLogo_ = etiqueta(QStringLiteral("imgLogo"), CajaLogoInforme());
    // The logo fills its box at any image size, with no margin.
    imgLogo_->setScaledContents(true);
    imgLogo_->setMargin(0);
    for (int i = 0; i < kCajasPorPagina; ++i)
        lblBoleto_[static_cast<size_t>(i)] = etiqueta(QStringLiteral("lblBoleto_%1").arg(i), CajaBoletoInforme(i));
    lblPie_ = etiqueta(QStringLiteral("lblPie"), CajaPieInforme());
    lblNumeroPagina_ = etiqueta(QStringLiteral("lblNumeroPagina"), CajaNumeroPaginaInforme());
    lblNumeroPagina_->setAlignment(Qt::AlignCenter);
    // Only these two labels are filtered: a left click on either one opens the editor
    // (eventFilter), and the I-beam cursor shows that they can be edited.
    for (QLabel* l : {lblCabecera_, lblPie_}) {
        l->installEventFilter(this);
        l->setCursor(Qt::IBeamCursor);
    }
    // The sample box: the layout every ticket box follows.
    auto* muestra = etiqueta(QStringLiteral("txtBoletoGenerico"), CajaBoletoInforme(0));
    muestra->setText(QStringLiteral("Boleto 1/100\n01  02  03  04  05\n01  02  03  04  05\n01  02  03  04  05\n"
                                    "01  02  03  04  05\n01  02  03  04  05\n+   +   +   +   +\n"
                                    "10  10  10  10  10\n11  11  11  11  11"));
    muestra->hide();

    // The editor is a child of the page like the labels, so EditarEtiqueta can copy a label's
    // geometry to it unchanged.
    txtEdicion_ = Nombrar(new QPlainTextEdit(picPagina_), QStringLiteral("txtEdicion"));
    QFont normal = courier;
    normal.setBold(false);
    txtEdicion_->setFont(normal);
    QPalette verde = txtEdicion_->palette();
    verde.setColor(QPalette::Base, QColor(192, 255, 192));
    txtEdicion_->setPalette(verde);
    txtEdicion_->setFrameShape(QFrame::NoFrame);
    txtEdicion_->hide();
    // The filter catches the editor losing focus, which ends the edit.
    txtEdicion_->installEventFilter(this);

    VScroll1_ = Nombrar(new QScrollBar(Qt::Vertical, this), QStringLiteral("VScroll1"));
    VScroll1_->setFixedHeight(kAltoContenedor + 2);
    const int alto = kAltoPaginaInforme / kTwipsPorPixel;
    if (alto > kAltoContenedor) {
        // The bar runs from 0 to how far the page can move up; the page's top is minus its value.
        VScroll1_->setRange(0, alto - kAltoContenedor);
        VScroll1_->setPageStep(kAltoContenedor);
        VScroll1_->setSingleStep(kAltoContenedor / 5);
        connect(VScroll1_, &QScrollBar::valueChanged, this, [this](int v) { picPagina_->move(1, 1 - v); });
    } else {
        // A page that fits needs no bar.
        VScroll1_->hide();
    }

    auto* cmdImprimir = Nombrar(new QPushButton(this), QStringLiteral("cmdImprimir"));
    auto* cmdVolver = Nombrar(new QPushButton(this), QStringLiteral("cmdVolver"));
    // With auto-default off, Enter in a line edit does not press one of these buttons.
    for (QPushButton* b : {abrir, quitar, cmdImprimir, cmdVolver}) b->setAutoDefault(false);
    abrir->setFixedWidth(30);
    quitar->setFixedWidth(30);

    auto* controles = new QGridLayout;
    controles->addWidget(Nombrar(new QLabel(this), QStringLiteral("lblTitImpresora")), 0, 0);
    controles->addWidget(cboNombreImpresora_, 0, 1, 1, 4);
    controles->addWidget(Nombrar(new QLabel(this), QStringLiteral("lblTitLogo")), 1, 0);
    controles->addWidget(txtImagen_, 1, 1, 1, 2);
    controles->addWidget(abrir, 1, 3);
    controles->addWidget(quitar, 1, 4);
    controles->addWidget(Nombrar(new QLabel(this), QStringLiteral("lblTitPaginasAImprimir")), 2, 0);
    auto* paginas = new QHBoxLayout;
    paginas->addWidget(cboNumeroPaginas_);
    paginas->addWidget(txtNPaginaINI_);
    paginas->addWidget(lineSeparacion_);
    paginas->addWidget(txtNPaginaFIN_);
    paginas->addStretch(1);
    controles->addLayout(paginas, 2, 1, 1, 4);

    auto* pagina = new QHBoxLayout;
    pagina->setSpacing(0);
    pagina->addWidget(picContenedor_);
    pagina->addWidget(VScroll1_);
    pagina->addStretch(1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdImprimir);
    botones->addStretch(1);
    botones->addWidget(cmdVolver);
    auto* columna = new QVBoxLayout(this);
    columna->addLayout(controles);
    columna->addLayout(pagina);
    columna->addLayout(botones);
    // The dialog keeps the size its layout asks for and cannot be resized.
    columna->setSizeConstraint(QLayout::SetFixedSize);

    connect(abrir, &QPushButton::clicked, this, &frmImprimirInformePDF::AbrirImagen);
    connect(quitar, &QPushButton::clicked, this, &frmImprimirInformePDF::QuitarImagen);
    connect(cboNumeroPaginas_, &QComboBox::currentIndexChanged, this, &frmImprimirInformePDF::CambiarSeleccionPaginas);
    // Typing a valid page number 1..paginas_ in the first box shows that page; any other text
    // leaves the page on display as it is.
    connect(txtNPaginaINI_, &QLineEdit::textChanged, this, [this](const QString& t) {
        bool ok = false;
        const int p = t.toInt(&ok);
        if (ok && p >= 1 && p <= paginas_) MostrarPagina(p);
    });
    connect(cmdImprimir, &QPushButton::clicked, this, &frmImprimirInformePDF::PulsarImprimir);
    connect(cmdVolver, &QPushButton::clicked, this, [this] {
        // Any edit still open is written to its label before the window closes.
        TerminarEdicion();
        done(QDialog::Accepted);
    });
}

void frmImprimirInformePDF::PonerTextos()
{
    const int i = idioma_;
    setWindowTitle(Texto(i, u"Imprimir Informe de apuestas", u"Print Bet Report"));
    // The widgets are looked up by the object names Construir gave them; a name that does not
    // match returns null.
    findChild<QLabel*>(QStringLiteral("lblTitImpresora"))->setText(Texto(i, u"Impresora :", u"Printer :"));
    findChild<QLabel*>(QStringLiteral("lblTitLogo"))->setText(QStringLiteral("Logo :"));
    findChild<QLabel*>(QStringLiteral("lblTitPaginasAImprimir"))->setText(Texto(i, u"Páginas a Imprimir :", u"Pages to Print :"));
    findChild<QWidget*>(QStringLiteral("cmdAbrirImagen"))->setToolTip(Texto(i, u"Abrir Imagen", u"Open Image"));
    findChild<QWidget*>(QStringLiteral("cmdIniImagen"))->setToolTip(Texto(i, u"Eliminar Imagen", u"Delete Image"));
    findChild<QPushButton*>(QStringLiteral("cmdImprimir"))->setText(Texto(i, u"&Imprimir", u"&Print"));
    findChild<QPushButton*>(QStringLiteral("cmdVolver"))->setText(Texto(i, u"&Volver", u"&Back"));
    const char16_t* es[] = {u"Todas", u"Una", u"Varias"};
    const char16_t* en[] = {u"All", u"One", u"Interval"};
    for (int k = 0; k < 3; ++k) cboNumeroPaginas_->setItemText(k, Texto(i, es[k], en[k]));
}

ContenidoInforme frmImprimirInformePDF::Contenido() const
{
    ContenidoInforme c;
    c.apuestas = &apuestas_;
    c.numApuestas = numApuestas_;
    // The header and footer are read from the labels, so an edit still open in the editor is left
    // out until TerminarEdicion runs.
    c.cabecera = lblCabecera_->text();
    c.pie = lblPie_->text();
    c.logo = logo_;
    return c;
}

void frmImprimirInformePDF::MostrarPagina(int32_t pagina)
{
    paginaMostrada_ = pagina;
    // Box i of page p is box (p - 1) · kCajasPorPagina + i + 1. With 20 boxes a page, page 3
    // starts at box 41. The product is worked out in 64 bits.
    const int32_t cajas = NumeroCajasInforme(numApuestas_);
    for (int i = 0; i < kCajasPorPagina; ++i) {
        const int64_t caja = static_cast<int64_t>(pagina - 1) * kCajasPorPagina + i + 1;
        QLabel* l = lblBoleto_[static_cast<size_t>(i)];
        // Boxes beyond the last one (on the last page) are hidden and emptied.
        l->setVisible(caja <= cajas);
        l->setText(caja <= cajas ? TextoCajaInforme(apuestas_, numApuestas_, static_cast<int32_t>(caja), cajas) : QString());
    }
    lblNumeroPagina_->setText(TextoNumeroPagina(pagina, paginas_));
}

void frmImprimirInformePDF::CambiarSeleccionPaginas()
{
    // Mode 0 hides both page boxes, mode 1 shows only the first, and mode 2 shows both with the
    // dash between them.
    const int modo = cboNumeroPaginas_->currentIndex();
    txtNPaginaINI_->setVisible(modo >= 1);
    lineSeparacion_->setVisible(modo == 2);
    txtNPaginaFIN_->setVisible(modo == 2);
}

void frmImprimirInformePDF::AbrirImagen()
{
    // The shared file dialog record is filled in before AbrirFicheroDialogo reads it; an empty
    // path means nothing was chosen.
    RegistroDialogoFichero& r = DialogoFichero();
    r.propietario = this;
    r.filtro = Texto(idioma_, u"Ficheros gráficos (*.jpg)|*.jpg|Ficheros gráficos (*.bmp)|*.bmp|Ficheros gráficos (*.gif)|*.gif|",
                     u"Files (*.jpg)|*.jpg|Files (*.bmp)|*.bmp|Files (*.gif)|*.gif|");
    r.indiceFiltro = 1;
    r.titulo = Texto(idioma_, u"Abrir Imagen", u"Open Image");
    r.variosFicheros = false;
    r.tipo = TipoFichero::Imagenes;
    QString ruta = AbrirFicheroDialogo();
    if (ruta.isEmpty()) return;
    // Doubled backslashes in the path are collapsed to single ones before the image is loaded.
    ruta.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    QImage imagen(ruta);
    // An image that cannot be read shows message 63 and keeps the previous logo and path.
    if (imagen.isNull()) {
        CajaMensaje::Error(this, Mensaje(63, idioma_));
        return;
    }
    txtImagen_->setText(ruta);
    // logo_ is what Contenido passes on to the printed pages; the label only shows it.
    logo_ = imagen;
    imgLogo_->setPixmap(QPixmap::fromImage(imagen));
}

void frmImprimirInformePDF::QuitarImagen()
{
    txtImagen_->clear();
    // With logo_ empty, Contenido carries no logo.
    logo_ = QImage();
    imgLogo_->clear();
}

void frmImprimirInformePDF::EditarEtiqueta(QLabel* etiqueta)
{
    // Any edit still open is saved first, so at most one label is edited at a time.
    TerminarEdicion();
    txtEdicion_->setGeometry(etiqueta->geometry());
    txtEdicion_->setPlainText(etiqueta->text());
    editando_ = etiqueta;
    txtEdicion_->show();
    // raise puts the editor above the ticket boxes, and the focus is needed so that losing it
    // later (eventFilter) ends the edit.
    txtEdicion_->raise();
    txtEdicion_->setFocus();
}

void frmImprimirInformePDF::TerminarEdicion()
{
    if (!editando_) return;
    QLabel* etiqueta = editando_;
    // editando_ is cleared before the editor is hidden. If hiding it moves the focus, the FocusOut
    // it sends calls this method again, which then stops at the guard.
    editando_ = nullptr;
    etiqueta->setText(txtEdicion_->toPlainText());
    txtEdicion_->hide();
    txtEdicion_->clear();
}

bool frmImprimirInformePDF::eventFilter(QObject* objeto, QEvent* evento)
{
    // A left-button release on the header or footer opens the editor and is consumed; every other
    // event, including the editor's FocusOut, goes on to QDialog.
    if ((objeto == lblCabecera_ || objeto == lblPie_) && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        EditarEtiqueta(static_cast<QLabel*>(objeto));
        return true;
    }
    if (objeto == txtEdicion_ && evento->type() == QEvent::FocusOut) TerminarEdicion();
    return QDialog::eventFilter(objeto, evento);
}

void frmImprimirInformePDF::PulsarImprimir()
{
    TerminarEdicion();
    // With no pages there is nothing to print: message 2.
    if (paginas_ == 0) {
        CajaMensaje::Error(this, Mensaje(2, idioma_));
        return;
    }
    int32_t primera = 1, ultima = paginas_;
    const int modo = cboNumeroPaginas_->currentIndex();
    if (modo >= 1) {
        bool okI = false, okF = true;
        const int ini = txtNPaginaINI_->text().toInt(&okI);
        // In mode 1 the last page equals the first. For example, with 7 pages, an interval of 3..9
        // fails fin > paginas_, 5..4 fails fin < ini, and one page 8 fails because fin = 8 > 7.
        const int fin = modo == 2 ? txtNPaginaFIN_->text().toInt(&okF) : ini;
        if (!okI || !okF || ini < 1 || fin > paginas_ || fin < ini) {
            CajaMensaje::Error(this, Texto(idioma_, u"ERROR: LAS PAGINAS DEBEN ESTAR ENTRE 1 y ", u"ERROR: THE PAGES MUST BE BETWEEN 1 and ") +
                                         QString::number(paginas_));
            txtNPaginaINI_->setFocus();
            txtNPaginaINI_->selectAll();
            return;
        }
        primera = ini;
        ultima = fin;
    }
    // The content is taken once, before printing, and the drawing callback uses this copy by
    // reference.
    const ContenidoInforme contenido = Contenido();
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoSalida r =
        Imprimir(this, cboNombreImpresora_, idioma_, QPageLayout::Portrait, QStringLiteral("TORVESAPLUS_informe"),
                 [&](QPagedPaintDevice& d, QString* e) { return ImprimirPaginasInforme(d, contenido, primera, ultima, e); }, &error);
    QApplication::restoreOverrideCursor();
    // Only a failure shows a message; every other result ends quietly.
    if (r == ResultadoSalida::Fallo)
        CajaMensaje::Error(this, TextoFalloImpresion(idioma_, error));
}
