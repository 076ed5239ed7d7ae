// Pictures of the keys, the long work and the layouts, each in Spanish and in
// English, for a before-and-after comparison: the hit-count picker beside the
// box that opened it, a question with No as the default, the main window while
// 2,118,760 bets are developed and filtered, the process window of the deep
// method at 50 numbers, the guarantees table, the splitter's message, the main
// window's title with a base open, and the windows whose layout used to jump
// (T-if-M while reducing, the origin of the bets, the star window, the print
// panel's ranges).
// Usage: capturas_antes_despues FOLDER TAG [PARTS]
//   pictures are called NAME-TAG-es.png / NAME-TAG-en.png; PARTS is a list of
//   "teclas", "progreso", "garantias", "disposicion" (all when omitted).
// Run it with QT_SCALE_FACTOR=1.5 to see the windows at 150 %.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "AyudasCapturas.h"
#include "motor/Aleatorio.h"
#include "motor/EstadoTrabajo.h"
#include "motor/calculo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Configuracion.h"
#include "ventanas/comprobacion/frmGarantiasTOTAL.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/filtros/DialogosFiltros.h"
#include "ventanas/impresion/frmImprimir.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/utilidades/frmFraccionador.h"
#include "ventanas/utilidades/frmTratarEstrellas.h"
#include "ventanas/utilidades/frmTsiM.h"

