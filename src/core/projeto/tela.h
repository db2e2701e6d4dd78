#pragma once
// What the calculation steps read and show, without any window: every control's text by
// its qualified name ("EDB_vao", "FRM_EdDados.EDB_Wk", "SGR_Dimens[3,1]"), the lines of
// the memos, the points of the chart series and the program's own messages in order.
// A step reads its inputs here through the reading rule and writes every text it shows;
// the windows copy the written names onto their controls, vantora-calc prints them.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "modelo/campos.h"
#include "numbers.h"
#include "projectfile/formato.h"

namespace vantora {

// A chart series. Its points are either given or made on the first read by a generator: the
// chain's thousands of solver trials are only worth making when a chart or a dump shows them.
class tSerie {
   public:
    using tPontos = std::vector<std::pair<Real, Real>>;
    std::string titulo;
    bool comTitulo = false;  // the title was set by a step

    const tPontos& Pontos() const {
        if (gerador_) {
            pontos_ = gerador_();
            gerador_ = nullptr;
        }
        return pontos_;
    }
    void Definir(tPontos pontos) {
        pontos_ = std::move(pontos);
        gerador_ = nullptr;
    }
    // `gerador` must give the same points whenever it is called (it runs at most once).
    void DefinirSobDemanda(std::function<tPontos()> gerador) {
        pontos_.clear();
        gerador_ = std::move(gerador);
    }

   private:
    mutable tPontos pontos_;
    mutable std::function<tPontos()> gerador_;
};

// The full-precision number behind a result cell's text and the format that shows it: the
// text is always formato(valor), so exports and checks read the number, never the text.
using tFormatoNumero = std::string (*)(Real);
struct tNumeroCelula {
    Real valor = 0;
    tFormatoNumero formato = nullptr;
};

class tTela {
   public:
    // Inputs. Every read is recorded with the text it found (the step's fingerprint).
    const std::string& Texto(const std::string& nome) const;
    // Reading rule ("" and "," read 0); a number beyond the field's physical bound is refused
    // naming the field (ErroDominio, see cadeia/validacao.h).
    Real Num(const std::string& nome) const;
    int32_t Int(const std::string& nome) const;   // the same for whole numbers
    bool Marcado(const std::string& nome) const;  // tick or radio: "Ch"
    bool Existe(const std::string& nome) const { return textos.count(nome) > 0; }

    // Outputs: every write is noted, so that a view updates only what changed.
    void Escrever(const std::string& nome, std::string texto);
    void Marcar(const std::string& nome, bool marcado) { Escrever(nome, TextoMarca(marcado)); }

    // The same by a field of the registry. The name is looked up in a table built once, so a
    // read costs no more than by a literal name (the designer runs the chain many times).
    static const std::string& Nome(Campo c);
    const std::string& Texto(Campo c) const { return Texto(Nome(c)); }
    Real Num(Campo c) const { return Num(Nome(c)); }
    int32_t Int(Campo c) const { return Int(Nome(c)); }
    bool Marcado(Campo c) const { return Marcado(Nome(c)); }
    bool Existe(Campo c) const { return Existe(Nome(c)); }
    void Escrever(Campo c, std::string texto) { Escrever(Nome(c), std::move(texto)); }
    void Marcar(Campo c, bool marcado) { Marcar(Nome(c), marcado); }

    static std::string NomeCelula(const std::string& grade, int c, int r);
    const std::string& Celula(const std::string& grade, int c, int r) const {
        return Texto(NomeCelula(grade, c, r));
    }
    Real NumCelula(const std::string& grade, int c, int r) const { return Num(NomeCelula(grade, c, r)); }
    void EscreverCelula(const std::string& grade, int c, int r, std::string texto) {
        Escrever(NomeCelula(grade, c, r), std::move(texto));
    }

    // A result cell holding a number: its text formatted from the value, the value kept.
    void EscreverNumero(const std::string& grade, int c, int r, Real valor, tFormatoNumero formato);
    // The number behind a cell's text (nullptr when the cell holds no result number).
    const tNumeroCelula* NumeroCelula(const std::string& nome) const {
        auto it = numeros.find(nome);
        return it == numeros.end() ? nullptr : &it->second;
    }

    void EscreverMemo(const std::string& nome, std::vector<std::string> linhas);
    void EscreverSerie(const std::string& nome, std::vector<std::pair<Real, Real>> pontos);
    void EscreverSerieSobDemanda(const std::string& nome, std::function<tSerie::tPontos()> gerador);
    void TituloSerie(const std::string& nome, std::string titulo);

    // One of the program's own messages (a box with one OK button in the windows).
    void Mensagem(std::string texto) { mensagens.push_back(std::move(texto)); }

    // Read log of the running step: name -> text found at the first read; and the names it
    // wrote.
    void ComecarLeitura() {
        lidos_.clear();
        escritos.clear();
    }
    const std::map<std::string, std::string>& Lidos() const { return lidos_; }
    // Marks a value that is not a control's text as read ("camadas", ...).
    void NotarLeitura(const std::string& nome, const std::string& valor) const {
        lidos_.try_emplace(nome, valor);
    }

    std::map<std::string, std::string> textos;
    std::map<std::string, tNumeroCelula> numeros;  // by cell name, see EscreverNumero
    std::map<std::string, std::vector<std::string>> memos;
    std::map<std::string, tSerie> series;
    std::vector<std::string> mensagens;  // not yet shown
    // Names written (texts, memos, series) since the view last took them.
    std::set<std::string> alterados;
    // Texts written since ComecarLeitura (the running step's writes).
    std::set<std::string> escritos;

   private:
    // Escrever without touching the cell's number (EscreverNumero sets it right after).
    void EscreverTexto(const std::string& nome, std::string texto);
    mutable std::map<std::string, std::string> lidos_;
};

}  // namespace vantora
