// Writing a base: DatosBase and the filter settings as the document's text.

#include <QStringList>

#include <initializer_list>
#include <utility>

#include "nucleo/ficheros/ArbolXml.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/modXML.h"

namespace {

using Atributos = std::initializer_list<std::pair<const char*, QString>>;

// Attribute values are escaped so that any text (a path with an apostrophe or
// an ampersand, a blank, a line break) reads back as it was written.
QString Escapar(const QString& valor)
{
    // Builds the escaped copy one character at a time; the reserve is only a lower bound, since
    // each escaped character grows, e.g. "a&b" becomes "a&amp;b". Tab, LF and CR become numeric
    // references because an XML parser turns those literal characters inside an attribute value
    // into spaces.
    QString s;
    s.reserve(valor.size());
    for (const QChar c : valor) {
        switch (c.unicode()) {
        case '&': s += QLatin1String("&amp;"); break;
        case '<': s += QLatin1String("&lt;"); break;
        case '>': s += QLatin1String("&gt;"); break;
        case '"': s += QLatin1String("&quot;"); break;
        case '\'': s += QLatin1String("&apos;"); break;
        case '\t': s += QLatin1String("&#9;"); break;
        case '\n': s += QLatin1String("&#10;"); break;
        case '\r': s += QLatin1String("&#13;"); break;
        // Every other character, including other control characters, is copied unchanged.
        default: s += c;
        }
    }
    return s;
}

// Accumulates the document text in t_, one element per line ending CR LF and without indentation.
// Nothing checks nesting: each Abrir must be matched by a Cerrar of the same name, in reverse
// order.
class Texto {
public:
    void Vacio(const char* nombre, Atributos atributos) { Etiqueta(nombre, atributos, QStringLiteral("/>")); }
    void Abrir(const char* nombre, Atributos atributos = {}) { Etiqueta(nombre, atributos, QStringLiteral(">")); }
    void Cerrar(const char* nombre)
    {
        t_ += QLatin1String("</") + QLatin1String(nombre) + QLatin1String(">\r\n");
    }
    // Moves the text out and leaves t_ moved-from, so it is called once, after the last Cerrar.
    QString Tomar() { return std::move(t_); }

private:
    // Writes "<nombre", then each attribute as key="value", then `fin`. For example, Vacio("Tipo",
    // {{"valor", "2"}}) gives <Tipo valor="2"/> followed by CR LF. Element and attribute names are
    // written as Latin-1 literals without escaping; only the values pass through Escapar.
    void Etiqueta(const char* nombre, Atributos atributos, const QString& fin)
    {
        t_ += QLatin1Char('<') + QLatin1String(nombre);
        for (const auto& [clave, valor] : atributos)
            t_ += QLatin1Char(' ') + QLatin1String(clave) + QLatin1String("=\"") + Escapar(valor) + QLatin1Char('"');
        t_ += fin + QLatin1String("\r\n");
    }

    QString t_;
};

QString N(int64_t v) { return QString::number(v); }

// The positions (from `desde`) whose flag is set, joined by ",".
template <typename Flags>
QString Lista(const Flags& flags, size_t desde)
{
    // Writes positions, not flag values. Flags set at 0 and 3 give "0,3" with desde 0 and "3" with
    // desde 1. A list with no flags set gives an empty string.
    QStringList l;
    for (size_t i = desde; i < flags.size(); ++i)
        if (flags[i] != 0) l << N(static_cast<int64_t>(i));
    return l.join(QLatin1Char(','));
}
// Slot 0 is a listed value for FlagsAciertos but is skipped for FlagsNumeros.
QString ListaAciertos(const FlagsAciertos& f) { return Lista(f, 0); }
QString ListaNumeros(const FlagsNumeros& f) { return Lista(f, 1); }

// All seven figure flags in order.
QString ListaFiguras(const FlagsFiguras& f)
{
    QStringList l;
    // Unlike Lista, this writes the value of every slot from 1 to 7, zeros included, so there are
    // always seven pieces; slot 0 is never written.
    for (int i = 1; i <= 7; ++i) l << N(f[i]);
    return l.join(QLatin1Char(','));
}

// Produces "min-max", e.g. 30 and 120 give "30-120".
QString Rango(int64_t minimo, int64_t maximo) { return N(minimo) + QLatin1Char('-') + N(maximo); }

QString Flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }

// Only opens the Filtro element; each caller writes the children and then closes it with
// Cerrar("Filtro").
void Filtro(Texto& t, const char* nombre, bool activado) { t.Abrir("Filtro", {{"nombre", QLatin1String(nombre)}, {"activado", Flag(activado)}}); }

void EscribirFiltros(Texto& t, const ConfiguracionFiltros& c, const std::array<bool, 12>& activos)
{
    t.Abrir("Filtros");

    // The index into `activos` is the filter's place in this sequence, which the reader's kFiltros
    // table follows as well.
    Filtro(t, "ALTOSBAJOS", activos[0]);
    t.Vacio("Bajos", {{"valores", ListaAciertos(c.Bajos)}});
    t.Vacio("Altos", {{"valores", ListaAciertos(c.Altos)}});
    t.Cerrar("Filtro");

    Filtro(t, "DECENAS", activos[1]);
    t.Vacio("Decena0109", {{"valores", ListaAciertos(c.Decena0109)}});
    t.Vacio("Decena1019", {{"valores", ListaAciertos(c.Decena1019)}});
    t.Vacio("Decena2029", {{"valores", ListaAciertos(c.Decena2029)}});
    t.Vacio("Decena3039", {{"valores", ListaAciertos(c.Decena3039)}});
    t.Vacio("Decena4050", {{"valores", ListaAciertos(c.Decena4050)}});
    t.Vacio("FigurasDecenas", {{"valores", ListaFiguras(c.FigurasDecenas)}});
    t.Cerrar("Filtro");

    Filtro(t, "DISTANCIAS", activos[2]);
    const std::pair<const char*, int16_t> distancias[] = {
        {"Distancia12Minima", c.Distancia12Minima}, {"Distancia12Maxima", c.Distancia12Maxima},
        {"Distancia23Minima", c.Distancia23Minima}, {"Distancia23Maxima", c.Distancia23Maxima},
        {"Distancia34Minima", c.Distancia34Minima}, {"Distancia34Maxima", c.Distancia34Maxima},
        {"Distancia45Minima", c.Distancia45Minima}, {"Distancia45Maxima", c.Distancia45Maxima},
        {"Distancia15Minima", c.Distancia15Minima}, {"Distancia15Maxima", c.Distancia15Maxima},
        {"DistanciasOrdenadas", c.DistanciasOrdenadas}};
    // Each distance is its own empty element with a single `valor` attribute.
    for (const auto& [nombre, valor] : distancias) t.Vacio(nombre, {{"valor", N(valor)}});
    t.Cerrar("Filtro");

    Filtro(t, "GRUPOS", activos[3]);
    for (int g = 1; g <= kNumGruposNumeros; ++g) {
        // A group is written only when at least one of its hit flags is set, so a group that has
        // numbers but no hit flags is left out of the file.
        if (ListaAciertos(c.GruposAciertos[g]).isEmpty()) continue;
        t.Abrir("grupo", {{"numero", N(g)}});
        t.Vacio("numeros", {{"valores", ListaNumeros(c.GruposNumeros[g])}});
        t.Vacio("aciertos", {{"valores", ListaAciertos(c.GruposAciertos[g])}});
        t.Cerrar("grupo");
    }
    t.Cerrar("Filtro");

    Filtro(t, "PARESIMPARES", activos[4]);
    t.Vacio("ParesActivos", {{"valores", ListaAciertos(c.ParesActivos)}});
    t.Cerrar("Filtro");

    Filtro(t, "SEGUIDOS", activos[5]);
    t.Vacio("NumerosSeguidos", {{"valores", ListaAciertos(c.NumerosSeguidos)}});
    t.Vacio("FigurasSeguidos", {{"valores", ListaFiguras(c.FigurasSeguidos)}});
    t.Cerrar("Filtro");

    Filtro(t, "SUMAS", activos[6]);
    t.Abrir("intervalos");
    for (int i = 1; i <= kNumIntervalosSuma; ++i)
        t.Vacio("intervalo", {{"numero", N(i)}, {"suma", Rango(c.SumaMinima[i], c.SumaMaxima[i])}});
    t.Cerrar("intervalos");
    t.Cerrar("Filtro");

    Filtro(t, "TERMINACIONES", activos[7]);
    for (int d = 0; d <= 9; ++d) t.Vacio("TerminadosEn", {{"id", N(d)}, {"valores", ListaAciertos(c.TerminadosEn[d])}});
    t.Vacio("SumaTerminaciones", {{"suma", Rango(c.SumaTerminacionesMinimo, c.SumaTerminacionesMaximo)}});
    t.Vacio("FigurasTerminaciones", {{"valores", ListaFiguras(c.FigurasTerminaciones)}});
    t.Cerrar("Filtro");

    Filtro(t, "GRUPOSRELACIONADOS", activos[8]);
    for (int g = 1; g <= kNumBloquesRelacionados; ++g) {
        bool conNumeros = false;
        // Block g owns rows 4(g-1)+1 to 4(g-1)+4, so g=2 owns rows 5 to 8. A block is written only
        // when some subgroup row has numbers; conditions alone do not cause it to be written.
        for (int s = 1; s <= 4; ++s) conNumeros = conNumeros || !ListaNumeros(c.SubgruposNumeros[4 * (g - 1) + s]).isEmpty();
        if (!conNumeros) continue;
        t.Abrir("grupo", {{"numero", N(g)}});
        t.Abrir("subgrupos");
        for (int s = 1; s <= 4; ++s) {
            const int fila = 4 * (g - 1) + s;
            const QString numeros = ListaNumeros(c.SubgruposNumeros[fila]);
            // The subgroup's `numero` is the absolute row (fila) rather than s, and a row with no
            // numbers is omitted.
            if (!numeros.isEmpty()) t.Vacio("subgrupo", {{"numero", N(fila)}, {"numeros", numeros}});
        }
        t.Cerrar("subgrupos");
        t.Abrir("condiciones");
        for (int k = 1; k <= 4; ++k) {
            const QString valores = ListaAciertos(c.CondicionesAciertos[4 * (g - 1) + k]);
            // Conditions are numbered by `bloque` 1 to 4 relative to the block, and the matching
            // row is 4(g-1)+k.
            if (!valores.isEmpty()) t.Vacio("aciertos", {{"bloque", N(k)}, {"valores", valores}});
        }
        t.Cerrar("condiciones");
        t.Cerrar("grupo");
    }
    t.Cerrar("Filtro");

    Filtro(t, "POSICIONES", activos[9]);
    // All five positions are always written, even when a list is empty (valores="").
    for (int p = 1; p <= 5; ++p) t.Vacio("Bola", {{"id", N(p)}, {"valores", ListaNumeros(c.PosicionesNumeros[p])}});
    t.Cerrar("Filtro");

    Filtro(t, "GRUPOSDEAPUESTAS", activos[10]);
    for (int g = 1; g <= kNumGruposApuestas; ++g) {
        // Only groups that have a file name are written.
        if (c.nombreFicheroGRUPOSdeAPUESTAS[g].empty()) continue;
        t.Abrir("grupo", {{"numero", N(g)}});
        t.Vacio("nombreFicheroGRUPOSdeAPUESTAS", {{"valor", QString::fromStdString(c.nombreFicheroGRUPOSdeAPUESTAS[g])}});
        // The loaded bets are not kept in the base: their total is written as 0.
        t.Vacio("numeroApuestasTotalesGRUPOSdeAPUESTAS", {{"valor", N(0)}});
        t.Vacio("aciertosMinimoGRUPOSdeAPUESTAS", {{"valor", N(c.aciertosMinimoGRUPOSdeAPUESTAS[g])}});
        t.Vacio("aciertosMaximoGRUPOSdeAPUESTAS", {{"valor", N(c.aciertosMaximoGRUPOSdeAPUESTAS[g])}});
        t.Cerrar("grupo");
    }
    t.Cerrar("Filtro");

    Filtro(t, "VALORACIONES", activos[11]);
    for (int g = 1; g <= kNumGruposValoracion; ++g) {
        bool activo = false;
        for (int i = 1; i <= kNumIntervalosValoracion; ++i)
            activo = activo || c.ValoracionMinima[g][i] != 0 || c.ValoracionMaxima[g][i] != 0;
        if (!activo) continue;
        t.Abrir("grupo", {{"numero", N(g)}});
        t.Abrir("intervalos");
        for (int i = 1; i <= kNumIntervalosValoracion; ++i)
            t.Vacio("intervalo", {{"numero", N(i)}, {"valores", Rango(c.ValoracionMinima[g][i], c.ValoracionMaxima[g][i])}});
        t.Cerrar("intervalos");
        QStringList valores;
        // The values for numbers 1 to 50 in order; slot 0 is not written.
        for (int n = 1; n <= 50; ++n) valores << N(c.valoraciones[g][n]);
        t.Vacio("valoraciones", {{"valores", valores.join(QLatin1Char(','))}});
        t.Cerrar("grupo");
    }
    t.Cerrar("Filtro");

    t.Cerrar("Filtros");
}

