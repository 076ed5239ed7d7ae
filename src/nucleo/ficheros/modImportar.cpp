#include "nucleo/ficheros/modImportar.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <vector>

#include "motor/combinatoria.h"
#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/LectorLineas.h"

namespace {

constexpr int32_t kTope = kTotalCombinaciones;   // bets one file may give
constexpr int kAvisoCada = 8000;                  // progress while reading
constexpr int kAvisoRepetidasCada = 10000;        // progress while removing repeats
constexpr qint64 kBloque = qint64(1) << 20;       // bytes read at a time

// A value that cannot be a number or a star: the field was not a whole number.
constexpr int64_t kNoNumero = -1;
// Digits beyond this are not needed to know the value is out of range.
constexpr int64_t kSaturacion = 1'000'000'000;

// The size of the blocks read: a small file needs no block of a megabyte.
qint64 TamanoBloque(const QIODevice& dispositivo)
{
    if (dispositivo.isSequential()) return kBloque;
    return std::clamp<qint64>(dispositivo.size() - dispositivo.pos() + 1, 1, kBloque);
}

bool EsDigito(uint8_t b) { return b >= '0' && b <= '9'; }

// QuitarSeparadores removes these (compact layout).
bool EsSeparadorCompacto(uint8_t b) { return b == '*' || b == '-' || b == ',' || b == '+' || b == ' '; }
// SeparadoresAEspacios turns these into blanks, and the line is split at blanks (spaced layout).
bool EsSeparadorEspaciado(uint8_t b) { return b == ' ' || b == '*' || b == '+' || b == '-'; }

// Reads one line in pieces as it arrives (a line may be longer than what is in
// memory at once), keeping only what decides the bet: in the compact layout
// the first 14 characters left after removing the separators and how many
// there are; in the spaced layout the line's length and the values of its
// first seven pieces.
class LectorLinea {
public:
    enum class Fin { Saltada, Apuesta, Rechazada };

    LectorLinea(bool compacto, bool conEstrellas)
        : compacto_(compacto), conEstrellas_(conEstrellas), minimo_(conEstrellas ? 14 : 10)
    {
        Reiniciar();
    }

    void Alimentar(const uint8_t* p, const uint8_t* fin)
    {
        longitud_ += static_cast<uint64_t>(fin - p);
        if (compacto_) {
            for (; p != fin; ++p) {
                if (EsSeparadorCompacto(*p)) {
                    --longitud_;
                    continue;
                }
                if (guardados_ < kCampos) campos_[guardados_++] = *p;
            }
            return;
        }
        for (; p != fin; ++p) {
            if (EsSeparadorEspaciado(*p)) {
                enPieza_ = false;
                continue;
            }
            if (!enPieza_) {
                enPieza_ = true;
                if (piezas_ < 8) ++piezas_;
            }
            if (piezas_ > 7) continue;
            int64_t& v = valores_[piezas_ - 1];
            if (v == kNoNumero) continue;
            v = EsDigito(*p) ? std::min(v * 10 + (*p - '0'), kSaturacion) : kNoNumero;
        }
    }

    // Ends the line: a skipped line, a bet in `apuesta` (7 positions), or a refusal with its reason.
    Fin Terminar(uint8_t* apuesta, MotivoRechazo& motivo)
    {
        const Fin fin = compacto_ ? TerminarCompacta(apuesta, motivo) : TerminarEspaciada(apuesta, motivo);
        Reiniciar();
        return fin;
    }

private:
    static constexpr int kCampos = 14;

    void Reiniciar()
    {
        longitud_ = 0;
        guardados_ = 0;
        piezas_ = 0;
        enPieza_ = false;
        valores_.fill(0);
    }

    // The two characters of field p (0-based) as a number, or kNoNumero.
    int64_t Campo(int p) const
    {
        const uint8_t a = campos_[2 * p], b = campos_[2 * p + 1];
        return EsDigito(a) && EsDigito(b) ? (a - '0') * 10 + (b - '0') : kNoNumero;
    }

