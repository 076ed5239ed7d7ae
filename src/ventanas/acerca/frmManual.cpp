/*
 * Provides the manual viewer, the function that opens one shared viewer, and the F1 hook that
 * reaches it. The window loads the PDF manual into a VisorPaginas, shows its outline as a chapter
 * tree, and offers page, zoom and search controls. Chapters and matches come from CapitulosManual
 * and BuscarEnManual as page numbers and places in points, and each jump goes through IrAPagina to
 * VisorPaginas::Mostrar. The outline has one top entry per language part, and section lookups stay
 * inside the part of the viewer's language. MostrarManual keeps a single viewer in a static
 * QPointer. FiltroF1, installed on the application, turns the active window's class into a manual
 * section.
 */
#include "ventanas/acerca/frmManual.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "nucleo/Mensaje.h"
#include "nucleo/Programa.h"
#include "ventanas/comun/AbrirSistema.h"
#include "ventanas/acerca/VisorPaginas.h"
#include "ventanas/comun/CajaMensaje.h"

namespace {

// The zoom list: fit the width, the whole page, then fixed factors.
constexpr double kFactores[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
// Index of the first fixed factor in the zoom box: items 0 and 1 are the fit modes, so item 2 is
// 50 %, item 7 is 200 %, and item 8 is the free one.
constexpr int kPrimerFactor = 2;
// Each tree item stores its index into capitulos_ under this role.
constexpr int kRolCapitulo = Qt::UserRole;

// The top entries of the manual's outline, one per language part, in the order of the
// languages' numbers (1 Spanish, 2 English).
std::vector<int> Partes(const std::vector<CapituloManual>& capitulos)
{
    // Indices of the level-0 entries in order: if entries 0 and 15 are level 0, the result is {0,
    // 15}.
    std::vector<int> partes;
    for (int i = 0; i < int(capitulos.size()); ++i)
        if (capitulos[i].nivel == 0) partes.push_back(i);
    return partes;
}

}  // namespace

frmManual::frmManual(int idioma, QWidget* padre) : QDialog(padre), idioma_(idioma)
{
    setObjectName(QStringLiteral("frmManual"));
    // Deleted when closed; MostrarManual's QPointer then becomes null, and the next call builds a
    // new viewer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setWindowTitle(idioma == 1 ? QStringLiteral("Manual de TORVESAPLUS") : QStringLiteral("TORVESAPLUS manual"));
    // Created before Construir, which hands it to the view.
    documento_ = new QPdfDocument(this);
    Construir();
}

void frmManual::Construir()
{
    const bool es = idioma_ == 1;
    // Picks the Spanish text for language 1 and the English one otherwise.
    auto T = [es](const char16_t* s, const char16_t* e) { return QString::fromUtf16(es ? s : e); };
    // No button made here is auto-default, so Enter (for example in the search box) doesn't press
    // one of them.
    auto boton = [this](const QString& texto, const char* nombre, const QString& ayuda = {}) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setAutoDefault(false);
        b->setToolTip(ayuda);
        return b;
    };

