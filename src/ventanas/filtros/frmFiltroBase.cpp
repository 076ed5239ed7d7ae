/*
 * Holds what every filter settings dialog shares: a reference to the shared ConfiguracionFiltros,
 * the main window's marked numbers, and a callback that ticks the filter's box in the main window.
 * Subclasses build their controls in the constructor from the factories here (labels, buttons,
 * count boxes with a picker, page buttons, the figures panel, number-grid panels) and finish with
 * Terminar or TerminarConFiguras. On the first show, Cargar fills the controls from the record,
 * and done only closes once AlCerrar agrees. Typing into marking boxes, picking counts and
 * clicking figure boxes all go through MarcarFiltro.
 */
#include "ventanas/filtros/frmFiltroBase.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "ventanas/comprobacion/AciertosSeleccionados.h"
#include "ventanas/comprobacion/frmAciertos.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/filtros/ControlesFiltros.h"
#include "nucleo/filtros/ListasFiltros.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/FiltroTeclaCaja.h"
#include "ventanas/comun/IconosPintados.h"
#include "nucleo/Mensaje.h"
#include "ventanas/comun/QuitarMenuCerrar.h"

QString TextoAciertos(const FlagsAciertos& flags)
{
    // The text shown in a count box is the list of the flags that are set, formatted by
    // ListaMarcados.
    return ListaMarcados(flags);
}

namespace {

// Places the hit-count picker right beside the box that opened it (past the
// box's button), at the box's height, so that the eye goes from the box to the
// picker and the row (its text, its box) stays in sight; where the screen has
// no room there, under the box, over it, or left of it; kept on the screen.
void ColocarJuntoALaCaja(QWidget* picker, const QWidget* caja, const QWidget* boton)
{
    // The dialog is resized to its contents first, so the size used below is the one it will show
    // with.
    picker->adjustSize();
    // Takes whichever is larger, the frame size or the client size, so the title bar counts once
    // the frame is known.
    const QSize tamano = picker->frameGeometry().size().expandedTo(picker->size());
    QRect fila(caja->mapToGlobal(QPoint(0, 0)), caja->size());
    // The button beside the box is part of the protected area, so the picker never covers it
    // either.
    if (boton && boton->isVisible()) fila = fila.united(QRect(boton->mapToGlobal(QPoint(0, 0)), boton->size()));
    const QScreen* pantalla = caja->screen();
    const QRect area = pantalla ? pantalla->availableGeometry() : QRect();
    constexpr int kMargen = 6;
    auto dentro = [&](QPoint p) {
        if (area.isNull()) return p;
        // The std::max keeps the range valid when the picker is larger than the screen; it then
        // sticks to the top-left corner. For example, with a 1920-wide area and a picker 300 wide,
        // an x of 1800 becomes 1620.
        p.setX(std::clamp(p.x(), area.left(), std::max(area.left(), area.right() - tamano.width() + 1)));
        p.setY(std::clamp(p.y(), area.top(), std::max(area.top(), area.bottom() - tamano.height() + 1)));
        return p;
    };
    const int centrado = fila.center().y() - tamano.height() / 2;
    // Tried in order: right of the row, vertically centred on it; below; above; then left.
    const QPoint candidatos[] = {
        {fila.right() + 1 + kMargen, centrado},
        {fila.left(), fila.bottom() + 1 + kMargen},
        {fila.left(), fila.top() - kMargen - tamano.height()},
        {fila.left() - kMargen - tamano.width(), centrado},
    };
    for (const QPoint& p : candidatos) {
        // A side is good when, kept on the screen, the picker still leaves the box free.
        const QPoint q = dentro(p);
        if (!QRect(q, tamano).intersects(fila)) {
            picker->move(q);
            return;
        }
    }
    // When every side overlaps after clamping, the picker goes to the right-hand place kept on the
    // screen, even if it covers the box.
    picker->move(dentro(candidatos[0]));
}

}  // namespace