    // Checks and stores the five numbers and, with stars, the two stars.
    template <typename Valor>
    Fin Comprobar(uint8_t* apuesta, MotivoRechazo& motivo, Valor valor, bool faltanEstrellas)
    {
        int64_t anterior = 0;
        for (int p = 0; p < 5; ++p) {
            const int64_t n = valor(p);
            if (n < 1 || n > 50) return Rechazar(motivo, MotivoRechazo::NumeroFueraDeIntervalo);
            if (n <= anterior) return Rechazar(motivo, MotivoRechazo::NumerosDesordenados);
            apuesta[p] = static_cast<uint8_t>(n);
            anterior = n;
        }
        apuesta[5] = apuesta[6] = 0;
        if (!conEstrellas_) return Fin::Apuesta;
        if (faltanEstrellas) return Rechazar(motivo, MotivoRechazo::MenosDeSieteNumeros);
        for (int p = 5; p < 7; ++p) {
            const int64_t s = valor(p);
            if (s < 1 || s > 12) return Rechazar(motivo, MotivoRechazo::EstrellaFueraDeIntervalo);
            apuesta[p] = static_cast<uint8_t>(s);
        }
        return Fin::Apuesta;
    }

    static Fin Rechazar(MotivoRechazo& motivo, MotivoRechazo m)
    {
        motivo = m;
        return Fin::Rechazada;
    }

    Fin TerminarCompacta(uint8_t* apuesta, MotivoRechazo& motivo)
    {
        if (longitud_ < minimo_) return Fin::Saltada;
        return Comprobar(apuesta, motivo, [this](int p) { return Campo(p); }, false);
    }

    Fin TerminarEspaciada(uint8_t* apuesta, MotivoRechazo& motivo)
    {
        if (longitud_ < minimo_) return Fin::Saltada;
        if (piezas_ < 5) return Rechazar(motivo, MotivoRechazo::MenosDeCincoNumeros);
        return Comprobar(apuesta, motivo, [this](int p) { return valores_[p]; }, piezas_ < 7);
    }

    const bool compacto_;
    const bool conEstrellas_;
    const uint64_t minimo_;
    uint64_t longitud_ = 0;
    // Compact layout.
    std::array<uint8_t, kCampos> campos_{};
    int guardados_ = 0;
    // Spaced layout: pieces seen (up to 8) and the values of the first seven.
    int piezas_ = 0;
    bool enPieza_ = false;
    std::array<int64_t, 7> valores_{};
};

QString Texto1(const QString& descripcion, int idioma)
{
    return ConMotivo(Mensaje(1, idioma), descripcion, idioma);
}

ResultadoImportacion FalloSistema(ResultadoImportacion r, const QString& descripcion, int idioma)
{
    r = ResultadoImportacion{};
    r.mensaje = 1;
    r.texto = Texto1(descripcion + QLatin1Char(' '), idioma);
    return r;
}

// The layout: compact when the first line holds no blank. Leaves the device
// where it was (or, when it cannot go back, leaves what it read in `leido`).
// False on a read error.
bool DecidirFormato(QIODevice& dispositivo, QByteArray& leido, bool& compacto, QString& error)
{
    const qint64 inicio = dispositivo.pos();
    bool decidido = false;
    compacto = true;
    const qint64 tamano = TamanoBloque(dispositivo);
    bool primero = true;
    while (!decidido) {
        QByteArray bloque(tamano, Qt::Uninitialized);
        const qint64 n = dispositivo.read(bloque.data(), tamano);
        if (n < 0) {
            error = dispositivo.errorString();
            return false;
        }
        if (n == 0) break;
        bloque.resize(n);
        qsizetype desde = 0;
        // A UTF-8 byte order mark, left by some editors, is not part of the first line.
        if (primero && bloque.startsWith("\xEF\xBB\xBF")) desde = 3;
        primero = false;
        for (qsizetype i = desde; i < bloque.size(); ++i) {
            const char c = bloque[i];
            if (c == ' ') {
                compacto = false;
                decidido = true;
                break;
            }
            if (c == '\r' || c == '\n') {
                decidido = true;
                break;
            }
        }
        if (dispositivo.isSequential()) leido += bloque;
    }
    if (!dispositivo.isSequential() && !dispositivo.seek(inicio)) {
        error = dispositivo.errorString();
        return false;
    }
    return true;
}

}  // namespace