    auto* anterior = boton(QStringLiteral("<"), "cmdPaginaAnterior", T(u"Página anterior", u"Previous page"));
    auto* siguiente = boton(QStringLiteral(">"), "cmdPaginaSiguiente", T(u"Página siguiente", u"Next page"));
    spnPagina_ = new QSpinBox(this);
    spnPagina_->setObjectName(QStringLiteral("spnPagina"));
    // 1–1 until Cargar sets the page count. The box counts pages from 1, the view from 0.
    spnPagina_->setRange(1, 1);
    spnPagina_->setToolTip(T(u"Página", u"Page"));
    lblPaginas_ = new QLabel(this);
    lblPaginas_->setObjectName(QStringLiteral("lblPaginas"));
    auto* alejar = boton(QStringLiteral("-"), "cmdAlejar", T(u"Reducir", u"Zoom out"));
    auto* acercar = boton(QStringLiteral("+"), "cmdAcercar", T(u"Ampliar", u"Zoom in"));
    // Small buttons, twice the font's line height wide.
    for (QPushButton* b : {anterior, siguiente, alejar, acercar}) b->setFixedWidth(b->fontMetrics().height() * 2);
    cboZoom_ = new QComboBox(this);
    cboZoom_->setObjectName(QStringLiteral("cboZoom"));
    cboZoom_->addItem(T(u"Ajustar al ancho", u"Fit width"));
    cboZoom_->addItem(T(u"Página entera", u"Whole page"));
    for (double f : kFactores) cboZoom_->addItem(QStringLiteral("%1 %").arg(qRound(f * 100)));
    // The last item shows a zoom that "+" and "-" reach outside the list.
    cboZoom_->addItem(QString());
    txtBuscar_ = new QLineEdit(this);
    txtBuscar_->setObjectName(QStringLiteral("txtBuscar"));
    txtBuscar_->setPlaceholderText(T(u"Buscar en el manual", u"Search the manual"));
    txtBuscar_->setClearButtonEnabled(true);
    auto* buscar = boton(T(u"&Buscar", u"&Find"), "cmdBuscar", T(u"Busca la siguiente aparición", u"Finds the next occurrence"));
    lblBusqueda_ = new QLabel(this);
    lblBusqueda_->setObjectName(QStringLiteral("lblBusqueda"));
    auto* sistema = boton(T(u"Abrir en el visor del sistema", u"Open in the system viewer"), "cmdAbrirSistema");
    auto* volver = boton(T(u"&Volver", u"&Back"), "cmdVolver");

    lstCapitulos_ = new QTreeWidget(this);
    lstCapitulos_->setObjectName(QStringLiteral("lstCapitulos"));
    lstCapitulos_->setColumnCount(1);
    lstCapitulos_->setHeaderLabel(T(u"Capítulos", u"Chapters"));
    lstCapitulos_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstCapitulos_->header()->setStretchLastSection(false);
    pdfManual_ = new VisorPaginas(this);
    pdfManual_->setObjectName(QStringLiteral("pdfManual"));
    pdfManual_->setDocument(documento_);
    pdfManual_->setPageMode(QPdfView::PageMode::MultiPage);
    // Starts fitting the width, which matches item 0, the box's first and current item.
    pdfManual_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    pdfManual_->setPageSpacing(8);

    auto* barra = new QHBoxLayout;
    barra->addWidget(anterior);
    barra->addWidget(spnPagina_);
    barra->addWidget(lblPaginas_);
    barra->addWidget(siguiente);
    barra->addSpacing(12);
    barra->addWidget(alejar);
    barra->addWidget(cboZoom_);
    barra->addWidget(acercar);
    barra->addSpacing(12);
    barra->addWidget(txtBuscar_, 1);
    barra->addWidget(buscar);
    barra->addWidget(lblBusqueda_);
    auto* division = new QSplitter(Qt::Horizontal, this);
    division->setObjectName(QStringLiteral("splManual"));
    division->addWidget(lstCapitulos_);
    division->addWidget(pdfManual_);
    division->setStretchFactor(1, 1);
    division->setSizes({260, 700});
    auto* botones = new QHBoxLayout;
    botones->addWidget(sistema);
    botones->addStretch(1);
    botones->addWidget(volver);
    auto* principal = new QVBoxLayout(this);
    principal->addLayout(barra);
    principal->addWidget(division, 1);
    principal->addLayout(botones);
    resize(1000, 760);

