// The texts of the main window in both languages and CambiarIdioma, which
// writes them into the controls.

#include "ventanas/principal/frmPrincipalTextos.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

#include <iterator>

#include "ventanas/comun/Controles.h"
#include "ventanas/comun/Formatos.h"
#include "ventanas/comun/TraduccionesQt.h"
#include "ventanas/principal/frmPrincipal.h"

namespace {

// Spanish text for idioma 1, English for any other value, converted from its UTF-16 literal.
QString En(int idioma, const char16_t* es, const char16_t* en)
{
    return QString::fromUtf16(idioma == 1 ? es : en);
}

// Caption writes the visible text (a menu title, an action's or button's text, a label's text);
// ToolTip writes the tooltip.
enum class Clase { Caption, ToolTip };

struct TextoControl {
    const char* nombre;   // objectName; "name_*" for every element of a control array
    // One entry writes either the caption or the tooltip; a control that needs both has two
    // entries with the same name.
    Clase clase;
    const char16_t* es;
    const char16_t* en;
};

// The address shown by the Web entry of the Help menu.

// In the menus "&" marks the access key. Labels show their text as it stands.
constexpr TextoControl kTextos[] = {
    {"menuArchivo", Clase::Caption, u"&Archivo", u"&File"},
    {"menuNuevaBaseXML", Clase::Caption, u"Nueva Base en XML", u"New XML Base"},
    {"menuAbrirBaseXML", Clase::Caption, u"Abrir Base en XML", u"Open XML Base"},
    {"menuGuardarBaseXML", Clase::Caption, u"Guardar Base en XML", u"Save XML Base"},
    {"menuGuardarASCII", Clase::Caption, u"Guardar modo ASCII", u"Save in ASCII Mode"},
    {"menuSalir", Clase::Caption, u"Salir", u"Exit"},
    {"menuDesarrollos", Clase::Caption, u"&Desarrollos", u"&Combination"},
    {"menuCalcularCombinacion", Clase::Caption, u"Calcular Combinación", u"Calculate Combination"},
    {"menuImprimirCombinacion", Clase::Caption, u"Imprimir Combinación", u"Print Combination"},
    {"menuAnalisis", Clase::Caption, u"Análisis", u"Analysis"},
    {"menuGarantiasYPremios", Clase::Caption, u"Garantías y Premios", u"Guarantees and Percentages"},
    {"menuUtilidades", Clase::Caption, u"&Utilidades", u"&Tools"},
    {"menuEscrutador", Clase::Caption, u"Escrutador", u"Checker"},
    {"menuGeneradorApuestas", Clase::Caption, u"Generador de Apuestas", u"Random Bet Generator"},
    {"menuSistemasPropios", Clase::Caption, u"Sistemas Propios", u"Own Systems"},
    {"menuAlgebra", Clase::Caption, u"Algebra de Combinaciones", u"Combination Algebra"},
    {"menuFraccionar", Clase::Caption, u"Fraccionar Combinación", u"Split Combination"},
    {"menuReductorTsiM", Clase::Caption, u"Reductor T si M", u"T if M Reducer"},
    {"menuTratarEstrellas", Clase::Caption, u"Tratar Estrellas en Ficheros", u"Star Treatment in Files"},
    {"menuHistoricoSorteos", Clase::Caption, u"Histórico de sorteos", u"Draw history"},
    {"menuVerResumenFiltros", Clase::Caption, u"Ver Resumen de Filtros", u"View Filter Summary"},
    {"menuInformeApuestasEliminadas", Clase::Caption, u"Ver Informe de Apuestas Eliminadas", u"View Removed Bets Report"},
    {"menuAyuda", Clase::Caption, u"A&yuda", u"&Help"},
    {"menuManual", Clase::Caption, u"Manual", u"Manual"},
    {"menuComprobarVersion", Clase::Caption, u"Comprobar Versión", u"Check Version"},
    {"menuCambiarPrecioApuesta", Clase::Caption, u"Cambiar Precio de la Apuesta", u"Change Bet Price"},
    {"menuAcercade", Clase::Caption, u"Acerca de ...", u"About ..."},
    {"lblTitNumeros", Clase::Caption, u"Números", u"Numbers"},
    {"lblTitFiltros", Clase::Caption, u"Filtros", u"Filters"},
    {"lblTitOpcionesReduccion", Clase::Caption, u"Opciones de reducción", u"Reduction options"},
    {"lblTitDesdeCero", Clase::Caption, u"Desde cero ...", u"From scratch ..."},
    {"lblTitDesdeFichero", Clase::Caption, u"Desde fichero", u"From file"},
    {"lblTitFichero", Clase::Caption, u"Fichero :", u"File :"},
    {"lblTitMetodo", Clase::Caption, u"Método :", u"Method :"},
    {"lblTitTipo", Clase::Caption, u"Tipo :", u"Type :"},
    {"lblTitEstrellasReduccion", Clase::Caption, u"Estrellas :", u"Stars :"},
    {"lblTitNApuestas", Clase::Caption, u"NºApues.", u"No. Bets"},
    {"lblTitGenerarApuestasExactas", Clase::Caption, u"Generar Nº Apuestas Exactas", u"Generate Exact No. of Bets"},
    {"chkApuestasExactas", Clase::ToolTip, u"Genera número exacto de apuestas al reducir", u"Generates an exact number of bets when reducing"},
    {"lblTitActivarCiclos", Clase::Caption, u"Ciclos", u"Cycles"},
    {"chkActivarCiclos", Clase::ToolTip, u"Activa y desactiva los ciclos en la reducción", u"Turns the reduction cycles on and off"},
    {"lblTitAleatorio", Clase::Caption, u"Aleatorio", u"Random"},
    {"chkAleatorio", Clase::ToolTip, u"Activa y desactiva el modo Aleatorio", u"Turns the Random mode on and off"},
    {"lblTitApuestasIniciales", Clase::Caption, u"Apu. Iniciales :", u"Initial bets :"},
    {"lblTitApuestasCondicionadas", Clase::Caption, u"Apu.condicionadas :", u"Conditioned bets :"},
    {"lblTitApuestasReducidas", Clase::Caption, u"Apu. reducidas :", u"Reduced bets :"},
    {"lblTitPrecioTotal", Clase::Caption, u"Precio de las apuestas :", u"Price of the bets :"},
    {"imgINICombinacion", Clase::ToolTip, u"Inicializa toda la combinación (filtros, números y estrellas)", u"Clears the whole combination (filters, numbers and stars)"},
    {"imgININumeros", Clase::ToolTip, u"Inicializa todos los números", u"Clears all numbers"},
    {"imgINIEstrellas", Clase::ToolTip, u"Inicializa todas las estrellas", u"Clears all stars"},
    {"imgALLNumeros", Clase::ToolTip, u"Selecciona todos los números", u"Select all numbers"},
    {"imgALLEstrellas", Clase::ToolTip, u"Selecciona todas las estrellas", u"Select all stars"},
    {"imgINIColumna_*", Clase::ToolTip, u"Marca/Desmarca esta columna", u"Marks/Unmarks this column"},
    {"imgINIFila_*", Clase::ToolTip, u"Marca/Desmarca esta fila", u"Marks/Unmarks this row"},
    {"lblNumeroELiminadas_*", Clase::ToolTip, u"Número de apuestas eliminadas por el filtro", u"Number of bets removed by the filter"},
    {"cmdVerenBlocdeNotas", Clase::ToolTip, u"Ver las apuestas en el Bloc de Notas", u"View the bets in the text viewer"},
    {"cmdVerResumenFiltros", Clase::ToolTip, u"Muestra en el Bloc de Notas un resumen de la combinación BASE y sus filtros activos", u"Shows a summary of the BASE combination and its active filters in the text viewer"},
    {"cmdGuardarReduccion", Clase::ToolTip, u"Guardar las apuestas en Modo ASCII", u"Save the bets in ASCII mode"},
    {"cmdImprimirInformeApuestas", Clase::ToolTip, u"Imprimir informe de apuestas detallado", u"Print a detailed bet report"},
    {"cmdVerInformeEliminadas", Clase::ToolTip, u"Ver informe de apuestas eliminadas en el Bloc de Notas", u"View the report of removed bets in the text viewer"},
    {"imgDesactivarFiltros", Clase::ToolTip, u"Desactiva todos los filtros sin borrarlos", u"Turns off all filters without clearing them"},
    {"cmdDesdeFichero", Clase::ToolTip, u"Abrir una combinación en ASCII", u"Open a combination in ASCII"},
    {"cmdAbrirBASE", Clase::ToolTip, u"Abrir una BASE y filtros en XML", u"Open a BASE and filters in XML"},
    {"cmdGuardarBASE", Clase::ToolTip, u"Guardar una BASE y filtros en XML", u"Save a BASE and filters in XML"},
    {"cmdAlazar", Clase::Caption, u"Azar", u"Random"},
    {"cmdAlazar", Clase::ToolTip, u"Genera X números al azar", u"Generates X random numbers"},
    {"cmdAlazarEstrellas", Clase::Caption, u"Azar", u"Random"},
    {"cmdAlazarEstrellas", Clase::ToolTip, u"Genera X estrellas al azar", u"Generates X random stars"},
    {"cmdGeneradorApuestas", Clase::ToolTip, u"Genera X apuestas al azar", u"Generates X random bets"},
    {"optTipo_1", Clase::Caption, u"Porcentaje", u"Percentage"},
    {"cmdPorcentaje", Clase::ToolTip, u"Inicializa a 100 el %", u"Resets the % to 100"},
    {"lblCalcular", Clase::Caption, u"    Calcular", u"    Calculate"},
    {"lblCalcular", Clase::ToolTip, u"Calcular", u"Calculate Combination"},
    {"imgCalcular", Clase::ToolTip, u"Calcular", u"Calculate"},
    {"imgGarantias", Clase::ToolTip, u"Garantías", u"Guarantees"},
    {"imgEscrutador", Clase::ToolTip, u"Escrutador", u"Checker"},
    {"imgAnalisis", Clase::ToolTip, u"Análisis", u"Analysis"},
    {"imgSistemasPropios", Clase::ToolTip, u"Sistemas Propios", u"Own Systems"},
    {"imgImprimir", Clase::ToolTip, u"Imprimir Boletos", u"Print Tickets"},
    {"imgAyuda", Clase::ToolTip, u"Ayuda", u"Help"},
    {"lbltituloProgress", Clase::Caption, u"Guardando por favor espere ...", u"Saving please wait ..."},
};

// Filter names as the labels show them, and the waiting panel's caption while each runs.
constexpr const char16_t* kFiltrosEs[] = {
    u"1.Bajos y Altos", u"2.Decenas", u"3.Distancias", u"4.Grupos de números", u"5.Pares e Impares",
    u"6.Seguidos", u"7.Sumas", u"8.Terminaciones", u"9.Gru. Relacionados", u"10.Posiciones",
    u"11.Grupos Apuestas", u"12.Valoraciones",
};
// Same order as kFiltrosEs: filter n is entry n - 1 in every table.
constexpr const char16_t* kFiltrosEn[] = {
    u"1.Low & High numbers", u"2.Tens", u"3.Distances", u"4.Groups of numbers", u"5.Odd & Even numbers",
    u"6.Consecutive numbers", u"7.Sums", u"8.Last digits", u"9.Related Groups", u"10.Positions",
    u"11.Groups of bets", u"12.Percentages",
};
constexpr const char16_t* kProgresoEs[] = {
    u"Filtrando ... Bajos y Altos", u"Filtrando ... Decenas", u"Filtrando ... Distancias",
    u"Filtrando ... Grupos de Números", u"Filtrando ... Pares e Impares", u"Filtrando ... Seguidos",
    u"Filtrando ... Sumas", u"Filtrando ... Terminaciones", u"Filtrando ... Grupos Relacionados",
    u"Filtrando ... Posiciones", u"Filtrando ... Grupos de Apuestas", u"Filtrando ... Valoraciones",
};
constexpr const char16_t* kProgresoEn[] = {
    u"Filtering ... Low & High numbers", u"Filtering ... Tens", u"Filtering ... Distances",
    u"Filtering ... Groups of numbers", u"Filtering ... Odd & Even numbers", u"Filtering ... Consecutive numbers",
    u"Filtering ... Sums", u"Filtering ... Last digits", u"Filtering ... Related Groups",
    u"Filtering ... Positions", u"Filtering ... Groups of bets", u"Filtering ... Percentages",
};
// All four tables must hold 12 entries, matching the 1..12 checks of TextoNombreFiltro and
// TextoProgresoFiltro; adding or dropping an entry stops the build.
static_assert(std::size(kFiltrosEs) == 12 && std::size(kFiltrosEn) == 12 && std::size(kProgresoEs) == 12 &&
              std::size(kProgresoEn) == 12);

void Escribir(QObject* objeto, Clase clase, const QString& texto)
{
    // QMenu is tested before QWidget because a menu is also a widget: its caption must go to
    // setTitle, not be skipped by the widget branch.
    if (auto* menu = qobject_cast<QMenu*>(objeto)) {
        if (clase == Clase::Caption) menu->setTitle(texto);
        else menu->setToolTip(texto);
    } else if (auto* accion = qobject_cast<QAction*>(objeto)) {
        if (clase == Clase::Caption) accion->setText(texto);
        else accion->setToolTip(texto);
    } else if (auto* widget = qobject_cast<QWidget*>(objeto)) {
        // A tooltip applies to any widget; a caption applies only to buttons and labels, and other
        // widgets, like objects of any other type, are left unchanged.
        if (clase == Clase::ToolTip) {
            widget->setToolTip(texto);
        } else if (auto* boton = qobject_cast<QAbstractButton*>(widget)) {
            boton->setText(texto);
        } else if (auto* etiqueta = qobject_cast<QLabel*>(widget)) {
            etiqueta->setText(texto);
        }
    }
}

}  // namespace

