#include "motor/reduccion/optimus.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

#include "motor/combinatoria.h"
#include "motor/reduccion/vecindario.h"

namespace {
constexpr std::size_t kTamanoRangos = static_cast<std::size_t>(kTotalCombinaciones) + 1;
// Yield every so many sets at distance 4 while the gains are updated.
constexpr int64_t kCederCadaVecinos = 1024;
// Yield every so many sets while the degrees are counted.
constexpr int64_t kCederCadaGrados = 2500;
// Below every gain: no limit.
constexpr int32_t kSinCambio = std::numeric_limits<int32_t>::min();

// Colex index of an ascending k-subset of 0-based values: sum C(v_i, i + 1).
inline int32_t IndiceColex(const uint8_t* v, int k)
{
    const auto& c = detalle::kTablas.c;
    int32_t s = 0;
    for (int i = 0; i < k; ++i) s += c[v[i]][i + 1];
    return s;
}
}  // namespace

int32_t PasoUmbral(int32_t gradoMaximo)
{
    if (gradoMaximo > 1000) return 100;
    if (gradoMaximo > 500) return 50;
    if (gradoMaximo > 200) return 20;
    if (gradoMaximo > 50) return 10;
    return 1;
}

Optimus::Optimus(Proceso& proceso)
    : p_(proceso), e_(proceso.estado), n_(proceso.estado.NumNumerosMarcados), cambios_(proceso.opciones.tipo),
      m_(proceso.estado.NumApuestasMatriz), perezosa_(proceso.opciones.tipo == 2)
{
}

void ReducirOptimus(Proceso& proceso)
{
    Optimus(proceso).ReducirOptimus();
}

bool Optimus::CalcularGrados()
{
    const int32_t* rangos = e_.RangosCondicionadas.data();
    if (e_.SinEliminadas) {
        // Every set of marked indices is conditioned: all have the same degree.
        int64_t grado = 1 + 5 * (n_ - 5);
        if (cambios_ == 2) grado += 10 * static_cast<int64_t>(NumeroCombinaciones(n_ - 5, 2));
        for (int32_t b = 0; b < m_; ++b) cobertura_[rangos[b]] = static_cast<int32_t>(grado);
        if (perezosa_) {
            // Each k-subset lies in C(n - k, 5 - k) sets of the marked indices.
            cuenta4_.assign(static_cast<std::size_t>(NumeroCombinaciones(n_, 4)), static_cast<uint8_t>(n_ - 4));
            cuenta3_.assign(static_cast<std::size_t>(NumeroCombinaciones(n_, 3)),
                            static_cast<uint16_t>(NumeroCombinaciones(n_ - 3, 2)));
        }
        return true;
    }

    // Conditioned sets within reach of X, counted through the 4- and 3-subsets
    // X shares with them: with cnt_k(Y) the conditioned sets that contain the
    // k-set Y and S_k(X) the sum of cnt_k over the k-subsets of X, a conditioned
    // set sharing j numbers with X adds C(j, k) to S_k, so
    //   sharing >= 4:  S4 - 4 [X conditioned]
    //   sharing >= 3:  S3 - 3 S4 + 6 [X conditioned].
    p_.Ceder(FaseProgreso::Grados, 0, m_, 0);
    std::vector<int32_t> cuenta4(static_cast<std::size_t>(NumeroCombinaciones(n_, 4)), 0);
    std::vector<int32_t> cuenta3(cambios_ == 2 ? static_cast<std::size_t>(NumeroCombinaciones(n_, 3)) : 0, 0);
    auto subconjuntos = [&](const uint8_t* x, auto&& con4, auto&& con3) {
        uint8_t v[5];
        for (int i = 0; i < 5; ++i) v[i] = static_cast<uint8_t>(x[i] - 1);
        for (int fuera = 0; fuera < 5; ++fuera) {
            uint8_t y[4];
            for (int i = 0, j = 0; i < 5; ++i)
                if (i != fuera) y[j++] = v[i];
            con4(IndiceColex(y, 4));
        }
        if (cambios_ == 2) {
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 5; ++b)
                    for (int c = b + 1; c < 5; ++c) {
                        const uint8_t y[3] = {v[a], v[b], v[c]};
                        con3(IndiceColex(y, 3));
                    }
        }
    };
    for (int32_t b = 0; b < m_; ++b) {
        subconjuntos(
            e_.MatrizApuestas.Fila(static_cast<std::size_t>(b)), [&](int32_t i) { ++cuenta4[static_cast<std::size_t>(i)]; },
            [&](int32_t i) { ++cuenta3[static_cast<std::size_t>(i)]; });
    }

    // Every 5-set of the marked indices, in development order.
    const auto total = static_cast<int64_t>(NumeroCombinaciones(n_, 5));
    int64_t hecho = 0;
    uint8_t x[5];
    for (int i = 0; i < 5; ++i) x[i] = static_cast<uint8_t>(i + 1);
    while (true) {
        int64_t s4 = 0, s3 = 0;
        subconjuntos(x, [&](int32_t i) { s4 += cuenta4[static_cast<std::size_t>(i)]; },
                     [&](int32_t i) { s3 += cuenta3[static_cast<std::size_t>(i)]; });
        const int32_t rango = IndiceApuesta(x);
        const int64_t propia = (marca_[rango] & kCondicionada) != 0 ? 1 : 0;
        cobertura_[rango] = static_cast<int32_t>(cambios_ == 1 ? s4 - 4 * propia : s3 - 3 * s4 + 6 * propia);
        ++hecho;
        if (hecho % kCederCadaGrados == 0
            && !p_.Ceder(FaseProgreso::Grados, hecho, total, static_cast<int>(hecho * 100 / total)))
            return false;
        int i = 4;
        while (i >= 0 && x[i] == n_ - (4 - i)) --i;
        if (i < 0) break;
        ++x[i];
        for (int j = i + 1; j < 5; ++j) x[j] = static_cast<uint8_t>(x[j - 1] + 1);
    }
    if (perezosa_) {
        // At most n - 4 and C(n - 3, 2) sets hold a 4- or a 3-subset.
        cuenta4_.assign(cuenta4.begin(), cuenta4.end());
        cuenta3_.assign(cuenta3.begin(), cuenta3.end());
    }
    return true;
}

