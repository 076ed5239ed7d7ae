#include "motor/reduccion/profundo.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "motor/combinatoria.h"
#include "motor/reduccion/busquedaBase.h"
#include "motor/reduccion/construcciones.h"
#include "motor/reduccion/vecindario.h"

namespace busqueda {

Base::Base(Proceso& proceso)
    : p_(proceso), e_(proceso.estado), n_(proceso.estado.NumNumerosMarcados), cambios_(CambiosDelTipo(proceso.opciones.tipo)),
      m_(proceso.estado.NumApuestasMatriz), tamanoVecindario_(vecindario::TamanoVecindario(n_, cambios_)),
      generador_(0)
{
    generador_ = GeneradorRapido(static_cast<uint64_t>(p_.aleatorio.Entero(int64_t{1} << 52)));

    necesarias_ = NecesariasPara(p_);

    const auto mm = static_cast<std::size_t>(m_);
    columnaDeRango_.assign(kTamanoRangos, -1);
    for (int32_t b = 0; b < m_; ++b) columnaDeRango_[static_cast<std::size_t>(e_.RangosCondicionadas[static_cast<std::size_t>(b)])] = b;
    cuenta_.assign(mm, 0);
    unica_.assign(mm, 0);
    solucion_.Ninguno(m_);
    descubiertas_.Todos(m_);
}

void Base::Publicar()
{
#ifndef NDEBUG
    {
        std::vector<int32_t> ordenadas = solucion_.Miembros();
        std::sort(ordenadas.begin(), ordenadas.end());
        assert(std::adjacent_find(ordenadas.begin(), ordenadas.end()) == ordenadas.end());
        assert(ContarCubiertasDesdeCero(e_, p_.opciones.tipo, solucion_.Miembros()) == cubiertas_);
        assert(cubiertas_ >= necesarias_);
    }
#endif
    if (p_.compartido) p_.compartido->Ofrecer(solucion_.Miembros());
    if (!p_.auxiliar) p_.Publicar(solucion_.Miembros(), p_.cicloActual + 1);
    p_.mejorNumApuestas = static_cast<int32_t>(solucion_.size());
}

bool Base::PublicarAjena()
{
    if (p_.compartido == nullptr || p_.auxiliar || p_.compartido->cuenta.load() >= p_.mejorNumApuestas) return true;
    const std::vector<int32_t> ajena = p_.compartido->Mejor();
    if (ajena.empty() || static_cast<int32_t>(ajena.size()) >= p_.mejorNumApuestas) return true;
#ifndef NDEBUG
    assert(ContarCubiertasDesdeCero(e_, p_.opciones.tipo, ajena) >= necesarias_);
#endif
    p_.Publicar(ajena, p_.cicloActual + 1);
    p_.mejorNumApuestas = static_cast<int32_t>(ajena.size());
    return !p_.FinDeReduccion(p_.mejorNumApuestas);
}

}  // namespace busqueda