// TextoTipoCombinacion(10, 2, 1) gives "10 Números y 2 Estrellas"; any other language gives "10
// Numbers and 2 Stars".
QString TextoTipoCombinacion(int numeros, int estrellas, int idioma)
{
    return QString::number(numeros) + En(idioma, u" Números y ", u" Numbers and ") + QString::number(estrellas) +
           En(idioma, u" Estrellas", u" Stars");
}

QString TextoNombreFiltro(int filtro, int idioma)
{
    // Filters outside 1..12 give an empty string; filter 3 reads entry 2 of the table.
    if (filtro < 1 || filtro > 12) return {};
    return En(idioma, kFiltrosEs[filtro - 1], kFiltrosEn[filtro - 1]);
}

QString TextoProgresoFiltro(int filtro, int idioma)
{
    if (filtro < 1 || filtro > 12) return {};
    return En(idioma, kProgresoEs[filtro - 1], kProgresoEn[filtro - 1]);
}

QString TextoAnalizando(int idioma)
{
    return En(idioma, u"Analizando ...", u"Analysing ...");
}

QString TextoAvanceApuestas(int64_t hecho, int64_t total, int idioma)
{
    // Both counts go through FormatoCuenta as doubles, so its number format applies; the text
    // reads count, " de " / " of ", count, then " apuestas" / " bets".
    return FormatoCuenta(static_cast<double>(hecho)) + En(idioma, u" de ", u" of ") +
           FormatoCuenta(static_cast<double>(total)) + En(idioma, u" apuestas", u" bets");
}

