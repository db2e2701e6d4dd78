#include "relatorio/graficos.h"

#include <QBuffer>
#include <QChartView>
#include <QFileDialog>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>

#include "app/app.h"
#include "app/handlers.h"
#include "app/vista_grafico.h"
#include "relatorio/relatorio.h"

namespace vantora::ui {

namespace {

// The chart drawn at `tamanho` into `disp`, without the view's frame or scroll bars.
void pintarGrafico(QChartView* v, QPaintDevice* disp, const QSizeF& tamanho) {
    prepararParaPintar(v);  // a chart on a tab not yet seen
    QPainter p(disp);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), tamanho), Qt::white);
    v->render(&p, QRectF(QPointF(0, 0), tamanho), v->viewport()->rect());
}

void salvarComo(QChartView* v, bool svg) {
    const QString sufixo = svg ? QStringLiteral("svg") : QStringLiteral("png");
    QFileDialog d(v->window(), QStringLiteral("Salvar gráfico"), v->objectName() + QLatin1Char('.') + sufixo,
                  svg ? QStringLiteral("Imagem SVG (*.svg)") : QStringLiteral("Imagem PNG (*.png)"));
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(sufixo);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    QString erro;
    const QString destino = d.selectedFiles().constFirst();
    if (!(svg ? salvarGraficoSvg(v, destino, &erro) : salvarGraficoPng(v, destino, &erro))) mensagem(erro);
}

}  // namespace

bool salvarGraficoPng(QChartView* v, const QString& destino, QString* erro) {
    const QSize tamanho = v->viewport()->size() * 2;
    QImage img(tamanho, QImage::Format_ARGB32);
    img.setDevicePixelRatio(2);
    pintarGrafico(v, &img, QSizeF(v->viewport()->size()));
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return gravarArquivo(destino, dados, erro);
}

bool salvarGraficoSvg(QChartView* v, const QString& destino, QString* erro) {
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    QSvgGenerator g;
    g.setOutputDevice(&b);
    const QSize tamanho = v->viewport()->size();
    g.setSize(tamanho);
    g.setViewBox(QRect(QPoint(0, 0), tamanho));
    g.setTitle(v->chart() && !v->chart()->title().isEmpty() ? v->chart()->title() : v->objectName());
    g.setDescription(QStringLiteral("Vantora"));
    pintarGrafico(v, &g, QSizeF(tamanho));
    return gravarArquivo(destino, dados, erro);
}

void instalarSalvarGraficos(QWidget* janela) {
    for (QChartView* v : janela->findChildren<QChartView*>()) {
        if (v->contextMenuPolicy() != Qt::DefaultContextMenu) continue;
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(v, &QWidget::customContextMenuRequested, v, [v](const QPoint& pos) {
            QMenu menu(v);
            QAction* png = menu.addAction(QStringLiteral("Salvar gráfico como PNG…"));
            QAction* svg = menu.addAction(QStringLiteral("Salvar gráfico como SVG…"));
            QAction* escolhida = menu.exec(v->mapToGlobal(pos));
            if (escolhida == png || escolhida == svg) salvarComo(v, escolhida == svg);
        });
    }
}

}  // namespace vantora::ui
