// The draw history window: a file of draws loaded, a draw added by hand.

#include "ventanas/comprobacion/frmHistoricoSorteos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

#include "nucleo/Mensaje.h"
#include "nucleo/TextoMotivo.h"
#include "nucleo/ficheros/GuardadoSeguro.h"
#include "nucleo/ficheros/HistoricoSorteos.h"
#include "nucleo/ficheros/RutasFichero.h"
#include "nucleo/ficheros/modImportar.h"
#include "nucleo/filtros/FicheroPorcentajes.h"
#include "ventanas/comprobacion/GraficoBarras.h"
#include "ventanas/comprobacion/frmElegirSorteo.h"
#include "ventanas/comun/CajaMensaje.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/QuitarMenuCerrar.h"
#include "ventanas/comun/TrabajoLargo.h"
#include "ventanas/ficheros/DialogoFichero.h"
#include "ventanas/comprobacion/TablasHistorico.h"

using namespace historico;

// --- Loading and adding draws ------------------------------------------------------------

void frmHistoricoSorteos::CargarFicheroSorteos()
{
    // The filter is given as pipe-separated description and pattern pairs, and the dialog starts
    // in the folder last used for draw files.
    const QString ruta = PedirFichero(false, T(u"Abrir Fichero de Sorteos", u"Open File of Draws"),
                                      T(u"Ficheros de sorteos (*.CSV)|*.CSV|Ficheros de texto (*.TXT)|*.TXT|Todos los archivos (*.*)|*.*|",
                                        u"Draw files (*.CSV)|*.CSV|Text files (*.TXT)|*.TXT|All files (*.*)|*.*|"),
                                      TipoFichero::Sorteos);
    // An empty path is a cancel, and it changes nothing.
    if (ruta.isEmpty()) return;
    // A file that fails to read is reported, and the history is left untouched.
    const LecturaSorteos lectura = LeerSorteos(ruta, contexto_.idioma);
    if (!lectura.Correcta()) {
        CajaMensaje::Error(this, lectura.error);
        return;
    }
    // The history is never lost without asking: the file is added to it (draws keyed by date,
    // conflicts reported and left as they were), or, when the player says so, replaces it.
    std::vector<SorteoHistorico> nuevos = lectura.sorteos;
    std::vector<int32_t> conflictos;
    // With no history yet, the file's draws are taken without asking. With a history, Yes merges,
    // No moves on to asking about replacing, and a second No ends with nothing changed.
    if (!sorteos_.empty()) {
        UnionSorteos u = UnirSorteos(sorteos_, lectura.sorteos);
        if (CajaMensaje::Pregunta(this, TextoUnir(u))) {
            nuevos = std::move(u.sorteos);
            conflictos = std::move(u.conflictos);
        } else if (!CajaMensaje::Pregunta(this, TextoSustituir(lectura.sorteos))) {
            return;
        }
    }
    // When the merge or replacement gives exactly the current history, nothing is saved. The
    // earlier undo copy is then kept rather than overwritten.
    if (nuevos != sorteos_) {
        // One step back: the history as it was, kept before the program's copy changes.
        QString error;
        // The old history is saved as the undo copy before the program's copy is written, and an
        // empty history saves no undo copy. If either save fails, the error is shown and sorteos_
        // keeps its old draws. Because of the short-circuit, a failed undo copy also means the
        // program's copy is never written.
        if ((!sorteos_.empty() && !GuardarSorteosAnteriores(contexto_.carpetaPrograma, sorteos_, &error)) ||
            !GuardarSorteosPrograma(contexto_.carpetaPrograma, nuevos, &error)) {
            CajaMensaje::Error(this, ConMotivo(Mensaje(28, contexto_.idioma), error, contexto_.idioma));
            return;
        }
        sorteos_ = std::move(nuevos);
        MostrarHistorico();
    }
    // The rejected lines are reported even when the history did not change, after any new history
    // is already on screen.
    if (lectura.totalRechazadas > 0)
        CajaMensaje::Aviso(this, T(u"AVISO: Líneas no leídas del fichero:", u"WARNING: Lines of the file not read:")
                                     + QStringLiteral("\r\n") + TextoRechazos(lectura, contexto_.idioma));
    // Conflicts come only from the merge path. They are listed last, after the rejected lines.
    if (!conflictos.empty()) CajaMensaje::Aviso(this, TextoConflictos(conflictos));
}

