// Every text a player reads, in each language: each window is built and shown,
// and the captions, tool tips, titles and list items of all its controls and
// menus, the message catalogue and the reasons the program adds to messages
// are checked against two short lists: English words that said something
// false (the cost called "Prize", bets called "tickets", words that are not
// English) must not come back in the English program, nor Spanish-only items
// ("Boletos Oficiales", "España: ...") appear in it; and the English the
// program itself writes must not appear in the Spanish program.
//
// With TORVESA_CAPTURAS=FOLDER in the environment every window is also
// grabbed to FOLDER/NAME-es.png and FOLDER/NAME-en.png.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "Ayudas.h"
#include "motor/EstadoTrabajo.h"
#include "motor/MatrizBytes.h"
#include "motor/filtros/ConfiguracionFiltros.h"
#include "nucleo/Configuracion.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/impresion/PaginaInforme.h"
#include "nucleo/impresion/SistemaImpresion.h"
#include "nucleo/informes/FicheroInforme.h"
#include "ventanas/acerca/frmAcercaDe.h"
#include "ventanas/acerca/frmAutor.h"
#include "ventanas/acerca/frmComprobarVersion.h"
#include "ventanas/comprobacion/frmAciertos.h"
#include "ventanas/comprobacion/frmAciertosGRUPOS.h"
#include "ventanas/comprobacion/frmAnalisis.h"
#include "ventanas/comprobacion/frmCambiarPrecioApuesta.h"
#include "ventanas/comprobacion/frmEscrutar.h"
#include "ventanas/comprobacion/frmGarantiasTOTAL.h"
#include "ventanas/comprobacion/frmHistoricoSorteos.h"
#include "ventanas/comprobacion/frmOpcionesGuardarGarantias.h"
#include "ventanas/comun/TraduccionesQt.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"
#include "ventanas/filtros/frmFiltroALTOSBAJOS.h"
#include "ventanas/filtros/frmFiltroDECENAS.h"
#include "ventanas/filtros/frmFiltroDISTANCIAS.h"
#include "ventanas/filtros/frmFiltroGRUPOS.h"
#include "ventanas/filtros/frmFiltroGRUPOSApuestas.h"
#include "ventanas/filtros/frmFiltroGRURELACIONADOS.h"
#include "ventanas/filtros/frmFiltroPARESIMPARES.h"
#include "ventanas/filtros/frmFiltroPOSICIONES.h"
#include "ventanas/filtros/frmFiltroSEGUIDOS.h"
#include "ventanas/filtros/frmFiltroSUMAS.h"
#include "ventanas/filtros/frmFiltroTERMINACIONES.h"
#include "ventanas/filtros/frmFiltroVALORACIONES.h"
#include "ventanas/impresion/frmGraficoAyudaReverso.h"
#include "ventanas/impresion/frmImprimir.h"
#include "ventanas/impresion/frmImprimirInformePDF.h"
#include "ventanas/principal/frmPrincipal.h"
#include "ventanas/principal/frmVentanaProceso.h"
#include "ventanas/utilidades/frmAlgebra.h"
#include "ventanas/utilidades/frmFraccionador.h"
#include "ventanas/utilidades/frmGeneradorApuestas.h"
#include "ventanas/utilidades/frmSistemasPropios.h"
#include "ventanas/utilidades/frmTratarEstrellas.h"
#include "ventanas/utilidades/frmTsiM.h"

