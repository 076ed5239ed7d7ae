/*
 * Builds and fills the analysis dialog: a grid of 50 number values and 12 star values, a switch
 * between counts and percentages, a report button and a star-pairs panel that starts hidden.
 * Construir runs once from the constructor and gives each widget an object name, so PonerTextos
 * can find it later with findChild. On the first show that does not come from the window system,
 * showEvent sets the texts in the chosen language, then Contar counts over the first
 * publicApuestasAnalizar_ rows of the final bets, and Mostrar writes the values. The bet count
 * must therefore be set before the dialog is shown. Cambiar flips porcentajes_ and writes the
 * values again without a recount, and VerAnalisis writes the report from the same frequencies.
 */
#include "ventanas/comprobacion/frmAnalisis.h"

#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "motor/EstadoTrabajo.h"
#include "nucleo/informes/InformeAnalisis.h"
#include "ventanas/comprobacion/ColoresEscrutinio.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/frmVisorInforme.h"

namespace {

// The label belongs to padre and carries an object name, so later code can find it by name instead
// of keeping a pointer to it.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, const QString& texto = {})
{
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    return l;
}

// Builds zero-based object names, while the captions count from one: Indexado("lblN", 4) gives
// "lblN_4", the value label of number 5.
QString Indexado(const char* base, int indice)
{
    return QString::fromLatin1(base) + u'_' + QString::number(indice);
}

// A value label: a value above 0 on light yellow, an empty one on white.
QLabel* Valor(QWidget* padre, const QString& nombre)
{
    auto* l = Etiqueta(padre, nombre);
    l->setFixedSize(76, 20);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
    // The background must be filled, or the Window colour that PonerValor sets in the palette
    // would never be painted.
    l->setAutoFillBackground(true);
    return l;
}

// The colour depends on whether the text is empty, not on the number: any text that is not empty,
// "0" included, gets the light yellow background.
void PonerValor(QLabel* l, const QString& texto)
{
    l->setText(texto);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, texto.isEmpty() ? colores::kBlanco : colores::kAmarilloClaro);
    l->setPalette(p);
}

// Returns the same label, so the call can wrap Etiqueta(...) inside an addWidget call.
QLabel* Negrita(QLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

}  // namespace

// estado_ is a reference, so the EstadoTrabajo passed in must live longer than the dialog.
frmAnalisis::frmAnalisis(const EstadoTrabajo& estado, QWidget* padre) : QDialog(padre), estado_(estado)
{
    Construir();
}

