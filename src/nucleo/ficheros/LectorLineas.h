#pragma once
// The one way this program reads a text file line by line, whatever wrote
// it: a UTF-8 byte order mark at the start of the file is not part of the
// first line; a line ends at CR LF, at LF or at a CR alone (old Mac files);
// the last line may end without any line end. The device is read in blocks,
// so a line of any length costs no more memory than a block: it is handed
// over in pieces (Siguiente), or kept up to a length the caller chooses
// (Linea).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

class QIODevice;

class LectorLineas {
public:
    // `leidoAntes`: bytes already taken from the device (they come first).
    explicit LectorLineas(QIODevice& dispositivo, qint64 bloque = 64 * 1024, QByteArray leidoAntes = {});

    enum class Trozo {
        Parte,        // a piece of the current line; more of it follows
        FinDeLinea,   // the last piece of the line (possibly empty)
        FinDeDatos,   // nothing more: the end of the device, or a read error
    };
    // The next piece of the current line, valid until the next call.
    Trozo Siguiente(QByteArrayView& trozo);

    // The next whole line without its line end, of which only the first
    // `maximo` bytes are kept (`larga`, when given, tells whether it was
    // longer); nothing at the end of the data or on a read error.
    std::optional<QByteArray> Linea(qsizetype maximo, bool* larga = nullptr);

    // Lines ended so far (the number of the last line read).
    qint64 Lineas() const { return lineas_; }
    // Whether the reading stopped on an error of the device, and its description.
    bool ErrorLectura() const { return errorLectura_; }
    const QString& TextoError() const { return textoError_; }

private:
    bool Llenar();

    QIODevice& dispositivo_;
    const qint64 bloque_;
    QByteArray datos_;
    qsizetype pos_ = 0;
    bool principio_ = true;     // the byte order mark is still to be looked for
    bool crPendiente_ = false;  // the last line ended with a CR at the end of a block
    bool enLinea_ = false;      // some of the current line was handed over
    bool fin_ = false;
    qint64 lineas_ = 0;
    bool errorLectura_ = false;
    QString textoError_;
};