namespace {

// Language codes as the window constructors, Mensaje and Faltas here take them; Faltas treats any
// value other than kEn as Spanish.
constexpr int kEs = 1;
constexpr int kEn = 2;

// English that told the player something false or was not English.
const char16_t* const kProhibidasIngles[] = {
    u"Prize :", u"Change Prize", u"Change Ticket", u"randoms", u"Tickets :", u"Tickets/5", u"TICKETS/5", u"TICKET/5",
    u"Tickets ...", u"Filtered tickets", u"Covered tickets", u"Developments", u"only can be", u"Only can be",
    u"ONLY CAN BE", u"Secuential", u"SECUENTIAL", u"Options of Coverage", u"Completions", u"Ini ", u"Ini.",
    u"notepad", u"Notepad", u"NOTEPAD", u"haven't", u"successes", u"Successes", u"Lucky", u"accurate tickets",
    u"COMBINATED", u"Minimun", u"ascendent", u"SUSTRACT", u"Stars Delimiter", u"PANEL PRINT",
};
// Spanish items that an English reader must not meet.
const char16_t* const kProhibidasEnIngles[] = {
    u"Boletos Oficiales", u"Papel en Blanco", u"Reverso Boletos", u"España:", u"Bloc de Notas", u"Porcentaje",
};
// English the program writes itself, which a Spanish reader must not meet.
// ("Fast", "Optimus", "Random" and "Secuential" are the lists' own Spanish texts.)
const char16_t* const kProhibidasEnEspanol[] = {
    u"Folder", u"Bets", u"Tickets", u"Ticket", u"Back", u"Open", u"Save", u"Print", u"Clear", u"Sequential",
    u"does not accept jobs", u"no printer", u"not a regular file", u"is a folder", u"pages", u"Winning",
    u"Filter summary", u"Reduced bets",
};

// Mentions of message numbers (in either language) are for developers only.
const QRegularExpression kNumeroMensaje(QStringLiteral("\\b(mensaje|message)s? \\d"),
                                        QRegularExpression::CaseInsensitiveOption);

// Finds `palabra` in `texto`, checking word edges only on the sides where `palabra` has a letter.
// For example, "Bet" in "Better" is found at 0, but texto[3] is 't', so the match is rejected and
// the search goes on from 1, finds nothing and returns false. `palabra` must not be empty, since
// back() and front() are called on it.
bool ContienePalabra(const QString& texto, const QString& palabra)
{
    // A phrase ending in a letter is looked for as a whole word ("Bet" is not "Better").
    const bool letraFinal = palabra.back().isLetter();
    // A phrase starting with a non-letter (such as "Ini.") needs no edge before it; "Ini." does
    // end in a non-letter, so it needs no edge after it either.
    const bool letraInicial = palabra.front().isLetter();
    qsizetype desde = 0;
    // Each search starts where the last one began, plus one, so a rejected match does not hide a
    // later or overlapping one in the same text.
    while ((desde = texto.indexOf(palabra, desde)) >= 0) {
        const qsizetype fin = desde + palabra.size();
        // An edge is the start or end of the text or any character that is not a letter, so
        // "Back," or "(Open)" still count as whole words.
        const bool antes = !letraInicial || desde == 0 || !texto[desde - 1].isLetter();
        const bool despues = !letraFinal || fin >= texto.size() || !texto[fin].isLetter();
        if (antes && despues) return true;
        ++desde;
    }
    return false;
}

// A text a user can read and where it was found.
struct Texto {
    QString donde;
    QString texto;
};

// Every text of `ventana` a user can read.
QList<Texto> TextosDe(QWidget* ventana)
{
    // Each entry is named objectName.property, so an unnamed object gives just ".text" and the
    // like.
    QList<Texto> t;
    auto anadir = [&t](const QObject* o, const QString& que, const QString& texto) {
        // Blank and whitespace-only texts are dropped, so empty tooltips and captions never reach
        // Faltas.
        if (!texto.trimmed().isEmpty()) t.append({o->objectName() + u'.' + que, texto});
    };
    anadir(ventana, QStringLiteral("windowTitle"), ventana->windowTitle());
    // findChildren searches recursively by default, so controls inside group boxes, tabs and
    // layouts are all read.
    QList<QWidget*> widgets = ventana->findChildren<QWidget*>();
    // The window itself is put first so its own tooltip and whatsThis are checked too.
    widgets.prepend(ventana);
    for (QWidget* w : widgets) {
        anadir(w, QStringLiteral("toolTip"), w->toolTip());
        anadir(w, QStringLiteral("whatsThis"), w->whatsThis());
        if (auto* l = qobject_cast<QLabel*>(w)) anadir(w, QStringLiteral("text"), l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w)) anadir(w, QStringLiteral("text"), b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w)) anadir(w, QStringLiteral("title"), g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) anadir(w, QStringLiteral("placeholder"), e->placeholderText());
        if (auto* m = qobject_cast<QMenu*>(w)) anadir(w, QStringLiteral("title"), m->title());
        // A combo's items are read whether or not they are the one shown, along with each item's
        // own tooltip.
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) {
                anadir(w, QStringLiteral("item"), c->itemText(i));
                anadir(w, QStringLiteral("itemToolTip"), c->itemData(i, Qt::ToolTipRole).toString());
            }
        }
        if (auto* tab = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tab->count(); ++i) anadir(w, QStringLiteral("tab"), tab->tabText(i));
        // Only horizontal headers are read: the orientation test in the loop condition stops
        // vertical headers at once, so row labels are skipped.
        if (auto* cabecera = qobject_cast<QHeaderView*>(w)) {
            if (QAbstractItemModel* modelo = cabecera->model())
                for (int i = 0; i < modelo->columnCount() && cabecera->orientation() == Qt::Horizontal; ++i)
                    anadir(w, QStringLiteral("header"), modelo->headerData(i, Qt::Horizontal).toString());
        }
        // Actions hang on menus, menu bars and tool bars rather than being widgets, so they are
        // gathered through each widget.
        for (QAction* a : w->actions()) {
            anadir(a, QStringLiteral("action"), a->text());
            // QAction gives its text without '&' as its tooltip when none was set, so a tooltip
            // equal to that adds nothing and is skipped. For example, text "&Open" with tooltip
            // "Open" yields only the action text.
            anadir(a, QStringLiteral("actionToolTip"), a->toolTip() == a->text().remove(u'&') ? QString() : a->toolTip());
            // A submenu is reached through its action, so its title is read even when that QMenu
            // is not among the window's children.
            if (QMenu* m = a->menu()) anadir(m, QStringLiteral("title"), m->title());
        }
    }
    return t;
}

