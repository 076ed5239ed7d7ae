/*
 * Formats bets as text lines of one fixed length and writes them in blocks. A FormatoLinea, made
 * by Fichero or Espacios, measures its line once in Medir; Escribir then copies each value's two
 * digits from a table. EscribirApuestasEnBloques fills one buffer with a block of lines, hands it
 * to a writer callback and reports progress after each block. GuardarApuestasASCII routes that
 * writer into the safe save, while LineaApuesta and TextoApuestas build the text in memory.
 */
#include "nucleo/ficheros/EscribirApuestas.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "nucleo/ficheros/GuardadoSeguro.h"

namespace {

// The first numbers' separator is the character 0, which means no separator is written at all.
constexpr char kSeparadoresNumeros[kNumFormatosNumeros] = {0, ' ', ',', '-'};
constexpr char kSeparadoresEstrellas[kNumSeparadoresEstrellas] = {'*', '+', '-'};

// An out-of-range list position is pulled to the nearest valid one: -1 gives 0, and 9 with tope 4
// gives 3.
int Acotar(int valor, int tope) { return std::clamp(valor, 0, tope - 1); }

// The two digits of every value 0..99, so that a position is one copy of two bytes.
constexpr std::array<char, 200> ConstruirDosCifras()
{
    std::array<char, 200> t{};
    for (int v = 0; v < 100; ++v) {
        t[static_cast<std::size_t>(2 * v)] = static_cast<char>('0' + v / 10);
        t[static_cast<std::size_t>(2 * v + 1)] = static_cast<char>('0' + v % 10);
    }
    return t;
}
constexpr std::array<char, 200> kDosCifras = ConstruirDosCifras();

inline char* DosCifras(char* destino, uint8_t valor)
{
    // A value of 100 or more keeps only its last two digits: 105 is written "05".
    std::memcpy(destino, kDosCifras.data() + 2 * (valor % 100), 2);
    return destino + 2;
}

}  // namespace

FormatoLinea FormatoLinea::Fichero(int formato, int separador, bool estrellas)
{
    FormatoLinea f;
    f.numeros_ = 5;
    f.separadorNumeros_ = kSeparadoresNumeros[Acotar(formato, kNumFormatosNumeros)];
    f.estrellas_ = estrellas;
    f.separadorEstrellas_ = kSeparadoresEstrellas[Acotar(separador, kNumSeparadoresEstrellas)];
    f.fin_[0] = '\r';
    f.fin_[1] = '\n';
    f.Medir();
    return f;
}

FormatoLinea FormatoLinea::Espacios(int ancho)
{
    FormatoLinea f;
    f.numeros_ = std::max(ancho, 0);
    f.separadorNumeros_ = ' ';
    f.Medir();
    return f;
}

void FormatoLinea::Medir()
{
    const std::size_t sep = separadorNumeros_ != 0 ? 1 : 0;
    const auto n = static_cast<std::size_t>(numeros_);
    // With commas, 5 numbers take 10 digits and 4 commas, 14 bytes; without a separator, 10 bytes.
    longitud_ = 2 * n + (n > 0 ? (n - 1) * sep : 0);
    // The star separator is always one byte; the comma example adds 1 + 2 + 1 + 2 = 6, and CR LF
    // brings it to 22, while "0102030405*0607" plus CR LF is 17.
    if (estrellas_) longitud_ += 1 + 2 + sep + 2;
    // A zero second end byte means a single LF ending.
    longitud_ += fin_[1] != 0 ? 2 : 1;
}

char* FormatoLinea::Escribir(const uint8_t* apuesta, char* d) const
{
    d = DosCifras(d, apuesta[0]);
    for (int p = 1; p < numeros_; ++p) {
        if (separadorNumeros_ != 0) *d++ = separadorNumeros_;
        d = DosCifras(d, apuesta[p]);
    }
    if (estrellas_) {
        *d++ = separadorEstrellas_;
        // The stars are always read from positions 5 and 6 of the row, whatever numeros_ is.
        d = DosCifras(d, apuesta[5]);
        if (separadorNumeros_ != 0) *d++ = separadorNumeros_;
        d = DosCifras(d, apuesta[6]);
    }
    *d++ = fin_[0];
    if (fin_[1] != 0) *d++ = fin_[1];
    return d;
}