frmFiltroBase::frmFiltroBase(int filtro, ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                             QWidget* padre)
    : QDialog(padre),
      config_(config),
      filtro_(filtro),
      idioma_(idioma),
      contexto_(std::move(contexto)),
      filtroMarcado_(contexto_.filtroMarcado)
{
    // Numbers outside 1..50 are ignored; duplicates just set the same flag again.
    for (uint8_t n : contexto_.numerosMarcados)
        if (n >= 1 && n <= 50) marcados_[n] = true;
    // Removes the help, maximise and minimise buttons from the title bar.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
}

void frmFiltroBase::showEvent(QShowEvent* evento)
{
    // Cargar runs only once, on the first show and before the base show, so the controls are
    // filled before they appear; showing the dialog again does not reload them.
    if (!cargado_) {
        cargado_ = true;
        Cargar();
    }
    QDialog::showEvent(evento);
}

void frmFiltroBase::done(int resultado)
{
    // When AlCerrar returns false, the dialog stays open, whichever way the close was asked for,
    // including accept from the Volver button.
    if (!AlCerrar()) return;
    QDialog::done(resultado);
}

bool frmFiltroBase::eventFilter(QObject* objeto, QEvent* evento)
{
    // A click, Enter or the space bar on a locked count box opens its picker.
    const auto enlace = std::find_if(cajasConBoton_.begin(), cajasConBoton_.end(),
                                     [objeto](const auto& par) { return par.first == objeto; });
    if (enlace != cajasConBoton_.end()) {
        QAbstractButton* boton = enlace->second;
        if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton &&
            enlace->first->rect().contains(static_cast<QMouseEvent*>(evento)->position().toPoint())) {
            // The release must fall inside the box. It is consumed even when the button is
            // disabled, so a locked box never takes a click of its own.
            if (boton->isEnabled()) boton->click();
            return true;
        }
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Space) {
                // These keys would do nothing in a read-only box, so they open the picker instead
                // and are consumed.
                if (boton->isEnabled()) boton->click();
                return true;
            }
        }
    }
    // Runs before the key filter of the box: every typed key ticks the
    // filter, whether the key filter then keeps it or drops it.
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Only keys that produce text count, so arrows, Tab and modifiers leave the filter's state
        // alone.
        if (!tecla->text().isEmpty() &&
            std::find(cajasQueMarcan_.begin(), cajasQueMarcan_.end(), objeto) != cajasQueMarcan_.end())
            MarcarFiltro();
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmFiltroBase::MarcarFiltro(bool marcar)
{
    // The local copy and the main window's box are kept in step; without a callback, only the
    // local copy changes.
    filtroMarcado_ = marcar;
    if (contexto_.marcarFiltro) contexto_.marcarFiltro(marcar);
}

QString frmFiltroBase::T(const char16_t* es, const char16_t* en) const
{
    // Language 1 selects the Spanish text, and every other value selects English.
    return QString::fromUtf16(idioma_ == 1 ? es : en);
}

QString frmFiltroBase::M(int numero) const
{
    return Mensaje(numero, idioma_);
}

void frmFiltroBase::Error(const QString& texto)
{
    CajaMensaje::Error(this, texto);
}

void frmFiltroBase::Aviso(const QString& texto)
{
    CajaMensaje::Aviso(this, texto);
}

bool frmFiltroBase::Pregunta(const QString& texto)
{
    return CajaMensaje::Pregunta(this, texto);
}

void frmFiltroBase::SoloConVolver()
{
    QuitarMenuCerrar(this);
}

QLabel* frmFiltroBase::Etiqueta(const QString& nombre, const QString& texto)
{
    auto* l = new QLabel(texto, this);
    l->setObjectName(nombre);
    return l;
}

QLabel* frmFiltroBase::Titulo(const QString& nombre, const QString& texto)
{
    QLabel* l = Etiqueta(nombre, texto);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: rgb(0, 0, 128);"));
    return l;
}

QPushButton* frmFiltroBase::Boton(const QString& nombre, const QString& texto)
{
    auto* b = new QPushButton(texto, this);
    b->setObjectName(nombre);
    // Buttons are not auto-default, so Enter in a count box does not press the first button of the
    // dialog.
    b->setAutoDefault(false);
    return b;
}