// Returns one line "[phrase] where: text" for each forbidden phrase found in each text, so one
// text can give several lines.
QStringList Faltas(const QList<Texto>& textos, int idioma)
{
    // English texts are tested by plain substring, so "Prize :" is caught inside any longer
    // caption. Spanish texts are tested as whole words, so "Ticket" does not match "Tickets"; that
    // is why both are listed.
    QStringList faltas;
    for (const auto& [donde, texto] : textos) {
        auto probar = [&](const char16_t* const* lista, std::size_t n, bool palabra) {
            for (std::size_t i = 0; i < n; ++i) {
                const QString p = QString::fromUtf16(lista[i]);
                if (palabra ? ContienePalabra(texto, p) : texto.contains(p))
                    faltas << QStringLiteral("[%1] %2: %3").arg(p, donde, texto);
            }
        };
        if (idioma == kEn) {
            probar(kProhibidasIngles, std::size(kProhibidasIngles), false);
            probar(kProhibidasEnIngles, std::size(kProhibidasEnIngles), false);
        } else {
            probar(kProhibidasEnEspanol, std::size(kProhibidasEnEspanol), true);
        }
        // The message-number test runs in both languages. For example, "see message 12" and
        // "Mensajes 3" match, while "message: 3" does not, since a space must come before the
        // digit.
        if (kNumeroMensaje.match(texto).hasMatch()) faltas << QStringLiteral("[message number] %1: %2").arg(donde, texto);
    }
    return faltas;
}

// Builds `n` rows with seven bytes each filled. Bytes 0 to 4 rise by 2 from 1 + r % 40, and bytes
// 5 and 6 are 1 and 2. Row 0 gives 1,3,5,7,9; row 39 gives 40,42,44,46,48; row 40 starts again at
// 1, so values stay within 1..48.
MatrizBytes Apuestas(int n)
{
    MatrizBytes a(7);
    a.Redimensionar(static_cast<std::size_t>(n));
    for (int r = 0; r < n; ++r) {
        uint8_t* f = a.Fila(static_cast<std::size_t>(r));
        for (int k = 0; k < 5; ++k) f[k] = static_cast<uint8_t>(1 + r % 40 + k * 2);
        f[5] = 1;
        f[6] = 2;
    }
    return a;
}

// What the windows read: a small set of final bets and the filter record.
struct Entorno {
    // A fresh Entorno is built for each window, so the Idioma some factories write into `estado`
    // never carries over to the next window.
    EstadoTrabajo estado;
    ConfiguracionFiltros filtros;
    MatrizBytes apuestas = Apuestas(12);
    AciertosSeleccionados aciertos = AciertosSeleccionados(51, 0);
    // Every file path handed to a window points into this folder, which QTemporaryDir deletes when
    // the Entorno is destroyed.
    QTemporaryDir carpeta;
};