int32_t Optimus::ElegirCandidata(int32_t umbral)
{
    if (perezosa_) return ElegirPerezosa(umbral);
    const int32_t* orden = e_.OrdenApuestas.data();
    const int32_t* rangos = rangoEnOrden_.data();
    int32_t a = 0;
    bool desdeElPrincipio = posicion_ == 0;
    while (true) {
        for (int32_t p = posicion_; p < m_; ++p) {
            const int32_t v = cobertura_[rangos[p]];
            if (a >= umbral || v > a) {
                a = v;
                candidata_ = orden[p];
                if (a == objetivo_) return Tomar(p, a);
            }
        }
        if (desdeElPrincipio) break;
        --objetivo_;
        --a;
        posicion_ = 0;
        desdeElPrincipio = true;
    }
    objetivo_ = a;
    cubiertas_ += a;
    return candidata_;
}

int32_t Optimus::ElegirPerezosa(int32_t umbral)
{
    // The same scan with bounds: a position only matters when a is at the
    // threshold or its bound exceeds a; only then is its gain read, and only
    // as far as needed to tell whether it exceeds a. A block of positions
    // whose largest bound is at most a is passed over whole.
    const int32_t* orden = e_.OrdenApuestas.data();
    int32_t* cota = cotas_.data();
    int32_t* maximo = maximoBloque_.data();
    int32_t a = 0;
    // Looks at position p; true when it is the one sought.
    auto mirar = [&](int32_t p) {
        const int32_t b = orden[p];
        int32_t v = cota[b];
        if (a < umbral) {
            if (v <= a) return false;
            v = cota[b] = Ganancia(b, a);
            if (v <= a) return false;
        } else {
            v = cota[b] = Ganancia(b, kSinCambio);
        }
        a = v;
        candidata_ = b;
        return a == objetivo_;
    };
    bool desdeElPrincipio = posicion_ == 0;
    while (true) {
        int32_t p = posicion_;
        while (p < m_) {
            if (p % kBloque != 0) {   // the scan began inside this block
                if (mirar(p)) return Tomar(p, a);
                ++p;
                continue;
            }
            const auto k = static_cast<std::size_t>(p / kBloque);
            const int32_t fin = std::min(p + kBloque, m_);
            if (a < umbral && maximo[k] <= a) {
                p = fin;
                continue;
            }
            int32_t mayor = kSinCambio;
            for (; p < fin; ++p) {
                if (mirar(p)) return Tomar(p, a);
                mayor = std::max(mayor, cota[orden[p]]);
            }
            maximo[k] = mayor;
        }
        if (desdeElPrincipio) break;
        --objetivo_;
        --a;
        posicion_ = 0;
        desdeElPrincipio = true;
    }
    objetivo_ = a;
    cubiertas_ += a;
    return candidata_;
}

