#pragma once
// Verdicts as data: for each check of the design, the governing value, its limit, the
// utilisation (value over limit, 1 at the limit) and OK / NÃO OK — read from the results the
// steps show, so that a verdict always agrees with the grid it summarises and its colours.
#include <string>
#include <vector>

#include "projeto/modelo.h"

namespace vantora {

struct tVeredicto {
    std::string verificacao;  // "Flexão (ELU)", ...
    Passo passo = Passo::PreDimensionamento;
    EstadoExibido estado = EstadoExibido::NaoCalculado;  // of the step that computes it
    bool avaliado = false;  // the step is current and the check has something to judge
    bool ok = false;
    Real valor = 0, limite = 0, utilizacao = 0;
    std::string textoValor, textoLimite, textoUtilizacao;  // as shown ("-" when none)
    std::string detalhe;           // where the governing value lies ("S5, fibra inferior", ...)
    std::string Situacao() const;  // "OK", "NÃO OK" or the step's state
};

// The two judgements the grids colour where the numbers are, from the texts they show: the
// resisting force below the acting one (SGR_Dimens), the total deflection beyond its limit
// in either direction (SGR_Flecha). False while a text is not a number.
bool FlexaoInsuficiente(const std::string& fResiste, const std::string& fSolicita);
bool FlechaExcedida(const std::string& total, const std::string& limite);

// Rows in the order of the summary: bending, stresses at transfer, stresses in service,
// crack widths, deflection, compressed strut.
std::vector<tVeredicto> Veredictos(const tModelo& m);
// Only the rows of the checks step `so` computes.
std::vector<tVeredicto> Veredictos(const tModelo& m, Passo so);

// "Todas as verificações atendidas", or the failing checks listed, or what is not current.
std::string Conclusao(const std::vector<tVeredicto>& v);

}  // namespace vantora
