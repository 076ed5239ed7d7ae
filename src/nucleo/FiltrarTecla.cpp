/*
 * Decides, for one typed character code and the box's current text, whether a numeric text box
 * lets the key through and whether a refusal beeps; Escape and Backspace are checked before the
 * mode is looked at, so every mode passes them.
 */
#include "nucleo/FiltrarTecla.h"

namespace {

bool EsDigito(int tecla)
{
    return tecla >= '0' && tecla <= '9';
}

constexpr ResultadoTecla Aceptar(int tecla)
{
    return {tecla, false};
}

constexpr ResultadoTecla RechazarConPitido{0, true};
constexpr ResultadoTecla RechazarEnSilencio{0, false};

}  // namespace

ResultadoTecla FiltrarTecla(const QString& textoCaja, int tecla, int modo)
{
    if (tecla == kTeclaEscape || tecla == kTeclaRetroceso)
        return Aceptar(tecla);

    switch (modo) {
    case 1:
        return EsDigito(tecla) ? Aceptar(tecla) : RechazarConPitido;
    case 4:
        if (EsDigito(tecla) || tecla == '.')
            return Aceptar(tecla);
        if (tecla == ',')
            return textoCaja.contains(u',') ? RechazarConPitido : Aceptar(tecla);
        return RechazarConPitido;
    case 8:
        if (EsDigito(tecla))
            return Aceptar(tecla);
        if (tecla == '-' || tecla == '+')
            return textoCaja.isEmpty() ? Aceptar(tecla) : RechazarEnSilencio;
        return RechazarConPitido;
    case 17:
        return (EsDigito(tecla) || tecla == kTeclaIntro) ? Aceptar(tecla) : RechazarConPitido;
    default:
        return RechazarEnSilencio;
    }
}