namespace {

using busqueda::Base;
using busqueda::kCederCadaVisitas;
using busqueda::CambiosDelTipo;
using busqueda::kTamanoRangos;

// Temperature: starts high, falls by kEnfriamiento every cycle, and goes back
// up when it falls below kTemperaturaMinima. Large neighbourhoods make many
// moves that cost a single uncovered bet: they start cooler. When the
// uncovered bets pile up far beyond what the level started with, the search
// is too hot for this system and cools faster from then on.
constexpr double kTemperaturaInicial = 1.0;
constexpr double kTemperaturaInicialGrande = 0.4;
constexpr int64_t kVecindarioGrande = 300;
constexpr double kTemperaturaMinima = 0.02;
constexpr double kEnfriamiento = 0.95;
// Half the moves drop a chosen bet within reach of the one brought in (a
// local exchange), half any chosen bet; in both cases the one with the
// smallest loss among so many drawn.
constexpr double kSalidaCercana = 0.5;
constexpr int kSorteoSalida = 8;
// Tries to draw a conditioned bet within reach before walking the neighbourhood.
constexpr int kIntentosSorteo = 8;
// Large covers of every bet with nothing filtered: from so many bets in the
// starting cover (and neighbourhoods up to kVecindarioGrande) the search
// moves bets one step at a fixed temperature, kTemperaturaPaso /
// sqrt(neighbourhood): 0.60 for 25 numbers "4 (n-1)", 0.40 for 50 (measured
// best there: a hotter search never gets back to a whole cover, a colder one
// stays in one valley).
constexpr int32_t kApuestasPaso = 600;
constexpr double kTemperaturaPaso = 6.0;
// From so many marked numbers the search starts from a construction.
constexpr int kNumerosConstruccion = 20;

// Shared numbers of two ascending 5-sets.
int Comunes(const uint8_t* a, const uint8_t* b)
{
    int i = 0, j = 0, c = 0;
    while (i < 5 && j < 5) {
        if (a[i] == b[j]) {
            ++c;
            ++i;
            ++j;
        } else if (a[i] < b[j]) {
            ++i;
        } else {
            ++j;
        }
    }
    return c;
}

// --- Simulated annealing ------------------------------------------------------

class Busqueda : public Base {
public:
    // `temperaturaFija` > 0: the search by steps at that temperature; else
    // the schedule above with the drop among a few drawn.
    Busqueda(Proceso& proceso, const std::vector<int32_t>& inicial, double temperaturaFija);
    // Runs until the search must end (false) or another thread is ahead (true).
    bool Buscar();

private:
    int32_t Entrar(int32_t c);
    void Salir(int32_t c);
    int32_t CandidataPara(int32_t u);
    int32_t SalidaSorteada();
    int32_t MenorPerdida() const;
    void Mover(double temperatura);

    std::vector<int32_t> perdida_;          // per chosen column: conditioned bets only it covers
    std::vector<int32_t> cercanas_;         // chosen columns within reach of the last one brought in
    const double temperaturaFija_;

