/*
 * Seeds the generator from the current high-resolution clock count.
 */
#include "motor/Aleatorio.h"

#include <chrono>

void Aleatorio::SembrarReloj()
{
    const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    gen_.seed(static_cast<uint64_t>(ahora) ^ 0x9E3779B97F4A7C15ull);
}