frmFiltroBase::BotonesPagina frmFiltroBase::CrearBotonesPagina(std::function<void(int)> cambiar)
{
    BotonesPagina botones{Boton(QStringLiteral("cmdMENOSBloque"), QStringLiteral("-")),
                          Boton(QStringLiteral("cmdMASBloque"), QStringLiteral("+"))};
    // Both page buttons are as wide as "MM" plus 18 pixels, whatever their text.
    for (QPushButton* b : {botones.menos, botones.mas})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 18);
    // cambiar receives -1 or +1; the subclass decides how to move the page and how to redraw it.
    connect(botones.menos, &QPushButton::clicked, this, [cambiar] { cambiar(-1); });
    connect(botones.mas, &QPushButton::clicked, this, [cambiar] { cambiar(+1); });
    return botones;
}

frmFiltroBase::CabeceraPagina frmFiltroBase::CrearCabeceraPagina(std::function<void(int)> cambiar)
{
    const BotonesPagina botones = CrearBotonesPagina(std::move(cambiar));
    // The title starts empty; the subclass writes the page number into it when it changes page.
    CabeceraPagina cabecera{botones.menos, Titulo(QStringLiteral("lblNumeroGrupo"), QString()), botones.mas,
                            new QHBoxLayout};
    cabecera.fila->addWidget(cabecera.menos);
    cabecera.fila->addWidget(cabecera.titulo);
    cabecera.fila->addWidget(cabecera.mas);
    // The stretch keeps the three controls packed on the left.
    cabecera.fila->addStretch(1);
    return cabecera;
}

void frmFiltroBase::TerminarConFiguras(QLayout* izquierda)
{
    auto* cuerpo = new QHBoxLayout;
    cuerpo->setSpacing(18);
    cuerpo->addLayout(izquierda);
    // The figures panel always goes to the right of the subclass's content.
    cuerpo->addWidget(CrearFiguras());

    auto* principal = new QVBoxLayout;
    principal->setContentsMargins(18, 14, 18, 12);
    principal->addLayout(cuerpo);
    principal->addSpacing(8);
    principal->addWidget(CrearVolver(), 0, Qt::AlignRight);
    Terminar(principal);
}

QPushButton* frmFiltroBase::CrearVolver()
{
    QPushButton* b = Boton(QStringLiteral("cmdVolver"), T(u"&Volver", u"&Back"));
    // Volver only calls accept; done then asks AlCerrar before the dialog closes.
    connect(b, &QPushButton::clicked, this, &QDialog::accept);
    return b;
}

QLineEdit* frmFiltroBase::CajaNumerica(const QString& nombre, int digitos, bool marcaAlTeclear)
{
    auto* caja = new QLineEdit(this);
    caja->setObjectName(nombre);
    // A box allows `digitos` characters, and it is as wide as one character more plus 14 pixels;
    // for example, two digits give the width of "000".
    caja->setMaxLength(digitos);
    caja->setAlignment(Qt::AlignCenter);
    // Pasted text must be digits as well.
    caja->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), caja));
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QString(digitos + 1, u'0')) + 14);
    // AplicarFiltroTecla installs the box's key filter. The filter installed below is added later,
    // so Qt runs it first, which is the order eventFilter relies on.
    AplicarFiltroTecla(caja, 1);
    if (marcaAlTeclear) {
        cajasQueMarcan_.push_back(caja);
        caja->installEventFilter(this);
    }
    return caja;
}

QLineEdit* frmFiltroBase::CajaAciertos(const QString& nombre)
{
    auto* caja = new QLineEdit(this);
    caja->setObjectName(nombre);
    // Read-only, because the count is only changed through the picker.
    caja->setReadOnly(true);
    // Drawn as the platform draws what cannot be typed into: the window's
    // colour behind the text instead of the base colour of an entry.
    QPalette paleta = caja->palette();
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive})
        paleta.setColor(grupo, QPalette::Base, paleta.color(grupo, QPalette::Window));
    caja->setPalette(paleta);
    // Wide enough for "0,1,2,3,4,5", the longest list expected in these boxes.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("0,1,2,3,4,5")) + 16);
    return caja;
}