    // The neighbourhood by number of exchanged members, for drawing a neighbour.
    int64_t tamanoPorCambios_[4] = {1, 0, 0, 0};
    uint8_t mascaras_[4][10] = {};
    int numMascaras_[4] = {};
};

Busqueda::Busqueda(Proceso& proceso, const std::vector<int32_t>& inicial, double temperaturaFija)
    : Base(proceso), temperaturaFija_(temperaturaFija)
{
    for (int k = 1; k <= cambios_; ++k)
        tamanoPorCambios_[k] =
            static_cast<int64_t>(NumeroCombinaciones(5, k)) * static_cast<int64_t>(NumeroCombinaciones(n_ - 5, k));
    for (int mascara = 0; mascara < 32; ++mascara) {
        const int k = vecindario::BitsEnCinco(mascara);
        if (k >= 1 && k <= 3) mascaras_[k][numMascaras_[k]++] = static_cast<uint8_t>(mascara);
    }
    perdida_.assign(static_cast<std::size_t>(m_), 0);
    solucion_.Reservar(inicial.size() + 1);
    for (int32_t c : inicial) Entrar(c);
}

int32_t Busqueda::Entrar(int32_t c)
{
    int32_t gana = 0;
    solucion_.Anadir(c);
    int32_t* cuenta = cuenta_.data();
    int32_t* unica = unica_.data();
    int32_t* perdida = perdida_.data();
    perdida[c] = 0;
    cercanas_.clear();
    Alcance(c, [&](int32_t x) {
        if (solucion_.Contiene(x) && x != c) cercanas_.push_back(x);
        if (cuenta[x] == 0) {
            descubiertas_.Quitar(x);
            ++gana;
        } else if (cuenta[x] == 1) {
            --perdida[unica[x]];
        }
        ++cuenta[x];
        unica[x] ^= c;
    });
    perdida[c] = gana;
    cubiertas_ += gana;
    return gana;
}

void Busqueda::Salir(int32_t c)
{
    int32_t* cuenta = cuenta_.data();
    int32_t* unica = unica_.data();
    int32_t* perdida = perdida_.data();
    int32_t pierde = 0;
    Alcance(c, [&](int32_t x) {
        --cuenta[x];
        unica[x] ^= c;
        if (cuenta[x] == 0) {
            descubiertas_.Anadir(x);
            ++pierde;
        } else if (cuenta[x] == 1) {
            ++perdida[unica[x]];
        }
    });
    cubiertas_ -= pierde;
    solucion_.Quitar(c);
}

// A conditioned bet within reach of the uncovered u (u itself included),
// uniform among them. None of them is chosen: u would be covered.
int32_t Busqueda::CandidataPara(int32_t u)
{
    const uint8_t* s = Conjunto(u);
    uint8_t fuera[50];
    const int m = vecindario::Complemento(s, n_, fuera);
    for (int intento = 0; intento < kIntentosSorteo; ++intento) {
        auto r = static_cast<int64_t>(generador_.Menor(static_cast<uint64_t>(tamanoVecindario_)));
        if (r == 0) return u;
        int k = 1;
        --r;
        while (k < cambios_ && r >= tamanoPorCambios_[k]) r -= tamanoPorCambios_[k++];
        const uint8_t mascara = mascaras_[k][generador_.Menor(static_cast<uint64_t>(numMascaras_[k]))];
        uint8_t x[5];
        int nx = 0;
        for (int i = 0; i < 5; ++i)
            if (!(mascara & (1 << i))) x[nx++] = s[i];
        int elegidos[3];
        for (int j = 0; j < k; ++j) {
            int v;
            do {
                v = static_cast<int>(generador_.Menor(static_cast<uint64_t>(m)));
            } while (std::find(elegidos, elegidos + j, v) != elegidos + j);
            elegidos[j] = v;
            x[nx++] = fuera[v];
        }
        std::sort(x, x + 5);
        const int32_t c = columnaDeRango_[static_cast<std::size_t>(IndiceApuesta(x))];
        if (c >= 0) {
            assert(!solucion_.Contiene(c));
            return c;
        }
    }
    // Most sets within reach were removed by the filters: draw among the
    // conditioned ones while walking the neighbourhood.
    int32_t elegida = u;
    uint64_t vistas = 0;
    Alcance(u, [&](int32_t x) {
        if (generador_.Menor(++vistas) == 0) elegida = x;
    });
    return elegida;
}

// Among a few chosen bets drawn at random (never the last one, just brought
// in), the one with the smallest loss. By steps: one chosen bet within reach
// of the last one at random (the move takes it one step, onto the new bet),
// any other chosen bet when none is.
int32_t Busqueda::SalidaSorteada()
{
    const auto candidatas = static_cast<uint64_t>(solucion_.size() - 1);
    if (temperaturaFija_ > 0) {
        if (!cercanas_.empty()) return cercanas_[static_cast<std::size_t>(generador_.Menor(cercanas_.size()))];
        return solucion_[static_cast<std::size_t>(generador_.Menor(candidatas))];
    }
    if (!cercanas_.empty() && generador_.Uniforme() < kSalidaCercana) {
        int32_t mejor = cercanas_[static_cast<std::size_t>(generador_.Menor(cercanas_.size()))];
        for (int i = 1; i < kSorteoSalida; ++i) {
            const int32_t o = cercanas_[static_cast<std::size_t>(generador_.Menor(cercanas_.size()))];
            if (perdida_[static_cast<std::size_t>(o)] < perdida_[static_cast<std::size_t>(mejor)]) mejor = o;
        }
        return mejor;
    }
    int32_t mejor = solucion_[static_cast<std::size_t>(generador_.Menor(candidatas))];
    for (int i = 1; i < kSorteoSalida; ++i) {
        const int32_t o = solucion_[static_cast<std::size_t>(generador_.Menor(candidatas))];
        if (perdida_[static_cast<std::size_t>(o)] < perdida_[static_cast<std::size_t>(mejor)]) mejor = o;
    }
    return mejor;
}

int32_t Busqueda::MenorPerdida() const
{
    int32_t mejor = solucion_.front();
    for (int32_t o : solucion_)
        if (perdida_[static_cast<std::size_t>(o)] < perdida_[static_cast<std::size_t>(mejor)]) mejor = o;
    return mejor;
}

void Busqueda::Mover(double temperatura)
{
    const int32_t u = descubiertas_[static_cast<std::size_t>(generador_.Menor(descubiertas_.size()))];
    const int32_t c = CandidataPara(u);
    const int32_t gana = Entrar(c);
    const int32_t o = SalidaSorteada();
    const int32_t peor = perdida_[static_cast<std::size_t>(o)] - gana;
    if (peor <= 0 || generador_.Uniforme() < std::exp(-static_cast<double>(peor) / temperatura))
        Salir(o);
    else
        Salir(c);
}

bool Busqueda::Buscar()
{
    double inicial = tamanoVecindario_ > kVecindarioGrande ? kTemperaturaInicialGrande : kTemperaturaInicial;
    // The first pass is a cold descent (by steps: the one temperature).
    double temperatura = temperaturaFija_ > 0 ? temperaturaFija_ : kTemperaturaMinima;
    int64_t costeNivel = 0;   // uncovered bets beyond the target when the level began
    siguienteCesion_ = visitas_ + kCederCadaVisitas;
    while (true) {
        while (Cumple()) {
            const auto b = static_cast<int32_t>(solucion_.size());
            if (b < p_.mejorNumApuestas) {
                Publicar();
                if (p_.FinDeReduccion(b)) return false;
            }
            if (b <= 1) return false;
            Salir(MenorPerdida());
            costeNivel = necesarias_ - cubiertas_;
        }
        Mover(temperatura);
        if (!CederSiToca()) return false;
        bool finDeCiclo = false;
        if (!ContarMovimiento(finDeCiclo)) return false;
        if (finDeCiclo) {
            if (Atrasada()) return true;
            if (temperaturaFija_ > 0) continue;
            temperatura *= kEnfriamiento;
            if (descubiertas_.size() > 20 + 2 * static_cast<std::size_t>(costeNivel)) {
                temperatura *= 0.5;
                inicial = std::max(inicial * 0.7, 2 * kTemperaturaMinima);
            }
            if (temperatura < kTemperaturaMinima) temperatura = inicial;
        }
    }
}

// The annealing search from `inicio`, started again from the common best
// cover whenever another thread is ahead.
void BuscarRecocido(Proceso& proceso, std::vector<int32_t> inicio, double temperaturaFija)
{
    while (Busqueda(proceso, inicio, temperaturaFija).Buscar())
        if (!busqueda::TomarComun(proceso, inicio)) return;
}

}  // namespace

