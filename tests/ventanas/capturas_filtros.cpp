// Writes pictures of the filter dialogs in Spanish and in English: a count
// dialog (filter 2), the groups grid (filter 4) and the valuations dialog
// (filter 12) for the documentation, and the other nine for a look.
// Usage: capturas_filtros FOLDER [all]
//
// Runs on any Qt platform (offscreen included); it touches no user settings.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QTest>

#include <cstdio>
#include <memory>

#include "motor/filtros/ConfiguracionFiltros.h"
#include "ventanas/filtros/DialogosFiltros.h"
#include "ventanas/comun/CajaMensaje.h"
#include "AyudasCapturas.h"

namespace {

// A set-up that shows something in every dialog.
void Preparar(ConfiguracionFiltros& c)
{
    // Starts again from InicializarFiltros each time, so every dialog gets the same set-up
    // whatever the previous dialog changed in the shared config.
    InicializarFiltros(c);
    c.Decena0109 = {0, 1, 1, 0, 0, 0};
    c.Decena1019 = {0, 1, 1, 1, 0, 0};
    c.Decena4050 = {1, 1, 0, 0, 0, 0};
    c.FigurasDecenas[3] = c.FigurasDecenas[5] = c.FigurasDecenas[6] = 1;
    // GruposNumeros is indexed directly by the number (1 to 50), not by n - 1.
    for (int n : {3, 7, 12, 21, 33}) c.GruposNumeros[1][n] = 1;
    c.GruposAciertos[1] = {0, 1, 1, 0, 0, 0};
    for (int n : {5, 8, 14, 27, 40, 44}) c.GruposNumeros[2][n] = 1;
    c.GruposAciertos[2] = {1, 1, 0, 0, 0, 0};
    // Numbers 1, 4, 7 … 49 (17 of them) get 10 + n, so number 1 gets 11 and number 49 gets 59.
    for (int n = 1; n <= 50; n += 3) c.valoraciones[1][n] = static_cast<int16_t>(10 + n);
    c.ValoracionMinima[1][1] = 120;
    c.ValoracionMaxima[1][1] = 160;
    c.ValoracionMinima[1][2] = 180;
    c.ValoracionMaxima[1][2] = 200;
    c.SumaMinima[1] = 90;
    c.SumaMaxima[1] = 150;
    c.TerminadosEn[3] = {1, 1, 1, 0, 0, 0};
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [all]\n", argv[0]);
        return 1;
    }
    QStandardPaths::setTestModeEnabled(true);
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    // Only an exact second argument "all" adds the nine filters beyond 2, 4 and 12.
    const bool todos = argc > 2 && QString::fromLocal8Bit(argv[2]) == QStringLiteral("all");
    CajaMensaje::EstablecerManejador([](const MensajeCaja&) { return false; });

    // One configuration on the heap, reused and re-prepared for every dialog.
    auto config = std::make_unique<ConfiguracionFiltros>();
    ContextoFiltros contexto;
    // The 18 marked numbers are shared by every dialog through the context.
    for (int n : {1, 3, 5, 7, 8, 12, 14, 18, 21, 25, 27, 29, 33, 36, 40, 44, 47, 50})
        contexto.numerosMarcados.push_back(static_cast<uint8_t>(n));

    // Entry 0 is empty so that nombres[filtro] lines up with filters 1 to 12. For example, filter
    // 4 in English becomes filtro-grupos-en.png.
    const char* nombres[] = {"", "altosbajos", "decenas", "distancias", "grupos", "paresimpares", "seguidos",
                             "sumas", "terminaciones", "relacionados", "posiciones", "gruposapuestas", "valoraciones"};
    bool ok = true;
    for (int idioma : {1, 2}) {
        for (int filtro = 1; filtro <= 12; ++filtro) {
            const bool documento = filtro == 2 || filtro == 4 || filtro == 12;
            if (!documento && !todos) continue;
            Preparar(*config);
            std::unique_ptr<frmFiltroBase> d = CrearDialogoFiltro(filtro, nullptr, *config, idioma, contexto);
            d->show();
            // Returns 3 if a dialog never becomes exposed; ok failures give 4 at the end.
            if (!QTest::qWaitForWindowExposed(d.get())) return 3;
            QTest::qWait(50);
            const QString nombre = QStringLiteral("filtro-%1-%2.png")
                                       .arg(QString::fromLatin1(nombres[filtro]))
                                       .arg(idioma == 1 ? QStringLiteral("es") : QStringLiteral("en"));
            ok = GuardarConTitulo(d.get(), carpeta.filePath(nombre)) && ok;
            // Hidden before the unique_ptr destroys the dialog at the end of the iteration.
            d->hide();
        }
    }
    return ok ? 0 : 4;
}
