// Reading the twelve filters of a base (LeerFiltrosBase).

#include <functional>
#include <limits>

#include "nucleo/ficheros/ArbolXml.h"
#include "nucleo/ficheros/LecturaValores.h"
#include "nucleo/ficheros/modXML.h"

namespace {

using namespace lectura;

// Links a filter's `nombre` in the document to its labels in the error list.
struct Clave {
    const char* nombre;   // the `nombre` of the Filtro element
    const char* es;       // its label in the error list
    const char* en;
};

// The position k in this table is the filter's index everywhere: in the ticks array, in the
// writer's order and in kLectores. The names are uppercase because the read name is uppercased
// before it is compared.
constexpr Clave kFiltros[12] = {
    {"ALTOSBAJOS", "ALTOS Y BAJOS", "LOW AND HIGH NUMBERS"},
    {"DECENAS", "DECENAS", "TENS"},
    {"DISTANCIAS", "DISTANCIAS", "DISTANCES"},
    {"GRUPOS", "GRUPOS DE NUMEROS", "GROUPS OF NUMBERS"},
    {"PARESIMPARES", "PARES E IMPARES", "ODD AND EVEN NUMBERS"},
    {"SEGUIDOS", "SEGUIDOS", "CONSECUTIVE NUMBERS"},
    {"SUMAS", "SUMAS", "SUMS"},
    {"TERMINACIONES", "TERMINACIONES", "COMPLETIONS"},
    {"GRUPOSRELACIONADOS", "GRUPOSRELACIONADOS", "RELATEDGROUPS"},
    {"POSICIONES", "POSICIONES", "POSITIONS"},
    {"GRUPOSDEAPUESTAS", "GRUPOSDEAPUESTAS", "GROUPSOFTICKETS"},
    {"VALORACIONES", "VALORACIONES", "PERCENTAGES"},
};

// The element name is uppercased before the comparison, so every literal passed here must be
// uppercase; "Bajos" matches "BAJOS". Attribute names are not uppercased.
bool Es(const NodoXml& nodo, const char* nombre) { return nodo.NombreMayusculas() == QLatin1String(nombre); }

// A list of flags: each value listed (from `desde` to the last place) gets
// flag 1; the others keep what they had. A blank list sets nothing.
template <size_t Tam>
void LeerFlags(const NodoXml& nodo, const char* atributo, std::array<uint8_t, Tam>& flags, int desde,
               ErroresBase& e)
{
    // Flags are only ever set and never cleared, so repeated elements add to one another and to
    // the current flags. For example, "0,3,9" with desde 0 sets slots 0, 3 and 9; if Tam were 6,
    // the 9 would be reported as out of range and the others would still be kept.
    const std::optional<QString> lista = Atributo(nodo, atributo, e);
    if (!lista) return;
    for (const QString& pieza : Piezas(*lista, QLatin1Char(','))) {
        const std::optional<int64_t> v = Entero32(pieza, e);
        if (!v) continue;
        // With desde 1, a value of 0 is rejected for number lists.
        if (*v < desde || *v >= static_cast<int64_t>(Tam)) {
            FueraDeIntervalo(*v, e);
            continue;
        }
        flags[static_cast<size_t>(*v)] = 1;
    }
}
void LeerAciertos(const NodoXml& n, const char* a, FlagsAciertos& f, ErroresBase& e) { LeerFlags(n, a, f, 0, e); }
void LeerNumeros(const NodoXml& n, const char* a, FlagsNumeros& f, ErroresBase& e) { LeerFlags(n, a, f, 1, e); }

// The seven figure flags: the i-th piece is figure i, as an unsigned byte.
void LeerFiguras(const NodoXml& nodo, FlagsFiguras& figuras, ErroresBase& e)
{
    const std::optional<QString> lista = Atributo(nodo, "valores", e);
    if (!lista) return;
    const QStringList piezas = Piezas(*lista, QLatin1Char(','));
    // Piece i goes to figure slot i+1. An eighth piece records DemasiadosValores and stops, but
    // the first seven are kept. With fewer pieces, the remaining figures keep their values.
    for (qsizetype i = 0; i < piezas.size(); ++i) {
        if (i >= 7) {
            DemasiadosValores(e);
            return;
        }
        // A piece that fails is skipped, and its figure keeps its previous value.
        if (const auto v = Byte(piezas[i], e)) figuras[static_cast<size_t>(i + 1)] = static_cast<uint8_t>(*v);
    }
}

void LeerValor16(const NodoXml& nodo, int16_t& destino, ErroresBase& e)
{
    // The destination changes only when the attribute exists and parses within the int16 range.
    if (const auto texto = Atributo(nodo, "valor", e))
        if (const auto v = Entero16(*texto, e)) destino = static_cast<int16_t>(*v);
}

void LeerValor32(const NodoXml& nodo, int32_t& destino, ErroresBase& e)
{
    // As LeerValor16, but with the int32 range.
    if (const auto texto = Atributo(nodo, "valor", e))
        if (const auto v = Entero32(*texto, e)) destino = static_cast<int32_t>(*v);
}

// "min-max": stored only when there are exactly two pieces.
template <typename T>
void LeerRango(const NodoXml& nodo, const char* atributo, T& minimo, T& maximo, ErroresBase& e)
{
    const std::optional<QString> texto = Atributo(nodo, atributo, e);
    if (!texto) return;
    const QStringList piezas = Piezas(*texto, QLatin1Char('-'));
    // A text that does not split into exactly two pieces returns without recording a failure, and
    // both bounds are left unchanged.
    if (piezas.size() != 2) return;
    constexpr int64_t bajo = std::numeric_limits<T>::min(), alto = std::numeric_limits<T>::max();
    // The two sides are checked against T's own limits and stored independently, so a bad minimum
    // does not block the maximum.
    if (const auto v = Entero(piezas[0], bajo, alto, e)) minimo = static_cast<T>(*v);
    if (const auto v = Entero(piezas[1], bajo, alto, e)) maximo = static_cast<T>(*v);
}

// The number of a group, interval, digit or position (attribute `atributo`) in desde..hasta.
std::optional<int> Numero(const NodoXml& nodo, const char* atributo, int desde, int hasta, ErroresBase& e)
{
    const std::optional<QString> texto = Atributo(nodo, atributo, e);
    if (!texto) return std::nullopt;
    const std::optional<int64_t> v = Entero32(*texto, e);
    if (!v) return std::nullopt;
    // The range is inclusive at both ends. Only an out-of-range value is reported here; a missing
    // or non-numeric one returns empty.
    if (*v < desde || *v > hasta) {
        FueraDeIntervalo(*v, e);
        return std::nullopt;
    }
    return static_cast<int>(*v);
}

// Each child element of `nodo` named `nombre` whose `atributo` is a number in desde..hasta.
void PorNumero(const NodoXml& nodo, const char* nombre, const char* atributo, int desde, int hasta, ErroresBase& e,
               const std::function<void(const NodoXml&, int)>& leer)
{
    // Children with another name are ignored without comment. If two children share a number, both
    // are read, so later values overwrite earlier ones while flags accumulate.
    for (const NodoXml& hijo : nodo.hijos)
        if (Es(hijo, nombre))
            if (const auto n = Numero(hijo, atributo, desde, hasta, e)) leer(hijo, *n);
}

void LeerAltosBajos(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    // Bajos and Altos can appear in any order, and repeated elements add their flags.
    for (const NodoXml& h : f.hijos) {
        if (Es(h, "BAJOS")) LeerAciertos(h, "valores", c.Bajos, e);
        else if (Es(h, "ALTOS")) LeerAciertos(h, "valores", c.Altos, e);
    }
}

void LeerDecenas(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    const std::pair<const char*, FlagsAciertos*> decenas[] = {{"DECENA0109", &c.Decena0109}, {"DECENA1019", &c.Decena1019},
                                                              {"DECENA2029", &c.Decena2029}, {"DECENA3039", &c.Decena3039},
                                                              {"DECENA4050", &c.Decena4050}};
    for (const NodoXml& h : f.hijos) {
        // Each child is compared with all five tens names and with FigurasDecenas.
        for (const auto& [nombre, flags] : decenas)
            if (Es(h, nombre)) LeerAciertos(h, "valores", *flags, e);
        if (Es(h, "FIGURASDECENAS")) LeerFiguras(h, c.FigurasDecenas, e);
    }
}

void LeerDistancias(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    const std::pair<const char*, int16_t*> campos[] = {
        {"DISTANCIA12MINIMA", &c.Distancia12Minima}, {"DISTANCIA12MAXIMA", &c.Distancia12Maxima},
        {"DISTANCIA23MINIMA", &c.Distancia23Minima}, {"DISTANCIA23MAXIMA", &c.Distancia23Maxima},
        {"DISTANCIA34MINIMA", &c.Distancia34Minima}, {"DISTANCIA34MAXIMA", &c.Distancia34Maxima},
        {"DISTANCIA45MINIMA", &c.Distancia45Minima}, {"DISTANCIA45MAXIMA", &c.Distancia45Maxima},
        {"DISTANCIA15MINIMA", &c.Distancia15Minima}, {"DISTANCIA15MAXIMA", &c.Distancia15Maxima},
        {"DISTANCIASORDENADAS", &c.DistanciasOrdenadas}};
    for (const NodoXml& h : f.hijos)
        for (const auto& [nombre, campo] : campos)
            if (Es(h, nombre)) LeerValor16(h, *campo, e);
}

void LeerGrupos(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    PorNumero(f, "GRUPO", "numero", 1, kNumGruposNumeros, e, [&](const NodoXml& grupo, int g) {
        for (const NodoXml& h : grupo.hijos) {
            if (Es(h, "NUMEROS")) LeerNumeros(h, "valores", c.GruposNumeros[g], e);
            else if (Es(h, "ACIERTOS")) LeerAciertos(h, "valores", c.GruposAciertos[g], e);
        }
    });
}

void LeerParesImpares(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    for (const NodoXml& h : f.hijos)
        if (Es(h, "PARESACTIVOS")) LeerAciertos(h, "valores", c.ParesActivos, e);
}

void LeerSeguidos(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    for (const NodoXml& h : f.hijos) {
        if (Es(h, "NUMEROSSEGUIDOS")) LeerAciertos(h, "valores", c.NumerosSeguidos, e);
        else if (Es(h, "FIGURASSEGUIDOS")) LeerFiguras(h, c.FigurasSeguidos, e);
    }
}

void LeerSumas(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    // Every INTERVALOS child is read, and each INTERVALO in it must have a number from 1 to
    // kNumIntervalosSuma.
    for (const NodoXml& intervalos : f.hijos) {
        if (!Es(intervalos, "INTERVALOS")) continue;
        PorNumero(intervalos, "INTERVALO", "numero", 1, kNumIntervalosSuma, e, [&](const NodoXml& h, int i) {
            LeerRango(h, "suma", c.SumaMinima[i], c.SumaMaxima[i], e);
        });
    }
}

void LeerTerminaciones(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    // The ids 0 to 9 are the same digits that the writer uses.
    PorNumero(f, "TERMINADOSEN", "id", 0, 9, e,
              [&](const NodoXml& h, int d) { LeerAciertos(h, "valores", c.TerminadosEn[d], e); });
    for (const NodoXml& h : f.hijos) {
        if (Es(h, "SUMATERMINACIONES")) LeerRango(h, "suma", c.SumaTerminacionesMinimo, c.SumaTerminacionesMaximo, e);
        else if (Es(h, "FIGURASTERMINACIONES")) LeerFiguras(h, c.FigurasTerminaciones, e);
    }
}

void LeerRelacionados(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    PorNumero(f, "GRUPO", "numero", 1, kNumBloquesRelacionados, e, [&](const NodoXml& grupo, int g) {
        // For g=3, base is 8: subgroups must be numbered 9 to 12, and the condition with bloque k
        // goes to row 8+k.
        const int base = 4 * (g - 1);
        for (const NodoXml& h : grupo.hijos) {
            if (Es(h, "SUBGRUPOS")) {
                // A subgroup's `numero` is its row 4(g-1)+s; it must fall inside this group.
                PorNumero(h, "SUBGRUPO", "numero", base + 1, base + 4, e, [&](const NodoXml& sub, int fila) {
                    LeerNumeros(sub, "numeros", c.SubgruposNumeros[fila], e);
                });
            } else if (Es(h, "CONDICIONES")) {
                PorNumero(h, "ACIERTOS", "bloque", 1, 4, e, [&](const NodoXml& cond, int k) {
                    LeerAciertos(cond, "valores", c.CondicionesAciertos[base + k], e);
                });
            }
        }
    });
}

void LeerPosiciones(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    PorNumero(f, "BOLA", "id", 1, 5, e,
              [&](const NodoXml& h, int p) { LeerNumeros(h, "valores", c.PosicionesNumeros[p], e); });
}

void LeerGruposApuestas(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    PorNumero(f, "GRUPO", "numero", 1, kNumGruposApuestas, e, [&](const NodoXml& grupo, int g) {
        for (const NodoXml& h : grupo.hijos) {
            if (Es(h, "NOMBREFICHEROGRUPOSDEAPUESTAS")) {
                // The file name is converted to a std::string through QString::toStdString, which
                // encodes it as UTF-8.
                if (const auto v = Atributo(h, "valor", e)) c.nombreFicheroGRUPOSdeAPUESTAS[g] = v->toStdString();
            } else if (Es(h, "NUMEROAPUESTASTOTALESGRUPOSDEAPUESTAS")) {
                // The bets themselves are not in the base: a group read from
                // it has none loaded, whatever total the file gives.
                int32_t total = 0;
                // The total is still parsed so that a malformed value is reported, but the value
                // read is discarded.
                LeerValor32(h, total, e);
                c.numeroApuestasTotalesGRUPOSdeAPUESTAS[g] = 0;
            } else if (Es(h, "ACIERTOSMINIMOGRUPOSDEAPUESTAS")) {
                LeerValor32(h, c.aciertosMinimoGRUPOSdeAPUESTAS[g], e);
            } else if (Es(h, "ACIERTOSMAXIMOGRUPOSDEAPUESTAS")) {
                LeerValor32(h, c.aciertosMaximoGRUPOSdeAPUESTAS[g], e);
            }
        }
    });
}

void LeerValoraciones(const NodoXml& f, ConfiguracionFiltros& c, ErroresBase& e)
{
    PorNumero(f, "GRUPO", "numero", 1, kNumGruposValoracion, e, [&](const NodoXml& grupo, int g) {
        for (const NodoXml& h : grupo.hijos) {
            if (Es(h, "INTERVALOS")) {
                PorNumero(h, "INTERVALO", "numero", 1, kNumIntervalosValoracion, e, [&](const NodoXml& iv, int i) {
                    LeerRango(iv, "valores", c.ValoracionMinima[g][i], c.ValoracionMaxima[g][i], e);
                });
            } else if (Es(h, "VALORACIONES")) {
                const std::optional<QString> lista = Atributo(h, "valores", e);
                if (!lista) continue;
                const QStringList piezas = Piezas(*lista, QLatin1Char(','));
                // Piece j becomes the valuation of number j+1. A 51st piece records
                // DemasiadosValores and ends the list, keeping the first 50.
                for (qsizetype j = 0; j < piezas.size(); ++j) {
                    if (j >= 50) {
                        DemasiadosValores(e);
                        break;
                    }
                    if (const auto v = Entero16(piezas[j], e)) c.valoraciones[g][static_cast<size_t>(j + 1)] = static_cast<int16_t>(*v);
                }
            }
        }
    });
}

using LectorFiltro = void (*)(const NodoXml&, ConfiguracionFiltros&, ErroresBase&);
// Must follow the order of kFiltros, because both are indexed by the same k.
constexpr LectorFiltro kLectores[12] = {LeerAltosBajos, LeerDecenas,       LeerDistancias,   LeerGrupos,
                                        LeerParesImpares, LeerSeguidos,    LeerSumas,        LeerTerminaciones,
                                        LeerRelacionados, LeerPosiciones,  LeerGruposApuestas, LeerValoraciones};

}  // namespace

