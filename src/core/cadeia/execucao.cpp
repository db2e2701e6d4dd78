#include "cadeia/execucao.h"

#include <exception>

#include "modelo/campos.h"

namespace vantora {

bool RodarPasso(tModelo& m, Passo p, const std::function<bool(tModelo&)>& passo) {
    tEstadoPasso& e = m.estados[static_cast<std::size_t>(p)];
    m.tela.ComecarLeitura();
    const auto registrar = [&](SituacaoPasso s, std::string erro) {
        m.RegistrarCalculados();
        e.situacao = s;
        e.entradas = m.tela.Lidos();
        if (p == Passo::PreDimensionamento) {
            // The first step also builds on the shape and on the values the dialogs committed
            // (kept in the state, not read as texts): their texts stand for them. The project's
            // names are the only dialog texts no calculation reads.
            e.entradas["tipoSecao"] = std::to_string(m.tipoSecao);
            for (const auto& [nome, texto] : m.tela.textos)
                if (const tCampo* c = ProcurarCampo(nome);
                    c && CampoDeDialogo(c->id) && c->leitura != LeituraCampo::Texto)
                    e.entradas.emplace(nome, texto);
        }
        e.impressao = Impressao(e.entradas);
        e.ordem = ++m.execucoes;
        e.erro = std::move(erro);
    };
    try {
        const bool completo = passo(m);
        registrar(completo ? SituacaoPasso::Completo : SituacaoPasso::Parou, {});
        return completo;
    } catch (const ErroDominio& ex) {
        // A value beyond its field's bound stops the step by name, as the steps' own checks do.
        m.tela.Mensagem(ex.what());
        registrar(SituacaoPasso::Parou, {});
        return false;
    } catch (const ArithmeticError& ex) {
        // Named here, once for every step, so the windows and vantora-calc say the same.
        if (!ex.etapa().empty()) {
            registrar(SituacaoPasso::Falhou, ex.what());
            throw;
        }
        const ArithmeticError nomeado(ex.causa(), NomePasso(p));
        registrar(SituacaoPasso::Falhou, nomeado.what());
        throw nomeado;
    } catch (const std::exception& ex) {
        registrar(SituacaoPasso::Falhou, ex.what());
        throw;
    }
}

}  // namespace vantora
