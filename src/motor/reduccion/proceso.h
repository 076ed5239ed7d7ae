#pragma once
// The state of one reduction run (what the process window keeps while it
// works) and the pieces the methods share: yielding, publishing, the end
// tests. Internal to the engine: reduccion.h is the interface.

#include <cstdint>
#include <vector>

#include "motor/reduccion/reduccion.h"

namespace busqueda {
struct Compartido;
}

struct Proceso {
    Proceso(EstadoTrabajo& e, const OpcionesReduccion& o, const EventosReduccion& ev, Aleatorio& a)
        : estado(e), opciones(o), eventos(ev), aleatorio(a)
    {
    }

    EstadoTrabajo& estado;
    const OpcionesReduccion& opciones;
    const EventosReduccion& eventos;
    Aleatorio& aleatorio;

    int32_t mejorNumApuestas = 0;   // smallest count of a finished cycle; starts at M + 1
    int32_t cicloActual = 0;        // cycles finished
    bool detener = false;           // the stop control was used (sticky)
    std::vector<int32_t> elegidas;  // columns chosen in the current cycle, in order

    // The deep search on several threads: the best cover of all of them
    // (null on one thread). A helper's process hands its covers over there
    // instead of publishing them; the caller's thread publishes.
    busqueda::Compartido* compartido = nullptr;
    bool auxiliar = false;

    // A yield point: hands the progress to the caller; false once the stop
    // control has been used (at this yield or an earlier one).
    bool Ceder(FaseProgreso fase, int64_t hecho, int64_t total, int porcentaje)
    {
        if (eventos.progreso) {
            Progreso p;
            p.fase = fase;
            p.hecho = hecho;
            p.total = total;
            p.porcentaje = porcentaje;
            if (!eventos.progreso(p)) detener = true;
        }
        return !detener;
    }

    // Tells the caller that cycle `cicloActual` has finished (also an abandoned
    // one); a false answer is the stop control.
    void AvisarCiclo()
    {
        if (eventos.cicloTerminado && !eventos.cicloTerminado(cicloActual)) detener = true;
    }

    // Publishes the chosen columns (index sets of MatrizApuestas) as the new
    // best cover: ApuestasReducidas in value form, NumApuestasReducidas, and the
    // callback with the number of the cycle that found it.
    void Publicar(const std::vector<int32_t>& columnas, int32_t ciclo);

    // "ModoNumero and not Exactas": the target is a count of bets to meet.
    bool ObjetivoNumero() const { return opciones.modoNumero && !opciones.exactas; }

    // The end test of a cycle of Fast and Optimus after `numElegidas` bets with d percent covered.
    bool FinDeCiclo(int32_t numElegidas, int32_t d) const
    {
        if (ObjetivoNumero())
            return d >= 100 || (!opciones.ciclosActivos && numElegidas == opciones.numApuestasObjetivo);
        return d >= opciones.porcentajeObjetivo;
    }

    // After publishing a cover of `cuenta` bets: does the reduction end?
    bool FinDeReduccion(int32_t cuenta) const
    {
        return cuenta == 1 || (ObjetivoNumero() && cuenta <= opciones.numApuestasObjetivo);
    }
};

// The methods, each on a prepared work state.
void ReducirRapido(Proceso& proceso);
void ReducirSimple(Proceso& proceso);
void ReducirOptimus(Proceso& proceso);
