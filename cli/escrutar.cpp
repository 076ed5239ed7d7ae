// torvesa escrutar: checks bets against a draw and writes the prize summary,
// line by line, as the scrutiny window shows it.

#include <QLocale>
#include <QStringList>

#include <cstdio>

#include "ApuestasCli.h"
#include "SalidaEstandar.h"
#include "Subcomandos.h"
#include "motor/comprobacion/escrutinio.h"
#include "nucleo/Configuracion.h"
#include "nucleo/informes/InformeEscrutinio.h"

namespace {

const char* const kPie = R"AYUDA(
--sorteo is the draw: five distinct numbers 1..50, "+", two distinct stars
1..12, as 3,14,25,36,47+2,9.

Standard output: the prize summary, one line each: "Boletos : " (tickets of
five), "Apuestas : ", "Importe : " (the bets at the configured price), then the
18 result classes from "De 5 + 2 :  " to "De 0 + 0 :  " with their count ("-"
for none) and a line of dashes after "De 2 + 0".

Exit status: 0 done; 1 refused (a file that cannot be read or holds no bet, a
calculation refused), with the program's message; 2 a bad or unknown argument,
a draw that is not 5 numbers and 2 stars included.)AYUDA";

struct Escrutar {
    std::string sorteo;
    FuenteApuestasCli fuente;
};

// Exactly one '+' must split numbers from stars, so "3,14,25,36,47+2+9" and a draw without '+' are
// exit 2; ListaOpcion checks ranges and repeats, and the counts are checked after it, so
// "1,2,3,4+5,6" is refused for 4 and 2.
Sorteo LeerSorteoCli(const std::string& texto)
{
    const std::size_t mas = texto.find('+');
    if (mas == std::string::npos || texto.find('+', mas + 1) != std::string::npos)
        throw ErrorArgumentos{"--sorteo needs five numbers, \"+\" and two stars (as 3,14,25,36,47+2,9), not \"" + texto + "\""};
    const auto numeros = ListaOpcion("--sorteo (numbers)", texto.substr(0, mas), 50);
    const auto estrellas = ListaOpcion("--sorteo (stars)", texto.substr(mas + 1), 12);
    if (numeros.size() != 5 || estrellas.size() != 2)
        throw ErrorArgumentos{"--sorteo needs exactly 5 numbers and 2 stars, not " + std::to_string(numeros.size()) +
                              " and " + std::to_string(estrellas.size())};
    // The five numbers are sorted and the stars stored low then high: "47,3,25,14,36+9,2" becomes
    // 3 14 25 36 47 2 9.
    Sorteo s{};
    std::copy(numeros.begin(), numeros.end(), s.begin());
    std::sort(s.begin(), s.begin() + 5);
    s[5] = std::min(estrellas[0], estrellas[1]);
    s[6] = std::max(estrellas[0], estrellas[1]);
    return s;
}

int Ejecutar(Escrutar& e, int idioma)
{
    // The draw is read before the bets, so a bad --sorteo is exit 2 without any file being read.
    const Sorteo sorteo = LeerSorteoCli(e.sorteo);
    MatrizBytes apuestas(7);
    const int resultado = CargarApuestasCli(e.fuente, apuestas, idioma);
    if (resultado != kCorrecto) return resultado;
    const ContadoresCategorias cuentas = ContarCategorias(apuestas, apuestas.Filas(), sorteo);
    // The price per bet comes from the configuration file, read with the default locale, and gives
    // the "Importe" line.
    const double precio = LeerConfiguracion(RutaConfiguracion(), QLocale()).PrecioApuesta;
    const QString resumen =
        TextoResumenPremios(static_cast<int64_t>(apuestas.Filas()), precio, cuentas, idioma);
    // Every line of the summary, split on CRLF, goes to standard output with a plain \n in the
    // locale's 8-bit encoding.
    for (const QString& linea : resumen.split(QStringLiteral("\r\n")))
        EscribirSalidaF("%s\n", linea.toLocal8Bit().constData());
    return kCorrecto;
}

EjecutarSubcomando Preparar(CLI::App& app)
{
    auto e = std::make_shared<Escrutar>();
    app.description("Checks bets against a draw and writes the prize summary, as the program's checker shows it.");
    app.add_option("--sorteo", e->sorteo, "the draw: five numbers + two stars, as 3,14,25,36,47+2,9")
        ->required()
        ->multi_option_policy(CLI::MultiOptionPolicy::Throw)
        ->type_name("N,N,N,N,N+E,E")
        ->group("Draw");
    AnadirFuenteApuestas(app, e->fuente);
    app.footer(std::string(kAyudaFuenteApuestas) + "\n" + kAyudaOpcionesCalculo + "\n" + kPie);
    return [e](int idioma) { return Ejecutar(*e, idioma); };
}

const RegistroSubcomando registro("escrutar", "checks bets against a draw: the prize summary", &Preparar);

}  // namespace
