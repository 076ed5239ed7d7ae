// The passes that count or place the bet's own numbers: filters 1 (low and
// high), 2 (tens), 3 (distances), 5 (odd and even), 6 (consecutive), 7 (sums),
// 8 (last digits) and 10 (positions).

#include "motor/filtros/modFiltros.h"
#include "motor/filtros/PasadasFiltros.h"

using namespace pasadas;

// 1. Low numbers 1..24, high numbers 25..50.
int32_t FiltrarBajosAltos(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    const bool altos = AlgunoMarcado(c.Altos), bajos = AlgunoMarcado(c.Bajos);
    std::array<uint8_t, 8> falla{};   // by count of high numbers
    for (int h = 0; h <= 5; ++h) falla[h] = (altos && c.Altos[h] == 0) || (bajos && c.Bajos[5 - h] == 0);
    if (!AlgunoMarcado(falla.data(), falla.data() + 6)) return 0;

    std::array<uint8_t, 256> alto{};
    for (int i = 0; i < 256; ++i) alto[i] = a.valor[i] > 24;
    return Recorrer(a, 1, progreso, [&](const uint8_t* f, int32_t) {
        return falla[alto[f[0]] + alto[f[1]] + alto[f[2]] + alto[f[3]] + alto[f[4]]] != 0;
    });
}

// 2. Tens 1..9, 10..19, 20..29, 30..39, 40..50: the figure of the split, then the count of each ten.
int32_t FiltrarDecenas(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    const std::array<const FlagsAciertos*, 5> decenas = {&c.Decena0109, &c.Decena1019, &c.Decena2029, &c.Decena3039,
                                                         &c.Decena4050};
    std::array<bool, 5> activa{};
    for (int t = 0; t < 5; ++t) activa[t] = AlgunoMarcado(*decenas[t]);
    const bool figuras = AlgunoMarcado(c.FigurasDecenas);

    // Verdict by the counts of the five tens, packed in base 6.
    std::array<uint8_t, 7776> falla{};
    bool algunaFalla = false;
    for (int codigo = 0; codigo < 7776; ++codigo) {
        const std::array<int, 5> cuenta = Cifras6(codigo, 5);
        if (cuenta[0] + cuenta[1] + cuenta[2] + cuenta[3] + cuenta[4] > 5) continue;
        bool f = figuras && !Acepta(c.FigurasDecenas, FiguraReparto(cuenta));
        for (int t = 0; t < 5 && !f; ++t) f = activa[t] && (*decenas[t])[cuenta[t]] == 0;
        falla[codigo] = f;
        algunaFalla = algunaFalla || f;
    }
    if (!algunaFalla) return 0;

    std::array<uint16_t, 256> codigo{};
    for (int i = 0; i < 256; ++i)
        if (a.valor[i] != 0) codigo[i] = static_cast<uint16_t>(kPotencia6[Decena(a.valor[i])]);
    return Recorrer(a, 2, progreso, [&](const uint8_t* f, int32_t) {
        return falla[codigo[f[0]] + codigo[f[1]] + codigo[f[2]] + codigo[f[3]] + codigo[f[4]]] != 0;
    });
}

// 3. Gaps between consecutive numbers (optionally sorted) and the span.
int32_t FiltrarDistancias(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    // Per interval, by gap + 64 (gaps of numbers 0..50 lie in -50..50): 1 when
    // the gap is held. An inactive interval holds every gap.
    std::array<std::array<uint8_t, 128>, 5> dentro{};
    const int16_t limites[5][2] = {{c.Distancia12Minima, c.Distancia12Maxima}, {c.Distancia23Minima, c.Distancia23Maxima},
                                   {c.Distancia34Minima, c.Distancia34Maxima}, {c.Distancia45Minima, c.Distancia45Maxima},
                                   {c.Distancia15Minima, c.Distancia15Maxima}};
    bool algunoActivo = false;
    for (int j = 0; j < 5; ++j) {
        const int minimo = limites[j][0], maximo = limites[j][1];
        const bool activo = minimo != 0 || maximo != 0;
        algunoActivo = algunoActivo || activo;
        for (int g = -64; g < 64; ++g) dentro[j][g + 64] = !activo || (minimo <= g && g <= maximo);
    }
    if (!algunoActivo) return 0;

    auto ordenar = [](int& x, int& y) {
        const int menor = std::min(x, y);
        y = std::max(x, y);
        x = menor;
    };
    const auto& valor = a.valor;
    auto recorrer = [&](auto ordenadas) {
        return Recorrer(a, 3, progreso, [&](const uint8_t* f, int32_t) {
            const int x1 = valor[f[0]], x2 = valor[f[1]], x3 = valor[f[2]], x4 = valor[f[3]], x5 = valor[f[4]];
            int g1 = x2 - x1, g2 = x3 - x2, g3 = x4 - x3, g4 = x5 - x4;
            if constexpr (decltype(ordenadas)::value) {   // ascending, as sorting the four gaps leaves them
                ordenar(g1, g2);
                ordenar(g3, g4);
                ordenar(g1, g3);
                ordenar(g2, g4);
                ordenar(g2, g3);
            }
            return (dentro[0][g1 + 64] & dentro[1][g2 + 64] & dentro[2][g3 + 64] & dentro[3][g4 + 64] &
                    dentro[4][x5 - x1 + 64]) == 0;
        });
    };
    return c.DistanciasOrdenadas != 0 ? recorrer(std::true_type{}) : recorrer(std::false_type{});
}

