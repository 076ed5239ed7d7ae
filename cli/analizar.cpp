// torvesa analizar: the frequency analysis of a set of bets, written as the
// report TORVESA_ANALISIS.txt of the analysis window.

#include <QStringList>

#include <cstdio>

#include "ApuestasCli.h"
#include "SalidaEstandar.h"
#include "Subcomandos.h"
#include "motor/comprobacion/analisis.h"
#include "nucleo/informes/InformeAnalisis.h"

namespace {

const char* const kPie = R"AYUDA(
Standard output: the analysis report: a title, nine lines of numbers (line r
holds r, r+9, ... up to 50) and four lines of stars (r, r+4, r+8), each entry
the number and how many bets hold it ("--" for none), or with --porcentajes
the share of the bets holding it ("33.33 %").

Exit status: 0 done; 1 refused (a file that cannot be read or holds no bet, a
calculation refused), with the program's message; 2 a bad or unknown argument.)AYUDA";

struct Analizar {
    FuenteApuestasCli fuente;
    bool porcentajes = false;
};

// Loads the bets from the chosen source, returning any status other than kCorrecto unchanged,
// counts every number and star, and prints the report line by line on standard output.
int Ejecutar(Analizar& a, int idioma)
{
    MatrizBytes apuestas(7);
    const int resultado = CargarApuestasCli(a.fuente, apuestas, idioma);
    if (resultado != kCorrecto) return resultado;
    // The count of bets, the base for the percentages that --porcentajes asks for.
    const auto total = static_cast<int64_t>(apuestas.Filas());
    const FrecuenciasAnalisis f = ContarFrecuencias(apuestas, apuestas.Filas());
    std::array<QString, 50> numeros;
    std::array<QString, 12> estrellas;
    // The frequency tables are read at the values themselves, 1..50 and 1..12, while the report
    // arrays start at 0, hence n - 1 and s - 1.
    for (std::size_t n = 1; n <= 50; ++n)
        numeros[n - 1] = TextoValorAnalisis(f.FrecuenciaAnalisisNumeros[n], total, a.porcentajes);
    for (std::size_t s = 1; s <= 12; ++s)
        estrellas[s - 1] = TextoValorAnalisis(f.FrecuenciaAnalisisEstrellas[s], total, a.porcentajes);
    // The report text uses CRLF line breaks; each line is written again with a plain \n.
    QStringList lineas = TextoInformeAnalisis(numeros, estrellas, idioma).split(QStringLiteral("\r\n"));
    lineas.removeLast();   // the text ends with a line break
    // Each line is converted to the locale's 8-bit encoding before it goes to standard output.
    for (const QString& linea : lineas) EscribirSalidaF("%s\n", linea.toLocal8Bit().constData());
    return kCorrecto;
}

EjecutarSubcomando Preparar(CLI::App& app)
{
    auto a = std::make_shared<Analizar>();
    app.description("Writes how often each number and each star occurs in a set of bets, as the program's "
                    "analysis report does.");
    app.add_flag("--porcentajes", a->porcentajes, "shares of the bets (\"50 %\") instead of counts")->group("Output");
    AnadirFuenteApuestas(app, a->fuente);
    app.footer(std::string(kAyudaFuenteApuestas) + "\n" + kAyudaOpcionesCalculo + "\n" + kPie);
    return [a](int idioma) { return Ejecutar(*a, idioma); };
}

const RegistroSubcomando registro("analizar", "how often each number and star occurs in a set of bets", &Preparar);

}  // namespace