using Fabrica = std::function<std::unique_ptr<QWidget>(Entorno&, int)>;

// `nombre` starts each failure line and names the capture files; `crear` builds the window for a
// given Entorno and language.
struct VentanaProbada {
    const char* nombre;
    Fabrica crear;
};

// Every filter window is built the same way: from the shared filter record, the language and a
// default ContextoFiltros.
template <typename F>
Fabrica Filtro()
{
    return [](Entorno& e, int i) { return std::make_unique<F>(e.filtros, i, ContextoFiltros{}); };
}

// A new list is built on each call; ventanas() calls it twice, once to loop and once to check the
// count.
std::vector<VentanaProbada> Ventanas()
{
    return {
        {"principal", [](Entorno& e, int i) {
             // The main window gets no language argument here. For English the control named
             // imgInglaterra is pressed through Pulsar, the same way a user would change language.
             auto v = std::make_unique<frmPrincipal>(e.estado, e.filtros, e.carpeta.filePath(QStringLiteral("cfg.txt")));
             if (i == kEn) Pulsar(v.get(), QStringLiteral("imgInglaterra"));
             return std::unique_ptr<QWidget>(std::move(v));
         }},
        {"proceso", [](Entorno&, int i) {
             // "Fast" is passed unchanged in both languages. It is left out of
             // kProhibidasEnEspanol, so the Spanish run does not flag it.
             return std::make_unique<frmVentanaProceso>(i, 2.5, 1, true, QStringLiteral("4 (n-1)"), QStringLiteral("Fast"), 100);
         }},
        {"filtro1", Filtro<frmFiltroALTOSBAJOS>()},
        {"filtro2", Filtro<frmFiltroDECENAS>()},
        {"filtro3", Filtro<frmFiltroDISTANCIAS>()},
        {"filtro4", Filtro<frmFiltroGRUPOS>()},
        {"filtro5", Filtro<frmFiltroPARESIMPARES>()},
        {"filtro6", Filtro<frmFiltroSEGUIDOS>()},
        {"filtro7", Filtro<frmFiltroSUMAS>()},
        {"filtro8", Filtro<frmFiltroTERMINACIONES>()},
        {"filtro9", Filtro<frmFiltroGRURELACIONADOS>()},
        {"filtro10", Filtro<frmFiltroPOSICIONES>()},
        {"filtro11", Filtro<frmFiltroGRUPOSApuestas>()},
        {"filtro12", Filtro<frmFiltroVALORACIONES>()},
        {"aciertos", [](Entorno& e, int i) { return std::make_unique<frmAciertos>(e.aciertos, 0, 5, i); }},
        {"aciertos-grupos", [](Entorno& e, int i) {
             // Built with 3 and 40, whatever those mean to the window, plus the last argument "1".
             return std::make_unique<frmAciertosGRUPOS>(e.aciertos, 3, 40, i, QStringLiteral("1"));
         }},
        {"escrutador", [](Entorno& e, int i) {
             // This window takes its language from estado.Idioma, so the field must be set before
             // construction.
             e.estado.Idioma = static_cast<int16_t>(i);
             return std::make_unique<frmEscrutar>(e.estado);
         }},
        {"analisis", [](Entorno& e, int i) {
             e.estado.Idioma = static_cast<int16_t>(i);
             return std::make_unique<frmAnalisis>(e.estado);
         }},
        {"garantias", [](Entorno& e, int i) {
             e.estado.Idioma = static_cast<int16_t>(i);
             // The language is given twice, in Datos and in the shared state, since the window may
             // read either.
             frmGarantiasTOTAL::Datos d;
             d.idioma = i;
             d.estado = &e.estado;
             return std::make_unique<frmGarantiasTOTAL>(d);
         }},
        {"opciones-garantias", [](Entorno&, int i) {
             // A single entry, "50,00" with 14, is enough for the window to fill its controls.
             return std::make_unique<frmOpcionesGuardarGarantias>(
                 i, QVector<frmOpcionesGuardarGarantias::Entrada>{{QStringLiteral("50,00"), 14}});
         }},
        {"historico", [](Entorno& e, int i) {
             frmHistoricoSorteos::Contexto c;
             c.idioma = i;
             // The window keeps a pointer to e.apuestas. The Entorno outlives the window because
             // the window is declared after it in ventanas().
             c.apuestasFinales = &e.apuestas;
             c.numApuestasFinales = static_cast<int32_t>(e.apuestas.Filas());
             c.carpetaPrograma = e.carpeta.path();
             return std::make_unique<frmHistoricoSorteos>(std::move(c));
         }},
        {"precio", [](Entorno&, int i) { return std::make_unique<frmCambiarPrecioApuesta>(i, 2.5); }},
        {"opciones-guardar", [](Entorno&, int i) { return std::make_unique<frmOpcionesGuardar>(i); }},
        {"visor", [](Entorno& e, int i) {
             // The report path lies in the temporary folder, so no real report is read.
             return std::make_unique<frmVisorInforme>(e.carpeta.filePath(QStringLiteral("TORVESA_INFORME.txt")),
                                                      QStringLiteral("-"), i);
         }},
        {"imprimir-boletos", [](Entorno& e, int i) {
             e.estado.Idioma = static_cast<int16_t>(i);
             // Prints the 12 rows of e.apuestas. The print configuration file is written into the
             // temporary folder.
             return std::make_unique<frmImprimir>(e.estado, 0, e.apuestas, 12, QStringLiteral("base.xml"), nullptr,
                                                  e.carpeta.filePath(QStringLiteral("config_imp.txt")));
         }},
        {"imprimir-informe", [](Entorno& e, int i) {
             e.estado.Idioma = static_cast<int16_t>(i);
             return std::make_unique<frmImprimirInformePDF>(e.estado, e.apuestas, 12);
         }},
        {"ayuda-reverso", [](Entorno&, int i) { return std::make_unique<frmGraficoAyudaReverso>(i); }},
        {"generador", [](Entorno&, int i) { return std::make_unique<frmGeneradorApuestas>(i); }},
        {"tsim", [](Entorno&, int i) { return std::make_unique<frmTsiM>(i); }},
        {"sistemas-propios", [](Entorno&, int i) { return std::make_unique<frmSistemasPropios>(i); }},
        {"algebra", [](Entorno&, int i) { return std::make_unique<frmAlgebra>(i); }},
        {"fraccionador", [](Entorno&, int i) { return std::make_unique<frmFraccionador>(i); }},
        {"estrellas", [](Entorno&, int i) { return std::make_unique<frmTratarEstrellas>(i); }},
        {"acerca", [](Entorno&, int i) {
             return std::make_unique<frmAcercaDe>(i, QStringLiteral("1.0"), QStringLiteral("http://127.0.0.1:9/"));
         }},
        {"autor", [](Entorno&, int i) { return std::make_unique<frmAutor>(i); }},
        {"version", [](Entorno&, int i) {
             return std::make_unique<frmComprobarVersion>(i, QStringLiteral("1.0"), QStringLiteral("http://127.0.0.1:9/"));
         }},
    };
}

}  // namespace