QString TextoMotivo(MotivoRechazo motivo, int idioma)
{
    const bool es = idioma == 1;
    switch (motivo) {
    case MotivoRechazo::NumeroFueraDeIntervalo:
        return es ? QStringLiteral(u"Apuestas con números fuera del intervalo 1-50 (Apuesta ")
                  : QStringLiteral("Bets with numbers outside 1-50 (Bet ");
    case MotivoRechazo::NumerosDesordenados:
        return es ? QStringLiteral(u"Apuestas con números no en orden ascendente (Apuesta ")
                  : QStringLiteral("Bets with numbers not in ascending order (Bet ");
    case MotivoRechazo::EstrellaFueraDeIntervalo:
        return es ? QStringLiteral(u"Apuestas con estrellas fuera del intervalo 1-12 (Apuesta ")
                  : QStringLiteral("Bets with stars outside 1-12 (Bet ");
    case MotivoRechazo::MenosDeCincoNumeros:
        return es ? QStringLiteral(u"Apuesta con menos de 5 números (Apuesta ")
                  : QStringLiteral("Bet with fewer than 5 numbers (Bet ");
    case MotivoRechazo::MenosDeSieteNumeros:
        return es ? QStringLiteral(u"Apuesta con menos de 7 números (Apuesta ")
                  : QStringLiteral("Bet with fewer than 7 numbers (Bet ");
    case MotivoRechazo::Ninguno:
        break;
    }
    return {};
}

