#include "relatorio/diagramas.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>

#include "cadeia/verificacoes.h"
#include "relatorio/conteudo.h"

namespace vantora::ui {

namespace {

const char* const kAbscissas[7] = {"LBL_RDS1", "LBL_RDS2",  "LBL_RDS3", "LBL_RDS4",
                                   "LBL_RDS5", "LBL_RDSLi", "LBL_RDSLs"};

// A displayed number ("14 061", "-3 476", "9.6"); false for "", "-" or any other text.
bool Numero(const QString& t, double& v) {
    static const QRegularExpression num(
        QStringLiteral("^-?\\d{1,3}( \\d{3})*(\\.\\d+)?$|^-?\\d+(\\.\\d+)?$"));
    if (!num.match(t).hasMatch()) return false;
    v = QString(t).remove(QLatin1Char(' ')).toDouble();
    return true;
}

// The abscissas of the seven positions as the labels show them, "(2.0m)".
bool Abscissas(const tModelo& m, double x[7]) {
    for (int c = 0; c < 7; ++c) {
        QString t = textoTela(m, kAbscissas[c]);
        t.remove(QLatin1Char('(')).remove(QStringLiteral("m)"));
        if (!Numero(t, x[c])) return false;
    }
    return true;
}

// The values of one row of a grid (or of seven fields) at their abscissas, mirrored about
// mid-span and sorted along the span.
bool Curva(const double x[7], const double vao, const std::function<QString(int)>& texto, tCurva& curva) {
    std::vector<QPointF> pts;
    for (int c = 0; c < 7; ++c) {
        double v;
        if (!Numero(texto(c), v)) return false;
        pts.emplace_back(x[c], v);
        if (std::fabs(vao - 2 * x[c]) > 1e-9) pts.emplace_back(vao - x[c], v);
    }
    std::sort(pts.begin(), pts.end(), [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    pts.erase(std::unique(pts.begin(), pts.end(),
                          [](const QPointF& a, const QPointF& b) { return std::fabs(a.x() - b.x()) < 1e-9; }),
              pts.end());
    curva.pontos = pts;
    return true;
}

tCurva Limite(const QString& nome, const QColor& cor, double v, double vao) {
    return {nome, cor, true, Qt::DashLine, {QPointF(0, v), QPointF(vao, v)}};
}

QString TextoNumero(double v) {
    if (std::fabs(v) >= 1000) return QString::number(v, 'f', 0);
    if (std::fabs(v) >= 10) return QString::number(v, 'f', 0);
    return QString::number(v, 'g', 3);
}

// A "nice" step for about `n` divisions of `faixa`.
double Passo(double faixa, int n) {
    const double bruto = faixa / n;
    const double p10 = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double f : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (bruto <= f * p10) return f * p10;
    return 10 * p10;
}

}  // namespace

std::vector<tDiagrama> DiagramasAoLongoDoVao(const tModelo& m) {
    std::vector<tDiagrama> out;
    double vao = 0, x[7];
    if (!Numero(textoTela(m, "EDB_vao"), vao) || vao <= 0 || !Abscissas(m, x)) return out;
    const QColor azul(0x1F, 0x4E, 0x79), laranja(0xC0, 0x50, 0x00), verde(0x2E, 0x7D, 0x32),
        roxo(0x6A, 0x1B, 0x9A);
    const QColor limiteT(0xC0, 0x00, 0x00), limiteC(0x60, 0x60, 0x60);
    const auto grade = [&](const char* g, int r) {
        return [&m, g, r](int c) { return textoTela(m, tTela::NomeCelula(g, c, r)); };
    };

    {  // Transfer.
        tDiagrama d{QStringLiteral("Tensões em vazio ao longo do vão"), QStringLiteral("kN/m²"), vao, {}, {}};
        tCurva sup{QStringLiteral("fibra superior"), azul}, inf{QStringLiteral("fibra inferior"), laranja};
        if (Curva(x, vao, grade("SGR_TenVazio", 0), sup) && Curva(x, vao, grade("SGR_TenVazio", 1), inf)) {
            d.curvas = {sup, inf};
            const tLimitesTensao l = LimitesTensao(m.st, GradeTensao::Vazio);
            d.limites = {
                Limite(QStringLiteral("limite de tração"), limiteT, static_cast<double>(l.tracao), vao),
                Limite(QStringLiteral("limite de compressão"), limiteC, static_cast<double>(l.compressao),
                       vao)};
            out.push_back(d);
        }
    }
    for (const auto& [comb1, comb2, titulo] :
         {std::tuple{"SGR_TenQmax1", "SGR_TenQmax2", "Tensões em serviço com q máx ao longo do vão"},
          std::tuple{"SGR_TenQmin1", "SGR_TenQmin2", "Tensões em serviço com q mín ao longo do vão"}}) {
        tDiagrama d{QString::fromUtf8(titulo), QStringLiteral("kN/m²"), vao, {}, {}};
        tCurva s1{QStringLiteral("superior, comb. frequente"), azul},
            i1{QStringLiteral("inferior, comb. frequente"), laranja};
        // The quasi-permanent curves dotted: they often lie on the frequent ones.
        tCurva s2{QStringLiteral("superior, comb. quase permanente"), verde, false, Qt::DotLine};
        tCurva i2{QStringLiteral("inferior, comb. quase permanente"), roxo, false, Qt::DotLine};
        if (Curva(x, vao, grade(comb1, 0), s1) && Curva(x, vao, grade(comb1, 1), i1) &&
            Curva(x, vao, grade(comb2, 0), s2) && Curva(x, vao, grade(comb2, 1), i2)) {
            d.curvas = {s1, i1, s2, i2};
            const tLimitesTensao l1 = LimitesTensao(m.st, GradeTensao::Combinacao1);
            const tLimitesTensao l2 = LimitesTensao(m.st, GradeTensao::Combinacao2);
            d.limites = {
                Limite(QStringLiteral("tração, comb. frequente"), limiteT, static_cast<double>(l1.tracao),
                       vao),
                Limite(QStringLiteral("tração, comb. quase permanente"), QColor(0xE0, 0x60, 0x60),
                       static_cast<double>(l2.tracao), vao),
                Limite(QStringLiteral("compressão"), limiteC, static_cast<double>(l1.compressao), vao)};
            out.push_back(d);
        }
    }
    {  // Total losses of the bottom strands.
        tDiagrama d{QStringLiteral("Perdas de protensão ao longo do vão, cordoalhas inferiores"),
                    QStringLiteral("%"),
                    vao,
                    {},
                    {}};
        tCurva ime{QStringLiteral("imediatas"), azul}, dif{QStringLiteral("diferidas (totais)"), laranja};
        const auto campo = [&m](const char* pre) {
            return [&m, pre](int c) { return textoTela(m, std::string(pre) + std::to_string(c + 1)); };
        };
        if (Curva(x, vao, campo("EDB_PTImedI"), ime) && Curva(x, vao, campo("EDB_PTDifI"), dif)) {
            d.curvas = {ime, dif};
            out.push_back(d);
        }
    }
    return out;
}

void desenharDiagrama(QPainter& p, const QRectF& r, const tDiagrama& d, qreal dpi) {
    const qreal mm = dpi / 25.4;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setPixelSize(static_cast<int>(std::lround(2.5 * mm)));
    p.setFont(f);

    double ymin = 0, ymax = 0;
    for (const auto* grupo : {&d.curvas, &d.limites})
        for (const tCurva& c : *grupo)
            for (const QPointF& q : c.pontos) ymin = std::min(ymin, q.y()), ymax = std::max(ymax, q.y());
    if (ymax - ymin < 1e-9) ymax = ymin + 1;
    const double passoY = Passo(ymax - ymin, 6);
    ymin = std::floor(ymin / passoY) * passoY;
    ymax = std::ceil(ymax / passoY) * passoY;

    // Title on top, legend below, axis captions on the left and at the bottom.
    const int linhasLegenda = static_cast<int>((d.curvas.size() + d.limites.size() + 1) / 2);
    const QRectF area(r.left() + 18 * mm, r.top() + 6 * mm, r.width() - 22 * mm,
                      r.height() - 6 * mm - 9 * mm - linhasLegenda * 3.6 * mm);
    p.setPen(Qt::black);
    QFont negrito = f;
    negrito.setBold(true);
    p.setFont(negrito);
    p.drawText(QRectF(r.left(), r.top(), r.width(), 5 * mm), Qt::AlignHCenter | Qt::AlignVCenter, d.titulo);
    p.setFont(f);
    const auto X = [&](double x) { return area.left() + x / d.vao * area.width(); };
    const auto Y = [&](double y) { return area.bottom() - (y - ymin) / (ymax - ymin) * area.height(); };

    // Grid and axes.
    p.setPen(QPen(QColor(0xD8, 0xD8, 0xD8), 0.1 * mm));
    const double passoX = Passo(d.vao, 10);
    for (double x = 0; x <= d.vao + 1e-9; x += passoX)
        p.drawLine(QPointF(X(x), area.top()), QPointF(X(x), area.bottom()));
    for (double y = ymin; y <= ymax + 1e-9; y += passoY)
        p.drawLine(QPointF(area.left(), Y(y)), QPointF(area.right(), Y(y)));
    p.setPen(QPen(Qt::black, 0.2 * mm));
    p.drawRect(area);
    if (ymin < 0 && ymax > 0) p.drawLine(QPointF(area.left(), Y(0)), QPointF(area.right(), Y(0)));
    for (double x = 0; x <= d.vao + 1e-9; x += passoX)
        p.drawText(QRectF(X(x) - 8 * mm, area.bottom() + 0.5 * mm, 16 * mm, 3 * mm),
                   Qt::AlignHCenter | Qt::AlignTop, QString::number(x, 'g', 4));
    p.drawText(QRectF(area.left(), area.bottom() + 3.5 * mm, area.width(), 3 * mm),
               Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("x (m)"));
    for (double y = ymin; y <= ymax + 1e-9; y += passoY)
        p.drawText(QRectF(r.left(), Y(y) - 1.5 * mm, 17 * mm, 3 * mm), Qt::AlignRight | Qt::AlignVCenter,
                   TextoNumero(std::fabs(y) < passoY * 1e-6 ? 0 : y));
    p.save();
    p.translate(r.left() + 2 * mm, area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-20 * mm, -2 * mm, 40 * mm, 4 * mm), Qt::AlignCenter, d.unidadeY);
    p.restore();

    // Curves (points marked) and limit lines.
    // Intersected with the page's clip, which must stay: the page painter clips the body.
    p.save();
    p.setClipRect(area.adjusted(-1 * mm, -1 * mm, 1 * mm, 1 * mm), Qt::IntersectClip);
    for (const auto* grupo : {&d.limites, &d.curvas})
        for (const tCurva& c : *grupo) {
            QPolygonF poli;
            for (const QPointF& q : c.pontos) poli << QPointF(X(q.x()), Y(q.y()));
            QPen caneta(c.cor, (c.tracejada ? 0.25 : 0.35) * mm);
            caneta.setStyle(c.tracejada ? Qt::DashLine : c.estilo);
            p.setPen(caneta);
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(poli);
            if (!c.tracejada) {
                p.setBrush(c.cor);
                for (const QPointF& q : poli) p.drawEllipse(q, 0.5 * mm, 0.5 * mm);
            }
        }
    p.restore();

    // Legend in two columns.
    std::vector<const tCurva*> todas;
    for (const tCurva& c : d.curvas) todas.push_back(&c);
    for (const tCurva& c : d.limites) todas.push_back(&c);
    const qreal y0 = area.bottom() + 8 * mm;
    for (std::size_t i = 0; i < todas.size(); ++i) {
        const qreal xl = area.left() + (i % 2) * area.width() / 2, yl = y0 + (i / 2) * 3.6 * mm;
        QPen caneta(todas[i]->cor, 0.35 * mm);
        caneta.setStyle(todas[i]->tracejada ? Qt::DashLine : todas[i]->estilo);
        p.setPen(caneta);
        p.drawLine(QPointF(xl, yl + 1.6 * mm), QPointF(xl + 7 * mm, yl + 1.6 * mm));
        p.setPen(Qt::black);
        p.drawText(QRectF(xl + 9 * mm, yl, area.width() / 2 - 10 * mm, 3.2 * mm),
                   Qt::AlignLeft | Qt::AlignVCenter, todas[i]->nome);
    }
    p.restore();
}

}  // namespace vantora::ui
