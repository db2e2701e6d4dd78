// Results as CSV: one block per grid with its caption and the state of the step that fills it,
// then every other field; ";" between values, "." as decimal point, UTF-8 with BOM.
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <map>

#include "cadeia/grades_resultado.h"
#include "cadeia/perdas.h"
#include "cadeia/veredictos.h"
#include "modelo/campos.h"
#include "projectfile/formato.h"
#include "relatorio/conteudo.h"
#include "relatorio/relatorio.h"
#include "section/geometria.h"

namespace vantora::ui {

namespace {

// Before the result grids: the steps' states and the inputs' grids. (The Resumo's verdicts are
// the table at the top, in numbers; its grid shows them with units.)
struct tGradeCsv {
    const char* nome;
    const char* titulo;
};
const tGradeCsv kGradesIniciais[] = {
    {"SGR_Etapas", "Etapas do cálculo"},
    {"SGR_Dimensao", "Dimensões da seção (cm)"},
};

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// A displayed number loses its thousands spaces ("1 738.1" -> "1738.1") so that a spreadsheet
// reads it as a number; any other text stays as shown.
QString valorCsv(const QString& t) {
    static const QRegularExpression agrupado(QStringLiteral("^-?\\d{1,3}( \\d{3})+(\\.\\d+)?$"));
    QString v = agrupado.match(t).hasMatch() ? QString(t).remove(QLatin1Char(' ')) : t;
    if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('"')) || v.contains(QLatin1Char('\n')) ||
        v.startsWith(QLatin1Char(' ')) || v.endsWith(QLatin1Char(' ')))
        v = QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return v;
}

QString linha(const QStringList& cs) {
    QStringList out;
    for (const QString& c : cs) out << valorCsv(c);
    return out.join(QLatin1Char(';')) + QLatin1Char('\n');
}

// Columns and rows of a grid from its cell names.
QPair<int, int> tamanho(const tTela& t, const std::string& nome) {
    int C = 0, R = 0;
    const std::string pre = nome + "[";
    for (auto it = t.textos.lower_bound(pre); it != t.textos.end() && it->first.rfind(pre, 0) == 0; ++it) {
        int c = 0, r = 0;
        if (std::sscanf(it->first.c_str() + pre.size(), "%d,%d]", &c, &r) == 2) {
            C = std::max(C, c + 1);
            R = std::max(R, r + 1);
        }
    }
    return {C, R};
}

// The loss grids as tables: the positions with the abscissas of the losses' last run, a first
// column naming the loss, whole MPa as the screen rounds them (the screen's texts when the step
// has no result). False for any other grid.
bool blocoPerdas(QString& s, const tModelo& m, const tGradeResultado& g) {
    std::size_t face = 2, tipo = 0;  // tipo 0: the immediate losses, 1: the deferred
    for (std::size_t f = 0; f < 2; ++f)
        for (std::size_t k = 0; k < 2; ++k)
            if (std::string(kGradesPerdas[f][k]) == g.nome) {
                face = f;
                tipo = k;
            }
    if (face == 2) return false;
    const bool imediatas = tipo == 0;
    const tRegistroPerdas& p = m.resultados.perdas;
    s += QLatin1Char('\n');
    QStringList titulo{QStringLiteral("%1 (%2)").arg(QString::fromUtf8(g.titulo), QLatin1String(g.nome))};
    if (g.passo) titulo << QStringLiteral("Situação da etapa: ") + q(TextoEstado(EstadoDoPasso(m, *g.passo)));
    s += linha(titulo);
    QStringList cab{QStringLiteral("Perda (MPa)")};
    for (std::size_t c = 0; c < 7; ++c)
        cab << (p.completo ? QStringLiteral("%1 (x = %2 m)")
                                 .arg(QString::fromUtf8(kPosicoesTensao[c]), q(Formatar(p.abscissa_m[c], 2)))
                           : QString::fromUtf8(kPosicoesTensao[c]));
    s += linha(cab);
    const bool vazio = p.faces[face].semCordoalhas;
    const std::size_t linhas = imediatas ? 4 : 5;
    for (std::size_t r = 0; r < linhas; ++r) {
        QStringList l{QString::fromUtf8(imediatas ? kLinhasPerdasImediatas[r] : kLinhasPerdasDiferidas[r])};
        const std::array<Real, 7> v = LinhaPerdas(p, face, imediatas, r);
        const int linhaGrade = static_cast<int>(r) + (imediatas ? 1 : 0);
        for (std::size_t c = 0; c < 7; ++c)
            l << (!p.completo ? textoTela(m, tTela::NomeCelula(g.nome, static_cast<int>(c) + 1, linhaGrade))
                  : vazio     ? QStringLiteral("-")
                              : q(FormatarInteiro(v[c])));
        s += linha(l);
    }
    return true;
}

