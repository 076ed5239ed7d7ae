#pragma once
// Small helpers shared by the tests of the files subsystem.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdint>
#include <vector>

#include <sys/resource.h>

#include "motor/MatrizBytes.h"
#include "nucleo/ficheros/modImportar.h"

namespace pruebas_ficheros {

inline ResultadoImportacion ImportarTexto(const QByteArray& contenido, bool conEstrellas = true, int idioma = 1)
{
    QBuffer buffer;
    buffer.setData(contenido);
    buffer.open(QIODevice::ReadOnly);
    OpcionesImportacion opciones;
    opciones.conEstrellas = conEstrellas;
    opciones.idioma = idioma;
    return ImportarASCII(buffer, opciones);
}

inline QByteArray LeerBytes(const QString& ruta)
{
    QFile fichero(ruta);
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray("<no se pudo abrir>");
}

inline bool EscribirBytes(const QString& ruta, const QByteArray& datos)
{
    QFile fichero(ruta);
    return fichero.open(QIODevice::WriteOnly | QIODevice::Truncate) && fichero.write(datos) == datos.size();
}

// The rows of a bet matrix as vectors, for readable comparisons.
inline std::vector<std::vector<int>> Filas(const MatrizBytes& m)
{
    std::vector<std::vector<int>> filas;
    for (size_t r = 0; r < m.Filas(); ++r) filas.emplace_back(m.Fila(r), m.Fila(r) + m.Ancho());
    return filas;
}

// While it lives, no file of this process may grow past `bytes`: a write
// beyond fails as on a full disk (the signal it raises is ignored).
class LimiteTamanoFichero {
public:
    explicit LimiteTamanoFichero(rlim_t bytes = 0)
    {
        getrlimit(RLIMIT_FSIZE, &anterior_);
        senal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = anterior_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTamanoFichero()
    {
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, senal_);
    }
    LimiteTamanoFichero(const LimiteTamanoFichero&) = delete;
    LimiteTamanoFichero& operator=(const LimiteTamanoFichero&) = delete;

private:
    rlimit anterior_{};
    void (*senal_)(int) = nullptr;
};

}  // namespace pruebas_ficheros
