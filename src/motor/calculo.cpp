/*
 * Runs a combination's calculation over the shared EstadoTrabajo: the marks are loaded, developed
 * into index bets or taken from the file, filtered, compacted into ApuestasCondicionadas, then cut
 * or reduced into ApuestasReducidas, and finally given star pairs. The steps pass their results on
 * through fields of the state, so their order matters: CopiarCondicionadas needs the flags
 * DesarrollarYFiltrar leaves, CortarApuestas needs NumerosMarcados to turn indices back into
 * values, and AsignarEstrellas reads NumApuestasReducidas. Large matrices are released as soon as
 * no later step needs them, on stops, empty results and exceptions alike.
 */
#include "motor/calculo.h"

#include <algorithm>

#include "motor/combinatoria.h"
#include "motor/filtros/modFiltros.h"

double ApuestasIniciales(int numerosMarcados, int estrellasMarcadas)
{
    // With fewer than two stars no bet can be built, so the count is 0; 7 numbers and 2 stars give
    // C(7, 5) = 21.
    return estrellasMarcadas >= 2 ? NumeroCombinaciones(numerosMarcados, 5) : 0.0;
}

double MultiplicadorEstrellas(bool desdeFichero, int estrellasMarcadas, int tratamiento)
{
    if (desdeFichero) return 1.0;
    if (estrellasMarcadas <= 1) return 0.0;
    switch (tratamiento) {
    // Every pair of marked stars: 4 stars give C(4, 2) = 6.
    case Estrellas2n: return NumeroCombinaciones(estrellasMarcadas, 2);
    // Integer division rounds the pair count up: 5 stars give (5 + 1) / 2 = 3 pairs, the last
    // reusing the first star.
    case Estrellas1n1: return static_cast<double>((estrellasMarcadas + 1) / 2);
    default: return 1.0;
    }
}

int64_t NormalizarNumeroCorte(std::optional<int64_t> texto)
{
    if (!texto || *texto < 1) return 1;
    return *texto;
}

int64_t NormalizarPorcentajeCorte(std::optional<int64_t> texto)
{
    if (!texto || *texto >= 101) return 100;
    if (*texto < 1) return 1;
    return *texto;
}

int64_t RedondearMitadPar(int64_t a, int64_t b)
{
    // The doubled remainder is compared with b: 250 / 100 gives q 2 and r2 100 = b with q even, so
    // 2; 350 / 100 rounds up to 4; 251 / 100 gives r2 102 > b, so 3.
    int64_t q = a / b;
    const int64_t r2 = (a % b) * 2;
    if (r2 > b || (r2 == b && (q % 2) != 0)) ++q;
    return q;
}

int32_t ObjetivoCorte(int32_t condicionadas, bool modoNumero, int64_t numero, int64_t porcentaje)
{
    // A number target never exceeds M nor goes below 0; 30 out of 20 conditioned bets gives 20.
    if (modoNumero) return numero < condicionadas ? static_cast<int32_t>(std::max<int64_t>(numero, 0)) : condicionadas;
    if (porcentaje < 100) {
        // 50 percent of 7 bets is 350 / 100 = 3.5, rounded to 4; of 5 bets, 2.5 rounds to 2.
        return static_cast<int32_t>(RedondearMitadPar(std::max<int64_t>(porcentaje, 0) * condicionadas, 100));
    }
    return condicionadas;
}

void CargarNumerosMarcados(EstadoTrabajo& estado, const std::vector<uint8_t>& numeros)
{
    // The flags drop values outside 1..50 and duplicates, and reading them back in order leaves
    // the marks ascending: {7, 3, 7, 60} gives {3, 7}.
    std::array<bool, 51> marcado{};
    for (uint8_t n : numeros)
        if (n >= 1 && n <= 50) marcado[n] = true;
    estado.NumerosMarcados.clear();
    for (int n = 1; n <= 50; ++n)
        if (marcado[n]) estado.NumerosMarcados.push_back(static_cast<uint8_t>(n));
    estado.NumNumerosMarcados = static_cast<int16_t>(estado.NumerosMarcados.size());
}