namespace {

SerieFotos g_fotos;
bool g_ok = true;

void Foto(QWidget* w, const char* nombre)
{
    g_ok = GuardarConTitulo(w, g_fotos.Ruta(nombre)) && g_ok;
}

// Several windows as they lie on the screen, each under its title bar.
void FotoConjunta(const QList<QWidget*>& ventanas, const char* nombre)
{
    QRect union_;
    for (QWidget* w : ventanas) union_ = union_.united(w->frameGeometry().adjusted(0, -24, 0, 0));
    QImage imagen(union_.size() + QSize(2, 2), QImage::Format_RGB32);
    imagen.fill(QColor(200, 205, 215));
    QPainter p(&imagen);
    for (QWidget* w : ventanas) {
        const QPoint o = w->geometry().topLeft() - union_.topLeft();
        p.fillRect(QRect(o.x(), o.y() - 24, w->width(), 24), QColor(90, 90, 110));
        p.setPen(Qt::white);
        p.drawText(QRect(o.x() + 8, o.y() - 24, w->width() - 16, 24), Qt::AlignVCenter | Qt::AlignLeft, w->windowTitle());
        p.drawPixmap(o, w->grab().scaled(w->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    p.end();
    const bool ok = imagen.save(g_fotos.Ruta(nombre));
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(g_fotos.Ruta(nombre)));
    g_ok = ok && g_ok;
}

// A message box as the program shows it, drawn from the text a handler received.
void FotoMensaje(const MensajeCaja& m, const char* nombre)
{
    QMessageBox caja(m.icono == IconoMensaje::Critico ? QMessageBox::Critical
                     : m.icono == IconoMensaje::Pregunta ? QMessageBox::Question
                                                           : QMessageBox::Information,
                     QStringLiteral("TORVESA"), m.texto);
    caja.show();
    QTest::qWait(50);
    Foto(&caja, nombre);
}

void Teclas(int idioma)
{
    // The hit-count picker opened from the first row of filter 1.
    ConfiguracionFiltros config;
    InicializarFiltros(config);
    ContextoFiltros contexto;
    auto dialogo = CrearDialogoFiltro(1, nullptr, config, idioma, contexto);
    dialogo->move(200, 150);
    dialogo->show();
    QTest::qWait(50);
    QTimer::singleShot(200, [&] {
        if (QWidget* picker = QApplication::activeModalWidget(); picker && picker != dialogo.get()) {
            FotoConjunta({dialogo.get(), picker}, "p4-selector-aciertos");
            QTest::keyClick(picker, Qt::Key_Escape);
            QTest::qWait(50);
            if (picker->isVisible()) Pulsar(picker, QStringLiteral("cmdVolver"));
        }
    });
    Pulsar(dialogo.get(), QStringLiteral("cmdModificar0124"));
    dialogo->hide();

    // A question through the program's one message box: Enter is No.
    CajaMensaje::EstablecerManejador({});
    bool respuesta = true;
    QTimer::singleShot(200, [] {
        if (QWidget* caja = QApplication::activeModalWidget()) {
            Foto(caja, "p4-pregunta");
            QTest::keyClick(caja, Qt::Key_Return);
        }
    });
    respuesta = CajaMensaje::Pregunta(nullptr, idioma == 1 ? QStringLiteral("¿ Desea borrar la lista ?")
                                                           : QStringLiteral("Delete the list ?"));
    std::printf("Enter on the question answered %s\n", respuesta ? "Yes" : "No");
    CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return true; });
}

void MarcarTodo(frmPrincipal& ventana)
{
    Pulsar(&ventana, QStringLiteral("imgALLNumeros"));
    for (int e : {2, 9}) Pulsar(&ventana, QStringLiteral("lblEstrella_%1").arg(e - 1));
}

void Progreso50(int idioma)
{
    auto estado = std::make_unique<EstadoTrabajo>();
    auto filtros = std::make_unique<ConfiguracionFiltros>();
    frmPrincipal ventana(*estado, *filtros, RutaConfiguracion());
    ventana.show();
    if (!QTest::qWaitForWindowExposed(&ventana)) return;
    Pulsar(&ventana, idioma == 1 ? QStringLiteral("imgEspana") : QStringLiteral("imgInglaterra"));   // the whole switch
    MarcarTodo(ventana);
    for (int k : {0, 4, 6}) Control<QCheckBox>(&ventana, QStringLiteral("chkFiltros_%1").arg(k))->setChecked(true);

    // Development and filters of every bet.
    Pulsar(&ventana, QStringLiteral("lblCalcular"));
    QWidget* panel = Control<QWidget>(&ventana, QStringLiteral("picVentanaEspera"));
    auto* barra = ventana.findChild<QProgressBar*>(QStringLiteral("lblProgressBar"));
    Esperar([&] { return panel->isVisible() && barra && barra->isVisible() && barra->maximum() == 100 &&
                         barra->value() > 0 && barra->value() < 100; }, 3000);
    if (panel->isVisible()) Foto(&ventana, "p5-desarrollo-50");
    Esperar([&] { return !ventana.Calculando(); }, 120000);

    // The deep method at 50 numbers.
    for (int k : {0, 4, 6}) Control<QCheckBox>(&ventana, QStringLiteral("chkFiltros_%1").arg(k))->setChecked(false);
    Control<QComboBox>(&ventana, QStringLiteral("cboTipoReduccion"))->setCurrentIndex(2);
    Control<QComboBox>(&ventana, QStringLiteral("cboMetodo"))->setCurrentIndex(2);
    Pulsar(&ventana, QStringLiteral("lblCalcular"));
    QWidget* proceso = nullptr;
    Esperar([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmVentanaProceso") && w->isVisible()) proceso = w;
        return proceso != nullptr;
    }, 120000);
    if (proceso) {
        QTest::qWait(6000);
        Foto(proceso, "p5-proceso-profundo");
        Pulsar(proceso, QStringLiteral("cmdDETENER"));
    }
    Esperar([&] { return !ventana.Calculando(); }, 120000);
    ventana.hide();
}

void Garantias(int idioma)
{
    EstadoTrabajo calculado;
    ConfiguracionFiltros config;
    InicializarFiltros(config);
    OpcionesCalculo o;
    o.numeros = {3, 7, 11, 14, 18, 22, 25, 29, 33, 36, 40, 44, 47, 50};
    o.estrellas = {2, 9, 11};
    o.tipoReduccion = 2;
    o.porcentaje = 100;
    Aleatorio aleatorio;
    const InformeCalculo informe = CalcularCombinacion(calculado, config, o, {}, aleatorio);
    calculado.Idioma = static_cast<int16_t>(idioma);
    frmGarantiasTOTAL::Datos d;
    d.idioma = idioma;
    d.estado = &calculado;
    d.numApuestas = static_cast<std::size_t>(informe.reducidas);
    d.condicionadas = informe.condicionadas;
    frmGarantiasTOTAL g(d);
    g.show();
    QSignalSpy fin(&g, &frmGarantiasTOTAL::calculoTerminado);
    Pulsar(&g, QStringLiteral("cmdCalcularGarantias"));
    fin.wait(120000);
    QTest::qWait(50);
    // Whether the table fits: the header and the last column's cells inside the window.
    auto* de = Control<QLabel>(&g, QStringLiteral("lblDe"));
    auto* ultima = Control<QLabel>(&g, QStringLiteral("lblde6_1"));
    std::printf("window %d (minimum %d), header %d..%d (text needs %d), last cell %d..%d\n", g.width(),
                g.minimumSizeHint().width(), de->x(), de->x() + de->width(),
                de->contentsMargins().left() + de->fontMetrics().horizontalAdvance(de->text()), ultima->x(),
                ultima->x() + ultima->width());
    Foto(&g, "p6-garantias");
}

void Disposicion(int idioma, const QString& tmp)
{
    // The splitter's message after a split.
    const QString fichero = tmp + QStringLiteral("/partes/mis_apuestas.txt");
    QDir().mkpath(tmp + QStringLiteral("/partes"));
    {
        QFile f(fichero);
        if (f.open(QIODevice::WriteOnly)) f.write("0102030405*0102\n0607080910*0304\n1112131415*0506\n1617181920*0708\n");
    }
    {
        frmFraccionador v(idioma);
        v.show();
        EstablecerManejadorDialogo([fichero](const PeticionDialogo&) { return RespuestaDialogo{fichero, 1}; });
        Pulsar(&v, QStringLiteral("cmdDesdeFichero"));
        Esperar([&] { return Control<QLineEdit>(&v, QStringLiteral("txtApuCargadas"))->text() == QStringLiteral("4"); }, 5000);
        EstablecerManejadorDialogo({});
        MensajeCaja ultimo;
        CajaMensaje::EstablecerManejador([&](const MensajeCaja& m) {
            ultimo = m;
            return true;
        });
        QTimer::singleShot(300, [] {
            if (QWidget* d = QApplication::activeModalWidget()) Pulsar(d, QStringLiteral("cmdContinuar"));
        });
        Pulsar(&v, QStringLiteral("cmdFraccionar"));
        CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return true; });
        if (!ultimo.texto.isEmpty()) FotoMensaje(ultimo, "p6-fraccionador-mensaje");
    }

    // The main window with a base saved, and the origin of the bets.
    {
        auto estado = std::make_unique<EstadoTrabajo>();
        auto filtros = std::make_unique<ConfiguracionFiltros>();
        frmPrincipal ventana(*estado, *filtros, RutaConfiguracion());
        ventana.CambiarIdioma(idioma);
        ventana.show();
        if (!QTest::qWaitForWindowExposed(&ventana)) return;
        const QString base = tmp + QStringLiteral("/Euromillones_enero.xml");
        EstablecerManejadorDialogo([base](const PeticionDialogo&) { return RespuestaDialogo{base, 1}; });
        Pulsar(&ventana, QStringLiteral("cmdGuardarBASE"));
        EstablecerManejadorDialogo({});
        QTest::qWait(50);
        Foto(&ventana, "p6-titulo-base");
        Pulsar(&ventana, QStringLiteral("optBase_1"));
        QTest::qWait(50);
        Foto(&ventana, "p6-desde-fichero");
        Pulsar(&ventana, QStringLiteral("optBase_0"));
        QTest::qWait(50);
        Foto(&ventana, "p6-desde-cero");
        ventana.hide();
    }

    // T-if-M at rest and while reducing.
    {
        frmTsiM v(idioma);
        v.show();
        for (int n = 1; n <= 14; ++n) Pulsar(&v, QStringLiteral("lblNumero_%1").arg(n - 1));
        Control<QCheckBox>(&v, QStringLiteral("chkActivarCiclos"))->setChecked(true);
        QTest::qWait(50);
        Foto(&v, "p6-tsim-parado");
        Pulsar(&v, QStringLiteral("cmdReducir"));
        QTest::qWait(600);
        Foto(&v, "p6-tsim-reduciendo");
        v.Detener();
        Esperar([&] { return !v.Buscando(); }, 60000);
    }

    // The star window at rest and with its progress bar (a save of a large file).
    {
        frmTratarEstrellas v(idioma);
        v.show();
        QTest::qWait(50);
        Foto(&v, "p6-estrellas-parado");
        auto* barra = Control<QWidget>(&v, QStringLiteral("picFondoProgressBar"));
        barra->show();
        QTest::qWait(50);
        Foto(&v, "p6-estrellas-barra");
    }

    // The print panel with each range.
    {
        MatrizBytes apuestas(7);
        for (int b = 0; b < 15; ++b) {
            const uint8_t fila[7] = {static_cast<uint8_t>(1 + b), 20, 30, 40, 50, 1, 2};
            apuestas.AnadirFila(fila);
        }
        EstadoTrabajo estado;
        estado.Idioma = static_cast<int16_t>(idioma);
        frmImprimir v(estado, 0, apuestas, 15, QStringLiteral("Euromillones_enero.xml"), nullptr,
                      tmp + QStringLiteral("/config_imp.txt"));
        v.show();
        const char* nombres[3] = {"p6-imprimir-todos", "p6-imprimir-intervalo", "p6-imprimir-uno"};
        for (int i = 0; i < 3; ++i) {
            Control<QRadioButton>(&v, QStringLiteral("optImBoletos_%1").arg(i))->click();
            QTest::qWait(80);
            Foto(&v, nombres[i]);
        }
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FOLDER TAG [PARTS]\n", argv[0]);
        return 1;
    }
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    g_fotos.carpeta = QString::fromLocal8Bit(argv[1]);
    g_fotos.etiqueta = QString::fromLocal8Bit(argv[2]);
    const QString partes = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("teclas,progreso,garantias,disposicion");
    QDir().mkpath(g_fotos.carpeta);
    QFile::remove(RutaConfiguracion());
    CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return true; });
    QTemporaryDir tmp;

    for (int idioma : {1, 2}) {
        g_fotos.sufijo = idioma == 1 ? QStringLiteral("es") : QStringLiteral("en");
        if (partes.contains(QStringLiteral("teclas"))) Teclas(idioma);
        if (partes.contains(QStringLiteral("progreso"))) Progreso50(idioma);
        if (partes.contains(QStringLiteral("garantias"))) Garantias(idioma);
        if (partes.contains(QStringLiteral("disposicion"))) Disposicion(idioma, tmp.path());
    }
    QFile::remove(RutaConfiguracion());
    return g_ok ? 0 : 5;
}
