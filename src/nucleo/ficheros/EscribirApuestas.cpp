#include "nucleo/ficheros/EscribirApuestas.h"

#include <QIODevice>

#include <algorithm>

#include "nucleo/ficheros/GuardadoSeguro.h"

namespace {

constexpr const char* kSeparadoresNumeros[kNumFormatosNumeros] = {"", " ", ",", "-"};
constexpr char kSeparadoresEstrellas[kNumSeparadoresEstrellas] = {'*', '+', '-'};
constexpr size_t kFilasPorBloque = 65536;

int Acotar(int valor, int tope) { return std::clamp(valor, 0, tope - 1); }

void AnadirDosCifras(QByteArray& texto, uint8_t valor)
{
    texto += static_cast<char>('0' + valor / 10 % 10);
    texto += static_cast<char>('0' + valor % 10);
}

void AnadirLinea(QByteArray& texto, const uint8_t* apuesta, bool conEstrellas, int formato, int separador)
{
    const char* sep = kSeparadoresNumeros[Acotar(formato, kNumFormatosNumeros)];
    for (int p = 0; p < 5; ++p) {
        if (p > 0) texto += sep;
        AnadirDosCifras(texto, apuesta[p]);
    }
    if (!conEstrellas) return;
    texto += kSeparadoresEstrellas[Acotar(separador, kNumSeparadoresEstrellas)];
    AnadirDosCifras(texto, apuesta[5]);
    texto += sep;
    AnadirDosCifras(texto, apuesta[6]);
}

// Stars are written when the rows have room for them and some bet has one: a
// set of bets without stars gives lines of numbers only, and a bet without
// stars among bets with stars gets "00" (refused on reading rather than
// silently skipped as a short line).
bool LlevaEstrellas(const MatrizBytes& apuestas)
{
    if (apuestas.Ancho() < 7) return false;
    for (size_t b = 0; b < apuestas.Filas(); ++b)
        if (apuestas(b, 5) != 0 || apuestas(b, 6) != 0) return true;
    return false;
}

}  // namespace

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
    QByteArray linea;
    AnadirLinea(linea, apuesta, apuesta[5] != 0 || apuesta[6] != 0, formato, separador);
    return linea;
}

QByteArray TextoApuestas(const MatrizBytes& apuestas, int formato, int separador)
{
    const bool conEstrellas = LlevaEstrellas(apuestas);
    QByteArray texto;
    texto.reserve(static_cast<qsizetype>(apuestas.Filas()) * 24);
    for (size_t b = 0; b < apuestas.Filas(); ++b) {
        AnadirLinea(texto, apuestas.Fila(b), conEstrellas, formato, separador);
        texto += "\r\n";
    }
    return texto;
}

bool GuardarApuestasASCII(const QString& ruta, const MatrizBytes& apuestas, int formato, int separador,
                          QString* error)
{
    // Written in blocks so that two million bets never sit twice in memory.
    const bool conEstrellas = LlevaEstrellas(apuestas);
    return GuardarFicheroSeguro(
        ruta,
        [&](QIODevice& fichero) {
            QByteArray bloque;
            for (size_t desde = 0; desde < apuestas.Filas(); desde += kFilasPorBloque) {
                const size_t hasta = std::min(apuestas.Filas(), desde + kFilasPorBloque);
                bloque.clear();
                for (size_t b = desde; b < hasta; ++b) {
                    AnadirLinea(bloque, apuestas.Fila(b), conEstrellas, formato, separador);
                    bloque += "\r\n";
                }
                if (!EscribirTodo(fichero, bloque)) return false;
            }
            return true;
        },
        error);
}