int32_t DesarrollarYFiltrar(EstadoTrabajo& estado, bool desdeFichero, const ConfiguracionFiltros& config,
                            const FiltrosActivos& activos, const ProgresoCallback& progreso)
{
    if (!desdeFichero) {
        // Development writes 5-subsets of the indices 1..NumNumerosMarcados, not the numbers;
        // CortarApuestas turns indices back into values.
        const int32_t n = DesarrollarCombinacion(5, estado.NumNumerosMarcados, estado.ApuestasDesarrolladas, progreso);
        if (n < 0) {
            // A stop leaves no partly filled developed matrix behind.
            estado.ApuestasDesarrolladas.Liberar();
            return -1;
        }
        estado.NumApuestasDesarrolladas = n;
    } else {
        // Each number of a file bet becomes its index among the marks. A number
        // that is not marked has no index; the marks then take it in, since the
        // bets of the file are what this mode works on.
        std::array<bool, 51> enFichero{};
        for (uint8_t v : estado.ApuestasFichero.Datos())
            if (v >= 1 && v <= 50) enFichero[v] = true;
        std::vector<uint8_t> marcas = estado.NumerosMarcados;
        for (int v = 1; v <= 50; ++v)
            if (enFichero[v] && std::find(marcas.begin(), marcas.end(), v) == marcas.end())
                marcas.push_back(static_cast<uint8_t>(v));
        // Reloading re-sorts the marks with the added numbers among them, so the indices below
        // follow ascending value order; with nothing added the marks stay as they are.
        if (marcas.size() != estado.NumerosMarcados.size()) CargarNumerosMarcados(estado, marcas);
        // indice maps a number to its 1-based position among the marks; entries never set stay 0.
        std::array<uint8_t, 256> indice{};
        for (std::size_t i = 0; i < estado.NumerosMarcados.size(); ++i) {
            const uint8_t v = estado.NumerosMarcados[i];
            if (indice[v] == 0) indice[v] = static_cast<uint8_t>(i + 1);
        }
        const auto filas = estado.ApuestasFichero.Filas();
        estado.NumApuestasDesarrolladas = static_cast<int32_t>(filas);
        // The file rows are rewritten as a fresh 5-wide matrix in the same index form development
        // writes.
        estado.ApuestasDesarrolladas = MatrizBytes(5);
        estado.ApuestasDesarrolladas.Redimensionar(filas);
        const uint8_t* o = estado.ApuestasFichero.Datos().data();
        uint8_t* d = estado.ApuestasDesarrolladas.Datos().data();
        for (std::size_t k = 0; k < filas * 5; ++k) d[k] = indice[o[k]];
    }
    // One flag per bet, every one 0, so the filters start from all bets alive.
    estado.ApuestasEliminadas.assign(static_cast<std::size_t>(estado.NumApuestasDesarrolladas), 0);
    const int32_t eliminadas = AplicarFiltros(estado, config, activos, progreso);
    if (eliminadas < 0) {
        estado.ApuestasDesarrolladas.Liberar();
        // Swapping with an empty vector releases the capacity, which clear would keep.
        std::vector<uint8_t>().swap(estado.ApuestasEliminadas);
        return -1;
    }
    // Only developed bets that lost none to the filters count as SinEliminadas; file bets never
    // do.
    estado.SinEliminadas = !desdeFichero && eliminadas == 0;
    // M is what survives: 21 developed bets with 6 eliminated leave 15.
    return estado.NumApuestasDesarrolladas - eliminadas;
}