int64_t NecesariasPara(const Proceso& p)
{
    const int64_t objetivo = p.ObjetivoNumero() ? 100 : p.opciones.porcentajeObjetivo;
    return (objetivo * p.estado.NumApuestasMatriz + 99) / 100;
}

int64_t ContarCubiertasDesdeCero(const EstadoTrabajo& estado, int tipo, const std::vector<int32_t>& columnas)
{
    const int32_t m = estado.NumApuestasMatriz;
    const int minimo = tipo == 3 ? 2 : 5 - tipo;
    int64_t cubiertas = 0;
    if (static_cast<int64_t>(m) * static_cast<int64_t>(columnas.size()) <= 1'000'000) {
        for (int32_t b = 0; b < m; ++b) {
            const uint8_t* x = estado.MatrizApuestas.Fila(static_cast<std::size_t>(b));
            for (int32_t c : columnas) {
                if (Comunes(x, estado.MatrizApuestas.Fila(static_cast<std::size_t>(c))) >= minimo) {
                    ++cubiertas;
                    break;
                }
            }
        }
        return cubiertas;
    }
    std::vector<uint8_t> alcanzado(kTamanoRangos, 0);
    for (int32_t c : columnas)
        vecindario::RecorrerConConjunto(estado.MatrizApuestas.Fila(static_cast<std::size_t>(c)), estado.NumNumerosMarcados,
                                        CambiosDelTipo(tipo), [&](int32_t, int, const uint8_t* x) {
                                            alcanzado[static_cast<std::size_t>(IndiceApuesta(x))] = 1;
                                        });
    for (int32_t b = 0; b < m; ++b) cubiertas += alcanzado[static_cast<std::size_t>(estado.RangosCondicionadas[static_cast<std::size_t>(b)])];
    return cubiertas;
}

