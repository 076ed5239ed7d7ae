/*
 * Splits a device's bytes into lines by refilling one buffer a block at a time. Siguiente scans
 * the buffer for CR or LF and hands out views into it, calling Llenar whenever the unread part
 * runs out. Linea gathers those views into one line of capped length. State kept between calls (a
 * pending CR, whether part of a line was handed out, the end flag) lets a line, or a CR LF pair,
 * straddle two blocks.
 */
#include "nucleo/ficheros/LectorLineas.h"

#include <QIODevice>

#include <algorithm>

// Blocks under 16 bytes are raised to 16. `leidoAntes` becomes the start of the buffer, so it is
// scanned before anything read from the device.
LectorLineas::LectorLineas(QIODevice& dispositivo, qint64 bloque, QByteArray leidoAntes)
    : dispositivo_(dispositivo), bloque_(std::max<qint64>(bloque, 16)), datos_(std::move(leidoAntes))
{
}

// Reads the next block after what was handed over. False at the end or on an error.
bool LectorLineas::Llenar()
{
    if (fin_) return false;
    // The buffer is emptied only when everything in it has been consumed. Otherwise the new block
    // goes after the unread bytes, which the mark check relies on when it holds fewer than three.
    if (pos_ >= datos_.size()) {
        datos_.resize(0);
        pos_ = 0;
    }
    const qsizetype antes = datos_.size();
    datos_.resize(antes + bloque_);
    const qint64 n = dispositivo_.read(datos_.data() + antes, bloque_);
    datos_.resize(antes + std::max<qint64>(n, 0));
    if (n < 0) {
        errorLectura_ = true;
        textoError_ = dispositivo_.errorString();
    }
    // End and error both stop reading for good, since fin_ is never cleared.
    if (n <= 0) {
        fin_ = true;
        return false;
    }
    return true;
}

LectorLineas::Trozo LectorLineas::Siguiente(QByteArrayView& trozo)
{
    trozo = {};
    while (true) {
        if (principio_) {
            // The mark needs its three bytes at hand: a device may give fewer at a time.
            while (datos_.size() - pos_ < 3 && Llenar()) {
            }
            if (errorLectura_) return Trozo::FinDeDatos;
            if (QByteArrayView(datos_).sliced(pos_).startsWith("\xEF\xBB\xBF")) pos_ += 3;
            principio_ = false;
        }
        // At the end a line is counted only if part of it was handed over. "ab" gives Parte "ab"
        // and then an empty FinDeLinea, while "ab\n" gives no extra empty line.
        if (pos_ >= datos_.size() && !Llenar()) {
            if (errorLectura_ || !enLinea_) return Trozo::FinDeDatos;
            enLinea_ = false;   // the last line, without a line end
            ++lineas_;
            return Trozo::FinDeLinea;
        }
        // A CR ended the previous block, so a LF opening this one belongs to the same line end.
        if (crPendiente_) {
            crPendiente_ = false;
            if (datos_[pos_] == '\n') {
                ++pos_;
                continue;
            }
        }
        const char* inicio = datos_.constData() + pos_;
        const char* const fin = datos_.constData() + datos_.size();
        const char* p = inicio;
        while (p != fin && *p != '\r' && *p != '\n') ++p;
        trozo = QByteArrayView(inicio, p - inicio);
        pos_ += p - inicio;
        if (p == fin) {
            enLinea_ = true;
            return Trozo::Parte;
        }
        ++pos_;
        if (*p == '\r') {
            if (pos_ < datos_.size()) {
                if (datos_[pos_] == '\n') ++pos_;
            } else {
                crPendiente_ = true;
            }
        }
        enLinea_ = false;
        ++lineas_;
        return Trozo::FinDeLinea;
    }
}

std::optional<QByteArray> LectorLineas::Linea(qsizetype maximo, bool* larga)
{
    QByteArray linea;
    qint64 longitud = 0;
    QByteArrayView trozo;
    Trozo t = Trozo::Parte;
    while ((t = Siguiente(trozo)) == Trozo::Parte || t == Trozo::FinDeLinea) {
        longitud += trozo.size();
        if (linea.size() < maximo) linea.append(trozo.first(std::min(trozo.size(), maximo - linea.size())));
        if (t == Trozo::FinDeLinea) break;
    }
    // If the data ends or a read fails before the line end, the partial line is dropped.
    if (t == Trozo::FinDeDatos) return std::nullopt;
    if (larga) *larga = longitud > maximo;
    return linea;
}