void CopiarCondicionadas(EstadoTrabajo& estado)
{
    const auto n = static_cast<std::size_t>(estado.NumApuestasDesarrolladas);
    std::size_t vivas = 0;
    // Counting the live bets first sizes the matrix exactly before the copy.
    for (std::size_t b = 0; b < n; ++b) vivas += estado.ApuestasEliminadas[b] == 0;
    MatrizBytes condicionadas(5);
    condicionadas.Redimensionar(vivas);
    uint8_t* d = condicionadas.Datos().data();
    const uint8_t* o = estado.ApuestasDesarrolladas.Datos().data();
    for (std::size_t b = 0; b < n; ++b) {
        if (estado.ApuestasEliminadas[b] != 0) continue;
        std::copy_n(o + b * 5, 5, d);
        d += 5;
    }
    estado.ApuestasCondicionadas = std::move(condicionadas);
    // Once compacted, the developed bets and their flags are no longer needed.
    estado.ApuestasDesarrolladas.Liberar();
    std::vector<uint8_t>().swap(estado.ApuestasEliminadas);
}

void CortarApuestas(EstadoTrabajo& estado, int32_t objetivo)
{
    // The target is clamped to 0..rows, so a negative or oversized target reads no row past the
    // conditioned bets.
    const auto t = static_cast<std::size_t>(std::clamp<int64_t>(objetivo, 0, static_cast<int64_t>(estado.ApuestasCondicionadas.Filas())));
    // Seven columns: the five numbers here, the two stars later from AsignarEstrellas.
    estado.ApuestasReducidas = MatrizBytes(7);
    estado.ApuestasReducidas.Redimensionar(t);
    for (std::size_t r = 0; r < t; ++r) {
        const uint8_t* o = estado.ApuestasCondicionadas.Fila(r);
        uint8_t* d = estado.ApuestasReducidas.Fila(r);
        // Indices are 1-based positions in NumerosMarcados: index 2 with marks {3, 7, 9} becomes
        // 7.
        for (int p = 0; p < 5; ++p) d[p] = estado.NumerosMarcados[o[p] - 1];
    }
    estado.NumApuestasReducidas = static_cast<int32_t>(t);
}

std::vector<ParEstrellas> GenerarParesEstrellas(const std::vector<uint8_t>& estrellas, int tratamiento)
{
    std::vector<uint8_t> t = estrellas;
    std::sort(t.begin(), t.end());
    const auto s = t.size();
    std::vector<ParEstrellas> pares;
    if (tratamiento == Estrellas1n1) {
        // Consecutive stars pair up: {2, 5, 9} gives (2, 5) and (9, 2).
        const std::size_t p = (s + 1) / 2;
        for (std::size_t i = 0; i < p; ++i) {
            const std::size_t a = 2 * i;
            // With an odd count the last star pairs with the first.
            const uint8_t segunda = a + 1 < s ? t[a + 1] : t[0];
            pares.push_back({t[a], segunda});
        }
    } else {
        // Every other treatment takes all C(s, 2) ascending pairs: {2, 5, 9} gives (2, 5), (2, 9),
        // (5, 9).
        for (std::size_t j = 0; j < s; ++j)
            for (std::size_t k = j + 1; k < s; ++k) pares.push_back({t[j], t[k]});
    }
    return pares;
}