namespace {

// Starting cover of small systems: one cycle of Optimus ("2 (n-3)": of the
// simple reduction), run as with cycles on so that it covers what the target
// asks; its progress, stop and publication go to the caller as they are.
// Empty when stopped or when it ends the reduction.
std::vector<int32_t> CoberturaDeUnCiclo(Proceso& proceso)
{
    bool parado = false;
    EventosReduccion interior = proceso.eventos;
    interior.progreso = [&](const Progreso& x) {
        if (proceso.eventos.progreso && !proceso.eventos.progreso(x)) parado = true;
        return !parado;
    };
    interior.cicloTerminado = [&](int32_t c) {
        if (proceso.eventos.cicloTerminado && !proceso.eventos.cicloTerminado(c)) parado = true;
        return false;   // one cycle only
    };
    OpcionesReduccion opciones = proceso.opciones;
    opciones.ciclosActivos = true;
    Proceso inicial(proceso.estado, opciones, interior, proceso.aleatorio);
    if (opciones.tipo == 3)
        ReducirSimple(inicial);
    else
        ReducirOptimus(inicial);
    // The Optimus vectors are not needed any more.
    std::vector<int32_t>().swap(proceso.estado.Cobertura);
    std::vector<int32_t>().swap(proceso.estado.CoberturaGuardada);
    std::vector<uint8_t>().swap(proceso.estado.EsCondicionada);

    proceso.cicloActual = inicial.cicloActual;
    proceso.detener = parado;
    if (inicial.cicloActual == 0 || parado) return {};
    proceso.mejorNumApuestas = static_cast<int32_t>(inicial.elegidas.size());
    if (proceso.FinDeReduccion(proceso.mejorNumApuestas)) return {};
    return std::move(inicial.elegidas);
}

}  // namespace