// The title row of a result block: its caption and grid, and where its step stands.
void tituloBloco(QString& s, const tModelo& m, const tGradeResultado& g) {
    s += QLatin1Char('\n');
    QStringList titulo{QStringLiteral("%1 (%2)").arg(QString::fromUtf8(g.titulo), QLatin1String(g.nome))};
    if (g.passo) titulo << QStringLiteral("Situação da etapa: ") + q(TextoEstado(EstadoDoPasso(m, *g.passo)));
    s += linha(titulo);
}

QString celulaTela(const tModelo& m, const char* grade, int c, int r) {
    return textoTela(m, tTela::NomeCelula(grade, c, r));
}

// A step's verdict text as a word ("OK!" -> "OK", "Espaçamento máximo!" -> "Espaçamento máximo").
QString semExclamacao(const std::string& t) {
    QString v = q(t);
    while (v.endsWith(QLatin1Char('!'))) v.chop(1);
    return v;
}

// The section properties as a table: a row per property with its unit, the numbers of the
// section's last run with the grid's own patterns. The section keeps its geometry in the
// project state rather than a record; a cell holds a result number only once that run wrote
// it, so a grid without one shows its texts as before. False for any other grid.
bool blocoGeometria(QString& s, const tModelo& m, const tGradeResultado& g) {
    const bool simples = std::string(g.nome) == "SGR_Geom1";
    if (!simples && std::string(g.nome) != "SGR_Geom2") return false;
    if (tamanho(m.tela, g.nome).first == 0) return true;
    tituloBloco(s, m, g);
    const tGeometria geo = LerGeometria(m.st);
    const tNumerosGeom n = simples ? NumerosGeomSimples(geo) : NumerosGeomComposta(geo);
    // In the order of NumerosGeom*, and the cells the section step writes them to.
    static const char* const rotulos[2][6] = {
        {"Área (m²)", "Momento de inércia (m⁴)", "Módulo resistente superior W,sup (m³)",
         "Módulo resistente inferior W,inf (m³)", "Distância do CG à fibra inferior ycg,i (m)",
         "Distância do CG à fibra superior ycg,s (m)"},
        {"Área bruta (m²)", "Momento de inércia homogeneizado (m⁴)", "Módulo resistente superior W,sup (m³)",
         "Módulo resistente inferior W,inf (m³)", "Distância do CG à fibra inferior ycg,i (m)",
         "Distância do CG à fibra superior ycg,s (m)"}};
    static const int celulas[6][2] = {{1, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2}, {3, 2}};
    s += linha({QStringLiteral("Propriedade"),
                simples ? QStringLiteral("Seção simples") : QStringLiteral("Seção composta")});
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string cel = tTela::NomeCelula(g.nome, celulas[i][0], celulas[i][1]);
        const bool calculada = m.tela.NumeroCelula(cel) != nullptr;
        s += linha({QString::fromUtf8(rotulos[simples ? 0 : 1][i]),
                    calculada ? q(n[i].formato(n[i].valor)) : textoTela(m, cel)});
    }
    return true;
}

// One row of a table of quantities: its caption with the unit, and the value of the step's
// record with the screen's pattern, or the screen's text where the step has no result.
struct tLinhaGrandeza {
    const char* rotulo;
    int c, r;  // the grid cell showing it
    bool temResultado;
    Real valor;
    std::string (*formato)(Real);
};