ResultadoImportacion ImportarASCII(QIODevice& dispositivo, const OpcionesImportacion& opciones)
{
    ResultadoImportacion r;
    const int idioma = opciones.idioma;

    QByteArray leido;
    QString error;
    bool compacto = true;
    if (!DecidirFormato(dispositivo, leido, compacto, error)) return FalloSistema(std::move(r), error, idioma);
    r.FormatoCompacto = compacto;

    // The table is sized once from the file's length, so that no file of
    // bets can outgrow it: every bet line takes at least c characters and a
    // one-byte line end. A device of unknown length grows the table as needed.
    const int c = opciones.conEstrellas ? 14 : 10;
    std::vector<uint8_t>& datos = r.tabla.Datos();
    int64_t capacidad = 8192;
    if (!dispositivo.isSequential()) {
        const qint64 longitud = std::max<qint64>(dispositivo.size() - dispositivo.pos(), 0);
        capacidad = longitud / (c + 1) + 1;
    }
    capacidad = std::min<int64_t>(capacidad, kTope);
    datos.resize(static_cast<size_t>(capacidad) * 7);

    LectorLinea lector(compacto, opciones.conEstrellas);
    int32_t k = 0;   // bets read
    bool tope = false;
    MotivoRechazo motivo = MotivoRechazo::Ninguno;
    bool detenido = false;

    // Ends the current line; false when the reading has to stop.
    auto terminarLinea = [&]() {
        if (k == kTope) {
            // The limit is passed only by a line that is not skipped: a file
            // that ends with its 2,118,760th bet (blank lines after it
            // included) is read whole.
            uint8_t sobra[7];
            MotivoRechazo ignorado = MotivoRechazo::Ninguno;
            if (lector.Terminar(sobra, ignorado) == LectorLinea::Fin::Saltada) return true;
            tope = true;
            return false;
        }
        if (static_cast<size_t>(k + 1) * 7 > datos.size())
            datos.resize(std::min<size_t>(datos.size() * 2, static_cast<size_t>(kTope) * 7));
        uint8_t* apuesta = datos.data() + static_cast<size_t>(k) * 7;
        switch (lector.Terminar(apuesta, motivo)) {
        case LectorLinea::Fin::Saltada:
            return true;
        case LectorLinea::Fin::Rechazada:
            return false;
        case LectorLinea::Fin::Apuesta:
            break;
        }
        for (int p = 0; p < 5; ++p) ++r.FrecuenciaNumeros[apuesta[p]];
        if (opciones.conEstrellas) {
            ++r.FrecuenciaEstrellas[apuesta[5]];
            ++r.FrecuenciaEstrellas[apuesta[6]];
        }
        ++k;
        if (k % kAvisoCada == 0 && !Avisar(opciones.progreso, Progreso{FaseProgreso::Otro, 0, k, 0, -1})) {
            detenido = true;
            return false;
        }
        return true;
    };

    LectorLineas lineas(dispositivo, TamanoBloque(dispositivo), std::move(leido));
    QByteArrayView trozo;
    LectorLineas::Trozo t;
    while ((t = lineas.Siguiente(trozo)) != LectorLineas::Trozo::FinDeDatos) {
        const auto* p = reinterpret_cast<const uint8_t*>(trozo.data());
        lector.Alimentar(p, p + trozo.size());
        if (t == LectorLineas::Trozo::FinDeLinea && !terminarLinea()) break;
    }
    if (lineas.ErrorLectura()) return FalloSistema(std::move(r), lineas.TextoError(), idioma);

    if (detenido) {
        ResultadoImportacion vacio;
        vacio.detenido = true;
        vacio.FormatoCompacto = compacto;
        return vacio;
    }
    if (motivo != MotivoRechazo::Ninguno) {
        ResultadoImportacion fallo;
        fallo.FormatoCompacto = compacto;
        fallo.mensaje = 1;
        fallo.motivo = motivo;
        fallo.apuestaRechazada = k + 1;
        fallo.texto = Texto1(QLatin1Char(' ') + TextoMotivo(motivo, idioma) + QString::number(k + 1)
                                 + QLatin1Char(')'),
                             idioma);
        return fallo;
    }

    r.tabla.Recortar(static_cast<size_t>(k));
    r.tabla.Datos().shrink_to_fit();
    r.apuestas = k;
    if (tope) {
        r.mensaje = 3;
        r.texto = Mensaje(3, idioma) + QString::number(kTope) + Mensaje(4, idioma);
    } else if (k == 0) {
        r.mensaje = 6;
        r.texto = Mensaje(6, idioma);
    }
    return r;
}

ResultadoImportacion ImportarASCII(const QString& ruta, const OpcionesImportacion& opciones)
{
    QFile fichero(ruta);
    // Only a regular file: a folder cannot be read and a pipe would block.
    const QFileInfo info(ruta);
    if (info.exists() && !info.isFile()) {
        ResultadoImportacion r;
        r.mensaje = 1;
        r.texto = Texto1(QStringLiteral("%1 ").arg(opciones.idioma == 1 ? QStringLiteral("No es un fichero")
                                                                         : QStringLiteral("Not a file")),
                         opciones.idioma);
        return r;
    }
    if (!fichero.open(QIODevice::ReadOnly)) return FalloSistema({}, fichero.errorString(), opciones.idioma);
    return ImportarASCII(fichero, opciones);
}

