/*
 * Extends QPdfView with page rectangles worked out the same way it lays pages out, a highlight box
 * drawn over the pages, and scrolling that keeps a reading place. Geometria rebuilds a page's
 * pixel rectangle from the document's point sizes, the screen resolution and the zoom mode. Escala
 * and ZoomEfectivo are derived from it, and Mostrar, CambiarZoom, resizeEvent and paintEvent all
 * place things through it. After each scroll, Recordar stores the top page and the fraction of it
 * above the view's top. resizeEvent restores that place once the base class has laid the pages out
 * again, and cambiandoTamano_ keeps the scrolls made during the resize from overwriting it.
 */
#include "ventanas/acerca/VisorPaginas.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

VisorPaginas::VisorPaginas(QWidget* padre) : QPdfView(padre) {}

double VisorPaginas::Resolucion() const
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    // Pixels per PDF point, since a point is 1/72 inch: at 96 logical dpi a point takes 96 / 72 ≈
    // 1.333 pixels. 96 is assumed when there is no primary screen.
    return (pantalla ? pantalla->logicalDotsPerInch() : 96.0) / 72.0;
}

QRectF VisorPaginas::Geometria(int pagina) const
{
    const QPdfDocument* d = document();
    // No document or an out-of-range page gives an empty rectangle, which callers see as zero
    // width or height.
    if (!d || pagina < 0 || pagina >= d->pageCount()) return {};
    const QMargins m = documentMargins();
    // Pixel size of page p in the current zoom mode. For example, a 595-point page is 793 px wide
    // at 1.333 pixels per point. FitToWidth with a 1000 px viewport and margins of 6 each scales
    // it to 988 px wide, keeping its proportions. FitInView fits the page into the viewport less
    // the side margins and one page spacing.
    auto tamano = [&](int p) {
        const QSizeF puntos = d->pagePointSize(p) * Resolucion();
        QSize s = puntos.toSize();
        switch (zoomMode()) {
        case ZoomMode::Custom:
            return (puntos * zoomFactor()).toSize();
        case ZoomMode::FitToWidth:
            return (QSizeF(s) * (double(viewport()->width() - m.left() - m.right()) / s.width())).toSize();
        case ZoomMode::FitInView:
            return s.scaled(viewport()->size() + QSize(-m.left() - m.right(), -pageSpacing()), Qt::KeepAspectRatio);
        }
        return s;
    };
    // In single-page mode only the current page is laid out. Otherwise every page is walked: the
    // widest one sets the content width, and each page before `pagina` adds its height plus the
    // spacing to y.
    const bool una = pageMode() == PageMode::SinglePage;
    const int desde = una ? pageNavigator()->currentPage() : 0;
    int ancho = 0, y = m.top();
    QSize propia;
    for (int p = desde; p < (una ? desde + 1 : d->pageCount()); ++p) {
        const QSize s = tamano(p);
        ancho = std::max(ancho, s.width());
        if (p == pagina) propia = s;
        if (p < pagina) y += s.height() + pageSpacing();
    }
    // In single-page mode any other page is not on screen, so it has no rectangle.
    if (una && pagina != desde) return {};
    ancho += m.left() + m.right();
    // Pages are centred in the wider of the content and the viewport: a 700 px page in a 1000 px
    // viewport starts at x = 150.
    const int x = (std::max(ancho, viewport()->width()) - propia.width()) / 2;
    return QRectF(x, y, propia.width(), propia.height());
}

double VisorPaginas::Escala(int pagina) const
{
    const QPdfDocument* d = document();
    // Falls back to 1 when the page can't be measured, so callers never divide by a zero width.
    if (!d || pagina < 0 || pagina >= d->pageCount() || d->pagePointSize(pagina).width() <= 0) return 1;
    // Pixels per point: the drawn width over the width in points.
    return Geometria(pagina).width() / d->pagePointSize(pagina).width();
}

double VisorPaginas::ZoomEfectivo() const
{
    // Divides out the screen resolution, so a page drawn at 1.5 × 1.333 pixels per point reads
    // 1.5. A negative current page is taken as page 0.
    return Escala(std::max(0, pageNavigator()->currentPage())) / Resolucion();
}