void linhasGrandezas(QString& s, const tModelo& m, const char* grade, const std::vector<tLinhaGrandeza>& ls) {
    s += linha({QStringLiteral("Grandeza"), QStringLiteral("Valor")});
    for (const tLinhaGrandeza& l : ls)
        s += linha({QString::fromUtf8(l.rotulo),
                    l.temResultado ? q(l.formato(l.valor)) : celulaTela(m, grade, l.c, l.r)});
}

// The pre-dimensioning and the design: the first column of the grid is the pre-dimensioning's,
// the rest the design's; each from its own record.
bool blocoDimens(QString& s, const tModelo& m, const tGradeResultado& g) {
    if (std::string(g.nome) != "SGR_Dimens") return false;
    if (tamanho(m.tela, g.nome).first == 0) return true;
    tituloBloco(s, m, g);
    const tRegistroPredim& p = m.resultados.predim;
    const tRegistroFlexao& f = m.resultados.flexao;
    const tDimensionamento& d = f.dimensionamento;
    linhasGrandezas(s, m, g.nome,
                    {{"Ap pré-dimensionado (cm²)", 1, 1, p.completo, p.ap_cm2, &Fmt2},
                     {"d pré-dimensionado (m)", 1, 2, p.completo, p.d_m, &Fmt2},
                     {"x/d do pré-dimensionamento", 1, 3, p.completo, p.xd, &Fmt2},
                     {"Ap necessário no dimensionamento (cm²)", 3, 1, f.completo, d.apSol, &Fmt2},
                     {"d real (m)", 3, 2, f.completo, d.d, &Fmt2},
                     {"d' real (m)", 3, 3, f.completo, d.dLinha, &Fmt2},
                     {"Ap utilizado (cm²)", 1, 5, f.completo, d.apInf, &Fmt2},
                     {"As utilizado (cm²)", 1, 6, f.completo, d.asInf, &Fmt2},
                     {"Força resistente (kN)", 3, 5, f.completo, d.fres, &FormatarInteiro},
                     {"Força solicitante (kN)", 3, 6, f.completo, d.fsol, &FormatarInteiro}});
    return true;
}

// The deflections: a row per action, its immediate deflection, with creep, and the running
// total; then the limit.
bool blocoFlecha(QString& s, const tModelo& m, const tGradeResultado& g) {
    if (std::string(g.nome) != "SGR_Flecha") return false;
    if (tamanho(m.tela, g.nome).first == 0) return true;
    tituloBloco(s, m, g);
    const tRegistroFlecha& f = m.resultados.flecha;
    static const char* const acoes[8] = {"Protensão",
                                         "Peso próprio",
                                         "Laje",
                                         "Capa",
                                         "Alvenaria",
                                         "Revestimento",
                                         "Acidental (ψ2·q máx)",
                                         "Perdas finais (infinito)"};
    s += linha({QStringLiteral("Ação"), QStringLiteral("Imediata (mm)"), QStringLiteral("Com fluência (mm)"),
                QStringLiteral("Acumulada (mm)")});
    for (std::size_t i = 0; i < 8; ++i) {
        const int r = static_cast<int>(i) + 1;
        const tFlechaAcao& a = f.acoes[i];
        s += f.completo ? linha({QString::fromUtf8(acoes[i]), q(Fmt1(a.imediata_mm)), q(Fmt1(a.fluencia_mm)),
                                 q(Fmt1(a.soma_mm))})
                        : linha({QString::fromUtf8(acoes[i]), celulaTela(m, g.nome, 1, r),
                                 celulaTela(m, g.nome, 2, r), celulaTela(m, g.nome, 3, r)});
    }
    s += f.completo ? linha({QStringLiteral("Limite (ℓ/%1)").arg(q(FormatarGeral(f.divisorLimite))),
                             QString(), QString(), q(Fmt1(f.limite_mm))})
                    : linha({QStringLiteral("Limite"), celulaTela(m, g.nome, 1, 9),
                             celulaTela(m, g.nome, 2, 9), celulaTela(m, g.nome, 3, 9)});
    return true;
}

