// torvesa generar: random bets of the marked numbers with two stars.

#include <cstdio>

#include "Subcomandos.h"
#include "motor/combinatoria.h"
#include "motor/utilidades/generador.h"
#include "nucleo/Mensaje.h"
#include "nucleo/informes/FormatoInforme.h"

namespace {

const char* const kPie = R"AYUDA(
The bets are drawn at random, without repeats, among the 5-number bets of the
marked numbers, and every one carries the two stars. The generator is seeded
from the clock.

Standard output (or FILE): the bets, one per line, "01 02 03 04 05 06 07".

Exit status: 0 done; 1 refused (fewer than 5 numbers, a count of 0, not two
stars, more bets than the numbers give, a file that cannot be written), with
the program's message; 2 a bad argument.)AYUDA";

// Raw option texts, parsed in Ejecutar so that a bad value becomes an argument error (exit 2).
struct Generar {
    std::string numeros;
    std::string estrellas;
    std::string apuestas;
    // Absent means standard output; the empty string is refused in Ejecutar.
    std::optional<std::string> salida;
};

int Ejecutar(const Generar& a, int idioma)
{
    if (a.salida && a.salida->empty()) throw ErrorArgumentos{"--salida needs a file name"};
    OpcionesGenerador o;
    // The lists are bounded by kMaxNumero and kMaxEstrella. A count of 0 passes parsing but is
    // refused by the generator as CuentaNoPositiva.
    o.numeros = ListaOpcion("--numeros", a.numeros, kMaxNumero);
    o.estrellas = ListaOpcion("--estrellas", a.estrellas, kMaxEstrella);
    o.apuestas = EnteroOpcion("--apuestas", a.apuestas, 0, 99999999);
    Aleatorio generador;
    // Seeding from the clock makes each run differ, so the output cannot be reproduced.
    generador.SembrarReloj();
    // The callback returns false after Ctrl+C, which ends in Detenido.
    const ResultadoGenerador r = GenerarApuestas(o, generador, [](const Progreso&) { return !gInterrumpido.load(); });
    switch (r.estado) {
    case EstadoGenerador::Correcto:
        break;
    case EstadoGenerador::PocosNumeros:
        Error(Mensaje(9, idioma));
        return kRechazo;
    case EstadoGenerador::CuentaNoPositiva:
        Error(Mensaje(15, idioma));
        return kRechazo;
    case EstadoGenerador::EstrellasNoDos:
        Error(Mensaje(17, idioma));
        return kRechazo;
    case EstadoGenerador::DemasiadasApuestas:
        // The message quotes the most bets possible, C(marked, 5). For example, 7 marked numbers
        // allow at most 21.
        Error(Mensaje(18, idioma) +
              CuentaInforme(static_cast<int64_t>(NumeroCombinaciones(static_cast<int>(o.numeros.size()), 5))) +
              Mensaje(19, idioma));
        return kRechazo;
    case EstadoGenerador::Detenido:
        // Stopped by Ctrl+C: no message, exit 1.
        return kRechazo;
    }
    // Seven columns per bet, five numbers and two stars. A failed write gives exit 1.
    return EscribirApuestasCli(r.apuestas, r.apuestas.Filas(), 7, a.salida, idioma) ? kCorrecto : kRechazo;
}

EjecutarSubcomando Preparar(CLI::App& app)
{
    auto a = std::make_shared<Generar>();
    app.description("Generates random bets of the marked numbers, each with the two marked stars.");
    app.add_option("--numeros", a->numeros, "the marked numbers (at least 5 of 1..50), e.g. 3,8,15,22,41")->required()->type_name("LIST");
    app.add_option("--estrellas", a->estrellas, "the two stars (1..12), e.g. 2,9")->required()->type_name("E1,E2");
    app.add_option("--apuestas", a->apuestas, "how many bets to generate")->required()->type_name("N");
    app.add_option("--salida", a->salida, "write the bets to FILE instead of standard output (- is standard output; a device or a pipe is written as it is)")->type_name("FILE");
    app.footer(kPie);
    return [a](int idioma) { return Ejecutar(*a, idioma); };
}

const RegistroSubcomando registro("generar", "random bets of the marked numbers", &Preparar);

}  // namespace