bool EscribirApuestasEnBloques(const MatrizBytes& apuestas, std::size_t filas, const FormatoLinea& formato,
                               const EscritorBloque& escribir, const ProgresoCallback& progreso,
                               std::size_t bytesBloque)
{
    filas = std::min(filas, apuestas.Filas());
    // At least one line per block even when a line is longer than bytesBloque; 1 MiB with 17-byte
    // lines gives 61680 lines.
    const std::size_t porBloque = std::max<std::size_t>(1, bytesBloque / formato.Longitud());
    // The buffer is sized for the smaller of a block and all rows, so a few bets do not take a
    // whole block.
    const std::size_t enBloque = std::min(porBloque, filas);
    // Zero rows write nothing and succeed, which also keeps total from being zero in the
    // percentage below.
    if (enBloque == 0) return true;
    // The buffer is left uninitialised; only the bytes that Escribir has just filled are handed
    // on.
    const auto bloque = std::make_unique_for_overwrite<char[]>(enBloque * formato.Longitud());
    const auto total = static_cast<int64_t>(filas);
    for (std::size_t desde = 0; desde < filas; desde += porBloque) {
        const std::size_t hasta = std::min(filas, desde + porBloque);
        char* d = bloque.get();
        for (std::size_t b = desde; b < hasta; ++b) d = formato.Escribir(apuestas.Fila(b), d);
        // Only the bytes filled are passed, so the last, shorter block is not padded.
        if (!escribir(bloque.get(), static_cast<std::size_t>(d - bloque.get()))) return false;
        const auto hecho = static_cast<int64_t>(hasta);
        // The percentage is lines done over all lines: 61680 of 100000 gives 61.
        if (!Avisar(progreso, Progreso{FaseProgreso::Otro, 0, hecho, total, static_cast<int>(hecho * 100 / total)}))
            return false;
    }
    return true;
}

bool LlevaEstrellas(const MatrizBytes& apuestas)
{
    // Rows narrower than 7 have no star positions.
    if (apuestas.Ancho() < 7) return false;
    for (size_t b = 0; b < apuestas.Filas(); ++b)
        if (apuestas(b, 5) != 0 || apuestas(b, 6) != 0) return true;
    return false;
}

QString TextoFormatoNumeros(int formato)
{
    static const char* const kTextos[kNumFormatosNumeros] = {"0102030405nn ...", "01 02 03 04 05 nn ...",
                                                             "01,02,03,04,05,nn, ...", "01-02-03-04-05-nn- ..."};
    return QString::fromLatin1(kTextos[Acotar(formato, kNumFormatosNumeros)]);
}

QString TextoSeparadorEstrellas(int separador)
{
    return QString(QLatin1Char(kSeparadoresEstrellas[Acotar(separador, kNumSeparadoresEstrellas)]));
}

QByteArray LineaApuesta(const uint8_t* apuesta, int formato, int separador)
{
    // Stars are decided for this bet alone: both zero gives the five numbers only.
    const FormatoLinea f = FormatoLinea::Fichero(formato, separador, apuesta[5] != 0 || apuesta[6] != 0);
    QByteArray linea(static_cast<qsizetype>(f.Longitud()), Qt::Uninitialized);
    f.Escribir(apuesta, linea.data());
    // Fichero always ends the line in CR LF, so two bytes are dropped.
    linea.chop(2);   // without its CR LF
    return linea;
}

QByteArray TextoApuestas(const MatrizBytes& apuestas, int formato, int separador)
{
    const FormatoLinea f = FormatoLinea::Fichero(formato, separador, LlevaEstrellas(apuestas));
    // Every line has the same length, so rows times length is the exact size and no growth is
    // needed.
    QByteArray texto(static_cast<qsizetype>(apuestas.Filas() * f.Longitud()), Qt::Uninitialized);
    char* d = texto.data();
    for (size_t b = 0; b < apuestas.Filas(); ++b) d = f.Escribir(apuestas.Fila(b), d);
    return texto;
}

bool GuardarApuestasASCII(const QString& ruta, const MatrizBytes& apuestas, int formato, int separador,
                          QString* error, const ProgresoCallback& progreso)
{
    // Stars are decided once for the whole set, so every line of the file has the same shape.
    const FormatoLinea f = FormatoLinea::Fichero(formato, separador, LlevaEstrellas(apuestas));
    // A false from a block write or from the progress callback stops the writing, and the save
    // then fails as a whole.
    return GuardarFicheroSeguro(
        ruta,
        [&](QIODevice& fichero) {
            return EscribirApuestasEnBloques(
                apuestas, apuestas.Filas(), f,
                [&](const char* datos, std::size_t bytes) { return EscribirTodo(fichero, datos, bytes); }, progreso);
        },
        error);
}
