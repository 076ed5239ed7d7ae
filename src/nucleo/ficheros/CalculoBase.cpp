/*
 * Turns a stored base into calculation options and loads a bet file for the mode that calculates
 * from a file. OpcionesDeBase copies the marks, filter ticks and reduction settings, reading the
 * two text boxes through Caja. CargarApuestasDeFichero imports the file, derives the marks from
 * its frequencies, and puts the bets without repeats into the shared working state.
 */
#include "nucleo/ficheros/CalculoBase.h"

namespace {

// Blanks around the text are ignored; an empty or non-numeric text gives nothing, so " 120 " gives
// 120 and "12a" gives nothing.
std::optional<int64_t> Caja(const QString& texto)
{
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

}  // namespace

OpcionesCalculo OpcionesDeBase(const DatosBase& d)
{
    OpcionesCalculo o;
    o.numeros = d.NumerosMarcados();
    o.estrellas = d.EstrellasMarcadas();
    o.desdeFichero = false;
    for (size_t k = 0; k < 12; ++k) o.activos[k] = d.filtrosActivados[k];
    o.tipoReduccion = d.tipoReduccion;
    o.metodo = d.metodo;
    o.tratamientoEstrellas = d.estrellasReduccion;
    // A base with the percentage ticked calculates by percentage, otherwise by the number of bets.
    o.modoNumero = !d.activarPorcentaje;
    o.numApuestas = Caja(d.nuApuestas);
    o.porcentaje = Caja(d.porcentaje);
    o.exactas = false;
    o.ciclosActivos = d.activarCiclos;
    o.aleatorio = d.aleatorio;
    return o;
}

ApuestasDeFichero CargarApuestasDeFichero(const QString& ruta, EstadoTrabajo& estado, int idioma, bool conservarLineas)
{
    ApuestasDeFichero r;
    OpcionesImportacion opciones;
    opciones.conEstrellas = true;
    opciones.idioma = idioma;
    // The bets of an earlier file are cleared first, so an import with no bets leaves the state
    // empty.
    estado.ApuestasFichero = MatrizBytes(5);
    estado.NumApuestasFichero = 0;
    r.lectura = ImportarASCII(ruta, opciones);
    if (r.lectura.apuestas == 0) return r;

    // A number or star is marked when the file uses it at least once.
    for (int n = 1; n <= 50; ++n)
        if (r.lectura.FrecuenciaNumeros[static_cast<size_t>(n)] > 0) r.numeros.push_back(static_cast<uint8_t>(n));
    for (int s = 1; s <= 12; ++s)
        if (r.lectura.FrecuenciaEstrellas[static_cast<size_t>(s)] > 0) r.estrellas.push_back(static_cast<uint8_t>(s));
    // The repeats are taken from the table before it is trimmed or dropped below.
    ApuestasSinRepetidas sin = QuitarRepetidas(r.lectura.tabla, OrdenSinRepetidas::Rango);
    if (conservarLineas) r.lectura.tabla.Recortar(static_cast<std::size_t>(r.lectura.apuestas));
    else r.lectura.tabla = MatrizBytes(7);
    r.repetidas = sin.repetidas;
    estado.ApuestasFichero = std::move(sin.numeros);
    estado.NumApuestasFichero = sin.unicas;
    CargarNumerosMarcados(estado, r.numeros);
    r.correcto = true;
    return r;
}