// Starts at 1 because slot 0 is unused; marks on 7 and 23 give "7,23".
template <size_t Tam>
QString ListaMarcas(const std::array<bool, Tam>& marcas)
{
    QStringList l;
    for (size_t i = 1; i < Tam; ++i)
        if (marcas[i]) l << QString::number(i);
    return l.join(QLatin1Char(','));
}

}  // namespace

QString GenerarTextoBase(const DatosBase& d, const ConfiguracionFiltros& config)
{
    Texto t;
    // The elements are written in the fixed order that the header describes for BASE.
    t.Abrir("XML");
    t.Abrir("BASE");
    t.Vacio("DatosGeneracionFicheroXML", {{"fecha", d.fecha}, {"hora", d.hora}});
    t.Vacio("Programa", {{"nombre", QStringLiteral("TORVESAPLUS")}, {"version", d.version}});

    t.Abrir("Combinacion");
    t.Vacio("Base_Numeros", {{"numeros", ListaMarcas(d.numeros)}});
    t.Vacio("Base_Estrellas", {{"estrellas", ListaMarcas(d.estrellas)}});
    t.Cerrar("Combinacion");

    QStringList ganadora;
    // All seven values are written, zeros included; the default draw gives "1,2,3,4,5,6,7".
    for (const uint8_t v : d.CombinacionGanadora) ganadora << N(v);
    t.Vacio("CombinacionGanadora", {{"valor", ganadora.join(QLatin1Char(','))}});
    t.Vacio("BaseASCII", {{"valor", d.BaseASCII}});

    EscribirFiltros(t, config, d.filtrosActivados);

    t.Abrir("Reduccion");
    // Each list choice is written both as its text and as its position; `valor` holds the
    // position.
    t.Vacio("Tipo", {{"descripcion", TextoTipoReduccion(d.tipoReduccion)}, {"valor", N(d.tipoReduccion)}});
    t.Vacio("Metodo", {{"descripcion", TextoMetodo(d.metodo)}, {"valor", N(d.metodo)}});
    t.Vacio("Porcentaje", {{"valor", d.porcentaje}});
    t.Vacio("ActivarPorcentaje", {{"valor", Flag(d.activarPorcentaje)}});
    t.Vacio("NuApuestas", {{"valor", d.nuApuestas}});
    t.Vacio("ActivarCiclos", {{"valor", Flag(d.activarCiclos)}});
    t.Vacio("Aleatorio", {{"valor", Flag(d.aleatorio)}});
    t.Vacio("Estrellas", {{"descripcion", TextoTratamientoEstrellas(d.estrellasReduccion)}, {"valor", N(d.estrellasReduccion)}});
    t.Cerrar("Reduccion");

    t.Cerrar("BASE");
    t.Cerrar("XML");
    return t.Tomar();
}

bool GuardarBase(const QString& ruta, const DatosBase& datos, const ConfiguracionFiltros& config, QString* error)
{
    // The text is parsed before it is saved: a value that XML cannot hold
    // (a control character in a path) fails the save instead of leaving a
    // base that cannot be opened.
    const QByteArray texto = GenerarTextoBase(datos, config).toUtf8();
    // The parsed bytes are exactly the UTF-8 bytes that would be saved.
    const DocumentoXml comprobado = LeerDocumentoXmlTexto(texto);
    if (!comprobado.correcto) {
        if (error) *error = comprobado.error;
        return false;
    }
    // Reached only when the parse succeeded; from this point, any failure and its description come
    // from GuardarFicheroSeguro.
    return GuardarFicheroSeguro(ruta, texto, error);
}