QString TextoAvisoGrupoSinApuestas(int grupo, int idioma)
{
    // The group number is inserted as a plain number and the two sentences are joined by a line
    // break.
    if (idioma == 1)
        return QStringLiteral("AVISO: El grupo ") + QString::number(grupo) +
               QString::fromUtf16(u" del filtro (GRUPOS de APUESTAS) no tiene cargadas las Apuestas, tiene que "
                                  u"cargarlas manualmente entrando en la pantalla del filtro.") +
               u'\n' + QString::fromUtf16(u"El filtro no será tenido en cuenta al condicionar.");
    return QStringLiteral("WARNING: Group ") + QString::number(grupo) +
           QStringLiteral(" of the filter (GROUPS OF BETS) has no bets loaded: load them in the filter's own window.") +
           u'\n' + QStringLiteral("The filter will not be applied to this calculation.");
}

// Item 2 of cboMetodo_ shows this text and the next function's text as its tooltip; both are set
// in CambiarIdioma.
QString TextoMetodoProfundo(int idioma)
{
    return En(idioma, u"Profundo", u"Deep");
}

QString TextoAyudaMetodoProfundo(int idioma)
{
    return En(idioma,
              u"Parte de la reducción Optimus y busca coberturas más pequeñas con la misma garantía hasta que se "
              u"detiene el proceso o se acaba el tiempo dado",
              u"Starts from the Optimus cover and searches for smaller covers with the same guarantee until it is "
              u"stopped or the time given runs out");
}