void VisorPaginas::Marcar(int pagina, const QRectF& caja)
{
    // An empty box clears the mark by setting the page to -1, which paintEvent tests.
    paginaMarca_ = caja.isEmpty() ? -1 : pagina;
    marca_ = caja;
    viewport()->update();
}

void VisorPaginas::Mostrar(int pagina, QPointF lugar)
{
    if (!document() || pagina < 0 || pagina >= document()->pageCount()) return;
    // The jump makes `pagina` the current page. The scroll bar is then set from Geometria: for a
    // place 400 points down at scale 2 in a 600 px view, that is 800 − 150 = 650 px below the
    // page's top.
    pageNavigator()->jump(pagina, lugar);
    const QRectF g = Geometria(pagina);
    // The place a quarter down the view, the page's top never above the view's (the page shown
    // is the one at the top).
    const double y = g.top() + std::max(0.0, lugar.y() * Escala(pagina) - viewport()->height() / 4.0);
    verticalScrollBar()->setValue(static_cast<int>(std::max(0.0, y)));
    // Stores the new place, so a later resize returns to it.
    Recordar();
}

void VisorPaginas::CambiarZoom(ZoomMode modo, double factor)
{
    const int pagina = std::max(0, pageNavigator()->currentPage());
    const QRectF antes = Geometria(pagina);
    // Fraction of the current page above the view's top: a scroll of 1300 on a page spanning
    // 1000–2000 gives 0.3. After the zoom change, the same fraction of the new height is restored.
    const double dentro = antes.height() > 0 ? (verticalScrollBar()->value() - antes.top()) / antes.height() : 0;
    setZoomMode(modo);
    if (modo == ZoomMode::Custom) setZoomFactor(factor);
    const QRectF despues = Geometria(pagina);
    verticalScrollBar()->setValue(static_cast<int>(despues.top() + std::clamp(dentro, 0.0, 1.0) * despues.height()));
    Recordar();
}

void VisorPaginas::Recordar()
{
    // Skipped during a resize, so the scrolls made while relaying out don't replace the place that
    // resizeEvent is about to restore.
    if (cambiandoTamano_ || !document() || document()->pageCount() <= 0) return;
    paginaArriba_ = std::max(0, pageNavigator()->currentPage());
    const QRectF g = Geometria(paginaArriba_);
    // Clamped to 0–1, because the view's top can lie in the spacing or margin outside the page.
    dentroArriba_ = g.height() > 0 ? std::clamp((verticalScrollBar()->value() - g.top()) / g.height(), 0.0, 1.0) : 0;
}

void VisorPaginas::scrollContentsBy(int dx, int dy)
{
    QPdfView::scrollContentsBy(dx, dy);
    // Each scroll, by the user or by code, refreshes the remembered place.
    Recordar();
}

void VisorPaginas::resizeEvent(QResizeEvent* evento)
{
    // Copied before the base class relayouts and scrolls.
    const int pagina = paginaArriba_;
    const double dentro = dentroArriba_;
    cambiandoTamano_ = true;
    QPdfView::resizeEvent(evento);
    // -1 until a place has been remembered, that is, before any page was shown.
    if (pagina >= 0) {
        pageNavigator()->jump(pagina, {});
        const QRectF g = Geometria(pagina);
        verticalScrollBar()->setValue(static_cast<int>(g.top() + dentro * g.height()));
    }
    cambiandoTamano_ = false;
    // The restored place becomes the new reference.
    Recordar();
}

void VisorPaginas::paintEvent(QPaintEvent* evento)
{
    QPdfView::paintEvent(evento);
    if (paginaMarca_ < 0 || marca_.isEmpty()) return;
    const QRectF g = Geometria(paginaMarca_);
    if (g.isEmpty()) return;
    const double e = Escala(paginaMarca_);
    // Converts the mark from page points to content pixels (page origin plus offset times scale),
    // then subtracts the scroll to get viewport coordinates.
    QRectF r(g.left() + marca_.left() * e, g.top() + marca_.top() * e, marca_.width() * e, marca_.height() * e);
    r.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    QPainter p(viewport());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 120, 0), 1.5));
    p.setBrush(QColor(255, 200, 0, 90));
    // Drawn 2 px larger on each side, so the outline doesn't cover the found text.
    p.drawRect(r.adjusted(-2, -2, 2, 2));
}