int32_t Optimus::Tomar(int32_t p, int32_t a)
{
    posicion_ = p + 1;
    objetivo_ = a;
    cubiertas_ += a;
    return candidata_;
}

void Optimus::DescontarVecinos(const uint8_t* conjunto)
{
    int32_t* cobertura = cobertura_;
    vecindario::Recorrer(conjunto, n_, cambios_, [cobertura](int32_t r, int) { --cobertura[r]; });
}

void Optimus::ActualizarGrados(int32_t columna)
{
    const uint8_t* c = e_.MatrizApuestas.Fila(static_cast<std::size_t>(columna));
    const bool todas = e_.SinEliminadas;
    vecindario::RecorrerConConjunto(c, n_, cambios_, [&](int32_t r, int cambios, const uint8_t* conjunto) {
        if (cambios == 2 && ++vecinosDistancia4_ % kCederCadaVecinos == 0)
            p_.Ceder(FaseProgreso::Ciclo, cubiertas_, m_, PorcentajeCubierto(cubiertas_, m_));
        uint8_t& marca = marca_[r];
        // The taken bet itself is a conditioned bet; its neighbours count when conditioned.
        if (cambios != 0 && !todas && (marca & kCondicionada) == 0) return;
        if (!NoCubierta(r)) return;
        marca |= kCubierta;
        if (perezosa_)
            RetirarSubconjuntos(conjunto);
        else
            DescontarVecinos(conjunto);
    });
}

int32_t Optimus::Ganancia(int32_t columna, int32_t limite) const
{
    // c[i][k] = C(v_i, k) for the 0-based members v_i: the colex index of a
    // subset is the sum of C(member, its place + 1).
    const uint8_t* x = e_.MatrizApuestas.Fila(static_cast<std::size_t>(columna));
    const auto& tabla = detalle::kTablas.c;
    int32_t c[5][5];
    for (int i = 0; i < 5; ++i)
        for (int k = 1; k <= 4; ++k) c[i][k] = tabla[x[i] - 1u][static_cast<std::size_t>(k)];
    const uint8_t* cuenta4 = cuenta4_.data();
    const uint16_t* cuenta3 = cuenta3_.data();
    int32_t s4 = 0;
    for (int fuera = 0; fuera < 5; ++fuera) {
        int32_t indice = 0;
        for (int i = 0; i < 5; ++i)
            if (i != fuera) indice += c[i][i < fuera ? i + 1 : i];
        s4 += cuenta4[indice];
    }
    int32_t s3 = 0;
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            for (int d = b + 1; d < 5; ++d) s3 += cuenta3[c[a][1] + c[b][2] + c[d][3]];
    const int32_t sinPropia = s3 - 3 * s4;
    // Without the set itself: when even with it the gain cannot exceed the
    // limit, the bound sinPropia + 6 is enough.
    if (sinPropia + 6 <= limite) return sinPropia + 6;
    const uint8_t marca = marca_[e_.RangosCondicionadas[static_cast<std::size_t>(columna)]];
    return sinPropia + ((marca & (kCondicionada | kCubierta)) == kCondicionada ? 6 : 0);
}