void ReducirProfundo(Proceso& proceso)
{
    const int n = proceso.estado.NumNumerosMarcados;
    const bool grande = n >= kNumerosConstruccion;
    // Large systems with nothing filtered out, to be covered whole: the
    // construction is far smaller than a greedy cycle and ready sooner; it is
    // published at once (as the first cycle) and the search starts from it.
    // With filters its repaired form, and for a share of the bets a greedy
    // cycle, may be the smaller: both are built.
    const bool construccionPrimero =
        grande && proceso.estado.SinEliminadas && NecesariasPara(proceso) == proceso.estado.NumApuestasMatriz;
    std::vector<int32_t> inicio;
    if (construccionPrimero) {
        // Each split better than the last is published as soon as it is
        // built, the first as the first cycle; nothing more once a cover ends
        // the reduction.
        bool fin = false;
        inicio = CoberturaConstruida(proceso, [&](const std::vector<int32_t>& columnas) {
            if (fin) return;
            if (proceso.cicloActual == 0) {
                ++proceso.cicloActual;
                proceso.Publicar(columnas, proceso.cicloActual);
                proceso.AvisarCiclo();
            } else {
                proceso.Publicar(columnas, proceso.cicloActual + 1);
            }
            proceso.mejorNumApuestas = static_cast<int32_t>(columnas.size());
            fin = proceso.FinDeReduccion(proceso.mejorNumApuestas) || proceso.detener;
        });
        if (fin || proceso.detener) return;
    }
    if (inicio.empty()) {
        inicio = CoberturaDeUnCiclo(proceso);
        if (inicio.empty()) return;
        // The construction is published when smaller. On small systems the
        // search still starts from the greedy cover (from the construction it
        // finds less on some, e.g. 16 numbers "3 (n-2)") and publishes only
        // what is smaller than both; on large ones it starts from the smaller.
        std::vector<int32_t> construida = CoberturaConstruida(proceso);
        if (proceso.detener) return;
        if (!construida.empty() && static_cast<int32_t>(construida.size()) < proceso.mejorNumApuestas) {
            proceso.Publicar(construida, proceso.cicloActual + 1);
            proceso.mejorNumApuestas = static_cast<int32_t>(construida.size());
            if (proceso.FinDeReduccion(proceso.mejorNumApuestas)) return;
            if (grande) inicio = std::move(construida);
        }
    }
    const auto cuenta = static_cast<int32_t>(inicio.size());
    const OpcionesReduccion& opciones = proceso.opciones;

    if (opciones.aleatorio)
        proceso.aleatorio.SembrarReloj();
    else
        proceso.aleatorio.Sembrar(4321);

    // Large covers of every bet, nothing filtered, with small neighbourhoods:
    // the search by steps at its fixed temperature (with filters the
    // neighbourhoods thin out unevenly and no one temperature suits them).
    const int64_t vecindad = vecindario::TamanoVecindario(proceso.estado.NumNumerosMarcados, CambiosDelTipo(opciones.tipo));
    const bool porPasos = proceso.estado.SinEliminadas && NecesariasPara(proceso) == proceso.estado.NumApuestasMatriz &&
                          cuenta >= kApuestasPaso && vecindad <= kVecindarioGrande;
    const double temperaturaFija = porPasos ? kTemperaturaPaso / std::sqrt(static_cast<double>(vecindad)) : 0.0;
    auto buscar = [temperaturaFija](Proceso& p, std::vector<int32_t> desde, double factor) {
        BuscarRecocido(p, std::move(desde), temperaturaFija * factor);
    };
    const int hilos = HilosDeBusqueda(opciones);
    if (hilos <= 1) {
        buscar(proceso, std::move(inicio), 1.0);
        return;
    }
    // One independent search per thread, each with its own seed, all from the
    // same cover; the helpers hand their covers over and this thread
    // publishes them (each smaller than the last published).
    busqueda::Compartido comun;
    struct Auxiliar {
        Aleatorio aleatorio;
        EventosReduccion eventos;
        std::unique_ptr<Proceso> proceso;
    };
    std::vector<std::unique_ptr<Auxiliar>> auxiliares;
    for (int i = 1; i < hilos; ++i) {
        auto a = std::make_unique<Auxiliar>();
        if (opciones.aleatorio)
            a->aleatorio.SembrarReloj();
        else
            a->aleatorio.Sembrar(4321 + 7919 * static_cast<uint64_t>(i));
        a->aleatorio.Entero(1 + i);   // clocks read at once differ after this too
        a->eventos.progreso = [&comun](const Progreso&) { return !comun.fin.load(); };
        a->eventos.cicloTerminado = [&comun](int32_t) { return !comun.fin.load(); };
        a->proceso = std::make_unique<Proceso>(proceso.estado, opciones, a->eventos, a->aleatorio);
        a->proceso->mejorNumApuestas = proceso.mejorNumApuestas;
        a->proceso->compartido = &comun;
        a->proceso->auxiliar = true;
        auxiliares.push_back(std::move(a));
    }
    std::vector<std::thread> trabajos;
    // Every helper ends and is waited for, however this thread leaves.
    struct Espera {
        busqueda::Compartido& comun;
        std::vector<std::thread>& trabajos;
        ~Espera()
        {
            comun.fin.store(true);
            for (std::thread& t : trabajos) t.join();
        }
    } espera{comun, trabajos};
    // The best temperature of the search by steps varies from system to
    // system (22 numbers "4 (n-1)" does better cooler): the
    // helpers search cooler and hotter in turn, 0.85, 1.2, 0.85^2, 1.2^2...
    for (std::size_t i = 0; i < auxiliares.size(); ++i) {
        Proceso* p = auxiliares[i]->proceso.get();
        const double factor = i % 2 == 0 ? std::pow(0.85, static_cast<double>(i / 2 + 1)) : std::pow(1.2, static_cast<double>(i / 2 + 1));
        trabajos.emplace_back([p, inicio, factor, &buscar] {
            try {
                buscar(*p, inicio, factor);
            } catch (...) {
                // A helper that cannot go on (out of memory) leaves the others to it.
            }
        });
    }
    proceso.compartido = &comun;
    buscar(proceso, std::move(inicio), 1.0);
    proceso.compartido = nullptr;
}

int HilosDeBusqueda(const OpcionesReduccion& opciones)
{
    if (opciones.hilos > 0) return opciones.hilos;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}