QString frmHistoricoSorteos::TextoUnir(const UnionSorteos& u) const
{
    // The three counts come from the merge result: draws added, draws already present, and dates
    // whose result differs and was kept from the history.
    return T(u"¿ AÑADIR AL HISTORICO LOS SORTEOS DEL FICHERO ?\r\n\r\nSe añadirán %1 sorteos nuevos; %2 ya estaban; %3 con "
             u"otro resultado en una fecha ya cargada no se cambiarán.\r\n\r\n(No: sustituir el histórico por el fichero)",
             u"ADD THE DRAWS OF THE FILE TO THE HISTORY ?\r\n\r\n%1 new draws will be added; %2 were already there; %3 with "
             u"another result on a date already loaded will not be changed.\r\n\r\n(No: replace the history with the file)")
        .arg(FormatoCuenta(u.anadidos), FormatoCuenta(u.iguales), FormatoCuenta(static_cast<double>(u.conflictos.size())));
}

QString frmHistoricoSorteos::TextoSustituir(const std::vector<SorteoHistorico>& fichero) const
{
    // Lost and gained are counted by date: draws of the history whose date the file lacks, and the
    // reverse. A date in both with a different result counts as neither.
    return T(u"¿ SUSTITUIR LOS %1 SORTEOS DEL HISTORICO POR LOS %2 DEL FICHERO ?\r\n\r\nSe perderán %3 sorteos que el fichero "
             u"no tiene y se ganarán %4. El histórico anterior podrá recuperarse con \"Deshacer carga\".",
             u"REPLACE THE %1 DRAWS OF THE HISTORY WITH THE %2 OF THE FILE ?\r\n\r\n%3 draws the file lacks will be lost and "
             u"%4 gained. The previous history can be brought back with \"Undo load\".")
        .arg(FormatoCuenta(static_cast<double>(sorteos_.size())), FormatoCuenta(static_cast<double>(fichero.size())),
             FormatoCuenta(SorteosSinFechaEn(sorteos_, fichero)), FormatoCuenta(SorteosSinFechaEn(fichero, sorteos_)));
}

QString frmHistoricoSorteos::TextoConflictos(const std::vector<int32_t>& fechas) const
{
    // Only the first 20 dates are listed. With 25 conflicts, the warning shows 20 dates and then
    // "... (25)" with the full count.
    constexpr std::size_t kFechasListadas = 20;
    QStringList lista;
    for (std::size_t i = 0; i < std::min(fechas.size(), kFechasListadas); ++i)
        lista << TextoFechaCorta(fechas[i], contexto_.idioma);
    if (fechas.size() > kFechasListadas) lista << QStringLiteral("... (%1)").arg(FormatoCuenta(static_cast<double>(fechas.size())));
    return T(u"AVISO: Sorteos del fichero con otro resultado en una fecha ya cargada (se mantiene el del histórico):",
             u"WARNING: Draws of the file with another result on a date already loaded (the history's is kept):")
        + QStringLiteral("\r\n") + lista.join(QStringLiteral(", "));
}

void frmHistoricoSorteos::DeshacerCarga()
{
    // With no readable earlier copy, the error is shown and nothing changes.
    const LecturaSorteos anterior = LeerSorteosAnteriores(contexto_.carpetaPrograma, contexto_.idioma);
    if (!anterior.Correcta()) {
        CajaMensaje::Error(this, anterior.error);
        return;
    }
    const QString pregunta =
        T(u"¿ RECUPERAR LOS %1 SORTEOS QUE HABIA ANTES DE CARGAR EL ULTIMO FICHERO ?\r\n\r\nSe perderán %2 sorteos que aquel "
          u"histórico no tiene.",
          u"BRING BACK THE %1 DRAWS THERE WERE BEFORE THE LAST FILE WAS LOADED ?\r\n\r\n%2 draws that history lacks will be lost.")
            .arg(FormatoCuenta(static_cast<double>(anterior.sorteos.size())),
                 FormatoCuenta(SorteosSinFechaEn(sorteos_, anterior.sorteos)));
    if (!CajaMensaje::Pregunta(this, pregunta)) return;
    QString error;
    // The program's copy is overwritten first. The earlier copy is forgotten only after that save
    // succeeds, so a failed save leaves undo still available.
    if (!GuardarSorteosPrograma(contexto_.carpetaPrograma, anterior.sorteos, &error)) {
        CajaMensaje::Error(this, ConMotivo(Mensaje(28, contexto_.idioma), error, contexto_.idioma));
        return;
    }
    // Forgetting the earlier copy allows only one step back. MostrarHistorico below then re-checks
    // whether undo can still be offered.
    OlvidarSorteosAnteriores(contexto_.carpetaPrograma);
    sorteos_ = anterior.sorteos;
    MostrarHistorico();
}