void Optimus::RetirarSubconjuntos(const uint8_t* x)
{
    uint8_t v[5];
    for (int i = 0; i < 5; ++i) v[i] = static_cast<uint8_t>(x[i] - 1);
    for (int fuera = 0; fuera < 5; ++fuera) {
        uint8_t y[4];
        for (int i = 0, j = 0; i < 5; ++i)
            if (i != fuera) y[j++] = v[i];
        --cuenta4_[static_cast<std::size_t>(IndiceColex(y, 4))];
    }
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            for (int d = b + 1; d < 5; ++d) {
                const uint8_t y[3] = {v[a], v[b], v[d]};
                --cuenta3_[static_cast<std::size_t>(IndiceColex(y, 3))];
            }
}

void Optimus::ReordenarMatriz()
{
    const auto filas = static_cast<std::size_t>(m_);
    MatrizBytes nueva(5);
    nueva.Redimensionar(filas);
    std::size_t siguiente = 0;
    for (int32_t columna : p_.elegidas) {
        const uint8_t* o = e_.MatrizApuestas.Fila(static_cast<std::size_t>(columna));
        std::copy_n(o, 5, nueva.Fila(siguiente));
        const int32_t rango = IndiceApuesta(o);
        e_.RangosCondicionadas[siguiente++] = rango;
        marca_[rango] |= kEnCobertura;
    }
    for (std::size_t b = 0; b < e_.ApuestasCondicionadas.Filas() && siguiente < filas; ++b) {
        const uint8_t* o = e_.ApuestasCondicionadas.Fila(b);
        const int32_t rango = IndiceApuesta(o);
        if ((marca_[rango] & kEnCobertura) != 0) continue;
        std::copy_n(o, 5, nueva.Fila(siguiente));
        e_.RangosCondicionadas[siguiente++] = rango;
    }
    for (std::size_t r = 0; r < p_.elegidas.size(); ++r)
        marca_[e_.RangosCondicionadas[r]] &= static_cast<uint8_t>(~kEnCobertura);
    e_.MatrizApuestas = std::move(nueva);
}

void Optimus::RestaurarCobertura()
{
    if (perezosa_) {
        cuenta4_ = cuenta4Guardada_;
        cuenta3_ = cuenta3Guardada_;
        // The bounds of the columns (which ReordenarMatriz may have moved) back to their degrees.
        const int32_t* guardada = e_.CoberturaGuardada.data();
        for (int32_t b = 0; b < m_; ++b) cotas_[static_cast<std::size_t>(b)] = guardada[e_.RangosCondicionadas[static_cast<std::size_t>(b)]];
        return;
    }
    if (universo_.empty()) {
        std::memcpy(cobertura_, e_.CoberturaGuardada.data(), kTamanoRangos * sizeof(int32_t));
    } else {
        const int32_t* guardada = e_.CoberturaGuardada.data();
        for (int32_t r : universo_) cobertura_[r] = guardada[r];
    }
}

