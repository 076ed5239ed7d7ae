/*
 * Builds the small widgets and helpers that the utility windows share. Rejilla is a grid of toggle
 * cells, and ContarFrecuencias counts which numbers and stars a table of bets holds so that
 * MarcarPresentes can highlight them. CargaFichero runs an import on a TrabajoLargo worker:
 * Iniciar creates a shared ResultadoImportacion that the worker fills, and the terminado handler
 * takes it back, shows its message and hands it on through leida(). The remaining functions ask
 * for file paths, write bets with the stored save layout (in the foreground or on a worker), show
 * bets or a saved file in the report viewer, and show the wait panel while a save runs.
 */
#include "ventanas/utilidades/PiezasUtilidades.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/EscribirApuestas.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/informes/FicheroInforme.h"
#include "nucleo/informes/ListadoApuestas.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/IconosPintados.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/comun/frmVisorInforme.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/ficheros/frmGuardandoApuestas.h"
#include "ventanas/ficheros/frmOpcionesGuardar.h"

namespace utilidades {

// For example, Indice("lblNumero", 3) gives "lblNumero_3".
QString Indice(const char* nombre, int indice) { return QString::fromLatin1(nombre) + u'_' + QString::number(indice); }

QLabel* Titulo(const char* nombre, QWidget* padre)
{
    auto* l = Nombrar(new QLabel(padre), nombre);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // The colour goes through the palette's WindowText role, which is the role a QLabel uses for
    // its text.
    QPalette paleta = l->palette();
    paleta.setColor(QPalette::WindowText, kMarino);
    l->setPalette(paleta);
    return l;
}

QLineEdit* CajaCuenta(const char* nombre, QWidget* padre)
{
    auto* caja = Nombrar(new QLineEdit(padre), nombre);
    caja->setReadOnly(true);
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caja->setFocusPolicy(Qt::NoFocus);
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000.000")) + 14);
    caja->setText(QStringLiteral("0"));
    return caja;
}

QLineEdit* CajaFichero(const char* nombre, QWidget* padre)
{
    auto* caja = Nombrar(new QLineEdit(padre), nombre);
    caja->setReadOnly(true);
    caja->setFocusPolicy(Qt::NoFocus);
    // This is only a minimum width, so a longer name can still widen the box when the layout gives
    // it room.
    caja->setMinimumWidth(caja->fontMetrics().horizontalAdvance(QStringLiteral("sistema_de_apuestas.txt")) + 12);
    return caja;
}

void MostrarFichero(QLineEdit* caja, const QString& ruta)
{
    caja->setText(NombreDeRuta(ruta));
    caja->setToolTip(ruta);
    // The cursor moves back to 0 so that a long name shows its start rather than its end.
    caja->setCursorPosition(0);
}

ImagenBoton* Imagen(const char* nombre, Icono icono, int lado, QWidget* padre)
{
    return Nombrar(new ImagenBoton(IconoPintado(icono), lado, padre), nombre);
}

// --- Grids -------------------------------------------------------------------------

Rejilla::Rejilla(const char* nombre, int celdas, const QColor& fondoMarcado, const QColor& textoMarcado, bool pulsable,
                 QWidget* padre, bool distribuir)
    : QWidget(padre)
{
    // The container's own name is the base plus "Rejilla", for example "lblNumeroRejilla".
    setObjectName(QString::fromLatin1(nombre) + QStringLiteral("Rejilla"));
    auto* rejilla = distribuir ? new QGridLayout(this) : nullptr;
    if (rejilla) {
        rejilla->setContentsMargins(0, 0, 0, 0);
        rejilla->setSpacing(2);
    } else {
        // Without a layout, the empty container is held at 0×0 so it takes no space, while the
        // caller places the cells in its own layout.
        setFixedSize(0, 0);
    }
    // A grid of more than 12 cells gets 10 columns (50 numbers give 5 rows); any smaller grid gets
    // 6 (12 stars give 2 rows).
    const int columnas = celdas > 12 ? 10 : 6;
    const CeldaMarca::Colores colores{fondoMarcado, textoMarcado, kAzulOscuro};
    QFont negrita = font();
    negrita.setBold(true);
    for (int i = 0; i < celdas; ++i) {
        // Cell i shows i+1 and is named nombre_i, so value v is found at index v-1. Celda and
        // every value-based method depend on this.
        auto* c = Nombrar(new CeldaMarca(QString::number(i + 1), colores, this), Indice(nombre, i));
        c->setFont(negrita);
        c->setFixedSize(28, 22);
        if (!pulsable) c->setCursor(Qt::ArrowCursor);
        // For example, cell 23 in a 10-column grid goes to row 2, column 3.
        if (rejilla) rejilla->addWidget(c, i / columnas, i % columnas);
        celdas_.push_back(c);
        if (pulsable) {
            connect(c, &CeldaMarca::pulsada, this, [this, c] {
                // Cells disabled through HabilitarCeldas ignore clicks, so a locked window's marks
                // cannot change while work runs.
                if (!c->isEnabled()) return;
                c->Marcar(!c->Marcado());
                // The signal is emitted after the toggle, so listeners read the new state.
                emit cambiada();
            });
        }
    }
}

// valor is 1-based and must lie in 1..Celdas(), because Celda indexes valor-1.
bool Rejilla::Marcado(int valor) const { return Celda(valor)->Marcado(); }

void Rejilla::Marcar(int valor, bool marcado) { Celda(valor)->Marcar(marcado); }

void Rejilla::Limpiar()
{
    for (CeldaMarca* c : celdas_) c->Marcar(false);
}

std::vector<uint8_t> Rejilla::Marcados() const
{
    std::vector<uint8_t> v;
    // The loop walks values upward from 1, which gives the ascending order.
    for (int i = 1; i <= Celdas(); ++i)
        if (Marcado(i)) v.push_back(static_cast<uint8_t>(i));
    return v;
}

int Rejilla::Cuenta() const
{
    // Counts the marked cells directly, without building the vector that Marcados returns.
    return static_cast<int>(std::count_if(celdas_.begin(), celdas_.end(), [](const CeldaMarca* c) { return c->Marcado(); }));
}

void Rejilla::HabilitarCeldas(bool habilitar)
{
    for (CeldaMarca* c : celdas_) c->setEnabled(habilitar);
}

void ContarFrecuencias(const MatrizBytes& apuestas, std::array<int32_t, 51>& numeros, std::array<int32_t, 13>& estrellas)
{
    // Both arrays are zeroed first, so each call replaces the counts rather than adding to them.
    numeros.fill(0);
    estrellas.fill(0);
    const std::size_t filas = apuestas.Filas();
    for (std::size_t f = 0; f < filas; ++f) {
        const uint8_t* a = apuestas.Fila(f);
        // A value written twice in one bet ("02 02") is held by that bet once: no share goes past 100 %.
        for (int p = 0; p < 5; ++p)
            if (std::find(a, a + p, a[p]) == a + p) ++numeros[a[p] <= 50 ? a[p] : 0];
        // Bytes 5 and 6 are the stars. The second star counts only when it differs from the first,
        // so stars "03 03" add 1 to star 3.
        for (int p = 5; p < 7; ++p)
            if (p == 5 || a[6] != a[5]) ++estrellas[a[p] <= 12 ? a[p] : 0];
    }
    // Slot 0 has collected the zero and out-of-range values; clearing it leaves only the counts
    // for 1..50 and 1..12.
    numeros[0] = 0;
    estrellas[0] = 0;
}

QString TextoCuentaNumeros(int n, int idioma) { return QString::number(n) + T(idioma, u" Números", u" Numbers"); }

QString TextoCuentaEstrellas(int n, int idioma) { return QString::number(n) + T(idioma, u" Estrellas", u" Stars"); }

// --- Files ---------------------------------------------------------------------------

namespace {

// This caps the bets listed in the viewer, whether they are built from a table or read back from a
// file.
constexpr std::size_t kMaxLineasVisor = 100000;

}  // namespace

QString PedirFicheroApuestas(QWidget* propietario, int idioma, const QString& titulo)
{
    // PrepararDialogo sets up the shared file dialog (bet filters and title) before
    // AbrirFicheroDialogo shows it, so these two calls must stay in this order.
    PrepararDialogo(propietario, FiltroApuestas(idioma), titulo, {}, TipoFichero::Apuestas);
    return AbrirFicheroDialogo();
}

// The loader's parent is the window, so it is deleted with the window; the worker belongs to the
// loader.
CargaFichero::CargaFichero(QWidget* ventana) : QObject(ventana), ventana_(ventana), trabajo_(new TrabajoLargo(this))
{
    connect(trabajo_, &TrabajoLargo::progreso, this, [this](const Progreso& p) {
        // caja_ may be null, in which case progress is simply not shown.
        if (caja_) caja_->setText(FormatoCuenta(static_cast<double>(p.hecho)));
    });
    connect(trabajo_, &TrabajoLargo::terminado, this, [this](const QString& error) {
        // Moving the result out leaves resultado_ empty. The worker's copy of the pointer holds
        // the same object, which is already complete once terminado fires.
        std::shared_ptr<ResultadoImportacion> r = std::move(resultado_);
        if (!error.isEmpty()) {
            // An exception (no memory for the table): the import's message 1 with the description.
            r = std::make_shared<ResultadoImportacion>();
            r->mensaje = 1;
            r->texto = ConMotivo(Mensaje(1, idioma_), error, idioma_);
        }
        // Message 1 shows an error box, and messages 3 and 6 show a warning. Any other message
        // shows no box before leida().
        if (r->mensaje == 1) CajaMensaje::Error(ventana_, r->texto);
        else if (r->mensaje == 3 || r->mensaje == 6) CajaMensaje::Aviso(ventana_, r->texto);
        if (caja_) caja_->setText(FormatoCuenta(r->apuestas));
        emit leida(r);
    });
}

bool CargaFichero::EnMarcha() const { return trabajo_->EnMarcha(); }

void CargaFichero::Iniciar(const QString& ruta, bool conEstrellas, int idioma, QLineEdit* cajaProgreso)
{
    // The box and language are stored for the terminado handler, which runs later on the window's
    // thread.
    caja_ = cajaProgreso;
    idioma_ = idioma;
    // The result is shared between resultado_ and the worker's lambda, which writes it through its
    // own copy of the pointer.
    auto resultado = std::make_shared<ResultadoImportacion>();
    resultado_ = resultado;
    OpcionesImportacion opciones;
    opciones.conEstrellas = conEstrellas;
    opciones.idioma = idioma;
    // The importer reports through TrabajoLargo's callback, which is how progress reaches the
    // progreso connection above.
    opciones.progreso = trabajo_->Callback();
    trabajo_->Iniciar([resultado, ruta, opciones] { *resultado = ImportarASCII(ruta, opciones); });
}

PanelEspera::PanelEspera(QWidget* padre) : QFrame(padre)
{
    setObjectName(QStringLiteral("picVentanaEspera"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* columna = new QVBoxLayout(this);
    titulo_ = Titulo("lbltituloProgress", this);
    barra_ = Nombrar(new QProgressBar(this), "lblProgressBar");
    barra_->setRange(0, 100);
    barra_->setTextVisible(false);
    columna->addWidget(titulo_, 0, Qt::AlignCenter);
    columna->addWidget(barra_);
    // The panel starts hidden; Mostrar sizes it, centres it and shows it.
    hide();
}

void PanelEspera::Mostrar(int idioma)
{
    titulo_->setText(T(idioma, u"Guardando por favor espere ...", u"Saving please wait ..."));
    barra_->setValue(0);
    adjustSize();
    // The panel is sized to its content but is at least 320 pixels wide. On an 800×600 parent, a
    // 320×80 panel is placed at (240, 260).
    resize(std::max(width(), 320), height());
    if (parentWidget()) move((parentWidget()->width() - width()) / 2, (parentWidget()->height() - height()) / 2);
    // The panel is a child drawn over its siblings, so raise() keeps it on top of the window's
    // controls.
    raise();
    show();
}

// Out-of-range values are held to the bar's range: -5 shows 0 and 130 shows 100.
void PanelEspera::Porcentaje(int porcentaje) { barra_->setValue(std::clamp(porcentaje, 0, 100)); }

QString PedirRutaGuardado(QWidget* propietario, int idioma, const QString& titulo)
{
    frmOpcionesGuardar opciones(idioma, propietario);
    // The options dialog's result is not checked. The file dialog follows whatever was chosen, and
    // the chosen layout is read later from frmOpcionesGuardar's stored values.
    opciones.exec();
    PrepararDialogo(propietario, FiltroApuestas(idioma), titulo, {}, TipoFichero::Apuestas);
    return PedirFicheroGuardar(idioma, QStringLiteral(".txt"));
}

bool VerApuestasEnVisor(QWidget* padre, const QString& nombre, const MatrizBytes& apuestas, int idioma, double precio)
{
    const QString ruta = RutaInforme(nombre);
    QString error;
    // The layout is the one last stored by the save options. A failed write shows message 8; any
    // other result that is not Guardado returns false without a message.
    const ResultadoGuardado r = frmGuardandoApuestas::Guardar(padre, ruta, apuestas, frmOpcionesGuardar::FormatoNumerosASCII,
                                                              frmOpcionesGuardar::SeparadorEstrellasASCII, idioma, &error);
    if (r == ResultadoGuardado::Fallido) CajaMensaje::Error(padre, ConMotivo(Mensaje(8, idioma), error, idioma));
    if (r != ResultadoGuardado::Guardado) return false;
    // The file keeps the layout of the save options; the window shows the bets
    // as the main window's viewer does, the first ones when there are many.
    auto* visor = new frmVisorInforme(ruta, ListadoApuestas(apuestas, kMaxLineasVisor, precio, idioma), idioma, padre);
    visor->show();
    return true;
}

void MostrarFicheroEnVisor(QWidget* padre, const QString& ruta, int64_t total, int idioma, double precio)
{
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        CajaMensaje::Error(padre, ConMotivo(Mensaje(8, idioma), f.errorString(), idioma));
        return;
    }
    // The file's first lines read back into bets; a line that is not a bet of
    // ours (the file changed since) shows the file as it is.
    QByteArray texto;
    MatrizBytes primeras(7);
    bool legibles = true;
    std::size_t lineas = 0;
    // At most kMaxLineasVisor lines are read, and each at most 4096 bytes long. The raw text is
    // kept as well, so the file can be shown as it is if parsing fails.
    while (lineas < kMaxLineasVisor && !f.atEnd()) {
        const QByteArray linea = f.readLine(4096);
        texto += linea;
        ++lineas;
        uint8_t apuesta[7] = {};
        int ancho = 0;
        // After the first line that is not a bet, legibles stays false and no further lines are
        // parsed.
        if (legibles && ApuestaDeLinea(linea, apuesta, ancho)) primeras.AnadirFila(apuesta);
        else legibles = false;
    }
    QString mostrado;
    if (legibles) {
        // A negative total is treated as 0.
        mostrado = ListadoApuestasParcial(primeras, static_cast<std::size_t>(std::max<int64_t>(total, 0)), precio, idioma);
    } else {
        mostrado = QString::fromLatin1(texto);
        // For example, with total 250000 and 100000 lines read, the extra line reports 150000 more
        // bets (formatted by FormatoCuenta).
        const int64_t mas = total - static_cast<int64_t>(lineas);
        if (mas > 0)
            mostrado += T(idioma, u"... (%1 apuestas más en el fichero)", u"... (%1 more bets in the file)")
                            .arg(FormatoCuenta(static_cast<double>(mas)));
    }
    auto* visor = new frmVisorInforme(ruta, mostrado, idioma, padre);
    visor->show();
}

void GuardarEnSegundoPlano(TrabajoLargo& trabajo, const MatrizBytes& apuestas, const QString& ruta)
{
    // Only a pointer to the table is captured; the table is not copied, which is why the caller
    // must leave it untouched until the work ends.
    const MatrizBytes* tabla = &apuestas;
    // The layout is read here, on the caller's thread, so the worker uses the values in force when
    // the save starts.
    const int formato = frmOpcionesGuardar::FormatoNumerosASCII;
    const int separador = frmOpcionesGuardar::SeparadorEstrellasASCII;
    const ProgresoCallback progreso = trabajo.Callback();
    trabajo.Iniciar([tabla, ruta, formato, separador, progreso] {
        QString error;
        // A failed write throws, and the exception carries the description out of the worker.
        if (!GuardarApuestasASCII(ruta, *tabla, formato, separador, &error, progreso))
            throw std::runtime_error(error.toStdString());
    });
}

ImagenBoton* BotonAyuda(QWidget* padre, std::function<QString()> texto)
{
    auto* b = Imagen("imgAyuda", Icono::Ayuda, 22, padre);
    // texto() is called at click time, so the help shows the text as it reads at that moment.
    QObject::connect(b, &QAbstractButton::clicked, padre, [padre, texto] { CajaMensaje::Informacion(padre, texto()); });
    return b;
}

}  // namespace utilidades
