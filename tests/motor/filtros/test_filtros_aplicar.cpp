// The filters applied: against the literal reading on random settings,
// progress notices, stops, bad sizes, and the settings' own operations.

#include <functional>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>

#include "ayudas_filtros.h"

namespace {

using namespace pruebas_filtros;

// --- The engine against the literal reading on random settings -----------

class Azar {
public:
    explicit Azar(unsigned semilla) : gen_(semilla) {}
    // Every draw comes from the one seeded generator, so a given seed always rebuilds the same
    // settings and marks.
    bool Si(double p) { return std::bernoulli_distribution(p)(gen_); }
    // Both ends inclusive.
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
    // Sets each byte to 1 with probability p and to 0 otherwise.
    void Flags(uint8_t* desde, uint8_t* hasta, double p)
    {
        for (uint8_t* f = desde; f != hasta; ++f) *f = Si(p);
    }
    template <class V>
    void Flags(V& v, double p, int desde = 0) { Flags(v.data() + desde, v.data() + v.size(), p); }
    // A random, ascending choice of `cuantas` marks taken from the global Marcas(). The count must
    // not exceed what it returns.
    std::vector<uint8_t> Marcas(int cuantas)
    {
        std::vector<uint8_t> todas = ::Marcas();
        std::shuffle(todas.begin(), todas.end(), gen_);
        todas.resize(static_cast<std::size_t>(cuantas));
        std::sort(todas.begin(), todas.end());
        return todas;
    }

private:
    std::mt19937 gen_;
};

ConfiguracionFiltros ConfiguracionAlAzar(Azar& az)
{
    ConfiguracionFiltros c;
    az.Flags(c.Altos, 0.75);
    if (az.Si(0.4)) az.Flags(c.Bajos, 0.75);
    for (auto* d : {&c.Decena0109, &c.Decena1019, &c.Decena2029, &c.Decena3039, &c.Decena4050})
        if (az.Si(0.3)) az.Flags(*d, 0.8);
    if (az.Si(0.5)) az.Flags(c.FigurasDecenas, 0.8, 1);

    // When drawn, the minimum falls in 0..desde and the width in 2..ancho. A live interval
    // therefore never collapses to 0..0, which would switch it off.
    auto intervalo = [&](int16_t& mn, int16_t& mx, int desde, int ancho) {
        if (!az.Si(0.3)) return;
        mn = static_cast<int16_t>(az.Entre(0, desde));
        mx = static_cast<int16_t>(mn + az.Entre(2, ancho));
    };
    intervalo(c.Distancia12Minima, c.Distancia12Maxima, 4, 40);
    intervalo(c.Distancia23Minima, c.Distancia23Maxima, 4, 40);
    intervalo(c.Distancia34Minima, c.Distancia34Maxima, 4, 40);
    intervalo(c.Distancia45Minima, c.Distancia45Maxima, 4, 40);
    intervalo(c.Distancia15Minima, c.Distancia15Maxima, 20, 45);
    c.DistanciasOrdenadas = az.Si(0.5);

    for (int i = az.Entre(0, 3); i > 0; --i) {
        const int g = az.Entre(1, 150);
        // In about 15% of the groups no numbers are set, leaving accepted counts without numbers,
        // which Participa skips.
        if (az.Si(0.85)) az.Flags(c.GruposNumeros[g], 0.2, 1);
        az.Flags(c.GruposAciertos[g], 0.75);
    }
    az.Flags(c.ParesActivos, 0.8);
    if (az.Si(0.6)) az.Flags(c.NumerosSeguidos, 0.8, 1);
    if (az.Si(0.5)) az.Flags(c.FigurasSeguidos, 0.8, 1);
    for (int i = az.Entre(0, 3); i > 0; --i) {
        const int k = az.Entre(1, 6);
        c.SumaMinima[k] = static_cast<int16_t>(az.Entre(15, 120));
        c.SumaMaxima[k] = static_cast<int16_t>(c.SumaMinima[k] + az.Entre(20, 120));
    }
    for (int i = az.Entre(0, 2); i > 0; --i) az.Flags(c.TerminadosEn[az.Entre(0, 9)], 0.8);
    c.SumaTerminacionesMinimo = static_cast<uint8_t>(az.Entre(0, 10));
    c.SumaTerminacionesMaximo = static_cast<uint8_t>(az.Entre(25, 45));
    if (az.Si(0.5)) az.Flags(c.FigurasTerminaciones, 0.85, 1);

    for (int i = az.Entre(0, 2); i > 0; --i) {
        const int fila = 4 * (az.Entre(1, 60) - 1);
        const int k = az.Entre(1, 4);
        for (int s = 1; s <= k; ++s) az.Flags(c.SubgruposNumeros[fila + s], 0.25, 1);
        if (az.Si(0.2)) c.SubgruposNumeros[fila + az.Entre(1, k)] = {};   // a hole among the subgroups
        for (int j = az.Entre(1, k); j > 0; --j) {
            az.Flags(c.CondicionesAciertos[fila + j], 0.6);
            // One accepted count in 0..3 is forced on each drawn condition row, so the row is in
            // use.
            c.CondicionesAciertos[fila + j][az.Entre(0, 3)] = 1;
        }
    }
    for (int p = 1; p <= 5; ++p)
        if (az.Si(0.3)) az.Flags(c.PosicionesNumeros[p], 0.7, 1);

    for (int i = az.Entre(0, 2); i > 0; --i) {
        const int g = az.Entre(1, 5);
        const int k = az.Entre(0, 150);
        std::vector<Apuesta> cargadas;
        for (int j = 0; j < k; ++j) {
            const std::vector<uint8_t> m = az.Marcas(5);
            Apuesta a = {m[0], m[1], m[2], m[3], m[4]};
            if (az.Si(0.05)) a[az.Entre(0, 4)] = az.Si(0.5) ? a[az.Entre(0, 4)] : az.Entre(0, 99);   // irregular
            cargadas.push_back(a);
        }
        // The group's minimum is at most a third of the loaded bets, and the maximum adds a
        // quarter up to all of them.
        const int mn = az.Entre(0, k / 3);
        CargarGrupo(c, g, cargadas, 0, 5, mn, mn + az.Entre(k / 4, k));
        for (int j = 1; j <= k; ++j) {
            c.AciertosMinimoApuesta[g][j] = static_cast<uint8_t>(az.Entre(0, 2));
            // Each loaded bet's hit range starts at 0, 1 or 2 and ends between that and 5.
            c.AciertosMaximoApuesta[g][j] = static_cast<uint8_t>(az.Entre(c.AciertosMinimoApuesta[g][j], 5));
        }
    }
    for (int i = az.Entre(0, 2); i > 0; --i) {
        const int g = az.Entre(1, 10);
        for (int v = 1; v <= 50; ++v) c.valoraciones[g][v] = static_cast<int16_t>(az.Entre(-5, 10));
        for (int j = az.Entre(1, 2); j > 0; --j) {
            const int k = az.Entre(1, 4);
            c.ValoracionMinima[g][k] = static_cast<int16_t>(az.Entre(-10, 60));
            c.ValoracionMaxima[g][k] = static_cast<int16_t>(c.ValoracionMinima[g][k] + az.Entre(20, 150));
        }
    }
    return c;
}

TEST(AplicarFiltros, IgualQueLaLecturaLiteral)
{
    std::array<int64_t, 12> quitadasPorFiltro{};
    for (unsigned semilla = 1; semilla <= 25; ++semilla) {
        SCOPED_TRACE(semilla);
        Azar az(semilla);
        // Between 14 and 20 marked numbers give between 2002 and 15504 bets per seed.
        const EstadoTrabajo base = EstadoDesarrollado(az.Marcas(az.Entre(14, 20)));
        const ConfiguracionFiltros c = ConfiguracionAlAzar(az);
        std::vector<Apuesta> valores;
        for (std::size_t b = 0; b < base.ApuestasEliminadas.size(); ++b) valores.push_back(ValoresDe(base, b));
        // All twelve together, then each alone over every bet.
        std::vector<FiltrosActivos> juegos = {Todos()};
        for (int f = 1; f <= 12; ++f) juegos.push_back(Solo(f));
        for (const FiltrosActivos& activos : juegos) {
            EstadoTrabajo e = base;
            const int32_t total = AplicarFiltros(e, c, activos);
            const literal::Resultado esperado = literal::Aplicar(valores, c, activos);
            // ASSERT ends the test at the first mismatch, and SCOPED_TRACE names the seed that
            // produced it.
            ASSERT_EQ(e.ApuestasEliminadas, esperado.eliminadas);
            ASSERT_EQ(e.EliminadasPorFiltro, esperado.porFiltro);
            ASSERT_EQ(total, std::accumulate(esperado.porFiltro.begin(), esperado.porFiltro.end(), 0));
            for (int f = 0; f < 12; ++f) quitadasPorFiltro[f] += e.EliminadasPorFiltro[f];
        }
    }
    // The random settings put every filter to work.
    for (int f = 0; f < 12; ++f) EXPECT_GT(quitadasPorFiltro[f], 0) << "filtro " << f + 1;
}

// --- Progress and stopping --------------------------------------------------

TEST(AplicarFiltros, AvisaAntesDeCadaFiltroYCada3000)
{
    // C(18,5) = 8568, so each sweeping filter reports at 0, 3000 and 6000 done.
    EstadoTrabajo e = EstadoDesarrollado(Marcas(1, 18));   // 8568 bets
    ConfiguracionFiltros c;
    c.Altos[0] = c.Altos[1] = 1;
    c.Distancia15Minima = 4;
    c.Distancia15Maxima = 20;
    FiltrosActivos a{};
    a[0] = a[2] = a[6] = true;   // 7 has no interval: it does not sweep
    std::vector<std::array<int64_t, 3>> avisos;
    const auto quitadas = AplicarFiltros(e, c, a, [&](const Progreso& p) {
        EXPECT_EQ(p.fase, FaseProgreso::Filtro);
        EXPECT_EQ(p.total, 8568);
        avisos.push_back({p.filtro, p.hecho, 0});
        return true;
    });
    EXPECT_GE(quitadas, 0);
    // Each filter reports once at 0 before its sweep. Filter 7 reports at its start even though it
    // then does not sweep.
    const std::vector<std::array<int64_t, 3>> esperado = {{1, 0, 0}, {1, 3000, 0}, {1, 6000, 0}, {3, 0, 0},
                                                          {3, 3000, 0}, {3, 6000, 0}, {7, 0, 0}};
    EXPECT_EQ(avisos, esperado);
}

TEST(AplicarFiltros, SeDetieneCuandoElAvisoLoPide)
{
    for (int paradaEn : {1, 2, 5}) {
        EstadoTrabajo e = EstadoDesarrollado(Marcas(1, 20));
        ConfiguracionFiltros c;
        c.ParesActivos[2] = 1;
        c.Altos[2] = 1;
        int avisos = 0;
        // The callback refuses at its paradaEn-th notice. The call must then return -1 and make no
        // further notice.
        EXPECT_EQ(AplicarFiltros(e, c, Todos(), [&](const Progreso&) { return ++avisos < paradaEn; }), -1);
        EXPECT_EQ(avisos, paradaEn);
    }
}

// Filter 11 also reports every 600th loaded bet it compares, and stops there.
TEST(AplicarFiltros, GruposApuestasAvisaCada600Cargadas)
{
    EstadoTrabajo e = EstadoDe({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    ConfiguracionFiltros c;
    // 1190 loaded bets: the 600th is compared, the 1200th does not exist.
    CargarGrupo(c, 1, std::vector<Apuesta>(1190, Apuesta{1, 2, 3, 4, 5}), 0, 5, 0, 5000);
    std::vector<int64_t> hechos;
    auto anotar = [&](const Progreso& p) {
        hechos.push_back(p.hecho);
        return true;
    };
    // Both candidates match all 1190 loaded bets within the 0..5 hit range, which keeps them
    // inside 0..5000, so none fall.
    EXPECT_EQ(AplicarFiltros(e, c, Solo(11), anotar), 0);
    EXPECT_EQ(hechos, (std::vector<int64_t>{0, 1, 2}));   // the start; bets 1 and 2 at their 600th

    int avisos = 0;
    // Refusing the second notice, the first candidate's 600th comparison, stops filter 11
    // mid-sweep.
    EXPECT_EQ(AplicarFiltros(e, c, Solo(11), [&](const Progreso&) { return ++avisos < 2; }), -1);
}

// --- Bad input ------------------------------------------------------------

TEST(AplicarFiltros, RechazaTamanosQueNoCuadran)
{
    ConfiguracionFiltros c;
    c.Altos[5] = 1;
    EstadoTrabajo corto = EstadoDe({{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    corto.ApuestasEliminadas.resize(1);
    corto.EliminadasPorFiltro.fill(9);
    // Removal flags shorter than the bets must be rejected before anything is written. The
    // counters keep their 9s.
    EXPECT_THROW(AplicarFiltros(corto, c, Todos()), std::invalid_argument);
    EXPECT_EQ(corto.EliminadasPorFiltro[0], 9);   // nothing touched

    EstadoTrabajo sinFilas = EstadoDe({{1, 2, 3, 4, 5}});
    sinFilas.NumApuestasDesarrolladas = 2;
    // A count of two bets with only one stored row is rejected as well.
    EXPECT_THROW(AplicarFiltros(sinFilas, c, Solo(1)), std::invalid_argument);
}

// Index bytes that name no marked number (a file bet whose numbers are not
// marked, or plain garbage) read as "no number" and never outside a table.
TEST(AplicarFiltros, IndicesSinNumeroNoSalenDeLasTablas)
{
    EstadoTrabajo e = EstadoDe({{1, 2, 3, 4, 5}});
    // Index 0 and indices past the ten kept marks name no number. The result must still stay
    // between 0 and 2 under 20 random settings.
    const uint8_t basura[5] = {0, 6, 7, 200, 255};
    e.ApuestasDesarrolladas.AnadirFila(basura);
    e.NumApuestasDesarrolladas = 2;
    e.ApuestasEliminadas.assign(2, 0);
    e.NumerosMarcados.resize(10);   // indices 11 and up name no number
    Azar az(7);
    for (int i = 0; i < 20; ++i) {
        ConfiguracionFiltros c = ConfiguracionAlAzar(az);
        std::fill(e.ApuestasEliminadas.begin(), e.ApuestasEliminadas.end(), 0);
        const int32_t r = AplicarFiltros(e, c, Todos());
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 2);
    }
}

// The result is the first group, from 1 to 5, with a non-blank name and no loaded bets, or 0 when
// there is none. A blank name such as "   " is passed over, and loaded bets without a name do not
// count.
TEST(PrimerGrupoSinApuestas, PrimerGrupoConNombreYSinApuestas)
{
    struct Caso {
        std::array<const char*, 5> nombres;
        std::array<int32_t, 5> cargadas;
        int esperado;
    };
    const Caso casos[] = {
        {{"", "", "", "", ""}, {0, 0, 0, 0, 0}, 0},
        {{"", "", "a.txt", "", ""}, {0, 0, 0, 0, 0}, 3},
        {{"", "   ", "", "b.txt", "c.txt"}, {0, 0, 0, 0, 0}, 4},
        {{"a.txt", "b.txt", "", "", ""}, {10, 0, 0, 0, 0}, 2},
        {{"a.txt", "", "", "", "e.txt"}, {10, 0, 0, 0, 12000}, 0},
        {{"", "", "", "", ""}, {0, 5, 0, 0, 0}, 0},
    };
    for (const Caso& caso : casos) {
        ConfiguracionFiltros c;
        for (int g = 1; g <= 5; ++g) {
            c.nombreFicheroGRUPOSdeAPUESTAS[g] = caso.nombres[g - 1];
            c.numeroApuestasTotalesGRUPOSdeAPUESTAS[g] = caso.cargadas[g - 1];
        }
        EXPECT_EQ(PrimerGrupoSinApuestas(c), caso.esperado) << ::testing::PrintToString(caso.nombres);
    }
}

// --- The settings record ------------------------------------------------------

TEST(ConfiguracionFiltros, InicializarDejaLosValoresPorDefectoYLasApuestasCargadas)
{
    Azar az(3);
    ConfiguracionFiltros c = ConfiguracionAlAzar(az);
    CargarGrupo(c, 2, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}}, 1, 4, 1, 2);
    c.BloqueGrupos = 7;
    c.BloqueGruposRelacionados = 9;
    c.GrupoApuestasActual = 2;
    c.ValoracionActual = 4;
    c.SumaTerminacionesMaximo = 12;
    c.GruposNumeros[150][50] = 1;
    c.SubgruposNumeros[240][50] = 1;
    const ConfiguracionFiltros antes = c;

    // InicializarFiltros must return the AjustesFiltros part to its defaults. It must set the
    // ending sums to 0..45 and every block and current index to 1, and clear names and counts. The
    // loaded bets and their per-bet hit ranges must stay exactly as before.
    InicializarFiltros(c);
    EXPECT_TRUE(static_cast<const AjustesFiltros&>(c) == AjustesFiltros{});
    EXPECT_EQ(c.SumaTerminacionesMaximo, 45);
    EXPECT_EQ(c.SumaTerminacionesMinimo, 0);
    EXPECT_EQ(c.BloqueGrupos, 1);
    EXPECT_EQ(c.BloqueGruposRelacionados, 1);
    EXPECT_EQ(c.GrupoApuestasActual, 1);
    EXPECT_EQ(c.ValoracionActual, 1);
    EXPECT_EQ(c.nombreFicheroGRUPOSdeAPUESTAS[2], "");
    EXPECT_EQ(c.numeroApuestasTotalesGRUPOSdeAPUESTAS[2], 0);
    EXPECT_EQ(c.GruposNumeros[150][50], 0);
    EXPECT_EQ(c.ApuestasGrupo, antes.ApuestasGrupo);
    EXPECT_EQ(c.AciertosMinimoApuesta, antes.AciertosMinimoApuesta);
    EXPECT_EQ(c.AciertosMaximoApuesta, antes.AciertosMaximoApuesta);
    EXPECT_EQ(c.ApuestasGrupo[2][2][5], 10);

    // A fresh record is the reset record, and copies are independent.
    ConfiguracionFiltros copia = c;
    // Changing the copy's loaded bet must leave the original's untouched, and the two records must
    // then compare unequal.
    copia.ApuestasGrupo[2][1][1] = 44;
    EXPECT_EQ(c.ApuestasGrupo[2][1][1], 1);
    EXPECT_FALSE(copia == c);
}

TEST(ConfiguracionFiltros, ResumenFiltro)
{
    struct Caso {
        const char* nombre;
        std::function<void(ConfiguracionFiltros&)> ajustar;
        std::string esperado;
    };
    // ResumenFiltro gives "in use/total" only for the four grouped filter names, written exactly
    // in capitals, and "" for any other name. Numbers groups are counted by their accepted counts,
    // related groups by their subgroup numbers, bet groups by their names and valuations by their
    // live intervals.
    const Caso casos[] = {
        {"GRUPOS DE NUMEROS", [](auto&) {}, "0/150"},
        {"GRUPOS DE NUMEROS", [](auto& c) { c.GruposAciertos[7][2] = 1; }, "1/150"},
        {"GRUPOS DE NUMEROS", [](auto& c) { Numeros(c.GruposNumeros[7], 1, 5); }, "0/150"},   // numbers alone
        {"GRUPOS DE NUMEROS", [](auto& c) { c.GruposAciertos[1][0] = c.GruposAciertos[150][5] = 1; }, "2/150"},
        {"GRUPOS RELACIONADOS", [](auto&) {}, "0/60"},
        {"GRUPOS RELACIONADOS", [](auto& c) { c.SubgruposNumeros[8][3] = 1; }, "1/60"},   // block 2, no condition
        {"GRUPOS RELACIONADOS", [](auto& c) { c.CondicionesAciertos[5][1] = 1; }, "0/60"},   // conditions alone
        {"GRUPOS RELACIONADOS",
         [](auto& c) { c.SubgruposNumeros[1][1] = c.SubgruposNumeros[4][50] = c.SubgruposNumeros[240][9] = 1; }, "2/60"},
        {"GRUPOS DE APUESTAS", [](auto&) {}, "0/5"},
        {"GRUPOS DE APUESTAS",
         [](auto& c) { c.nombreFicheroGRUPOSdeAPUESTAS[1] = "a.txt"; c.nombreFicheroGRUPOSdeAPUESTAS[5] = "b.txt"; }, "2/5"},
        {"VALORACIONES", [](auto&) {}, "0/10"},
        {"VALORACIONES", [](auto& c) { c.valoraciones[3][3] = 9; }, "0/10"},   // values alone
        {"VALORACIONES", [](auto& c) { c.ValoracionMinima[3][4] = -1; c.ValoracionMaxima[10][1] = 5; }, "2/10"},
        {"DECENAS", [](auto& c) { c.GruposAciertos[7][2] = 1; }, ""},
        {"grupos de numeros", [](auto& c) { c.GruposAciertos[7][2] = 1; }, ""},
        {"", [](auto&) {}, ""},
    };
    for (const Caso& caso : casos) {
        ConfiguracionFiltros c;
        caso.ajustar(c);
        EXPECT_EQ(ResumenFiltro(c, caso.nombre), caso.esperado) << caso.nombre;
    }
}

}  // namespace