// The stirrups: the strut verdict, Vc and Vsw, the stirrups, both ends of the stretch where the
// minimum steel suffices and the exposed stirrups' spacings. Without exposed spacings (no
// topping, or none serves) their cells stay empty and a last row says why, in the screen's words.
bool blocoEstribo(QString& s, const tModelo& m, const tGradeResultado& g) {
    if (std::string(g.nome) != "SGR_Estribo") return false;
    if (tamanho(m.tela, g.nome).first == 0) return true;
    tituloBloco(s, m, g);
    const tRegistroTransversal& t = m.resultados.transversal;
    const tEstribo& e = t.estribo;
    s += linha({QStringLiteral("Grandeza"), QStringLiteral("Valor")});
    if (!t.completo) {
        const struct {
            const char* rotulo;
            int c, r;
        } tela[] = {{"Esmagamento da biela", 1, 0},
                    {"Tipo de dimensionamento", 1, 1},
                    {"Vc (kN)", 1, 2},
                    {"Vsw (kN)", 1, 3},
                    {"Estribos (Ø mm c/ cm)", 3, 0},
                    {"Estribos para Asw,mín (Ø mm c/ cm)", 3, 1},
                    {"Trecho com armadura mínima", 3, 2},
                    {"Estribos expostos na interface", 3, 3}};
        for (const auto& l : tela) s += linha({QString::fromUtf8(l.rotulo), celulaTela(m, g.nome, l.c, l.r)});
        return true;
    }
    // The diameter the step ran with (the combo may have changed since); the catalogue writes it
    // with a comma.
    const auto& lidos = m.estados[static_cast<std::size_t>(Passo::Transversal)].entradas;
    const auto it = lidos.find(tTela::Nome(Campo::CBB_DAcoEstribo));
    const QString diametro =
        (it != lidos.end() ? q(it->second) : textoTela(m, tTela::Nome(Campo::CBB_DAcoEstribo)))
            .replace(QLatin1Char(','), QLatin1Char('.'));
    s += linha({QStringLiteral("Esmagamento da biela"), semExclamacao(e.esmagamentoBiela)});
    s += linha({QStringLiteral("Tipo de dimensionamento"), semExclamacao(e.tipoDimensionamento)});
    s += linha({QStringLiteral("Vc (kN)"), q(FormatarInteiro(e.vc))});
    s += linha({QStringLiteral("Vsw (kN)"), q(FormatarInteiro(e.vsw))});
    s += linha({QStringLiteral("Diâmetro dos estribos (mm)"), diametro});
    s += linha({QStringLiteral("Espaçamento dos estribos (cm)"), q(Fmt1(e.espacamento))});
    s += linha({QStringLiteral("Espaçamento para Asw,mín (cm)"), q(Fmt1(e.espacamentoMin))});
    s += linha({QStringLiteral("Trecho com armadura mínima: de (m)"), q(Fmt1(e.xArmaduraMin))});
    s += linha({QStringLiteral("Trecho com armadura mínima: até (m)"), q(Fmt1(t.vao_m - e.xArmaduraMin))});
    const bool espacamentos = t.estriboExposto && t.expostoSolucao;
    s += linha({QStringLiteral("Estribos expostos: espaçamento mínimo (cm)"),
                espacamentos ? q(Fmt0(t.expostoSMin_cm)) : QString()});
    s += linha({QStringLiteral("Estribos expostos: espaçamento máximo (cm)"),
                espacamentos ? q(Fmt0(t.expostoSMax_cm)) : QString()});
    if (!espacamentos)
        s += linha(
            {QStringLiteral("Estribos expostos na interface"),
             t.estriboExposto ? QStringLiteral("Não há solução") : QStringLiteral("Não há estribo exposto")});
    return true;
}