// 5. Count of even numbers.
int32_t FiltrarParesImpares(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    if (!AlgunoMarcado(c.ParesActivos)) return 0;
    std::array<uint8_t, 8> falla{};
    for (int e = 0; e <= 5; ++e) falla[e] = c.ParesActivos[e] == 0;
    if (!AlgunoMarcado(falla.data(), falla.data() + 6)) return 0;

    std::array<uint8_t, 256> par{};
    for (int i = 0; i < 256; ++i) par[i] = a.valor[i] != 0 && a.valor[i] % 2 == 0;
    return Recorrer(a, 5, progreso, [&](const uint8_t* f, int32_t) {
        return falla[par[f[0]] + par[f[1]] + par[f[2]] + par[f[3]] + par[f[4]]] != 0;
    });
}

// 6. Runs of consecutive numbers: the figure of the split into runs, then the longest run.
int32_t FiltrarSeguidos(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    const bool largos = AlgunoMarcado(c.NumerosSeguidos), figuras = AlgunoMarcado(c.FigurasSeguidos);
    if (!largos && !figuras) return 0;

    // Verdict by the pattern of consecutive pairs (bit i: number i+2 = number i+1 plus 1).
    std::array<uint8_t, 16> falla{};
    for (unsigned patron = 0; patron < 16; ++patron) {
        const std::array<int, 5> rachas = Rachas(patron);
        const int mayor = *std::max_element(rachas.begin(), rachas.end());
        falla[patron] = (figuras && !Acepta(c.FigurasSeguidos, FiguraReparto(rachas))) ||
                        (largos && c.NumerosSeguidos[mayor] == 0);
    }
    if (!AlgunoMarcado(falla.data(), falla.data() + falla.size())) return 0;

    const auto& valor = a.valor;
    return Recorrer(a, 6, progreso, [&](const uint8_t* f, int32_t) {
        const int x1 = valor[f[0]], x2 = valor[f[1]], x3 = valor[f[2]], x4 = valor[f[3]], x5 = valor[f[4]];
        const unsigned patron = unsigned(x1 + 1 == x2) | unsigned(x2 + 1 == x3) << 1 | unsigned(x3 + 1 == x4) << 2 |
                                unsigned(x4 + 1 == x5) << 3;
        return falla[patron] != 0;
    });
}

// 7. The sum of the five numbers in one of the active intervals.
int32_t FiltrarSumas(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    bool algunoActivo = false;
    std::array<uint8_t, 256> acepta{};   // by sum (at most 5 x 50)
    for (int i = 1; i <= kNumIntervalosSuma; ++i) {
        const int minimo = c.SumaMinima[i], maximo = c.SumaMaxima[i];
        if (minimo == 0 && maximo == 0) continue;
        algunoActivo = true;
        for (int s = std::max(minimo, 0); s <= std::min(maximo, 255); ++s) acepta[s] = 1;
    }
    if (!algunoActivo) return 0;

    const auto& valor = a.valor;
    return Recorrer(a, 7, progreso, [&](const uint8_t* f, int32_t) {
        return acepta[valor[f[0]] + valor[f[1]] + valor[f[2]] + valor[f[3]] + valor[f[4]]] == 0;
    });
}