void AsignarEstrellas(EstadoTrabajo& estado, const std::vector<uint8_t>& estrellas, int tratamiento,
                      Aleatorio& aleatorio)
{
    estado.ParesEstrellas = GenerarParesEstrellas(estrellas, tratamiento);
    estado.NumParesEstrellas = static_cast<int16_t>(estado.ParesEstrellas.size());
    const auto r = static_cast<std::size_t>(estado.NumApuestasReducidas);
    const auto p = estado.ParesEstrellas.size();
    // With no reduced bets or no pairs the matrix is left as it is.
    if (r == 0 || p == 0) return;

    // The number rows are moved out so the starred matrix can be built from them and then take
    // their place.
    MatrizBytes numeros = std::move(estado.ApuestasReducidas);
    MatrizBytes final(7);
    auto copiar = [&](std::size_t fila, std::size_t apuesta, const ParEstrellas& par) {
        uint8_t* d = final.Fila(fila);
        std::copy_n(numeros.Fila(apuesta), 5, d);
        d[5] = par.primera;
        d[6] = par.segunda;
    };
    if (tratamiento == Estrellas2n || tratamiento == Estrellas1n1) {
        // Rows are grouped by pair: 3 bets and 2 pairs give 6 rows, bets 0..2 with the first pair,
        // then bets 0..2 with the second; NumApuestasReducidas keeps counting bets without stars.
        final.Redimensionar(r * p);
        std::size_t fila = 0;
        for (std::size_t par = 0; par < p; ++par)
            for (std::size_t a = 0; a < r; ++a) copiar(fila++, a, estado.ParesEstrellas[par]);
    } else if (tratamiento == EstrellasAleatorio) {
        // Seeded from the clock once: reseeding before every draw from a coarse
        // clock would hand runs of bets the same pair.
        final.Redimensionar(r);
        aleatorio.SembrarReloj();
        for (std::size_t a = 0; a < r; ++a) {
            copiar(a, a, estado.ParesEstrellas[static_cast<std::size_t>(aleatorio.Entero(static_cast<int64_t>(p)))]);
        }
    } else {
        final.Redimensionar(r);
        // Pairs in turn: with 3 pairs, bets 0, 1, 2, 3 take pairs 0, 1, 2, 0.
        for (std::size_t a = 0; a < r; ++a) copiar(a, a, estado.ParesEstrellas[a % p]);
    }
    estado.ApuestasReducidas = std::move(final);
}

std::size_t NumApuestasFinales(const EstadoTrabajo& estado)
{
    // A count of 0 gives 0 whatever rows the matrix holds.
    return estado.NumApuestasReducidas > 0 ? estado.ApuestasReducidas.Filas() : 0;
}

OpcionesReduccion OpcionesDeReduccion(const OpcionesCalculo& opciones)
{
    OpcionesReduccion r;
    r.tipo = opciones.tipoReduccion;
    r.metodo = opciones.metodo;
    r.modoNumero = opciones.modoNumero;
    r.numApuestasObjetivo = NormalizarNumeroReduccion(opciones.numApuestas);
    // An exact count always asks for the whole percentage.
    r.porcentajeObjetivo = opciones.exactas ? 100 : NormalizarPorcentajeReduccion(opciones.porcentaje);
    r.ciclosActivos = opciones.ciclosActivos;
    r.aleatorio = opciones.aleatorio;
    r.exactas = opciones.exactas;
    r.hilos = opciones.hilos;
    return r;
}