// Captions of the fields the registry leaves without one (the ticks, combos and radios a
// message never names, the layer and crack editors) and of the result labels.
struct tRotuloCampo {
    const char* nome;
    const char* rotulo;
    const char* lugar;
    const char* unidade;
};
const tRotuloCampo kRotulosProprios[] = {
    {"CBB_CAA", "Classe de agressividade ambiental", "Características básicas", ""},
    {"CBX_Composta", "Seção composta", "Características básicas", ""},
    {"CBX_PP", "Peso próprio digitado", "Características básicas", ""},
    {"CBX_EcEp", "Relação Ec,capa / Ec,pré digitada", "Características básicas", ""},
    {"CBX_S1", "Cordoalhas isoladas até S1", "Dimensionamento", ""},
    {"CBX_S2", "Cordoalhas isoladas até S2", "Dimensionamento", ""},
    {"CBX_S3", "Cordoalhas isoladas até S3", "Dimensionamento", ""},
    {"CBX_S4", "Cordoalhas isoladas até S4", "Dimensionamento", ""},
    {"CBX_TLiberacao1", "Liberação da protensão", "Dimensionamento", ""},
    {"CBB_PBarra", "Posição da camada (editor de camadas)", "Dimensionamento", ""},
    {"CBB_TBarra", "Tipo da camada (editor de camadas)", "Dimensionamento", ""},
    {"CBB_TAco", "Aço da camada (editor de camadas)", "Dimensionamento", ""},
    {"CBB_DBarra", "Diâmetro da camada (editor de camadas)", "Dimensionamento", "mm"},
    {"EDB_NBarra", "Barras por linha (editor de camadas)", "Dimensionamento", ""},
    {"EDB_Xa", "Xa (editor de camadas)", "Dimensionamento", "cm"},
    {"EDB_Ya", "Ya (editor de camadas)", "Dimensionamento", "cm"},
    {"EDB_Xb", "Xb (editor de camadas)", "Dimensionamento", "cm"},
    {"EDB_Yb", "Yb (editor de camadas)", "Dimensionamento", "cm"},
    {"CBX_AlfaP1", "αp,i digitado", "Perdas de protensão", ""},
    {"CBX_AlfaP2", "αp,f digitado", "Perdas de protensão", ""},
    {"CBX_PMUar", "Perímetro em contato com o ar do pré-moldado digitado", "Perdas de protensão", ""},
    {"CBX_PMAc", "Área do pré-moldado digitada", "Perdas de protensão", ""},
    {"CBX_ILUar1", "Perímetro em contato com o ar do moldado no local digitado", "Perdas de protensão", ""},
    {"CBX_ILAc1", "Área do moldado no local digitada", "Perdas de protensão", ""},
    {"LBL_Fissura1", "Meio do vão fissurado, idade 1 (peso próprio)", "Perdas de protensão", ""},
    {"LBL_Fissura2", "Meio do vão fissurado, idade 2", "Perdas de protensão", ""},
    {"LBL_Fissura3", "Meio do vão fissurado, idade 3", "Perdas de protensão", ""},
    {"LBL_Fissura4", "Meio do vão fissurado, idade 4", "Perdas de protensão", ""},
    {"LBL_Fissura5", "Meio do vão fissurado, idade 5", "Perdas de protensão", ""},
    {"LBL_Fissura6", "Meio do vão fissurado, idade 6", "Perdas de protensão", ""},
    {"LBL_Fissura7", "Meio do vão fissurado, idade 7 (perdas finais)", "Perdas de protensão", ""},
    {"LBL_RDS1", "Abscissa de S1", "Verificação", ""},
    {"LBL_RDS2", "Abscissa de S2", "Verificação", ""},
    {"LBL_RDS3", "Abscissa de S3", "Verificação", ""},
    {"LBL_RDS4", "Abscissa de S4", "Verificação", ""},
    {"LBL_RDS5", "Abscissa de S5", "Verificação", ""},
    {"LBL_RDSLi", "Abscissa de SLp,i", "Verificação", ""},
    {"LBL_RDSLs", "Abscissa de SLp,s", "Verificação", ""},
    {"LBL_Combinacao1", "Combinação, q máx, combinação 1", "Verificação", ""},
    {"LBL_Combinacao2", "Combinação, q máx, combinação 2", "Verificação", ""},
    {"LBL_Combinacao3", "Combinação, q mín, combinação 1", "Verificação", ""},
    {"LBL_Combinacao4", "Combinação, q mín, combinação 2", "Verificação", ""},
    {"LBL_RGama", "ψ da combinação, q máx, combinação 1", "Verificação", ""},
    {"LBL_RGama1", "ψ da combinação, q máx, combinação 2", "Verificação", ""},
    {"LBL_RGama2", "ψ da combinação, q mín, combinação 1", "Verificação", ""},
    {"LBL_RGama3", "ψ da combinação, q mín, combinação 2", "Verificação", ""},
    {"LBL_LTracao1", "Limite de tração, q máx, combinação 1", "Verificação", ""},
    {"LBL_LTracao2", "Limite de tração, q máx, combinação 2", "Verificação", ""},
    {"LBL_LTracao3", "Limite de tração, q mín, combinação 1", "Verificação", ""},
    {"LBL_LTracao4", "Limite de tração, q mín, combinação 2", "Verificação", ""},
    {"LBL_LTracao5", "Limite de tração em vazio", "Verificação", ""},
    {"LBL_LComp1", "Limite de compressão, q máx, combinação 1", "Verificação", ""},
    {"LBL_LComp2", "Limite de compressão, q máx, combinação 2", "Verificação", ""},
    {"LBL_LComp3", "Limite de compressão, q mín, combinação 1", "Verificação", ""},
    {"LBL_LComp4", "Limite de compressão, q mín, combinação 2", "Verificação", ""},
    {"LBL_LComp5", "Limite de compressão em vazio", "Verificação", ""},
    {"EDB_a", "a do retângulo de concreto da barra (correção)", "Verificação", "cm"},
    {"EDB_b", "b do retângulo de concreto da barra (correção)", "Verificação", "cm"},
    {"EDB_c", "c do retângulo de concreto da barra (correção)", "Verificação", "cm"},
    {"EDB_d", "d do retângulo de concreto da barra (correção)", "Verificação", "cm"},
    {"EDB_indice", "Barra a corrigir (índice)", "Verificação", ""},
    {"CBB_TAcoEstribo", "Aço dos estribos (CA)", "Flecha e transversal", ""},
    {"CBB_DAcoEstribo", "Diâmetro dos estribos", "Flecha e transversal", "mm"},
    {"RBT_ModeloI", "Modelo de cálculo I", "Flecha e transversal", ""},
    {"RBT_ModeloII", "Modelo de cálculo II", "Flecha e transversal", ""},
    {"LBL_ForcaNecessaria", "Força necessária Rst", "Região dos apoios", ""},
    {"LBL_ForcaAncorada", "Força ancorada na face do apoio", "Região dos apoios", ""},
    {"LBL_Fendilhamento", "Fendilhamento", "Região dos apoios", ""},
    {"LBL_Isolamento", "Isolamento das cordoalhas", "Região dos apoios", ""},
    {"LBL_DistIcamentoUsada", "Içamento: distância dos apoios usada", "Manuseio e montagem", ""},
    {"LBL_FSFissuracao", "Estabilidade lateral: fator de segurança à fissuração", "Manuseio e montagem", ""},
    {"LBL_FSRuptura", "Estabilidade lateral: fator de segurança à ruptura", "Manuseio e montagem", ""},
    {"LBL_Esbeltez", "Esbeltez lateral (NBR 6118 15.10)", "Manuseio e montagem", ""},
    {"LBL_Conclusao", "Conclusão", "Resumo", ""},
    {"FRM_DatasCoef.CBX_PMCimento", "Cimento do pré-moldado", "Datas e coeficientes", ""},
    {"FRM_DatasCoef.CBX_ILCimento", "Cimento do moldado no local", "Datas e coeficientes", ""},
    {"FRM_EdDados.CBX_AjusteFlecha", "Ajuste da flecha diferida pela idade (Ecs,j / Ecs,28)",
     "Edição de dados", ""},
    {"FRM_SComposta.RBT_VLateral", "Viga lateral", "Seção composta", ""},
    {"FRM_SComposta.RBT_VCentral", "Viga central", "Seção composta", ""},
    {"MMO_RProtensao", "Exigências da classe de agressividade", "Características básicas", ""},
    {"MMO_Fissura", "Abertura de fissuras: lista", "Verificação", ""},
    {"LBX_Linha", "Camada de armadura", "Dimensionamento", ""},
};