void frmAnalisis::Construir()
{
    setObjectName(QStringLiteral("frmAnalisis"));
    setWindowIcon(IconoPintado(Icono::Analisis));
    QuitarMenuCerrar(this);

    // Numbers in six columns (1-9, 10-18, ..., 46-50), each caption beside its value.
    auto* numeros = new QGridLayout;
    numeros->setHorizontalSpacing(4);
    numeros->setVerticalSpacing(2);
    for (int n = 1; n <= 50; ++n) {
        // Nine rows per column: n = 23 gives columna 2 and fila 4, with its caption in grid column
        // 4 and its value in column 5; n = 50 gives columna 5 and fila 4, so the last column holds
        // only 46 to 50.
        const int columna = (n - 1) / 9, fila = (n - 1) % 9;
        auto* titulo = Negrita(Etiqueta(this, Indexado("lblNumero", n - 1), QString::number(n)));
        titulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        titulo->setMinimumWidth(22);
        // lblN_[0..49] hold the numbers 1..50; Mostrar uses the same offset of one.
        lblN_[static_cast<std::size_t>(n - 1)] = Valor(this, Indexado("lblN", n - 1));
        numeros->addWidget(titulo, fila, 2 * columna);
        numeros->addWidget(lblN_[static_cast<std::size_t>(n - 1)], fila, 2 * columna + 1);
    }
    // Stars in three columns (1-4, 5-8, 9-12).
    auto* estrellas = new QGridLayout;
    estrellas->setHorizontalSpacing(4);
    estrellas->setVerticalSpacing(2);
    for (int s = 1; s <= 12; ++s) {
        // Four rows per column: s = 7 gives columna 1 and fila 2.
        const int columna = (s - 1) / 4, fila = (s - 1) % 4;
        auto* titulo = Negrita(Etiqueta(this, Indexado("lblEstrella", s - 1), QString::number(s)));
        titulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        titulo->setMinimumWidth(22);
        // Star captions use the star text colour, so they can be told apart from the number
        // captions above them.
        QPalette p = titulo->palette();
        p.setColor(QPalette::WindowText, colores::kTextoEstrella);
        titulo->setPalette(p);
        lblE_[static_cast<std::size_t>(s - 1)] = Valor(this, Indexado("lblE", s - 1));
        estrellas->addWidget(titulo, fila, 2 * columna);
        estrellas->addWidget(lblE_[static_cast<std::size_t>(s - 1)], fila, 2 * columna + 1);
    }

    // The starting "%" matches porcentajes_ being false; after that, Mostrar rewrites this text on
    // every refresh.
    cmdSwitch_ = new QPushButton(QStringLiteral("%"), this);
    cmdSwitch_->setObjectName(QStringLiteral("cmdSwitch"));
    cmdSwitch_->setFixedWidth(40);
    // Without this, a focused button in the QDialog could become the default button and be pressed
    // by Enter.
    cmdSwitch_->setAutoDefault(false);
    auto* cmdVerAnalisis = new ImagenBoton(IconoPintado(Icono::BlocNotas), 24, this);
    cmdVerAnalisis->setObjectName(QStringLiteral("cmdVerAnalisis"));
    auto* cmdVerParejas = new QPushButton(this);
    cmdVerParejas->setObjectName(QStringLiteral("cmdVerParejas"));
    cmdVerParejas->setAutoDefault(false);
    auto* cmdVolver = new QPushButton(this);
    cmdVolver->setObjectName(QStringLiteral("cmdVolver"));
    cmdVolver->setAutoDefault(false);

    auto* tituloNumeros = new QHBoxLayout;
    tituloNumeros->addWidget(Negrita(Etiqueta(this, QStringLiteral("lblTitNumeros"))));
    tituloNumeros->addStretch(1);
    tituloNumeros->addWidget(cmdSwitch_);
    tituloNumeros->addWidget(cmdVerAnalisis);

    // The star-pairs panel, hidden until "Parejas" opens it.
    picParejasEstrellas_ = new QFrame(this);
    picParejasEstrellas_->setObjectName(QStringLiteral("picParejasEstrellas"));
    picParejasEstrellas_->setFrameShape(QFrame::StyledPanel);
    txtParejas_ = new QPlainTextEdit(picParejasEstrellas_);
    txtParejas_->setObjectName(QStringLiteral("txtParejas"));
    txtParejas_->setReadOnly(true);
    txtParejas_->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtParejas_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics fm(txtParejas_->font());
    // The box is fixed at 18 digit widths plus 30 px across, and 14 lines plus 12 px high, so
    // longer text scrolls instead of resizing the panel.
    txtParejas_->setFixedSize(fm.horizontalAdvance(QString(18, u'0')) + 30, fm.lineSpacing() * 14 + 12);
    auto* cabecera = new QHBoxLayout;
    cabecera->addWidget(Negrita(Etiqueta(picParejasEstrellas_, QStringLiteral("lblNumeroPareja"), QStringLiteral("Nº"))));
    cabecera->addWidget(Negrita(Etiqueta(picParejasEstrellas_, QStringLiteral("lblPareja"))));
    cabecera->addStretch(1);
    cabecera->addWidget(Negrita(Etiqueta(picParejasEstrellas_, QStringLiteral("lblVeces"))));
    auto* cmdCerrar = new QPushButton(picParejasEstrellas_);
    cmdCerrar->setObjectName(QStringLiteral("cmdCerrar"));
    cmdCerrar->setAutoDefault(false);
    auto* parejas = new QVBoxLayout(picParejasEstrellas_);
    parejas->addWidget(Negrita(Etiqueta(picParejasEstrellas_, QStringLiteral("lblEstrellas"))));
    parejas->addLayout(cabecera);
    parejas->addWidget(txtParejas_);
    parejas->addWidget(cmdCerrar, 0, Qt::AlignRight);
    // The panel is hidden until VerParejas shows it; the fixed-size layout below then widens the
    // dialog to fit it.
    picParejasEstrellas_->hide();

    auto* tituloEstrellas = new QHBoxLayout;
    tituloEstrellas->addWidget(Negrita(Etiqueta(this, QStringLiteral("lblTitEstrellas"))));
    tituloEstrellas->addStretch(1);
    tituloEstrellas->addWidget(cmdVerParejas);

    auto* izquierda = new QVBoxLayout;
    izquierda->addLayout(tituloNumeros);
    izquierda->addLayout(numeros);
    izquierda->addSpacing(10);
    izquierda->addLayout(tituloEstrellas);
    auto* filaEstrellas = new QHBoxLayout;
    filaEstrellas->addLayout(estrellas);
    filaEstrellas->addStretch(1);
    izquierda->addLayout(filaEstrellas);
    izquierda->addStretch(1);
    auto* cuerpo = new QHBoxLayout;
    cuerpo->addLayout(izquierda);
    cuerpo->addWidget(picParejasEstrellas_, 0, Qt::AlignTop);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(cmdVolver);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(cuerpo);
    todo->addLayout(botones);
    // With SetFixedSize the dialog always takes its layout's size hint, so showing or hiding the
    // pairs panel grows or shrinks the window.
    todo->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSwitch_, &QPushButton::clicked, this, &frmAnalisis::Cambiar);
    connect(cmdVerAnalisis, &QAbstractButton::clicked, this, &frmAnalisis::VerAnalisis);
    connect(cmdVerParejas, &QPushButton::clicked, this, &frmAnalisis::VerParejas);
    // Closing the panel only hides it; its text, filled once by Contar, is kept.
    connect(cmdCerrar, &QPushButton::clicked, picParejasEstrellas_, &QWidget::hide);
    connect(cmdVolver, &QPushButton::clicked, this, &QDialog::accept);
}

