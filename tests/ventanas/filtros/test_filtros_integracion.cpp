// The filter dialogs and the reports as the main window uses them: filters
// set through the dialogs give the engine the same record, ticks and results
// as a record written by hand; the modal entry point; and the two reports
// written to the program's folder and shown in the viewer.

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "AyudasFiltros.h"
#include "motor/EstadoTrabajo.h"
#include "motor/calculo.h"
#include "ventanas/filtros/DialogosFiltros.h"
#include "nucleo/informes/FicheroInforme.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "motor/filtros/modFiltros.h"
#include "nucleo/Mensaje.h"

namespace {

// Two runs of three (7 8 9, 23 24 25) so that the consecutive-numbers filter has work.
const std::vector<uint8_t> kMarcados = {1, 4, 7, 8, 9, 12, 18, 23, 24, 25, 30, 36, 41, 44, 47};

CeldaMarca* Celda(QWidget* d, const QString& prefijo, int n)
{
    return Control<CeldaMarca>(d, prefijo + u'_' + QString::number(n - 1));
}

}  // namespace

class PruebaFiltrosIntegracion : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Buzon> buzon_;
    std::unique_ptr<RespuestasFichero> ficheros_;

    // Opens filter k's dialog through the factory, runs `editar` on it and closes it with cmdVolver.
    void Editar(int k, ConfiguracionFiltros& config, FiltrosActivos& activos, const std::function<void(QWidget*)>& editar)
    {
        ContextoFiltros c;
        c.numerosMarcados = kMarcados;
        c.filtroMarcado = activos[static_cast<std::size_t>(k - 1)];
        c.marcarFiltro = [&activos, k](bool v) { activos[static_cast<std::size_t>(k - 1)] = v; };
        std::unique_ptr<frmFiltroBase> d = CrearDialogoFiltro(k, nullptr, config, 1, c);
        Mostrar(d.get());
        editar(d.get());
        Pulsar(d.get(), QStringLiteral("cmdVolver"));
        QVERIFY2(!d->isVisible(), qPrintable(Textos(*buzon_).join(u'|')));
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        buzon_ = std::make_unique<Buzon>();
        ficheros_ = std::make_unique<RespuestasFichero>();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    }
    void cleanup()
    {
        ficheros_.reset();
        buzon_.reset();
        QLocale::setDefault(QLocale::c());
    }

    void dialogosYMotorDanLoMismo()
    {
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        const QString referencia = carpeta.filePath(QStringLiteral("ref.txt"));
        {
            QFile f(referencia);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("0104070912\r\n2325303641\r\n1218234447\r\n");
        }

        auto config = RegistroNuevo();
        FiltrosActivos activos{};
        // 1: 1, 2 or 3 high numbers.
        Editar(1, *config, activos, [](QWidget* d) { QVERIFY(ElegirAciertos(d, "cmdModificar2550", {1, 2, 3})); });
        // 2: at most two numbers in 1..9, and no tens split 5-0 or 4-1 (figures 3 to 7 accepted).
        Editar(2, *config, activos, [](QWidget* d) {
            QVERIFY(ElegirAciertos(d, "cmdModificar0109", {0, 1, 2}));
            for (int f : {2, 3, 4, 5, 6}) QTest::mouseClick(Control<QCheckBox>(d, Nombre("chkFigura", f)), Qt::LeftButton);
        });
        // 3: a span of 15 to 44.
        Editar(3, *config, activos, [](QWidget* d) {
            for (const char* caja : {"txtDistancia15Min", "txtDistancia15Max"}) Control<QLineEdit>(d, caja)->clear();
            QTest::keyClicks(Control<QLineEdit>(d, "txtDistancia15Min"), "15");
            QTest::keyClicks(Control<QLineEdit>(d, "txtDistancia15Max"), "44");
        });
        // 4: group 2 = {1, 4, 7}, at most one of them.
        Editar(4, *config, activos, [](QWidget* d) {
            for (int n : {1, 4, 7}) QTest::mouseClick(Celda(d, QStringLiteral("lblNumero_G2"), n), Qt::LeftButton);
            QVERIFY(ElegirAciertos(d, Nombre("cmdModificar", 1), {0, 1}));
        });
        // 5: two or three even numbers.
        Editar(5, *config, activos, [](QWidget* d) {
            for (int i : {2, 3}) QTest::mouseClick(Control<QCheckBox>(d, Nombre("chkParesImpares", i)), Qt::LeftButton);
        });
        // 6: longest run 1 or 2.
        Editar(6, *config, activos, [](QWidget* d) { QVERIFY(ElegirAciertos(d, "cmdModificar", {1, 2})); });
        // 7: sums 80..190 or 200..210.
        Editar(7, *config, activos, [](QWidget* d) {
            const std::pair<const char*, const char*> sumas[] = {{"80", "190"}, {"200", "210"}};
            for (int i = 0; i < 2; ++i) {
                Control<QLineEdit>(d, Nombre("txtSumaMinima", i))->clear();
                Control<QLineEdit>(d, Nombre("txtSumaMaxima", i))->clear();
                QTest::keyClicks(Control<QLineEdit>(d, Nombre("txtSumaMinima", i)), sumas[i].first);
                QTest::keyClicks(Control<QLineEdit>(d, Nombre("txtSumaMaxima", i)), sumas[i].second);
            }
        });
        // 8: last-digit sum 5..35, at most one number ending in 7.
        Editar(8, *config, activos, [](QWidget* d) {
            QVERIFY(ElegirAciertos(d, Nombre("cmdModificar", 7), {0, 1}));
            Control<QLineEdit>(d, "txtSumaTerminacionesMinimo")->setText("5");
            Control<QLineEdit>(d, "txtSumaTerminacionesMaximo")->setText("35");
        });
        // 9: block 1 with subgroups {23, 25, 30} (set in place 3) and {41, 44, 47} (place 4): one of them
        // holds at most one of the bet's numbers, the other at most two.
        Editar(9, *config, activos, [](QWidget* d) {
            for (int n : {23, 25, 30}) QTest::mouseClick(Celda(d, QStringLiteral("lblNumero_G3"), n), Qt::LeftButton);
            for (int n : {41, 44, 47}) QTest::mouseClick(Celda(d, QStringLiteral("lblNumero_G4"), n), Qt::LeftButton);
            QVERIFY(ElegirAciertos(d, Nombre("cmdModificar", 0), {0, 1}));
            QVERIFY(ElegirAciertos(d, Nombre("cmdModificar", 1), {0, 1, 2}));
        });
        // 10: ball 5 is 36 or above.
        Editar(10, *config, activos, [](QWidget* d) {
            for (int n : {36, 41, 44, 47}) QTest::mouseClick(Celda(d, QStringLiteral("lblNumero_G5"), n), Qt::LeftButton);
        });
        // 11: group 1 loaded from a text file; a candidate must hit 1 or 2 of its 3 bets with 2..5 numbers.
        ficheros_->respuestas.push_back(referencia);
        Editar(11, *config, activos, [](QWidget* d) {
            Pulsar(d, QStringLiteral("cmdCargarColumnas"));
            Control<QComboBox>(d, "cboAciertosMIN")->setCurrentIndex(2);
            Pulsar(d, QStringLiteral("cmdModificar"));
            Control<QLineEdit>(d, "txtAciertosMINIMO")->setText("1");
            Control<QLineEdit>(d, "txtAciertosMAXIMO")->setText("2");
        });
        // 12: 1 and 47 are worth 50, 4 and 44 worth 20; a bet must be worth 0..60.
        Editar(12, *config, activos, [](QWidget* d) {
            const std::pair<int, int> valores[] = {{1, 50}, {47, 50}, {4, 20}, {44, 20}};
            for (const auto& [n, v] : valores) Control<QComboBox>(d, Nombre("cboPorcentaje", n - 1))->setCurrentIndex(v);
            QLineEdit* maximo = Control<QLineEdit>(d, Nombre("txtValoracionMaxima", 0));
            maximo->clear();
            QTest::keyClicks(maximo, "60");
        });
        QVERIFY(std::all_of(activos.begin(), activos.end(), [](bool a) { return a; }));

        // The same settings written by hand.
        auto esperado = RegistroNuevo();
        ConfiguracionFiltros& e = *esperado;
        e.Altos = {0, 1, 1, 1, 0, 0};
        e.Decena0109 = {1, 1, 1, 0, 0, 0};
        e.FigurasDecenas = {0, 0, 0, 1, 1, 1, 1, 1};
        e.Distancia15Minima = 15;
        e.Distancia15Maxima = 44;
        for (int n : {1, 4, 7}) e.GruposNumeros[2][n] = 1;
        e.GruposAciertos[2] = {1, 1, 0, 0, 0, 0};
        e.ParesActivos = {0, 0, 1, 1, 0, 0};
        e.NumerosSeguidos = {0, 1, 1, 0, 0, 0};
        e.SumaMinima[1] = 80;
        e.SumaMaxima[1] = 190;
        e.SumaMinima[2] = 200;
        e.SumaMaxima[2] = 210;
        e.TerminadosEn[7] = {1, 1, 0, 0, 0, 0};
        e.SumaTerminacionesMinimo = 5;
        e.SumaTerminacionesMaximo = 35;
        for (int n : {23, 25, 30}) e.SubgruposNumeros[1][n] = 1;   // compacted from place 3
        for (int n : {41, 44, 47}) e.SubgruposNumeros[2][n] = 1;   // and from place 4
        e.CondicionesAciertos[1] = {1, 1, 0, 0, 0, 0};
        e.CondicionesAciertos[2] = {1, 1, 1, 0, 0, 0};
        for (int n : {36, 41, 44, 47}) e.PosicionesNumeros[5][n] = 1;
        e.nombreFicheroGRUPOSdeAPUESTAS[1] = "ref.txt";
        e.numeroApuestasTotalesGRUPOSdeAPUESTAS[1] = 3;
        e.aciertosMinimoGRUPOSdeAPUESTAS[1] = 1;
        e.aciertosMaximoGRUPOSdeAPUESTAS[1] = 2;
        e.ApuestasGrupo[1][1] = {0, 1, 4, 7, 9, 12};
        e.ApuestasGrupo[1][2] = {0, 23, 25, 30, 36, 41};
        e.ApuestasGrupo[1][3] = {0, 12, 18, 23, 44, 47};
        e.AciertosMinimoApuesta[1].fill(0);
        e.AciertosMaximoApuesta[1].fill(5);
        for (int k = 1; k <= 3; ++k) e.AciertosMinimoApuesta[1][k] = 2;
        e.valoraciones[1][1] = e.valoraciones[1][47] = 50;
        e.valoraciones[1][4] = e.valoraciones[1][44] = 20;
        e.ValoracionMaxima[1][1] = 60;
        QVERIFY(*config == e);

        // The calculation's way (develop, then the ticked filters) on the dialogs' record ...
        EstadoTrabajo calculo;
        CargarNumerosMarcados(calculo, kMarcados);
        const int32_t condicionadas = DesarrollarYFiltrar(calculo, false, *config, activos);
        // ... and the engine called directly on the record written by hand.
        EstadoTrabajo directo;
        CargarNumerosMarcados(directo, kMarcados);
        QCOMPARE(DesarrollarYFiltrar(directo, false, e, FiltrosActivos{}), 3003);   // C(15, 5)
        directo.ApuestasEliminadas.assign(static_cast<std::size_t>(directo.NumApuestasDesarrolladas), 0);
        const int32_t eliminadas = AplicarFiltros(directo, e, activos);

        QCOMPARE(calculo.EliminadasPorFiltro, directo.EliminadasPorFiltro);
        QCOMPARE(calculo.ApuestasEliminadas, directo.ApuestasEliminadas);
        QCOMPARE(condicionadas, 3003 - eliminadas);
        // Every filter of the set-up removes something, so a setting lost on the way would show.
        for (int k = 0; k < 12; ++k) QVERIFY2(directo.EliminadasPorFiltro[static_cast<std::size_t>(k)] > 0, qPrintable(QString::number(k + 1)));
        QVERIFY(condicionadas > 0);
    }

    void entradaModal()
    {
        auto config = RegistroNuevo();
        bool marcado = false;
        ContextoFiltros c;
        c.marcarFiltro = [&marcado](bool v) { marcado = v; };
        // Answers the modal dialog once it is up: ticks a box, then closes it.
        QTimer::singleShot(0, [] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            QCOMPARE(modal->objectName(), QStringLiteral("frmFiltroPARESIMPARES"));
            QTest::mouseClick(Control<QCheckBox>(modal, Nombre("chkParesImpares", 5)), Qt::LeftButton);
            Pulsar(modal, QStringLiteral("cmdVolver"));
        });
        QVERIFY(AbrirDialogoFiltro(5, nullptr, *config, 2, c));
        QCOMPARE(config->ParesActivos[5], uint8_t{1});
        QVERIFY(marcado);
        QVERIFY(!AbrirDialogoFiltro(13, nullptr, *config, 2, c));
    }

    void informesEnLaCarpetaYEnElVisor()
    {
        auto config = RegistroNuevo();
        config->SumaMinima[1] = 100;
        config->SumaMaxima[1] = 120;
        DatosInformeFiltros datos;
        datos.idioma = 1;
        datos.version = QStringLiteral("1.0");
        datos.activos[6] = true;
        frmVisorInforme* visor = MostrarInformeFiltros(nullptr, datos, *config);
        QVERIFY(visor);
        QVERIFY(buzon_->mensajes.isEmpty());
        const QString ruta = RutaInforme(QStringLiteral("TORVESA_INFORME.txt"));
        QCOMPARE(visor->Ruta(), ruta);
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray contenido = f.readAll();
        QCOMPARE(contenido, (GenerarInformeFiltros(datos, *config) + QStringLiteral("\r\n")).toUtf8());
        QVERIFY(contenido.contains("Intervalo 1(Suma Mín-Máx): 100-120\r\n"));
        QCOMPARE(Control<QPlainTextEdit>(visor, QStringLiteral("txtInforme"))->toPlainText(),
                 QString::fromUtf8(contenido).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QVERIFY(visor->isVisible() && !visor->isModal());
        visor->close();   // deletes itself

        DatosResumenEliminadas resumen;
        resumen.idioma = 2;
        resumen.iniciales = 1000;
        resumen.multiplicador = 6;
        frmVisorInforme* otro = MostrarResumenEliminadas(nullptr, resumen);
        QVERIFY(otro);
        QCOMPARE(QFileInfo(otro->Ruta()).fileName(), QStringLiteral("TORVESA_RESUMEN.txt"));
        QVERIFY(Control<QPlainTextEdit>(otro, QStringLiteral("txtInforme"))->toPlainText().startsWith(
            QStringLiteral("TOTAL Initial Bets: 1.000 x 6 = 6.000\n")));
        otro->close();
    }

    void informeQueNoSePuedeEscribir()
    {
        // A folder where the report should go: message 8 with the system's description.
        const QString ruta = RutaInforme(QStringLiteral("TORVESA_RESUMEN.txt"));
        QFile::remove(ruta);
        QVERIFY(QDir().mkpath(ruta));
        DatosResumenEliminadas resumen;
        QVERIFY(!MostrarResumenEliminadas(nullptr, resumen));
        QCOMPARE(buzon_->mensajes.size(), 1);
        QVERIFY(buzon_->mensajes[0].texto.startsWith(Mensaje(8, 1) + QStringLiteral(" (")));
        QVERIFY(buzon_->mensajes[0].texto.endsWith(u')'));
        QCOMPARE(buzon_->mensajes[0].icono, IconoMensaje::Critico);
        QDir(ruta).removeRecursively();
    }
};

QTEST_MAIN(PruebaFiltrosIntegracion)
#include "test_filtros_integracion.moc"