// 8. Last digits: the figure of the split by last digit, the sum of the last
// digits, then the count of each digit.
int32_t FiltrarTerminaciones(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    std::array<bool, 10> activa{};
    bool algunDigito = false;
    for (int d = 0; d < 10; ++d) algunDigito = (activa[d] = AlgunoMarcado(c.TerminadosEn[d])) || algunDigito;
    const bool figuras = AlgunoMarcado(c.FigurasTerminaciones);
    const int sumaMin = c.SumaTerminacionesMinimo, sumaMax = c.SumaTerminacionesMaximo;
    if (!algunDigito && !figuras && sumaMin == 0 && sumaMax >= 45) return 0;

    // A bet's last digits packed in one word: base-6 counts of digits 0..4
    // (bits 0..12) and of digits 5..9 (bits 13..25), and the digit sum (26..31).
    // Per half: bit 7 = some digit of the half has a rejected count; bits 0..3 =
    // pairs of numbers sharing a digit of the half.
    std::array<std::array<uint8_t, 7776>, 2> mitad{};
    for (int m = 0; m < 2; ++m) {
        for (int codigo = 0; codigo < 7776; ++codigo) {
            const std::array<int, 5> cuenta = Cifras6(codigo, 5);
            if (cuenta[0] + cuenta[1] + cuenta[2] + cuenta[3] + cuenta[4] > 5) continue;
            bool falla = false;
            int pares = 0;
            for (int i = 0; i < 5; ++i) {
                const int d = 5 * m + i;
                falla = falla || (activa[d] && c.TerminadosEn[d][cuenta[i]] == 0);
                pares += cuenta[i] * (cuenta[i] - 1) / 2;
            }
            mitad[m][codigo] = static_cast<uint8_t>((falla ? 0x80 : 0) | pares);
        }
    }
    // Verdict of the figure (by pairs) and the digit sum.
    std::array<std::array<uint8_t, 64>, 21> fallaParesSuma{};
    for (int pares = 0; pares <= 20; ++pares) {
        const int figura = pares < static_cast<int>(kFiguraPorPares.size()) ? kFiguraPorPares[pares] : 0;
        for (int t = 0; t < 64; ++t)
            fallaParesSuma[pares][t] = (figuras && !Acepta(c.FigurasTerminaciones, figura)) || t < sumaMin || t > sumaMax;
    }

    std::array<uint32_t, 256> codigo{};
    for (int i = 0; i < 256; ++i) {
        const int d = a.valor[i] % 10;
        codigo[i] = (d < 5 ? uint32_t(kPotencia6[d]) : uint32_t(kPotencia6[d - 5]) << 13) | uint32_t(d) << 26;
    }
    return Recorrer(a, 8, progreso, [&](const uint8_t* f, int32_t) {
        const uint32_t x = codigo[f[0]] + codigo[f[1]] + codigo[f[2]] + codigo[f[3]] + codigo[f[4]];
        const uint8_t baja = mitad[0][x & 0x1FFF], alta = mitad[1][(x >> 13) & 0x1FFF];
        return ((baja | alta) & 0x80) != 0 || fallaParesSuma[(baja & 0x0F) + (alta & 0x0F)][x >> 26] != 0;
    });
}

// 10. Numbers allowed in each position of the sorted bet.
int32_t FiltrarPosiciones(EstadoTrabajo& estado, const ConfiguracionFiltros& c, const ProgresoCallback& progreso)
{
    const Apuestas a = Preparar(estado);
    std::array<std::array<uint8_t, 256>, 5> permitido{};
    bool algunaActiva = false;
    for (int p = 1; p <= 5; ++p) {
        const FlagsNumeros& pos = c.PosicionesNumeros[p];
        const bool activa = AlgunoMarcado(pos.data() + 1, pos.data() + pos.size());
        algunaActiva = algunaActiva || activa;
        for (int i = 0; i < 256; ++i) permitido[p - 1][i] = !activa || (a.valor[i] != 0 && pos[a.valor[i]] != 0);
    }
    if (!algunaActiva) return 0;

    return Recorrer(a, 10, progreso, [&](const uint8_t* f, int32_t) {
        return (permitido[0][f[0]] & permitido[1][f[1]] & permitido[2][f[2]] & permitido[3][f[3]] &
                permitido[4][f[4]]) == 0;
    });
}

