#include "platform/CardArt.h"
#include "platform/Filters.h"
#include "platform/TextMarkup.h"
#include "platform/ViewEffect.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

using namespace platform;

// A chat line as the chats build it: our markup around an escaped nickname and text.
static void BM_ChatLineToQtRichText(benchmark::State& state)
{
    const QString line = QStringLiteral("<font color='#336699'><b>") + TextMarkup::escapeMarkup("Pepe <3") +
                         QStringLiteral(":</b></font> <font color='#222222'>") +
                         TextMarkup::escapeMarkup("hola a todos, quién juega una mano? & suerte") +
                         QStringLiteral("</font><br>");
    for (auto _ : state)
        benchmark::DoNotOptimize(TextMarkup::toQtRichText(line));
}
BENCHMARK(BM_ChatLineToQtRichText);

// Rasterising one hand card (the cache is bypassed by painting straight into an image).
static void BM_PaintCardFace(benchmark::State& state)
{
    const auto art = CardArt::face(CardArt::Deck::French, "10", "C");
    QImage img(130, 212, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        img.fill(Qt::transparent);
        QPainter p(&img);
        art->paint(p, QRectF(0, 0, 130, 212));
    }
}
BENCHMARK(BM_PaintCardFace);

// A tinted card with its shadow, as a selected hand card is drawn when it changes.
static void BM_TintAndShadowOnACard(benchmark::State& state)
{
    QImage img(85, 126, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        CardArt::face(CardArt::Deck::French, "7", "P")->paint(p, QRectF(10, 10, 65, 106));
    }
    ColorAdjust tint;
    tint.tintColor = QColor(0xFFA21A);
    tint.tintStrength = 0.5;
    GlowFilter shadow;
    shadow.color = Qt::black;
    shadow.alpha = 0.4;
    shadow.blurX = shadow.blurY = 5;
    shadow.strength = 1.1;
    for (auto _ : state)
        benchmark::DoNotOptimize(ViewEffect::apply(img, tint, {shadow}, 1.0));
}
BENCHMARK(BM_TintAndShadowOnACard);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
