/*
 * Edits numbered groups of ratings. Each group stores a value from 1 to 100 for each of the 50
 * numbers, plus four intervals. One group is on screen at a time, and Grupo() clamps
 * config_.ValoracionActual to choose it. CambiarGrupo moves to another group only after
 * GuardarGrupo has checked and stored the shown one. Cargar rebuilds the 50 combos so that only
 * numbers marked in the main window can take a value, then returns to group 1. Closing validates
 * just the shown group. A file of 50 fields can load the combos, and the current combos can be
 * written to a file.
 */
#include "ventanas/filtros/frmFiltroVALORACIONES.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "ventanas/filtros/ControlesFiltros.h"
#include "nucleo/filtros/FicheroPorcentajes.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/ficheros/DialogoFichero.h"

namespace {

// Item 0 of every combo shows this text and carries data 0, which means "no value".
const QString kSinValor = QStringLiteral("------");
// Yellow background for the combos of marked numbers; unmarked ones are painted white.
const QColor kFondoMarcado(255, 255, 128);

// Both Base and Button are set because, depending on the style, a combo paints its face with one
// role or the other.
void PintarCombo(QComboBox* combo, const QColor& fondo)
{
    QPalette p = combo->palette();
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Button, fondo);
    combo->setPalette(p);
}

}  // namespace