void LeerFiltrosBase(const NodoXml& filtros, ConfiguracionFiltros& config, std::array<bool, 12>& activados,
                     ErroresBase& e)
{
    // Every child is considered, whatever its element name; any child whose `nombre` matches one
    // of the twelve filters is read as that filter.
    for (const NodoXml& filtro : filtros.hijos) {
        // A filter without a name, or with a name that is none of the twelve, is skipped.
        const std::optional<QString> nombre = filtro.Atributo(u"nombre");
        if (!nombre) continue;
        // The name is uppercased, so "decenas" also matches DECENAS.
        const QString clave = nombre->toUpper();
        int k = 0;
        while (k < 12 && clave != QLatin1String(kFiltros[k].nombre)) ++k;
        if (k == 12) continue;

        if (const auto texto = Atributo(filtro, "activado", e)) {
            if (const auto v = Entero16(*texto, e)) {
                // The only values accepted for the tick are 0 and 1. A "2" is reported and the
                // tick stays as it was, and a missing attribute also leaves the tick unchanged.
                if (*v == 0 || *v == 1)
                    activados[static_cast<size_t>(k)] = *v == 1;
                else
                    FueraDeIntervalo(*v, e);
            }
        }
        // The filter's settings are read even when its tick failed to parse.
        kLectores[k](filtro, config, e);
        // There is one check point per filter read, so each filter adds at most one error line.
        // Its label is Spanish when idioma is 1 and English otherwise, and a filter that appears
        // twice is checked twice.
        e.Comprobar(QString::fromUtf8(e.Idioma() == 1 ? kFiltros[k].es : kFiltros[k].en));
    }
}