void frmFiltroBase::AbrirDesdeCaja(QLineEdit* caja, QAbstractButton* boton)
{
    // Read-only boxes need strong focus so that Tab can reach them and they receive Enter and
    // Space.
    caja->setFocusPolicy(Qt::StrongFocus);
    caja->setCursor(Qt::PointingHandCursor);
    caja->setToolTip(T(u"Pulse aquí o en el botón para elegir los aciertos", u"Click here or on the button to choose the hits"));
    // The pairing is looked up both by eventFilter, to forward clicks and keys, and by
    // EditarAciertos, to keep the picker off the button.
    cajasConBoton_.emplace_back(caja, boton);
    caja->installEventFilter(this);
}

void frmFiltroBase::EditarAciertos(FlagsAciertos& flags, QLineEdit* caja, int minimo, int maximo)
{
    // The picker works on a copy converted from the flags, limited to minimo..maximo.
    AciertosSeleccionados aciertos = AciertosDesdeFlags(flags);
    frmAciertos picker(aciertos, minimo, maximo, idioma_, this);
    const auto enlace = std::find_if(cajasConBoton_.begin(), cajasConBoton_.end(),
                                     [caja](const auto& par) { return par.first == caja; });
    ColocarJuntoALaCaja(&picker, caja, enlace != cajasConBoton_.end() ? enlace->second : nullptr);
    picker.exec();
    // Whatever the picker's exec returns, the copy is written back into the flags, the box is
    // redrawn and the filter is ticked.
    CopiarAciertos(aciertos, flags);
    caja->setText(TextoAciertos(flags));
    MarcarFiltro();
}

frmFiltroBase::FilaAciertos frmFiltroBase::CrearFilaAciertos(const QString& nombreEtiqueta, const QString& texto,
                                                           const QString& nombreCaja, const QString& nombreBoton,
                                                           const QString& textoBoton,
                                                           std::function<FlagsAciertos&()> flags, int minimo,
                                                           int maximo)
{
    FilaAciertos fila{Etiqueta(nombreEtiqueta, texto), CajaAciertos(nombreCaja), Boton(nombreBoton, textoBoton)};
    AbrirDesdeCaja(fila.caja, fila.boton);
    // Short button texts such as "M" get a fixed narrow width of "MM" plus 16 pixels; longer texts
    // keep their natural width.
    if (textoBoton.size() <= 2) fila.boton->setFixedWidth(fila.boton->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 16);
    connect(fila.boton, &QPushButton::clicked, this,
            [this, caja = fila.caja, flags = std::move(flags), minimo, maximo] { EditarAciertos(flags(), caja, minimo, maximo); });
    return fila;
}

QWidget* frmFiltroBase::CrearFiguras()
{
    auto* marco = new QFrame(this);
    marco->setObjectName(QStringLiteral("fraFiguras"));
    marco->setFrameShape(QFrame::StyledPanel);
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(10, 8, 10, 8);
    rejilla->setHorizontalSpacing(8);
    rejilla->setVerticalSpacing(4);
    QLabel* titulo = Titulo(QStringLiteral("lblTitFiguras"), T(u"FIGURAS", u"FIGURES"));
    titulo->setParent(marco);
    rejilla->addWidget(titulo, 0, 0, 1, 3, Qt::AlignHCenter);
    const int anchoFigura = fontMetrics().horizontalAdvance(QStringLiteral("1-1-1-1-1")) + 16;
    // There are seven figures. Checkbox and row label use index i, while the caption table and
    // FlagsFiguras use i + 1, leaving index 0 of both unused.
    for (int i = 0; i < 7; ++i) {
        auto* numero = new QLabel(QString::number(i + 1) + u'.', marco);
        numero->setObjectName(QStringLiteral("Label3_%1").arg(i));
        auto* figura = new QLabel(QString::fromLatin1(kCaptionFiguras[static_cast<std::size_t>(i + 1)]), marco);
        figura->setObjectName(QStringLiteral("lblTipoFigura_%1").arg(i + 1));
        figura->setFrameShape(QFrame::Box);
        figura->setAlignment(Qt::AlignCenter);
        figura->setFixedWidth(anchoFigura);
        auto* chk = new QCheckBox(marco);
        chk->setObjectName(QStringLiteral("chkFigura_%1").arg(i));
        chkFigura_[static_cast<std::size_t>(i)] = chk;
        // Only user clicks tick the filter; setChecked from CargarFiguras emits no clicked signal.
        connect(chk, &QCheckBox::clicked, this, [this] { MarcarFiltro(); });
        rejilla->addWidget(numero, i + 1, 0);
        rejilla->addWidget(figura, i + 1, 1);
        rejilla->addWidget(chk, i + 1, 2);
    }
    return marco;
}

