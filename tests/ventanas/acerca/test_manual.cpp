// The program's own manual viewer, opened from Help -> Manual on the manual the
// build writes (TORVESA_MANUAL_PRUEBA), in the player's language and at a window's
// section, and the roads that open a file in the
// system's program: an opener that finds no program is reported, at once or
// when it ends later. The opener is a script of the test put first in PATH.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cmath>

#include "Ayudas.h"
#include "motor/EstadoTrabajo.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Mensaje.h"
#include "nucleo/Programa.h"
#include "ventanas/acerca/VisorPaginas.h"
#include "ventanas/acerca/frmManual.h"
#include "ventanas/comun/AbrirSistema.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/principal/frmPrincipal.h"

#ifndef TORVESA_MANUAL_PRUEBA
#error "TORVESA_MANUAL_PRUEBA names the manual the build writes"
#endif

namespace {

QString TextoPagina(const QString& ruta, int pagina)
{
    QPdfDocument documento;
    documento.load(ruta);
    return documento.getAllText(pagina).text();
}

// "Márgenes" reads "Margenes": the search looks past accents.
QString SinAcentos(const QString& texto)
{
    QString t = texto.normalized(QString::NormalizationForm_D);
    t.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return t;
}


}  // namespace

class PruebaManual : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(QFileInfo::exists(QStringLiteral(TORVESA_MANUAL_PRUEBA)), TORVESA_MANUAL_PRUEBA);
    }

    void cleanup()
    {
        for (const QString& ruta : LugaresManual()) QFile::remove(ruta);
        AbrirSistema::EstablecerManejador({});
    }

    void ayudaAbreElVisorPorLaPrimeraPagina()
    {
        EstadoTrabajo estado;
        ConfiguracionFiltros filtros;
        QTemporaryDir carpeta;
        frmPrincipal ventana(estado, filtros, carpeta.filePath(QStringLiteral("config.txt")));
        Buzon buzon;

        // Missing: message 40, no viewer.
        Control<QAction>(&ventana, QStringLiteral("menuManual"))->trigger();
        QCOMPARE(buzon.mensajes.size(), 1);
        QCOMPARE(buzon.mensajes[0].texto, Mensaje(40, 1));
        QVERIFY(!ventana.findChild<frmManual*>());

        const QString ruta = LugaresManual().at(1);
        QDir().mkpath(QFileInfo(ruta).path());
        QVERIFY(QFile::copy(QStringLiteral(TORVESA_MANUAL_PRUEBA), ruta));
        Control<QAction>(&ventana, QStringLiteral("menuManual"))->trigger();
        auto* visor = ventana.findChild<frmManual*>();
        QVERIFY(visor);
        QVERIFY(visor->isVisible());
        QCOMPARE(buzon.mensajes.size(), 1);
        QCOMPARE(visor->PaginaActual(), 0);
        QCOMPARE(Control<QSpinBox>(visor, QStringLiteral("spnPagina"))->value(), 1);
        QCOMPARE(Control<QLabel>(visor, QStringLiteral("lblPaginas"))->text(),
                 QStringLiteral("/ %1").arg(visor->NumeroPaginas()));

        // The chapter list jumps to the printing chapter, whose title is on that page.
        auto* lista = Control<QTreeWidget>(visor, QStringLiteral("lstCapitulos"));
        QTreeWidgetItem* impresion = nullptr;
        for (QTreeWidgetItemIterator it(lista); *it && !impresion; ++it)
            if ((*it)->text(0).contains(QStringLiteral("Impresión"))) impresion = *it;
        QVERIFY2(impresion, "no printing chapter in the list");
        const CapituloManual capitulo = visor->Capitulos().at(impresion->data(0, Qt::UserRole).toInt());
        QVERIFY(capitulo.pagina > 0);
        lista->scrollToItem(impresion);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(impresion).center());
        QTRY_COMPARE(visor->PaginaActual(), capitulo.pagina);
        QCOMPARE(Control<QSpinBox>(visor, QStringLiteral("spnPagina"))->value(), capitulo.pagina + 1);
        QVERIFY(TextoPagina(ruta, capitulo.pagina).contains(QStringLiteral("Impresión")));

        // The search finds "margen" from the page shown on, then the next one.
        auto* buscar = Control<QLineEdit>(visor, QStringLiteral("txtBuscar"));
        buscar->setText(QStringLiteral("margen"));
        QTest::keyClick(buscar, Qt::Key_Return);
        auto* resultado = Control<QLabel>(visor, QStringLiteral("lblBusqueda"));
        QVERIFY2(resultado->text().startsWith(QStringLiteral("1 de ")), qPrintable(resultado->text()));
        const int encontrada = visor->PaginaActual();
        QVERIFY(encontrada >= capitulo.pagina);
        QVERIFY(SinAcentos(TextoPagina(ruta, encontrada)).contains(QStringLiteral("margen"), Qt::CaseInsensitive));
        // The text found is marked on its page, over the word.
        auto* paginas = visor->findChild<VisorPaginas*>(QStringLiteral("pdfManual"));
        QCOMPARE(paginas->PaginaMarcada(), encontrada);
        {
            QPdfDocument documento;
            documento.load(ruta);
            const QString marcado = documento.getSelection(encontrada, paginas->Marca().center(), paginas->Marca().center()).text();
            const QRectF caja = paginas->Marca();
            QVERIFY2(caja.width() > 5 && caja.height() > 3, qPrintable(marcado));
            const QString bajo = SinAcentos(documento.getSelection(encontrada, caja.topLeft() + QPointF(1, caja.height() / 2),
                                                                   caja.bottomRight() - QPointF(1, caja.height() / 2)).text());
            QVERIFY2(bajo.contains(QStringLiteral("argen"), Qt::CaseInsensitive), qPrintable(bajo));
        }
        const int total = resultado->text().section(u' ', 2).toInt();
        QVERIFY(total >= 1);
        Pulsar(visor, QStringLiteral("cmdBuscar"));
        QCOMPARE(resultado->text(), QStringLiteral("%1 de %2").arg(total > 1 ? 2 : 1).arg(total));
        buscar->setText(QStringLiteral("zzzz no está"));
        QTest::keyClick(buscar, Qt::Key_Return);
        QCOMPARE(resultado->text(), QStringLiteral("No encontrado"));

        // Pages and zoom.
        visor->IrAPagina(0);
        Pulsar(visor, QStringLiteral("cmdPaginaSiguiente"));
        QTRY_COMPARE(visor->PaginaActual(), 1);
        Control<QSpinBox>(visor, QStringLiteral("spnPagina"))->setValue(3);
        QTRY_COMPARE(visor->PaginaActual(), 2);
        auto* pdf = visor->findChild<VisorPaginas*>(QStringLiteral("pdfManual"));
        QVERIFY(pdf);
        // "+" and "-" go from the zoom shown, keep the page, and the box shows the zoom.
        auto* zoom = Control<QComboBox>(visor, QStringLiteral("cboZoom"));
        for (const char* boton : {"cmdAcercar", "cmdAcercar", "cmdAlejar"}) {
            const double antes = visor->Zoom();
            const double factor = QByteArray(boton) == "cmdAcercar" ? 1.25 : 1 / 1.25;
            Pulsar(visor, QString::fromLatin1(boton));
            QVERIFY2(std::abs(visor->Zoom() - antes * factor) < 0.01, boton);
            QCOMPARE(visor->PaginaActual(), 2);
            QCOMPARE(zoom->currentText(), QStringLiteral("%1 %").arg(qRound(visor->Zoom() * 100)));
        }

        // The file in the system's viewer; when the system has no program for it, a message.
        QList<QUrl> abiertas;
        bool respuesta = true;
        AbrirSistema::EstablecerManejador([&](const QUrl& u) {
            abiertas.append(u);
            return respuesta;
        });
        Pulsar(visor, QStringLiteral("cmdAbrirSistema"));
        QCOMPARE(abiertas, QList<QUrl>{QUrl::fromLocalFile(visor->Ruta())});
        QCOMPARE(buzon.mensajes.size(), 1);
        respuesta = false;
        Pulsar(visor, QStringLiteral("cmdAbrirSistema"));
        QCOMPARE(buzon.mensajes.size(), 2);
        QCOMPARE(buzon.mensajes[1].texto, AbrirSistema::TextoSinPrograma(1, visor->Ruta()));

        // Help again while it is open: the same viewer.
        Pulsar(&ventana, QStringLiteral("imgAyuda"));
        QCOMPARE(ventana.findChildren<frmManual*>().size(), 1);
        visor->close();
        QTRY_VERIFY(!ventana.findChild<frmManual*>());
    }

    // In English the viewer opens at the English part; a window's section opens that section, in
    // the player's language; F1 in a window opens its section.
    void idiomaYSeccion()
    {
        const QString ruta = LugaresManual().at(1);
        QDir().mkpath(QFileInfo(ruta).path());
        QVERIFY(QFile::copy(QStringLiteral(TORVESA_MANUAL_PRUEBA), ruta));
        frmManual* visor = MostrarManual(nullptr, 2);
        QVERIFY(visor);
        QVERIFY(visor->PaginaActual() > 0);
        QVERIFY2(TextoPagina(ruta, visor->PaginaActual()).contains(QStringLiteral("TORVESAPLUS — User manual")),
                 qPrintable(QString::number(visor->PaginaActual()) + u' ' + QString::number(visor->BuscarSeccion({}))));
        delete visor;

        const struct {
            const char* clase;
            int idioma;
            const char* titulo;
        } casos[] = {
            {"frmImprimir", 1, "11.2 El panel de impresión de boletos"},
            {"frmImprimir", 2, "11.2 The ticket printing panel"},
            {"frmFiltroSUMAS", 2, "2. The filters"},
            {"frmTsiM", 1, "9.1 Reductor T si M"},
            {"frmHistoricoSorteos", 2, "10. Draw history"},
            {"frmGarantiasTOTAL", 1, "7. Garantías y premios"},
        };
        for (const auto& c : casos) {
            const QString seccion = SeccionDeVentana(QString::fromLatin1(c.clase));
            frmManual* v = MostrarManual(nullptr, c.idioma, seccion);
            QVERIFY(v);
            QVERIFY2(v->BuscarSeccion(seccion) >= 0, c.clase);
            QVERIFY2(TextoPagina(ruta, v->PaginaActual()).contains(QString::fromUtf8(c.titulo)), c.clase);
            delete v;
        }
        QCOMPARE(SeccionDeVentana(QStringLiteral("QDialog")), QString());

        // F1 in the main window: its chapter.
        EstadoTrabajo estado;
        ConfiguracionFiltros filtros;
        QTemporaryDir carpeta;
        frmPrincipal ventana(estado, filtros, carpeta.filePath(QStringLiteral("config.txt")));
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        QTest::keyClick(&ventana, Qt::Key_F1);
        auto* ayuda = ventana.findChild<frmManual*>();
        QVERIFY(ayuda);
        QVERIFY(TextoPagina(ruta, ayuda->PaginaActual()).contains(QStringLiteral("1. La ventana principal")));
        ayuda->close();
    }

    void visorEnIngles()
    {
        const QString ruta = LugaresManual().at(1);
        QDir().mkpath(QFileInfo(ruta).path());
        QVERIFY(QFile::copy(QStringLiteral(TORVESA_MANUAL_PRUEBA), ruta));
        frmManual* visor = MostrarManual(nullptr, 2);
        QVERIFY(visor);
        QCOMPARE(visor->windowTitle(), QStringLiteral("TORVESAPLUS manual"));
        QCOMPARE(Control<QPushButton>(visor, QStringLiteral("cmdAbrirSistema"))->text(), QStringLiteral("Open in the system viewer"));
        bool ingles = false;
        for (const CapituloManual& c : visor->Capitulos()) ingles = ingles || c.titulo.contains(QStringLiteral("Printing"));
        QVERIFY(ingles);
        delete visor;
    }

    // The opener ends with an error when it finds no program: said at once, or later when it
    // first ran for a while; a good end says nothing. Both roads: the manual and a report.
    void abridorSinProgramaNoCallaElFallo()
    {
        QTemporaryDir carpeta;
        const QString fichero = carpeta.filePath(QStringLiteral("informe.txt"));
        QFile f(fichero);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("texto\n");
        f.close();
        Buzon buzon;
        {
            AbridorFalso abridor("exit 3");
            AbrirSistema::AbrirFichero(nullptr, 1, fichero);
            QCOMPARE(buzon.mensajes.size(), 1);
            QCOMPARE(buzon.mensajes[0].texto, AbrirSistema::TextoSinPrograma(1, fichero));
            QCOMPARE(buzon.mensajes[0].icono, IconoMensaje::Critico);
            // The report viewer's editor button takes the same road.
            auto* visor = new frmVisorInforme(fichero, QStringLiteral("texto"), 2);
            Pulsar(visor, QStringLiteral("cmdEditor"));
            QCOMPARE(buzon.mensajes.size(), 2);
            QCOMPARE(buzon.mensajes[1].texto, AbrirSistema::TextoSinPrograma(2, fichero));
            delete visor;
        }
        {
            AbridorFalso abridor("[ -f \"$1\" ] && exit 0; exit 9");
            AbrirSistema::AbrirFichero(nullptr, 1, fichero);
            QTest::qWait(50);
            QCOMPARE(buzon.mensajes.size(), 2);
        }
        {
            AbridorFalso abridor("sleep 2; exit 4");
            AbrirSistema::AbrirFichero(nullptr, 1, fichero);
            QCOMPARE(buzon.mensajes.size(), 2);   // still running: not known yet
            QTRY_COMPARE_WITH_TIMEOUT(buzon.mensajes.size(), 3, 8000);
            QCOMPARE(buzon.mensajes[2].texto, AbrirSistema::TextoSinPrograma(1, fichero));
        }
    }
};

QTEST_MAIN(PruebaManual)
#include "test_manual.moc"