frmFiltroVALORACIONES::frmFiltroVALORACIONES(ConfiguracionFiltros& config, int idioma, ContextoFiltros contexto,
                                             QWidget* padre)
    : frmFiltroBase(12, config, idioma, std::move(contexto), padre)
{
    setObjectName(QStringLiteral("frmFiltroVALORACIONES"));
    SoloConVolver();

    // The header's arrow buttons pass their step to CambiarGrupo.
    const CabeceraPagina pagina = CrearCabeceraPagina([this](int paso) { CambiarGrupo(paso); });
    cmdMENOSBloque_ = pagina.menos;
    lblNumeroGrupo_ = pagina.titulo;
    cmdMASBloque_ = pagina.mas;
    QHBoxLayout* cabecera = pagina.fila;

    // The 50 values, laid out like the main window's grid (column c holds 9c+1..9c+9).
    auto* fraPorcentajes = new QFrame(this);
    fraPorcentajes->setObjectName(QStringLiteral("fraPorcentajes"));
    fraPorcentajes->setFrameShape(QFrame::StyledPanel);
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(4);
    rejilla->setVerticalSpacing(3);
    for (int i = 0; i < 50; ++i) {
        auto* numero = new QLabel(QString::number(i + 1), fraPorcentajes);
        numero->setObjectName(QStringLiteral("lblNumeroFINAL_%1").arg(i));
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        numero->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("50")) + 4);
        auto* combo = new QComboBox(fraPorcentajes);
        combo->setObjectName(QStringLiteral("cboPorcentaje_%1").arg(i));
        combo->setMinimumContentsLength(6);
        combo->setMaxVisibleItems(15);
        // Focus on a combo is handled in eventFilter below.
        combo->installEventFilter(this);
        cboPorcentaje_[static_cast<std::size_t>(i)] = combo;
        // Nine numbers per column. For example, i = 22 (number 23) gives column 2 and row 4, with
        // its label in grid column 4 and its combo in column 5. The last column holds only 46..50.
        const int columna = i / 9;
        rejilla->addWidget(numero, i % 9, 2 * columna);
        rejilla->addWidget(combo, i % 9, 2 * columna + 1);
        if (columna < 5) rejilla->setColumnMinimumWidth(2 * columna + 2, 0);
        // This also fires while Cargar and MostrarGrupo clear or set the combos, so the sum
        // follows every refill.
        connect(combo, &QComboBox::currentIndexChanged, this, [this] {
            RefrescarSuma();
            RefrescarTitulo();
        });
    }
    // This runs after the loop, so these widths replace the zero minimums set inside it for the
    // spacer columns 2..10.
    for (int c = 1; c < 6; ++c) rejilla->setColumnMinimumWidth(2 * c, fontMetrics().horizontalAdvance(QStringLiteral("50")) + 14);

    lblTitValoracionesSeleccionadas_ = Etiqueta(QStringLiteral("lblTitValoracionesSeleccionadas"), QString());
    QLabel* lblTitSuma = Etiqueta(QStringLiteral("lblTitSumaValoraciones"), T(u"Suma de Valoraciones :", u"Sums of Percentages :"));
    lblSumaPorcentajes_ = Titulo(QStringLiteral("lblSumaPorcentajes"), QStringLiteral("0"));
    // Small 20-pixel icon buttons inside the frame, each with its object name and tooltip.
    auto imagen = [&](const char* nombre, Icono icono, const QString& ayuda) {
        auto* b = new ImagenBoton(IconoPintado(icono), 20, fraPorcentajes);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setToolTip(ayuda);
        return b;
    };
    auto* imgININumeros = imagen("imgININumeros", Icono::Borrar, T(u"Inicializa todas las valoraciones", u"Clears all the percentages"));
    auto* cmdAbrirPorcentajes = imagen("cmdAbrirPorcentajes", Icono::AbrirFichero,
                                       T(u"Abrir Fichero de Porcentajes", u"Open Percentages File"));
    auto* cmdGuardarPorcentajes = imagen("cmdGuardarPorcentajes", Icono::GuardarFichero,
                                         T(u"Guardar Fichero de Porcentajes", u"Save Percentages File"));
    connect(imgININumeros, &QAbstractButton::clicked, this, [this] {
        // Index 0 is kSinValor, so every number loses its value on screen. config_ changes only
        // when GuardarGrupo next runs.
        for (QComboBox* c : cboPorcentaje_) c->setCurrentIndex(0);
        RefrescarSuma();
        RefrescarTitulo();
    });
    connect(cmdAbrirPorcentajes, &QAbstractButton::clicked, this, &frmFiltroVALORACIONES::AbrirPorcentajes);
    connect(cmdGuardarPorcentajes, &QAbstractButton::clicked, this, &frmFiltroVALORACIONES::GuardarPorcentajes);

    auto* herramientas = new QHBoxLayout;
    herramientas->addWidget(imgININumeros);
    herramientas->addWidget(cmdAbrirPorcentajes);
    herramientas->addWidget(cmdGuardarPorcentajes);
    herramientas->addSpacing(16);
    herramientas->addWidget(lblTitValoracionesSeleccionadas_);
    herramientas->addStretch(1);
    herramientas->addWidget(lblTitSuma);
    herramientas->addWidget(lblSumaPorcentajes_);
    auto* marco = new QVBoxLayout(fraPorcentajes);
    marco->setContentsMargins(8, 8, 8, 6);
    marco->addLayout(rejilla);
    marco->addSpacing(4);
    marco->addLayout(herramientas);

    // The four intervals: columns 2i and 2i+1 hold the bounds of interval i.
    auto* intervalos = new QGridLayout;
    intervalos->setHorizontalSpacing(4);
    intervalos->setVerticalSpacing(2);
    for (int i = 0; i < 4; ++i) {
        txtValoracionMinima_[static_cast<std::size_t>(i)] = CajaNumerica(QStringLiteral("txtValoracionMinima_%1").arg(i), 4, true);
        txtValoracionMaxima_[static_cast<std::size_t>(i)] = CajaNumerica(QStringLiteral("txtValoracionMaxima_%1").arg(i), 4, true);
        intervalos->addWidget(txtValoracionMinima_[static_cast<std::size_t>(i)], 2, 3 * i);
        // The boxes of interval i sit in columns 3i and 3i+1, with column 3i+2 left as a 26-pixel
        // gap between intervals.
        intervalos->addWidget(txtValoracionMaxima_[static_cast<std::size_t>(i)], 2, 3 * i + 1);
        if (i < 3) intervalos->setColumnMinimumWidth(3 * i + 2, 26);
    }
    auto* lblTitIntervalos = new EtiquetaAnclada(
        T(u"Intervalo 1        Intervalo 2        Intervalo 3       Intervalo 4",
          u"Interval 1          Interval 2          Interval 3         Interval 4"), this);
    lblTitIntervalos->setObjectName(QStringLiteral("lblTitIntervalos"));
    auto* lblTitMinimoMaximo = new EtiquetaAnclada(
        QStringLiteral("Min. -  Max.        Min. -  Max.       Min. -  Max.       Min. -  Max."), this);
    lblTitMinimoMaximo->setObjectName(QStringLiteral("lblTitMinimoMaximo"));
    for (int i = 0; i < 4; ++i) {
        // Each interval title spans both of its boxes, while "Min." and "Max." each tie to one
        // box, at slots 2i and 2i+1.
        lblTitIntervalos->Anclar(i, txtValoracionMinima_[static_cast<std::size_t>(i)], txtValoracionMaxima_[static_cast<std::size_t>(i)]);
        lblTitMinimoMaximo->Anclar(2 * i, txtValoracionMinima_[static_cast<std::size_t>(i)]);
        lblTitMinimoMaximo->Anclar(2 * i + 1, txtValoracionMaxima_[static_cast<std::size_t>(i)]);
    }
    QFont negrita = lblTitIntervalos->font();
    negrita.setBold(true);
    lblTitIntervalos->setFont(negrita);
    intervalos->addWidget(lblTitIntervalos, 0, 0, 1, 11);
    intervalos->addWidget(lblTitMinimoMaximo, 1, 0, 1, 11);
    auto* filaIntervalos = new QHBoxLayout;
    filaIntervalos->addStretch(1);
    filaIntervalos->addLayout(intervalos);
    filaIntervalos->addStretch(1);

    auto* pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(CrearVolver());

    auto* principal = new QVBoxLayout;
    principal->setContentsMargins(12, 10, 12, 10);
    principal->setSpacing(6);
    principal->addLayout(cabecera);
    principal->addWidget(fraPorcentajes);
    principal->addLayout(filaIntervalos);
    principal->addLayout(pie);
    Terminar(principal);
    // Gives the window a title before Cargar has run.
    RefrescarTitulo();
}