void Optimus::ReducirOptimus()
{
    e_.Cobertura.assign(kTamanoRangos, 0);
    e_.EsCondicionada.assign(kTamanoRangos, 0);
    cobertura_ = e_.Cobertura.data();
    marca_ = e_.EsCondicionada.data();
    for (int32_t b = 0; b < m_; ++b) marca_[e_.RangosCondicionadas[static_cast<std::size_t>(b)]] = kCondicionada;

    if (!CalcularGrados()) return;

    OpcionesReduccion const& o = p_.opciones;
    p_.mejorNumApuestas = m_ + 1;
    e_.CoberturaGuardada = e_.Cobertura;
    cuenta4Guardada_ = cuenta4_;
    cuenta3Guardada_ = cuenta3_;
    if (perezosa_) {
        cotas_.resize(static_cast<std::size_t>(m_));
        for (int32_t b = 0; b < m_; ++b) cotas_[static_cast<std::size_t>(b)] = cobertura_[e_.RangosCondicionadas[static_cast<std::size_t>(b)]];
    }
    gradoMaximo_ = *std::max_element(e_.Cobertura.begin(), e_.Cobertura.end());
    int32_t umbral = gradoMaximo_;
    const int32_t paso = PasoUmbral(gradoMaximo_);
    int vueltas = 0;
    candidata_ = e_.OrdenApuestas[0];
    rangoEnOrden_.resize(static_cast<std::size_t>(m_));

    // Small systems go through many cycles: restore only the ranks a cycle can
    // touch (the 5-sets of the marked indices) instead of the whole vector.
    if (NumeroCombinaciones(n_, 5) * 8 < kTotalCombinaciones) {
        MatrizBytes todas;
        DesarrollarCombinacion(5, n_, todas);
        universo_.resize(todas.Filas());
        for (std::size_t r = 0; r < todas.Filas(); ++r) universo_[r] = IndiceApuesta(todas.Fila(r));
    }

    while (true) {
        p_.elegidas.clear();
        cubiertas_ = 0;
        int32_t numElegidas = 0;
        objetivo_ = gradoMaximo_;
        posicion_ = 0;
        for (int32_t b = 0; b < m_; ++b)
            marca_[e_.RangosCondicionadas[static_cast<std::size_t>(b)]] &= static_cast<uint8_t>(~kCubierta);
        for (int32_t p = 0; p < m_; ++p)
            rangoEnOrden_[static_cast<std::size_t>(p)] =
                e_.RangosCondicionadas[static_cast<std::size_t>(e_.OrdenApuestas[static_cast<std::size_t>(p)])];
        if (perezosa_) {
            maximoBloque_.assign(static_cast<std::size_t>((m_ + kBloque - 1) / kBloque), kSinCambio);
            for (int32_t p = 0; p < m_; ++p) {
                int32_t& x = maximoBloque_[static_cast<std::size_t>(p / kBloque)];
                x = std::max(x, cotas_[static_cast<std::size_t>(e_.OrdenApuestas[static_cast<std::size_t>(p)])]);
            }
        }
        while (true) {
            const int32_t candidata = ElegirCandidata(umbral);
            ++numElegidas;
            if (numElegidas >= p_.mejorNumApuestas) break;   // it can no longer improve
            p_.elegidas.push_back(candidata);
            const int32_t d = PorcentajeCubierto(cubiertas_, m_);
            if (!p_.Ceder(FaseProgreso::Ciclo, cubiertas_, m_, d)) return;
            if (p_.FinDeCiclo(numElegidas, d)) break;
            ActualizarGrados(candidata);
        }

        ++p_.cicloActual;
        const bool mejora = numElegidas < p_.mejorNumApuestas;
        if (mejora) {
            p_.Publicar(p_.elegidas, p_.cicloActual);
            p_.mejorNumApuestas = numElegidas;
        }
        p_.AvisarCiclo();
        if (mejora && p_.FinDeReduccion(numElegidas)) return;
        if (p_.detener || !o.ciclosActivos) return;
        if (mejora) {
            std::iota(e_.OrdenApuestas.begin(), e_.OrdenApuestas.end(), 0);
            ReordenarMatriz();
        }

        RestaurarCobertura();
        const int32_t numBarajar = umbral >= gradoMaximo_ ? m_ / 10 - 1 : p_.mejorNumApuestas - 1;
        if (++vueltas > 5) {
            std::iota(e_.OrdenApuestas.begin(), e_.OrdenApuestas.end(), 0);
            vueltas = 1;
            if (umbral <= 1) {
                umbral = gradoMaximo_;
            } else {
                umbral -= paso;
                if (umbral < 1) umbral = gradoMaximo_;
            }
        }
        BarajarOrden(e_.OrdenApuestas, numBarajar, o.aleatorio, p_.cicloActual, p_.aleatorio);
    }
}