void frmAnalisis::PonerTextos()
{
    // Idioma 1 selects the Spanish texts; any other value selects English.
    const bool es = estado_.Idioma == 1;
    auto T = [es](const char16_t* e, const char16_t* i) { return QString::fromUtf16(es ? e : i); };
    // Looks up the widget by the name Construir gave it; only QLabel and QPushButton get text, and
    // a widget of any other type is left as it is.
    auto texto = [this](const char* nombre, const QString& t) {
        QWidget* w = findChild<QWidget*>(QString::fromLatin1(nombre));
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(t);
        else if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(t);
    };
    setWindowTitle(T(u"ANALISIS", u"ANALYSIS"));
    texto("cmdVolver", T(u"&Volver", u"&Back"));
    texto("lblTitNumeros", T(u"Números", u"Numbers"));
    texto("lblTitEstrellas", T(u"Estrellas", u"Stars"));
    texto("cmdVerParejas", T(u"Parejas", u"Pairs"));
    // Construir must have created a widget with this name, because the result of findChild is used
    // without a check.
    findChild<QWidget*>(QStringLiteral("cmdVerParejas"))
        ->setToolTip(T(u"Ver análisis de parejas de estrellas", u"View the analysis of star pairs"));
    texto("cmdCerrar", T(u"&Cerrar", u"&Close"));
    texto("lblPareja", T(u"Pareja", u"Pair"));
    texto("lblVeces", T(u"Veces", u"Times"));
    texto("lblEstrellas", T(u"Estrellas", u"Stars"));
    findChild<QWidget*>(QStringLiteral("cmdVerAnalisis"))
        ->setToolTip(T(u"Muestra en el Bloc de Notas el análisis", u"Shows the analysis in the text viewer"));
}

void frmAnalisis::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Spontaneous shows come from the window system, for example a restore after minimising;
    // mostrada_ makes the counting happen only on the first real show, so the counts never change
    // after that.
    if (mostrada_ || evento->spontaneous()) return;
    mostrada_ = true;
    PonerTextos();
    Contar();
    Mostrar();
}

void frmAnalisis::Contar()
{
    // A negative bet count is treated as 0 rows.
    const std::size_t filas = static_cast<std::size_t>(std::max(0, publicApuestasAnalizar_));
    frecuencias_ = ContarFrecuencias(estado_.ApuestasReducidas, filas);
    // The pairs text is built with "\r\n" line ends; the edit box gets plain "\n" line ends.
    txtParejas_->setPlainText(
        TextoParesEstrellas(ContarParesEstrellas(estado_.ApuestasReducidas, filas)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void frmAnalisis::Mostrar()
{
    // The frequency arrays are indexed by the number itself (1..50 and 1..12), while the labels
    // start at 0, hence the n and n - 1.
    for (int n = 1; n <= 50; ++n)
        PonerValor(lblN_[static_cast<std::size_t>(n - 1)],
                   TextoValorPantalla(frecuencias_.FrecuenciaAnalisisNumeros[static_cast<std::size_t>(n)],
                                      publicApuestasAnalizar_, porcentajes_));
    for (int s = 1; s <= 12; ++s)
        PonerValor(lblE_[static_cast<std::size_t>(s - 1)],
                   TextoValorPantalla(frecuencias_.FrecuenciaAnalisisEstrellas[static_cast<std::size_t>(s)],
                                      publicApuestasAnalizar_, porcentajes_));
    // The button shows the view it switches to: "Nº" while percentages are on screen.
    cmdSwitch_->setText(porcentajes_ ? QStringLiteral("Nº") : QStringLiteral("%"));
}

// Only the display mode changes; frecuencias_ is reused as it is, with no recount.
void frmAnalisis::Cambiar()
{
    porcentajes_ = !porcentajes_;
    Mostrar();
}

// Uses TextoValorAnalisis, the report's own format, rather than the screen format, but in the same
// mode (counts or percentages) the window is showing.
void frmAnalisis::VerAnalisis()
{
    // The report holds the values of the view shown, written as they always were.
    std::array<QString, 50> numeros;
    std::array<QString, 12> estrellas;
    for (std::size_t i = 0; i < numeros.size(); ++i)
        numeros[i] = TextoValorAnalisis(frecuencias_.FrecuenciaAnalisisNumeros[i + 1], publicApuestasAnalizar_, porcentajes_);
    for (std::size_t i = 0; i < estrellas.size(); ++i)
        estrellas[i] = TextoValorAnalisis(frecuencias_.FrecuenciaAnalisisEstrellas[i + 1], publicApuestasAnalizar_, porcentajes_);
    // Writes the report under kNombreInformeAnalisis, in the window's language, and shows it.
    EscribirYMostrarInforme(this, estado_.Idioma, QString::fromLatin1(kNombreInformeAnalisis),
                            TextoInformeAnalisis(numeros, estrellas, estado_.Idioma));
}

// Only shows the panel; its contents were filled by Contar, and cmdCerrar hides it again.
void frmAnalisis::VerParejas()
{
    picParejasEstrellas_->show();
}
