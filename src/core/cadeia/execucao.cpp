#include "cadeia/execucao.h"

#include <exception>
#include <vector>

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
            static const std::vector<const tCampo*> kDosDialogos = [] {
                std::vector<const tCampo*> v;
                for (const tCampo& c : Campos())
                    if (CampoDeDialogo(c.id) && c.leitura != LeituraCampo::Texto) v.push_back(&c);
                return v;
            }();
            for (const tCampo* c : kDosDialogos)
                if (auto it = m.tela.textos.find(c->nome); it != m.tela.textos.end())
                    e.entradas.emplace(it->first, it->second);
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