namespace {
InformeCalculo Calcular(EstadoTrabajo& estado, const ConfiguracionFiltros& config, OpcionesCalculo opciones,
                        const EventosCalculo& eventos, Aleatorio& aleatorio)
{
    InformeCalculo informe;
    // These checks come before the state is touched, so a refused calculation leaves it as it was.
    if (opciones.numeros.size() < 5) {
        informe.resultado = ResultadoCalculo::FaltanNumeros;
        return informe;
    }
    if (opciones.estrellas.size() < 2) {
        informe.resultado = ResultadoCalculo::FaltanEstrellas;
        return informe;
    }
    // Position 10 is filter 11; a group with a file name and no bets unticks it in this copy of
    // the options only, and the group is reported.
    if (opciones.activos[10]) {
        informe.grupoSinApuestas = PrimerGrupoSinApuestas(config);
        if (informe.grupoSinApuestas != 0) opciones.activos[10] = false;
    }
    // Leftovers of the previous calculation are reset before development: the saved-base flag, the
    // per-filter counts and the reduced count.
    estado.BaseGuardada = false;
    CargarNumerosMarcados(estado, opciones.numeros);
    estado.EliminadasPorFiltro.fill(0);
    estado.NumApuestasReducidas = 0;

    const int32_t m = DesarrollarYFiltrar(estado, opciones.desdeFichero, config, opciones.activos, eventos.progreso);
    if (m < 0) {
        informe.resultado = ResultadoCalculo::Detenido;
        return informe;
    }
    informe.condicionadas = m;
    informe.multiplicador = MultiplicadorEstrellas(opciones.desdeFichero, static_cast<int>(opciones.estrellas.size()),
                                                   opciones.tratamientoEstrellas);
    // The event sees the state while the developed bets and their flags still exist, before
    // CopiarCondicionadas releases them.
    if (eventos.condicionado) eventos.condicionado(estado, m);
    if (m == 0) {
        estado.ApuestasDesarrolladas.Liberar();
        std::vector<uint8_t>().swap(estado.ApuestasEliminadas);
        estado.ApuestasReducidas = MatrizBytes(7);
        informe.resultado = ResultadoCalculo::SinCondicionadas;
        return informe;
    }
    // An exact count above M cannot be met, so the calculation ends here.
    if (opciones.exactas && opciones.numApuestas && *opciones.numApuestas > m) {
        estado.ApuestasDesarrolladas.Liberar();
        std::vector<uint8_t>().swap(estado.ApuestasEliminadas);
        informe.resultado = ResultadoCalculo::ExactasExcedidas;
        return informe;
    }
    CopiarCondicionadas(estado);

    // Type 0 is the "5 (n)" cut; the boxes are normalised before the target is worked out.
    if (opciones.tipoReduccion == 0) {
        const int64_t numero = NormalizarNumeroCorte(opciones.numApuestas);
        const int64_t porcentaje = NormalizarPorcentajeCorte(opciones.porcentaje);
        CortarApuestas(estado, ObjetivoCorte(m, opciones.modoNumero, numero, porcentaje));
    } else {
        // A reduction stopped before its first result leaves 0 reduced bets.
        estado.ApuestasReducidas = MatrizBytes(7);
        estado.NumApuestasReducidas = 0;
        const OpcionesReduccion reduccion = OpcionesDeReduccion(opciones);
        // Prepare and release bracket the reduction; the catch releases its vectors before the
        // exception reaches CalcularCombinacion.
        PrepararReduccion(estado, reduccion.tipo, reduccion.metodo);
        ResultadoReduccion resultado;
        try {
            if (eventos.inicioReduccion) eventos.inicioReduccion(reduccion);
            resultado = Reducir(estado, reduccion, eventos.reduccion, aleatorio);
        } catch (...) {
            LiberarReduccion(estado);
            throw;
        }
        LiberarReduccion(estado);
        informe.ciclos = resultado.ciclos;
        informe.reduccionDetenida = resultado.detenido;
        if (eventos.finReduccion) eventos.finReduccion(resultado);
    }
    // Stars are given after either path, on the rows the cut or the reduction left.
    AsignarEstrellas(estado, opciones.estrellas, opciones.tratamientoEstrellas, aleatorio);
    // The reported count is of bets without stars; NumApuestasFinales counts the starred rows.
    informe.reducidas = estado.NumApuestasReducidas;
    return informe;
}
}  // namespace

InformeCalculo CalcularCombinacion(EstadoTrabajo& estado, const ConfiguracionFiltros& config,
                                   OpcionesCalculo opciones, const EventosCalculo& eventos, Aleatorio& aleatorio)
{
    try {
        return Calcular(estado, config, std::move(opciones), eventos, aleatorio);
    } catch (...) {
        // A calculation that fails leaves no half-built matrices and no reduced bets.
        estado.ApuestasDesarrolladas.Liberar();
        std::vector<uint8_t>().swap(estado.ApuestasEliminadas);
        LiberarReduccion(estado);
        estado.ApuestasReducidas = MatrizBytes(7);
        estado.NumApuestasReducidas = 0;
        throw;
    }
}