int frmFiltroVALORACIONES::Grupo() const
{
    // Values outside the range fall back to the nearest end, so 0 shows group 1. The result
    // indexes valoraciones directly, which therefore counts groups from 1.
    return std::clamp<int>(config_.ValoracionActual, 1, kNumGruposValoracion);
}

void frmFiltroVALORACIONES::Cargar()
{
    QStringList valores;
    // The 100 value strings are built once and shared by all 50 combos.
    for (int v = 1; v <= 100; ++v) valores << QString::number(v);
    for (int n = 1; n <= 50; ++n) {
        QComboBox* combo = cboPorcentaje_[static_cast<std::size_t>(n - 1)];
        // Clearing also drops any extra item that MostrarGrupo added for a value outside 1..100.
        combo->clear();
        combo->addItem(kSinValor, 0);
        const bool marcado = NumeroMarcado(n);
        // An unmarked number keeps only "------" and is disabled, so Valor returns 0 for it.
        if (marcado)
            for (int v = 1; v <= 100; ++v) combo->addItem(valores[v - 1], v);
        combo->setEnabled(marcado);
        PintarCombo(combo, marcado ? kFondoMarcado : QColor(Qt::white));
    }
    // Cargar always starts at group 1, whatever group was shown before.
    config_.ValoracionActual = 1;
    MostrarGrupo();
    RefrescarTitulo();
}

void frmFiltroVALORACIONES::MostrarGrupo()
{
    const int g = Grupo();
    const auto i = static_cast<std::size_t>(g);
    lblNumeroGrupo_->setText(T(u"GRUPO ", u"GROUP ") + QString::number(g));
    cmdMENOSBloque_->setEnabled(g > 1);
    cmdMASBloque_->setEnabled(g < kNumGruposValoracion);
    for (int n = 1; n <= 50; ++n) {
        QComboBox* combo = cboPorcentaje_[static_cast<std::size_t>(n - 1)];
        // Disabled combos are skipped and stay at 0. GuardarGrupo therefore writes 0 for every
        // number that is not marked.
        if (!combo->isEnabled()) continue;
        const int valor = config_.valoraciones[i][static_cast<std::size_t>(n)];
        if (valor != 0 && !PonerValor(n, valor)) {
            // A value the list does not offer (from a base file) is kept as an extra item.
            combo->addItem(QString::number(valor), valor);
            combo->setCurrentIndex(combo->count() - 1);
        } else if (valor == 0) {
            combo->setCurrentIndex(0);
        }
    }
    for (int k = 0; k < 4; ++k) {
        // Interval k of the group is read from slot k+1 of each array.
        txtValoracionMinima_[static_cast<std::size_t>(k)]->setText(QString::number(config_.ValoracionMinima[i][static_cast<std::size_t>(k + 1)]));
        txtValoracionMaxima_[static_cast<std::size_t>(k)]->setText(QString::number(config_.ValoracionMaxima[i][static_cast<std::size_t>(k + 1)]));
    }
    RefrescarSuma();
}