// A field as an engineer reads it: its caption, place and unit; the registry's, the table
// above filling what the registry leaves empty, else the control's name.
struct tRotuloExibido {
    QString rotulo, lugar, unidade;
};
tRotuloExibido rotuloDoCampo(const std::string& nome) {
    tRotuloExibido r{q(nome), QString(), QString()};
    if (const tCampo* c = ProcurarCampo(nome)) {
        if (*c->rotulo) r.rotulo = QString::fromUtf8(c->rotulo);
        r.lugar = QString::fromUtf8(c->lugar);
        r.unidade = QString::fromUtf8(c->unidade);
    }
    for (const tRotuloCampo& p : kRotulosProprios)
        if (nome == p.nome) {
            r.rotulo = QString::fromUtf8(p.rotulo);
            if (r.lugar.isEmpty()) r.lugar = QString::fromUtf8(p.lugar);
            if (r.unidade.isEmpty()) r.unidade = QString::fromUtf8(p.unidade);
        }
    return r;
}

// The caption without its unit, which has a column of its own ("Vão (m)" -> "Vão",
// "Área de concreto (cm²), concreto moldado in-loco" -> "Área de concreto, concreto ...").
QString semUnidade(const QString& rotulo, const QString& unidade) {
    return unidade.isEmpty() ? rotulo
                             : QString(rotulo).replace(QStringLiteral(" (%1)").arg(unidade), QString());
}