    QPdfPageNavigator* navegador = pdfManual_->pageNavigator();
    connect(navegador, &QPdfPageNavigator::currentPageChanged, this, &frmManual::MostrarPagina);
    // Stops at the first page.
    connect(anterior, &QPushButton::clicked, this, [this] { IrAPagina(std::max(0, PaginaActual() - 1)); });
    // Stops at the last page.
    connect(siguiente, &QPushButton::clicked, this,
            [this] { IrAPagina(std::min(NumeroPaginas() - 1, PaginaActual() + 1)); });
    connect(spnPagina_, &QSpinBox::valueChanged, this, [this](int valor) {
        // No jump when the box already names the current page.
        if (valor - 1 != PaginaActual()) IrAPagina(valor - 1);
    });
    connect(cboZoom_, &QComboBox::currentIndexChanged, this, &frmManual::CambiarZoom);
    // "-" divides by 1.25: from 100 % it goes to 80 %.
    connect(alejar, &QPushButton::clicked, this, [this] { Acercar(1 / 1.25); });
    connect(acercar, &QPushButton::clicked, this, [this] { Acercar(1.25); });
    connect(txtBuscar_, &QLineEdit::returnPressed, this, &frmManual::Buscar);
    connect(buscar, &QPushButton::clicked, this, &frmManual::Buscar);
    // A click and keyboard activation both jump to the chapter's page and place. The stored index
    // is checked against capitulos_ first.
    auto saltar = [this](QTreeWidgetItem* elemento) {
        if (!elemento) return;
        const int i = elemento->data(0, kRolCapitulo).toInt();
        if (i >= 0 && i < int(capitulos_.size())) IrAPagina(capitulos_[i].pagina, capitulos_[i].lugar);
    };
    connect(lstCapitulos_, &QTreeWidget::itemClicked, this, saltar);
    connect(lstCapitulos_, &QTreeWidget::itemActivated, this, saltar);
    connect(sistema, &QPushButton::clicked, this, [this] { AbrirSistema::AbrirFichero(this, idioma_, ruta_); });
    // Closing deletes the window, since it was made with WA_DeleteOnClose.
    connect(volver, &QPushButton::clicked, this, &QDialog::close);
}

bool frmManual::Cargar(const QString& ruta)
{
    // The path is kept even when loading fails.
    ruta_ = ruta;
    // A document that loads with no pages also counts as a failure.
    if (documento_->load(ruta) != QPdfDocument::Error::None || documento_->pageCount() <= 0) return false;
    spnPagina_->setRange(1, documento_->pageCount());
    lblPaginas_->setText(QStringLiteral("/ %1").arg(documento_->pageCount()));
    capitulos_ = CapitulosManual(*documento_);
    LlenarCapitulos();
    MostrarPagina(0);
    // Starts at the top entry of the viewer's language part.
    IrASeccion({});
    return true;
}

void frmManual::LlenarCapitulos()
{
    lstCapitulos_->clear();
    std::vector<QTreeWidgetItem*> padres;
    for (int i = 0; i < int(capitulos_.size()); ++i) {
        const CapituloManual& c = capitulos_[i];
        // The level is clamped to at most one deeper than the current depth, so an entry at level
        // 2 under a level-0 entry hangs directly below it. padres keeps the open ancestors and is
        // cut to the level before the new item is added as the deepest.
        const int nivel = std::clamp(c.nivel, 0, int(padres.size()));
        padres.resize(nivel);
        auto* elemento = padres.empty() ? new QTreeWidgetItem(lstCapitulos_) : new QTreeWidgetItem(padres.back());
        elemento->setText(0, c.titulo);
        elemento->setToolTip(0, (idioma_ == 1 ? QStringLiteral("Página %1") : QStringLiteral("Page %1")).arg(c.pagina + 1));
        elemento->setData(0, kRolCapitulo, i);
        padres.push_back(elemento);
    }
    // Expand arrows are shown only when some entry is nested.
    lstCapitulos_->setRootIsDecorated(std::any_of(capitulos_.begin(), capitulos_.end(), [](const CapituloManual& c) { return c.nivel > 0; }));
    lstCapitulos_->expandAll();
    // The other language's part folded away.
    const std::vector<int> partes = Partes(capitulos_);
    // Level-0 entries are the top-level items in the same order, so item k is part k. Every part
    // except idioma_ - 1 is folded: for language 2, part 0 is folded.
    for (int k = 0; k < int(partes.size()); ++k)
        if (k != idioma_ - 1)
            if (QTreeWidgetItem* otra = lstCapitulos_->topLevelItem(k)) otra->setExpanded(false);
}