void frmFiltroBase::CargarFiguras(const FlagsFiguras& figuras)
{
    // Any nonzero flag checks its box.
    for (int i = 0; i < 7; ++i) chkFigura_[static_cast<std::size_t>(i)]->setChecked(figuras[static_cast<std::size_t>(i + 1)] != 0);
}

void frmFiltroBase::GuardarFiguras(FlagsFiguras& figuras) const
{
    for (int i = 0; i < 7; ++i) figuras[static_cast<std::size_t>(i + 1)] = chkFigura_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
}

frmFiltroBase::PanelRejilla frmFiltroBase::CrearPanelRejilla(const QString& nombreTitulo, const QString& nombreLimpiar,
                                                             const QString& prefijoRejilla)
{
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    auto* titulo = Titulo(nombreTitulo, QString());
    titulo->setParent(marco);
    titulo->setAlignment(Qt::AlignCenter);
    auto* limpiar = new ImagenBoton(IconoPintado(Icono::Borrar), 16, marco);
    limpiar->setObjectName(nombreLimpiar);
    limpiar->setToolTip(AyudaLimpiar());
    auto* rejilla = new RejillaNumeros(prefijoRejilla, marco);
    auto* cabecera = new QHBoxLayout;
    cabecera->setContentsMargins(0, 0, 0, 0);
    cabecera->addWidget(limpiar);
    cabecera->addWidget(titulo, 1);
    // A spacing as wide as the clear button balances it on the right, so the title stays centred
    // over the grid.
    cabecera->addSpacing(limpiar->sizeHint().width());
    auto* columna = new QVBoxLayout(marco);
    columna->setContentsMargins(6, 4, 6, 6);
    columna->setSpacing(4);
    columna->addLayout(cabecera);
    columna->addWidget(rejilla, 0, Qt::AlignHCenter);
    // The subclass gets the frame, the title, the clear button and the grid, and connects the
    // button and the grid's signals itself.
    return {marco, titulo, limpiar, rejilla};
}

QString frmFiltroBase::AyudaLimpiar() const
{
    return T(u"Inicializa los números", u"Clears the numbers");
}

QString frmFiltroBase::PedirFicheroAbrir(const QString& titulo, const QString& filtro)
{
    // TipoFichero::Filtros and an empty proposed name are passed to PrepararDialogo before the
    // dialog opens.
    PrepararDialogo(this, filtro, titulo, {}, TipoFichero::Filtros);
    return AbrirFicheroDialogo();
}

QString frmFiltroBase::PedirFicheroGuardar(const QString& titulo, const QString& filtro, const QString& nombrePropuesto,
                                           const QString& extension)
{
    PrepararDialogo(this, filtro, titulo, nombrePropuesto, TipoFichero::Filtros);
    // The global function is called, not this member. The extension is applied in
    // ModoExtension::Cambiar mode.
    return ::PedirFicheroGuardar(idioma_, extension, ModoExtension::Cambiar);
}

void frmFiltroBase::Terminar(QLayout* contenido)
{
    // SetFixedSize makes the dialog take exactly its layout's size hint and prevents resizing it;
    // later content changes resize it automatically.
    contenido->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(contenido);
}