// A tick or radio ("Ch"/"N ch") and the cracked-section labels ("S"/"N") as "Sim"/"Não".
QString valorCampo(const std::string& nome, const std::string& texto) {
    const bool marca = nome.find("CBX_") != std::string::npos || nome.find("RBT_") != std::string::npos;
    if (marca && texto == kMarcado) return QStringLiteral("Sim");
    if (marca && texto == kDesmarcado) return QStringLiteral("Não");
    if (nome.rfind("LBL_Fissura", 0) == 0 && (texto == "S" || texto == "N"))
        return texto == "S" ? QStringLiteral("Sim") : QStringLiteral("Não");
    return q(texto);
}

}  // namespace

QByteArray textoCsv(const tModelo& m, const InfoRelatorio& info) {
    QString s;
    s += linha(
        {QStringLiteral("Vantora %1 — resultados").arg(info.versao),
         info.arquivo.isEmpty() ? QStringLiteral("(projeto não salvo)") : QFileInfo(info.arquivo).fileName(),
         info.data.toString(Qt::ISODate)});
    const std::vector<tVeredicto> vs = Veredictos(m);
    s += linha({QStringLiteral("Conclusão"), q(Conclusao(vs))});
    // The verdicts as a table: numbers as shown, without units or grouping.
    s += QLatin1Char('\n');
    s += linha({QStringLiteral("Verificação"), QStringLiteral("Valor"), QStringLiteral("Limite"),
                QStringLiteral("Unidade"), QStringLiteral("Utilização (%)"), QStringLiteral("Situação"),
                QStringLiteral("Onde")});
    for (const tVeredicto& v : vs) {
        const bool numeros = v.estado == EstadoExibido::Atualizado && v.avaliado;
        const auto num = [&](Real x, int casas) {
            return numeros && std::isfinite(static_cast<double>(x)) ? q(Formatar(x, casas)) : QString();
        };
        s += linha({q(v.verificacao), num(v.valor, v.casas), num(v.limite, v.casas),
                    numeros ? q(v.unidade) : QString(), num(100 * v.utilizacao, 0), q(v.Situacao()),
                    numeros ? q(v.detalhe) : QString()});
    }
    const auto bloco = [&](const char* nome, const char* titulo, std::optional<Passo> passo, bool tensoes) {
        const auto [C, R] = tamanho(m.tela, nome);
        if (C == 0) return;
        s += QLatin1Char('\n');
        QStringList cab{QStringLiteral("%1 (%2)").arg(QString::fromUtf8(titulo), QLatin1String(nome))};
        if (passo) cab << QStringLiteral("Situação da etapa: ") + q(TextoEstado(EstadoDoPasso(m, *passo)));
        s += linha(cab);
        // The stress grids have no headings of their own on screen (the captions around them say
        // where and which fibre): here a header row with the positions and their abscissas and a
        // first column naming the fibre.
        const bool comCabecalho = tensoes && R == 2;
        if (comCabecalho) {
            const tRegistroTensoes& rt = m.resultados.tensoes;
            QStringList h{QStringLiteral("Fibra")};
            for (int c = 0; c < C && c < 7; ++c)
                h << (rt.completo ? QStringLiteral("%1 (x = %2 m)")
                                        .arg(QString::fromUtf8(kPosicoesTensao[c]),
                                             q(Formatar(rt.abscissa_m[static_cast<std::size_t>(c)], 1)))
                                  : QString::fromUtf8(kPosicoesTensao[c]));
            s += linha(h);
        }
        for (int r = 0; r < R; ++r) {
            QStringList l;
            if (comCabecalho) l << (r == 0 ? QStringLiteral("Superior") : QStringLiteral("Inferior"));
            for (int c = 0; c < C; ++c) l << textoTela(m, tTela::NomeCelula(nome, c, r));
            s += linha(l);
        }
    };
    for (const tGradeCsv& g : kGradesIniciais) bloco(g.nome, g.titulo, std::nullopt, false);
    for (const tGradeResultado& g : kGradesResultado)
        if (!blocoPerdas(s, m, g) && !blocoGeometria(s, m, g) && !blocoDimens(s, m, g) &&
            !blocoFlecha(s, m, g) && !blocoEstribo(s, m, g))
            bloco(g.nome, g.titulo, g.passo, g.tensoes);
    // Every other result and input field, and the memo lines: caption, place, the value as
    // shown, its unit, and the control's name last (scripts find a field by it).
    s += QLatin1Char('\n');
    s += linha({QStringLiteral("Campos da tela")});
    s += linha({QStringLiteral("Campo"), QStringLiteral("Local"), QStringLiteral("Valor"),
                QStringLiteral("Unidade"), QStringLiteral("Controle")});
    for (const auto& [nome, texto] : m.tela.textos) {
        if (nome.find('[') != std::string::npos || nome.rfind("FRM_Creditos.", 0) == 0) continue;
        // A list's lines ("LBX_Linha#0") by the list's caption and the line's number.
        const std::size_t cerquilha = nome.find('#');
        tRotuloExibido r = rotuloDoCampo(nome.substr(0, cerquilha));
        if (cerquilha != std::string::npos)
            r.rotulo =
                QStringLiteral("%1, linha %2").arg(r.rotulo).arg(q(nome.substr(cerquilha + 1)).toInt() + 1);
        s += linha({semUnidade(r.rotulo, r.unidade), r.lugar, valorCampo(nome, texto), r.unidade, q(nome)});
    }
    for (const auto& [nome, linhas] : m.tela.memos) {
        const tRotuloExibido r = rotuloDoCampo(nome);
        for (std::size_t i = 0; i < linhas.size(); ++i)
            s += linha({QStringLiteral("%1, linha %2").arg(r.rotulo).arg(i + 1), r.lugar, q(linhas[i]),
                        QString(), q(nome) + QLatin1Char('#') + QString::number(i)});
    }
    QByteArray out("\xEF\xBB\xBF");
    out += s.toUtf8();
    return out;
}

bool gravarCsv(const tModelo& m, const InfoRelatorio& info, const QString& destino, QString* erro) {
    return gravarArquivo(destino, textoCsv(m, info), erro);
}

}  // namespace vantora::ui