int frmManual::BuscarSeccion(const QString& seccion) const
{
    const std::vector<int> partes = Partes(capitulos_);
    if (partes.empty()) return -1;
    // The language picks the part, clamped to the last one: language 2 with a single part looks in
    // part 0.
    const int k = std::clamp(idioma_ - 1, 0, int(partes.size()) - 1);
    const int desde = partes[k];
    // A part runs up to the next top entry, or to the end for the last one.
    const int hasta = k + 1 < int(partes.size()) ? partes[k + 1] : int(capitulos_.size());
    // An empty section means the part's own top entry.
    if (seccion.isEmpty()) return desde;
    // "11" is the chapter "11. Title"; "9.3" the section "9.3 Title".
    const QString chapter = seccion.contains(u'.') ? seccion + u' ' : seccion + QStringLiteral(". ");
    // The search starts after the part's top entry, and the first title starting with the prefix
    // wins: "9" looks for "9. ", so it never hits "9.3 Title".
    for (int i = desde + 1; i < hasta; ++i)
        if (capitulos_[i].titulo.startsWith(chapter)) return i;
    return -1;
}

bool frmManual::IrASeccion(const QString& seccion)
{
    // An unknown section falls back to the part's top entry but still returns false.
    int i = BuscarSeccion(seccion);
    const bool hallada = i >= 0;
    if (!hallada) i = BuscarSeccion({});
    if (i < 0) {
        // With no outline at all, the first page is shown.
        IrAPagina(0);
        return false;
    }
    IrAPagina(capitulos_[i].pagina, capitulos_[i].lugar);
    const QSignalBlocker bloqueo(lstCapitulos_);
    QTreeWidgetItemIterator it(lstCapitulos_);
    for (; *it; ++it)
        if ((*it)->data(0, kRolCapitulo).toInt() == i) {
            lstCapitulos_->setCurrentItem(*it);
            lstCapitulos_->scrollToItem(*it);
            break;
        }
    return hallada;
}

double frmManual::Zoom() const
{
    return pdfManual_->ZoomEfectivo();
}

int frmManual::PaginaActual() const
{
    return pdfManual_->pageNavigator()->currentPage();
}

int frmManual::NumeroPaginas() const
{
    return documento_->pageCount();
}

void frmManual::IrAPagina(int pagina, QPointF lugar)
{
    if (pagina < 0 || pagina >= NumeroPaginas()) return;
    pdfManual_->Mostrar(pagina, lugar);
}

void frmManual::MostrarPagina(int pagina)
{
    // Signals are blocked, so setting the box can't send a jump back to the view.
    const QSignalBlocker bloqueo(spnPagina_);
    spnPagina_->setValue(pagina + 1);
}

void frmManual::CambiarZoom(int indice)
{
    // Indices past the fixed factors (the free last item) change nothing; Acercar selects that
    // item with signals blocked and applies the zoom itself.
    if (indice == 0) pdfManual_->CambiarZoom(QPdfView::ZoomMode::FitToWidth, 1);
    else if (indice == 1) pdfManual_->CambiarZoom(QPdfView::ZoomMode::FitInView, 1);
    else if (indice - kPrimerFactor < int(std::size(kFactores)))
        pdfManual_->CambiarZoom(QPdfView::ZoomMode::Custom, kFactores[indice - kPrimerFactor]);
}