// Qt Test runs each private slot in turn. A slot with a matching _data slot runs once per data
// row, here once per language.
class PruebaTextosVentanas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QStandardPaths then gives test-mode locations, so the user's real configuration and data
        // folders are left alone.
        QStandardPaths::setTestModeEnabled(true);
        // Every CajaMensaje box the windows raise goes to this handler, which answers false.
        // cleanupTestCase puts back an empty handler.
        CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return false; });
    }
    void cleanupTestCase() { CajaMensaje::EstablecerManejador({}); }

    void ventanas_data()
    {
        // Both rows reuse this function: catalogo_data and ayudas_data call it as well.
        QTest::addColumn<int>("idioma");
        QTest::newRow("español") << kEs;
        QTest::newRow("English") << kEn;
    }

    // Each window, shown in the language, holds none of the forbidden texts.
    void ventanas()
    {
        QFETCH(int, idioma);
        // Qt's own texts are switched first, so the built-in texts the windows show match the
        // language. pluralesYCarpeta checks this for the folder kind.
        AplicarTraduccionesQt(idioma);
        const QString capturas = qEnvironmentVariable("TORVESA_CAPTURAS");
        QStringList faltas;
        int vistas = 0;
        for (const VentanaProbada& p : Ventanas()) {
            Entorno entorno;
            // Whatever an earlier window saved at the configuration path is removed, so each
            // window starts from the same settings.
            QFile::remove(RutaConfiguracion());
            // `v` is declared after `entorno`, so it is destroyed first at the end of each pass.
            // Windows holding references or pointers into the Entorno never outlive it.
            std::unique_ptr<QWidget> v = p.crear(entorno, idioma);
            v->show();
            QVERIFY(QTest::qWaitForWindowExposed(v.get()));
            // qWait keeps processing events for 30 ms, so texts set by queued work after showing
            // are in place before they are read.
            QTest::qWait(30);
            const QList<Texto> textos = TextosDe(v.get());
            // More than one text means the controls were actually read, not just the title; a
            // window that yields nothing fails here instead of passing every list.
            QVERIFY2(textos.size() > 1, p.nombre);
            // Failures are collected rather than stopping at the first, so one run reports every
            // window.
            for (const QString& f : Faltas(textos, idioma)) faltas << QString::fromLatin1(p.nombre) + QStringLiteral(" ") + f;
            if (!capturas.isEmpty()) {
                QDir().mkpath(capturas);
                // The grab is taken after the texts are read. For example, filtro3 in English is
                // saved as filtro3-en.png.
                v->grab().save(QDir(capturas).filePath(QStringLiteral("%1-%2.png").arg(
                    QString::fromLatin1(p.nombre), idioma == kEs ? QStringLiteral("es") : QStringLiteral("en"))));
            }
            v->hide();
            ++vistas;
        }
        // Confirms the loop reached every factory, so no window was skipped before the final
        // check.
        QCOMPARE(vistas, static_cast<int>(Ventanas().size()));
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    }

    // The message catalogue, whole, in each language.
    void catalogo_data() { ventanas_data(); }
    void catalogo()
    {
        QFETCH(int, idioma);
        QList<Texto> textos;
        // Reads the whole catalogue, 1 to kNumeroMensajes inclusive. Only `texto` is tested, so
        // the "Mensaje n" label never trips the message-number pattern.
        for (int n = 1; n <= kNumeroMensajes; ++n) textos.append({QStringLiteral("Mensaje %1").arg(n), Mensaje(n, idioma)});
        textos.append({QStringLiteral("TextoErrorExactas"), TextoErrorExactas(idioma)});
        const QStringList faltas = Faltas(textos, idioma);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    }

    // The help texts of the utilities speak to a player: no message numbers, no Notepad.
    void ayudas_data() { ventanas_data(); }
    void ayudas()
    {
        QFETCH(int, idioma);
        // Each utility is built on the stack only to fetch its help text.
        const QList<Texto> textos = {{QStringLiteral("frmAlgebra"), frmAlgebra(idioma).TextoAyuda()},
                                     {QStringLiteral("frmSistemasPropios"), frmSistemasPropios(idioma).TextoAyuda()},
                                     {QStringLiteral("frmTratarEstrellas"), frmTratarEstrellas(idioma).TextoAyuda()}};
        // More than 200 characters shows that a real help text came back; an empty one would pass
        // every forbidden-text check.
        for (const Texto& t : textos) QVERIFY2(t.texto.size() > 200, qPrintable(t.donde));
        const QStringList faltas = Faltas(textos, idioma);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    }

    // A reason the program adds to a message speaks the message's language; a
    // text of the system inside it is shown as it came.
    void motivos_data()
    {
        // `motivo` is the reason the program writes, and `espanol` is what the Spanish message
        // must show for it.
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("espanol");
        QTest::newRow("no acepta") << TextoNoAcepta(QStringLiteral("PDFQ"), QStringLiteral("Paused by the admin"))
                                   << QStringLiteral("PDFQ no acepta trabajos: Paused by the admin");
        QTest::newRow("no acepta, sin motivo") << TextoNoAcepta(QStringLiteral("PDFQ"), QString())
                                               << QStringLiteral("PDFQ no acepta trabajos");
        QTest::newRow("sin trabajo") << TextoSinTrabajo(QStringLiteral("PDFQ"), QStringLiteral("job 7 aborted"))
                                     << QString::fromUtf16(u"el sistema de impresión no creó ningún trabajo en PDFQ: job 7 aborted");
        // The printer name holds "%2", and the expected text keeps it unchanged, so the name is
        // not treated as a placeholder.
        QTest::newRow("impresora") << QStringLiteral("no printer called Oficina %2")
                                   << QStringLiteral("no hay ninguna impresora llamada Oficina %2");
        // A text from the system is not translated: the Spanish result equals the original.
        QTest::newRow("del sistema") << QStringLiteral("Permission denied") << QStringLiteral("Permission denied");
    }
    void motivos()
    {
        QFETCH(QString, motivo);
        QFETCH(QString, espanol);
        // In Spanish the reason appears translated, in parentheses, after message 45.
        QCOMPARE(ConMotivo(Mensaje(45, kEs), motivo, kEs), Mensaje(45, kEs) + QStringLiteral(" (") + espanol + u')');
        // In English the reason is appended exactly as given.
        QCOMPARE(ConMotivo(Mensaje(45, kEn), motivo, kEn), Mensaje(45, kEn) + QStringLiteral(" (") + motivo + u')');
    }

    // The reasons of a refused save, as the save itself writes them.
    void motivosGuardado()
    {
        QTemporaryDir carpeta;
        QString error;
        // Saving onto a folder path must fail and give a reason that MotivoEnIdioma renders as the
        // Spanish "es una carpeta".
        QVERIFY(!GuardarFicheroSeguro(carpeta.path(), QByteArray("x"), &error));
        QCOMPARE(MotivoEnIdioma(error, kEs), QStringLiteral("es una carpeta"));
        // /dev/null exists but is a device, so the save is refused. Only the start of the reason
        // is compared, since more may follow it.
        QVERIFY(!GuardarFicheroSeguro(QStringLiteral("/dev/null"), QByteArray("x"), &error));
        QVERIFY2(MotivoEnIdioma(error, kEs).startsWith(QStringLiteral("no es un fichero normal")), qPrintable(error));
        // An empty reason leaves the message unchanged, with no empty " ()" added.
        QCOMPARE(ConMotivo(Mensaje(28, kEs), QString(), kEs), Mensaje(28, kEs));
    }

    // Counts of pages agree with their number; the kind of a folder in the file dialogs is Spanish.
    void pluralesYCarpeta()
    {
        // One takes the singular in both languages; in English zero takes the plural.
        QCOMPARE(TextoPaginas(1, kEs), QString::fromUtf16(u" página"));
        QCOMPARE(TextoPaginas(2, kEs), QString::fromUtf16(u" páginas"));
        QCOMPARE(TextoPaginas(1, kEn), QStringLiteral(" page"));
        QCOMPARE(TextoPaginas(0, kEn), QStringLiteral(" pages"));
        QTemporaryDir carpeta;
        QFileIconProvider iconos;
        // Loading the Spanish translations must succeed. The English call's result is not checked.
        QVERIFY(AplicarTraduccionesQt(kEs));
        // QFileIconProvider's folder kind comes from Qt's translations, so it follows whichever
        // language was applied last.
        QCOMPARE(iconos.type(QFileInfo(carpeta.path())), QStringLiteral("Carpeta"));
        AplicarTraduccionesQt(kEn);
        QCOMPARE(iconos.type(QFileInfo(carpeta.path())), QStringLiteral("Folder"));
    }

    // The viewer's title says what the report is, in the language.
    void titulosVisor()
    {
        // A known report name gets a descriptive title in the language, and the folder part of the
        // path is dropped.
        QCOMPARE(TituloInforme(QStringLiteral("/x/TORVESA_PREMIOS.txt"), kEn), QStringLiteral("Winning bets - TORVESA_PREMIOS.txt"));
        QCOMPARE(TituloInforme(QStringLiteral("TORVESA_PREMIOS.txt"), kEs),
                 QStringLiteral("Apuestas premiadas - TORVESA_PREMIOS.txt"));
        // An unknown name gets only the file name, with no description.
        QCOMPARE(TituloInforme(QStringLiteral("/home/u/mis apuestas.txt"), kEn), QStringLiteral("mis apuestas.txt"));
    }
};

// Supplies main, creating the application object the windows need before running the slots.
QTEST_MAIN(PruebaTextosVentanas)
#include "test_textos_ventanas.moc"