int frmFiltroVALORACIONES::Valor(int numero) const
{
    // With no current item, currentData is an invalid QVariant and toInt gives 0.
    return cboPorcentaje_[static_cast<std::size_t>(numero - 1)]->currentData().toInt();
}

bool frmFiltroVALORACIONES::PonerValor(int numero, int valor)
{
    QComboBox* combo = cboPorcentaje_[static_cast<std::size_t>(numero - 1)];
    // Value 0 always returns false, so callers handle "no value" themselves. A value missing from
    // the list also returns false and leaves the selection unchanged.
    const int indice = valor == 0 ? -1 : combo->findData(valor);
    if (indice < 0) return false;
    combo->setCurrentIndex(indice);
    return true;
}

void frmFiltroVALORACIONES::RefrescarSuma()
{
    int suma = 0, elegidas = 0;
    for (int n = 1; n <= 50; ++n) {
        const int v = Valor(n);
        suma += v;
        // Counts the numbers with any nonzero value. For example, values 30, 0 and 45 give a sum
        // of 75 and a count of 2.
        elegidas += v != 0;
    }
    lblSumaPorcentajes_->setText(QString::number(suma));
    lblTitValoracionesSeleccionadas_->setText(QString::number(elegidas) +
                                              T(u" Valoraciones Seleccionadas", u" Selected Percentages"));
}

void frmFiltroVALORACIONES::RefrescarTitulo()
{
    // The summary is built from config_, so it reflects what GuardarGrupo has stored rather than
    // the unsaved combos.
    const QString resumen = QString::fromStdString(ResumenFiltro(config_, "VALORACIONES"));
    setWindowTitle(T(u"VALORACIONES (", u"PERCENTAGES (") + resumen + u')');
}

bool frmFiltroVALORACIONES::eventFilter(QObject* objeto, QEvent* evento)
{
    // Focus entering any of the 50 combos refreshes the sum and marks the filter. The event is
    // still passed on to the base class.
    if (evento->type() == QEvent::FocusIn &&
        std::find(cboPorcentaje_.begin(), cboPorcentaje_.end(), objeto) != cboPorcentaje_.end()) {
        RefrescarSuma();
        MarcarFiltro();
    }
    return frmFiltroBase::eventFilter(objeto, evento);
}

void frmFiltroVALORACIONES::ErrorGrupo(int mensaje)
{
    // Prefixes message 24 and the group number. For example, group 3 shows M(24), then "3: ", then
    // the specific message.
    Error(M(24) + u' ' + QString::number(Grupo()) + QStringLiteral(": ") + M(mensaje));
}