// "+" and "-" go from the zoom shown (whatever the mode) and keep the page; the box shows the
// new zoom: its item in the list, or the last item showing it.
void frmManual::Acercar(double factor)
{
    // Multiplies the shown zoom, clamped to 25–400 %. From fit to width showing 1.2, "+" gives
    // 1.5, which matches item 6 (150 %). A second "+" gives 1.875, which matches no factor and
    // goes to the last item as "188 %".
    const double nuevo = std::clamp(pdfManual_->ZoomEfectivo() * factor, 0.25, 4.0);
    // The blocker keeps setCurrentIndex from calling CambiarZoom, so the zoom is applied once,
    // below.
    const QSignalBlocker bloqueo(cboZoom_);
    const int propio = cboZoom_->count() - 1;
    int elegido = propio;
    for (int i = 0; i < int(std::size(kFactores)); ++i)
        if (std::abs(kFactores[i] - nuevo) < 0.005) elegido = i + kPrimerFactor;
    // The last item holds text only while it is the chosen one; otherwise it is emptied.
    cboZoom_->setItemText(propio, elegido == propio ? QStringLiteral("%1 %").arg(qRound(nuevo * 100)) : QString());
    cboZoom_->setCurrentIndex(elegido);
    pdfManual_->CambiarZoom(QPdfView::ZoomMode::Custom, elegido == propio ? nuevo : kFactores[elegido - kPrimerFactor]);
}

void frmManual::Buscar()
{
    // Runs of spaces collapse and ends are trimmed, so "  a   b " searches "a b".
    const QString texto = txtBuscar_->text().simplified();
    if (texto.isEmpty()) {
        lblBusqueda_->clear();
        return;
    }
    // A changed text runs a new search; the same text steps to the next match.
    if (texto != buscado_) {
        // A new search starts from the page shown.
        buscado_ = texto;
        coincidencias_ = BuscarEnManual(*documento_, texto);
        coincidencia_ = -1;
        const int desde = PaginaActual();
        for (int i = 0; i < int(coincidencias_.size()); ++i)
            if (coincidencias_[i].pagina >= desde) {
                // Placed one before the first match on or after the shown page, so the increment
                // below lands on it. If every match lies before that page, it stays -1 and the
                // search starts at the first match.
                coincidencia_ = i - 1;
                break;
            }
    }
    if (coincidencias_.empty()) {
        // With no matches, any earlier mark is cleared.
        pdfManual_->Marcar(-1, {});
        lblBusqueda_->setText(idioma_ == 1 ? QStringLiteral("No encontrado") : QStringLiteral("Not found"));
        return;
    }
    // Wraps around: with 3 matches, the first follows the third.
    coincidencia_ = (coincidencia_ + 1) % int(coincidencias_.size());
    const CoincidenciaManual& c = coincidencias_[coincidencia_];
    pdfManual_->Marcar(c.pagina, c.caja);
    // Scrolls so the match's top-left corner sits a quarter of the way down the view.
    IrAPagina(c.pagina, c.caja.topLeft());
    lblBusqueda_->setText((idioma_ == 1 ? QStringLiteral("%1 de %2") : QStringLiteral("%1 of %2"))
                              .arg(coincidencia_ + 1)
                              .arg(coincidencias_.size()));
}

frmManual* MostrarManual(QWidget* padre, int idioma, const QString& seccion)
{
    // Becomes null once the open viewer is deleted.
    static QPointer<frmManual> abierto;
    // One viewer, over the window that asks: a viewer over another window would be out of
    // reach while a modal window is open.
    if (abierto && (abierto->parentWidget() != padre || abierto->Idioma() != idioma)) {
        abierto->close();
        // Deleted at once, so the pointer is null at the next check and a new viewer is built
        // below with this parent and language.
        delete abierto.data();
    }
    if (abierto) {
        abierto->IrASeccion(seccion);
        abierto->show();
        abierto->raise();
        abierto->activateWindow();
        return abierto;
    }
    const QString ruta = RutaManual();
    auto* visor = new frmManual(idioma, padre);
    // With an empty path or a failed load, the viewer is discarded and message 40 is shown in the
    // caller's language.
    if (ruta.isEmpty() || !visor->Cargar(ruta)) {
        delete visor;
        CajaMensaje::Error(padre, Mensaje(40, idioma));
        return nullptr;
    }
    // Shown first: the place depends on the view's size.
    visor->show();
    visor->IrASeccion(seccion);
    // Remembered only once it loaded and was shown.
    abierto = visor;
    return visor;
}

