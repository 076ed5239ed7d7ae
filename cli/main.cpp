// torvesa: the program's work without a window, for batch runs, scripts and
// measurements. One subcommand per file of this folder; `calcular` is the
// default, so `torvesa --numeros ...` keeps working. The language of the
// messages comes from the program's configuration file.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QString>

#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SalidaEstandar.h"
#include "Subcomandos.h"
#include "nucleo/Configuracion.h"

namespace {

constexpr const char* kPorDefecto = "calcular";

std::string AyudaGeneral(CLI::App& raiz, const std::vector<Subcomando>& subcomandos)
{
    std::string texto =
        "Usage: torvesa [SUBCOMMAND] [options]\n"
        "       torvesa SUBCOMMAND --help\n\n"
        "TORVESAPLUS without a window. Without a subcommand, torvesa runs \"calcular\".\n\n"
        "Subcommands:\n";
    for (const Subcomando& s : subcomandos) {
        std::string nombre = "  " + s.nombre;
        nombre.resize(std::max<std::size_t>(nombre.size() + 2, 16), ' ');
        texto += nombre + s.resumen + "\n";
    }
    texto += "\n\"torvesa calcular\" (the default):\n\n";
    texto += raiz.get_subcommand(kPorDefecto)->help("torvesa");
    return texto;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Ctrl+C is ours from the start (the language of its word is set once the configuration is read).
    ArmarInterrupcion(2);
    // Printing paints (fonts, pages, the printers): it needs the GUI, on the offscreen platform so
    // that it runs without a display.
    std::unique_ptr<QCoreApplication> app;
    if (argc >= 2 && std::strcmp(argv[1], "imprimir") == 0) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("TORVESAPLUS"));
    QCoreApplication::setOrganizationName(QStringLiteral("TORVESAPLUS"));

    CLI::App raiz{"TORVESAPLUS without a window", "torvesa"};
    raiz.require_subcommand(1, 1);
    raiz.set_help_flag();   // the general help is ours (below)
    const std::vector<Subcomando> subcomandos = Subcomandos();
    std::map<std::string, EjecutarSubcomando> ejecutar;
    for (const Subcomando& s : subcomandos) {
        CLI::App* sub = raiz.add_subcommand(s.nombre, s.resumen);
        sub->set_help_flag("-h,--help", "this text");
        ejecutar[s.nombre] = s.preparar(*sub);
    }

    // Without a subcommand name first, the arguments are calcular's.
    std::vector<std::string> args;
    for (int i = argc - 1; i >= 1; --i) args.emplace_back(argv[i]);   // CLI11 takes them reversed
    const bool conNombre = argc >= 2 && ejecutar.count(argv[1]) > 0;
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        EscribirSalida(AyudaGeneral(raiz, subcomandos));
        return CerrarSalida(kCorrecto);
    }
    if (!conNombre) args.emplace_back(kPorDefecto);

    try {
        raiz.parse(args);
    } catch (const CLI::CallForHelp&) {
        for (CLI::App* sub : raiz.get_subcommands()) EscribirSalida(sub->help("torvesa"));
        return CerrarSalida(kCorrecto);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "torvesa: %s (see --help)\n", e.what());
        return kArgumentos;
    }

    const int idioma = LeerConfiguracion(RutaConfiguracion(), QLocale()).Idioma == 1 ? 1 : 2;
    ArmarInterrupcion(idioma);
    const std::string elegido = raiz.get_subcommands().front()->get_name();
    int estado = kCorrecto;
    try {
        estado = ejecutar.at(elegido)(idioma);
    } catch (const ErrorArgumentos& e) {
        std::fprintf(stderr, "torvesa: %s\n", e.texto.c_str());
        estado = kArgumentos;
    } catch (const std::exception& e) {
        Error(QStringLiteral("ERROR: ") + QString::fromLocal8Bit(e.what()));
        estado = kRechazo;
    }
    // What the subcommand printed must have reached standard output.
    return CerrarSalida(estado);
}