// Checked in order: a valid draw, then no clash on its date, then the save. Each refusal shows its
// own message and returns false.
bool frmHistoricoSorteos::AnadirSorteoDado(const SorteoHistorico& sorteo)
{
    if (!SorteoValido(sorteo)) {
        CajaMensaje::Error(this, T(u"ERROR: Un sorteo tiene 5 números distintos del 1 al 50 y 2 estrellas distintas del 1 al 12",
                                   u"ERROR: A draw has 5 different numbers 1 to 50 and 2 different stars 1 to 12"));
        return false;
    }
    // Works on a copy, so a refused or unsaved draw leaves sorteos_ as it was. The undo copy is
    // not touched here, so undo still returns to the history before the last file load.
    std::vector<SorteoHistorico> nuevos = sorteos_;
    if (!AnadirSorteo(nuevos, sorteo)) {
        CajaMensaje::Error(this, T(u"ERROR: Ya hay un sorteo con esa fecha y otro resultado",
                                   u"ERROR: There is already a draw on that date with another result"));
        return false;
    }
    QString error;
    if (!GuardarSorteosPrograma(contexto_.carpetaPrograma, nuevos, &error)) {
        CajaMensaje::Error(this, ConMotivo(Mensaje(28, contexto_.idioma), error, contexto_.idioma));
        return false;
    }
    sorteos_ = std::move(nuevos);
    MostrarHistorico();
    return true;
}

void frmHistoricoSorteos::AnadirSorteoAMano()
{
    QDialog dialogo(this);
    dialogo.setObjectName(QStringLiteral("frmAnadirSorteo"));
    dialogo.setWindowTitle(T(u"Añadir sorteo", u"Add draw"));
    dialogo.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The date starts at today. The dialog and its widgets live on the stack, so what was typed
    // survives each refused round of the loop below.
    auto* fecha = new QDateEdit(QDate::currentDate(), &dialogo);
    fecha->setObjectName(QStringLiteral("dtpFecha"));
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecha->setCalendarPopup(true);
    auto* numeros = new QHBoxLayout;
    std::array<QSpinBox*, 7> cajas{};
    // Boxes 0 to 4 are numbers in 1 to 50, and 5 and 6 are stars in 1 to 12. They start at 1 to 5
    // and at 1 and 2, which is already a valid draw, and a "+" label goes just before the first
    // star.
    for (int i = 0; i < 7; ++i) {
        auto* c = new QSpinBox(&dialogo);
        c->setObjectName(i < 5 ? QStringLiteral("txtNumero_%1").arg(i) : QStringLiteral("txtEstrella_%1").arg(i - 5));
        c->setRange(1, i < 5 ? 50 : 12);
        c->setValue(i < 5 ? i + 1 : i - 4);
        cajas[static_cast<std::size_t>(i)] = c;
        if (i == 5) numeros->addWidget(new QLabel(QStringLiteral("+"), &dialogo));
        numeros->addWidget(c);
    }
    auto* botones = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    botones->setObjectName(QStringLiteral("botones"));
    connect(botones, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    connect(botones, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    auto* forma = new QFormLayout(&dialogo);
    forma->addRow(T(u"Fecha :", u"Date :"), fecha);
    forma->addRow(T(u"Números + estrellas :", u"Numbers + stars :"), numeros);
    forma->addRow(botones);
    // The dialog is shown again after each refused draw, until a draw is added or the player
    // cancels.
    while (dialogo.exec() == QDialog::Accepted) {
        SorteoHistorico s;
        s.fecha = DeFecha(fecha->date());
        for (int i = 0; i < 5; ++i) s.numeros[static_cast<std::size_t>(i)] = static_cast<uint8_t>(cajas[static_cast<std::size_t>(i)]->value());
        for (int i = 0; i < 2; ++i) s.estrellas[static_cast<std::size_t>(i)] = static_cast<uint8_t>(cajas[static_cast<std::size_t>(i) + 5]->value());
        if (AnadirSorteoDado(s)) return;   // a refused draw keeps the dialog with what was typed
    }
}