QString SeccionDeVentana(const QString& clase)
{
    // The sections of the manual (chapters "N", sections "N.k") that tell about each window.
    static const std::pair<const char*, const char*> kSecciones[] = {
        {"frmPrincipal", "1"},
        {"frmAciertosGRUPOS", "2"},
        {"frmFiltro", "2"},   // every filter window
        {"frmVentanaProceso", "4"},
        {"frmOpcionesGuardar", "5"},
        {"frmEscrutar", "6"},
        {"frmElegirSorteo", "6"},
        {"frmAciertos", "6"},
        {"frmGarantiasTOTAL", "7"},
        {"frmOpcionesGuardarGarantias", "7"},
        {"frmAnalisis", "8"},
        {"frmTsiM", "9.1"},
        {"frmGeneradorApuestas", "9.2"},
        {"frmFraccionador", "9.3"},
        {"frmAlgebra", "9.4"},
        {"frmSistemasPropios", "9.5"},
        {"frmTratarEstrellas", "9.6"},
        {"frmHistoricoSorteos", "10"},
        {"frmImprimirInformePDF", "11.5"},
        {"frmImprimir", "11.2"},
        {"frmGraficoAyudaReverso", "11.4"},
        {"frmCambiarPrecioApuesta", "1"},
        {"frmAcercaDe", "12"},
        {"frmComprobarVersion", "12"},
        {"frmAutor", "12"},
    };
    // The longest name that starts the class's name: frmFiltroSUMAS is a filter window.
    QString mejor, seccion;
    // Only frmFiltro matches by prefix, so frmFiltroSUMAS gives "2". Every other name must match
    // exactly, as frmImprimirInformePDF does to give "11.5". An unknown class gives an empty
    // section, which IrASeccion takes as the part's top entry.
    for (const auto& [nombre, s] : kSecciones) {
        const QString n = QString::fromLatin1(nombre);
        const bool coincide = n == QLatin1String("frmFiltro") ? clase.startsWith(n) : clase == n;
        if (coincide && n.size() > mejor.size()) {
            mejor = n;
            seccion = QString::fromLatin1(s);
        }
    }
    return seccion;
}

namespace {

// F1 anywhere: the manual at the active window's section.
class FiltroF1 : public QObject {
public:
    // Keeps a reference to the language, so a later change to that value applies to the next F1.
    // The value must outlive the filter.
    FiltroF1(const int16_t& idioma, QObject* padre) : QObject(padre), idioma_(idioma) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Any other key, or F1 with a modifier, returns false, so the event is handled as usual.
        if (tecla->key() != Qt::Key_F1 || tecla->modifiers() != Qt::NoModifier) return false;
        // A modal window comes first, since the viewer has to be parented to it to be usable while
        // it is open.
        QWidget* ventana = QApplication::activeModalWidget();
        if (!ventana) ventana = QApplication::activeWindow();
        // F1 inside the manual itself is left alone.
        if (!ventana || qobject_cast<frmManual*>(ventana)) return false;
        MostrarManual(ventana, idioma_, SeccionDeVentana(QString::fromLatin1(ventana->metaObject()->className())));
        // The key is consumed, so the window under it doesn't also handle F1.
        return true;
    }

private:
    const int16_t& idioma_;
};

}  // namespace

void ActivarAyudaF1(QObject* dueno, const int16_t& idioma)
{
    // The filter is a child of dueno, which deletes it. Nothing is installed when there is no
    // application object.
    if (qApp) qApp->installEventFilter(new FiltroF1(idioma, dueno));
}