void frmPrincipal::CambiarIdioma(int idioma)
{
    // Qt's own dialogs and buttons follow the program's language.
    AplicarTraduccionesQt(idioma);
    // A window as narrow as its texts allow follows the width of the new texts,
    // both ways (a window the user widened keeps its width).
    const bool anchoMinimo = isVisible() && !isMaximized() && !isFullScreen() && width() <= minimumSizeHint().width();

    for (const TextoControl& t : kTextos) {
        const QString texto = En(idioma, t.es, t.en);
        const QString nombre = QString::fromLatin1(t.nombre);
        // For a "_*" entry, chopped(1) drops only the '*', so "imgINIFila_*" matches every child
        // whose name begins with "imgINIFila_"; findChildren searches the whole tree.
        if (nombre.endsWith(QStringLiteral("_*"))) {
            const QString prefijo = nombre.chopped(1);
            for (QObject* hijo : findChildren<QObject*>())
                if (hijo->objectName().startsWith(prefijo)) Escribir(hijo, t.clase, texto);
        } else if (QObject* objeto = findChild<QObject*>(nombre)) {
            Escribir(objeto, t.clase, texto);
        }
    }
    // The 12 filter labels take their names from TextoNombreFiltro, filter k + 1 for label k.
    for (int k = 0; k < 12; ++k) lblFiltro_[k]->setText(TextoNombreFiltro(k + 1, idioma));
    cboMetodo_->setItemText(2, TextoMetodoProfundo(idioma));
    // "Secuential" is the list's own Spanish text; an English reader gets the English word.
    if (auto* estrellas = findChild<QComboBox*>(QStringLiteral("cboTipoReduccionEstrellas")))
        estrellas->setItemText(3, En(idioma, u"Secuential", u"Sequential"));
    // Qt::ToolTipRole gives item 2 its own tooltip, shown when the list is open.
    cboMetodo_->setItemData(2, TextoAyudaMetodoProfundo(idioma), Qt::ToolTipRole);

    // The combination caption and the initial count with the current marks.
    const int n = ContarNumerosMarcados();
    const int s = ContarEstrellasMarcadas();
    lblTipoCombinacion_->setText(TextoTipoCombinacion(n, s, idioma));
    // With fewer than 2 stars marked there are no initial bets; in file mode the count comes from
    // the conditioned box instead of being computed from the marks.
    if (s < 2) {
        MostrarCuenta(txtApuestasIniciales_, 0);
    } else if (optBase_[1]->isChecked()) {
        MostrarCuenta(txtApuestasIniciales_, static_cast<double>(LeerCuenta(txtApuestasCondicionadas_->text())));
    } else {
        MostrarCuenta(txtApuestasIniciales_, ApuestasIniciales(n, s));
    }
    // Totals are redrawn after the initial count is written, so the price follows the new count.
    MostrarTotales();

    // anchoMinimo was measured before any text changed, so only a visible, normal window that was
    // at its minimum width is resized.
    if (anchoMinimo) {
        // Once the new texts are laid out, the layouts asked again from the
        // bottom up (they keep the sizes of the old texts until then).
        QTimer::singleShot(0, this, [this] {
            // Checked again because the window may have been maximized or made full screen before
            // the deferred call runs.
            if (isMaximized() || isFullScreen()) return;
            // Every widget's size hint and every layout are refreshed before the top layout is
            // activated, so minimumSizeHint reflects the new texts.
            for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
            for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
            if (layout()) layout()->activate();
            // The width becomes the new minimum, narrower or wider; the height is kept.
            resize(minimumSizeHint().width(), height());
        });
    }
}