bool frmFiltroVALORACIONES::GuardarGrupo()
{
    // All four intervals are checked before any is stored. An empty box gives 23. An active
    // interval whose maximum is below its minimum gives 79, so 0 to 0 is skipped but 50 to 20
    // fails.
    std::array<int, 4> minimos{}, maximos{};
    bool activo = false;
    for (std::size_t k = 0; k < 4; ++k) {
        const QString minimo = txtValoracionMinima_[k]->text().trimmed();
        const QString maximo = txtValoracionMaxima_[k]->text().trimmed();
        if (minimo.isEmpty() || maximo.isEmpty()) {
            ErrorGrupo(23);
            return false;
        }
        minimos[k] = minimo.toInt();
        maximos[k] = maximo.toInt();
        const bool intervaloActivo = minimos[k] != 0 || maximos[k] != 0;
        if (intervaloActivo && maximos[k] < minimos[k]) {
            ErrorGrupo(79);
            return false;
        }
        activo = activo || intervaloActivo;
    }
    const auto g = static_cast<std::size_t>(Grupo());
    bool conValores = false;
    for (int n = 1; n <= 50; ++n) {
        const int v = Valor(n);
        // The 50 values are written before checks 80 and 81, so they stay stored even if one of
        // those checks then fails. Only the intervals wait for every check.
        config_.valoraciones[g][static_cast<std::size_t>(n)] = static_cast<int16_t>(v);
        conValores = conValores || v != 0;
    }
    // Message 80 means intervals with no values; message 81 means values with no active interval.
    if (activo && !conValores) {
        ErrorGrupo(80);
        return false;
    }
    if (conValores && !activo) {
        ErrorGrupo(81);
        return false;
    }
    for (std::size_t k = 0; k < 4; ++k) {
        config_.ValoracionMinima[g][k + 1] = static_cast<int16_t>(minimos[k]);
        config_.ValoracionMaxima[g][k + 1] = static_cast<int16_t>(maximos[k]);
    }
    return true;
}

void frmFiltroVALORACIONES::CambiarGrupo(int paso)
{
    // A failed save keeps the same group on screen.
    if (!GuardarGrupo()) return;
    // The clamp keeps the group unchanged at either end, even if a step would pass it.
    config_.ValoracionActual = static_cast<int16_t>(std::clamp(Grupo() + paso, 1, kNumGruposValoracion));
    MostrarGrupo();
    RefrescarTitulo();
}

bool frmFiltroVALORACIONES::AlCerrar()
{
    // Only the shown group is checked here; every other group was checked when it was left.
    return GuardarGrupo();
}

void frmFiltroVALORACIONES::AbrirPorcentajes()
{
    const QString ruta = PedirFicheroAbrir(T(u"Cargar Porcentajes", u"Open Percentages"),
                                           T(u"Ficheros de porcentajes (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|",
                                             u"Percentage files (*.TXT)|*.TXT|All files (*.*)|*.*|"));
    if (ruta.isEmpty()) return;

    bool correcto = false;
    QFile fichero(ruta);
    // The isFile test rejects directories and missing paths before the file is opened.
    if (QFileInfo(ruta).isFile() && fichero.open(QIODevice::ReadOnly)) {
        const std::optional<QStringList> campos = LeerCamposPorcentajes(fichero);
        if (campos) {
            correcto = true;
            // Numbers are read in order, and reading stops at the first bad field. Fewer than 50
            // fields, or a field that is not an integer, fails. A field of 0 leaves that combo as
            // it was. A nonzero value fails when the combo lacks it, as with any value on an
            // unmarked number. Values set before a failure stay on screen.
            for (int n = 1; n <= 50 && correcto; ++n) {
                if (n > campos->size()) {
                    correcto = false;
                    break;
                }
                bool ok = false;
                const int valor = campos->at(n - 1).toInt(&ok);
                if (!ok) correcto = false;
                else if (valor != 0) correcto = PonerValor(n, valor);
            }
        }
        fichero.close();
    }
    // The sum is refreshed even after a failure, because part of the file may already be in the
    // combos.
    RefrescarSuma();
    if (!correcto) Error(M(89));
}

void frmFiltroVALORACIONES::GuardarPorcentajes()
{
    const QString ruta = PedirFicheroGuardar(T(u"Guardar Porcentajes", u"Save Percentages"),
                                             T(u"Ficheros de porcentajes (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|",
                                               u"Percentage files (*.TXT)|*.TXT|All files (*.*)|*.*|"),
                                             QString(), QStringLiteral(".txt"));
    if (ruta.isEmpty()) return;
    // Index 0 is left at 0, and numbers 1..50 take the current combo values, including 0 for those
    // without one.
    std::array<int, 51> valores{};
    for (int n = 1; n <= 50; ++n) valores[static_cast<std::size_t>(n)] = Valor(n);
    QString error;
    // On failure, message 90 is shown together with the reason reported by the save; on success,
    // the user is told where the file was saved.
    if (!GuardarFicheroSeguro(ruta, TextoPorcentajes(valores), &error)) Error(ConMotivo(M(90), error, Idioma()));
    else AvisarGuardado(this, Idioma(), ruta);
}