ApuestasSinRepetidas QuitarRepetidas(const MatrizBytes& tabla, OrdenSinRepetidas orden,
                                     const ProgresoCallback& progreso)
{
    ApuestasSinRepetidas r;
    const size_t n = tabla.Filas();
    const int ancho = tabla.Ancho();
    std::vector<uint8_t> presente(static_cast<size_t>(kTope) + 1, 0);

    if (orden == OrdenSinRepetidas::Fichero) {
        r.numeros.Reservar(n);
        r.conEstrellas.Reservar(n);
    }
    for (size_t b = 0; b < n; ++b) {
        const uint8_t* apuesta = tabla.Fila(b);
        uint8_t& marca = presente[static_cast<size_t>(IndiceApuesta(apuesta))];
        if (marca) {
            ++r.repetidas;
        } else {
            marca = 1;
            ++r.unicas;
            if (orden == OrdenSinRepetidas::Fichero) {
                r.numeros.AnadirFila(apuesta);
                uint8_t fila[7] = {apuesta[0], apuesta[1], apuesta[2], apuesta[3], apuesta[4], 0, 0};
                if (ancho >= 7) fila[5] = apuesta[5], fila[6] = apuesta[6];
                r.conEstrellas.AnadirFila(fila);
            }
        }
        if ((b + 1) % kAvisoRepetidasCada == 0)
            Avisar(progreso, Progreso{FaseProgreso::Otro, 0, static_cast<int64_t>(b + 1), static_cast<int64_t>(n), -1});
    }
    if (orden == OrdenSinRepetidas::Fichero) return r;

    // Walking the map in ascending rank: the 5-subsets of 1..50 in
    // lexicographic order are the ranks 1, 2, 3, ... in turn, so each present
    // rank's numbers come from the loop itself.
    r.numeros.Redimensionar(static_cast<size_t>(r.unicas));
    r.conEstrellas.Redimensionar(static_cast<size_t>(r.unicas));
    size_t fila = 0;
    size_t rango = 0;
    for (uint8_t a = 1; a <= 46; ++a)
        for (uint8_t b = a + 1; b <= 47; ++b)
            for (uint8_t c = b + 1; c <= 48; ++c)
                for (uint8_t d = c + 1; d <= 49; ++d)
                    for (uint8_t e = d + 1; e <= 50; ++e) {
                        if (!presente[++rango]) continue;
                        uint8_t* f5 = r.numeros.Fila(fila);
                        uint8_t* f7 = r.conEstrellas.Fila(fila);
                        f5[0] = f7[0] = a;
                        f5[1] = f7[1] = b;
                        f5[2] = f7[2] = c;
                        f5[3] = f7[3] = d;
                        f5[4] = f7[4] = e;
                        ++fila;
                    }
    return r;
}

QString TextoAvisoRepetidas(int32_t repetidas, int idioma)
{
    if (idioma == 1)
        return QStringLiteral("AVISO: El sistema importado tiene apuestas repetidas y estas han sido eliminadas\r\n"
                              "TOTAL apuestas repetidas: ")
               + QString::number(repetidas);
    return QStringLiteral("WARNING: The imported system has repeated bets and they have been removed\r\n"
                          "TOTAL repeated bets: ")
           + QString::number(repetidas);
}

QString TextoPreguntaEstrellas(int estrellas, int idioma)
{
    if (idioma == 1)
        return QStringLiteral(u"SOLO SE TRATARAN LOS NUMEROS DE LA COMBINACION AL IMPORTAR, FILTRAR O REDUCIR.\r\n"
                              u"LAS ESTRELLAS SE GENERARAN SECUENCIALMENTE(La combinación importada tiene ")
               + QString::number(estrellas)
               + QStringLiteral(u" estrellas diferentes), ¿ DESEA CONTINUAR DE TODAS FORMAS ?");
    return QStringLiteral("ONLY THE NUMBERS OF THE COMBINATION ARE USED WHEN IMPORTING, FILTERING OR REDUCING.\r\nTHE STARS WILL BE GIVEN IN SEQUENCE (the imported combination has ")
           + QString::number(estrellas) + QStringLiteral(" different stars), CONTINUE ANYWAY ?");
}
