#pragma once
// The manual viewer's page view: a QPdfView that also marks a rectangle of a
// page (the text a search found), shows a place of a page near the top of the
// view, and keeps the page shown when the zoom changes. Where pages lie is
// worked out as QPdfView lays them out: one below the other, each scaled to
// the zoom (or to the view's width or size), centred, with the view's margins
// and spacing between them. A change of size keeps the page shown.

#include <QPdfView>
#include <QRectF>

class VisorPaginas : public QPdfView {
    Q_OBJECT
public:
    explicit VisorPaginas(QWidget* padre = nullptr);

    // Where page `pagina` (from 0) lies in the scrolled area, in pixels.
    QRectF Geometria(int pagina) const;
    // The pixels a point of the page takes at the zoom shown.
    double Escala(int pagina) const;
    // The zoom factor shown, whatever the zoom mode (1 is the page's size on the screen).
    double ZoomEfectivo() const;

    // Marks `caja` (points) on page `pagina`; an empty box marks nothing.
    void Marcar(int pagina, const QRectF& caja);
    QRectF Marca() const { return marca_; }
    int PaginaMarcada() const { return paginaMarca_; }
    // Scrolls so that `lugar` (points) of page `pagina` shows near the top of the view, and the
    // page is the one shown.
    void Mostrar(int pagina, QPointF lugar);
    // Changes the zoom keeping the place of the page at the view's top where it is.
    void CambiarZoom(ZoomMode modo, double factor);

protected:
    void paintEvent(QPaintEvent* evento) override;
    // A new size keeps the place of the page at the view's top.
    void resizeEvent(QResizeEvent* evento) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double Resolucion() const;
    void Recordar();

    int paginaArriba_ = -1;     // the page at the view's top and how far down it the top is
    double dentroArriba_ = 0;
    bool cambiandoTamano_ = false;

    int paginaMarca_ = -1;
    QRectF marca_;
};
