#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace Trevasca
{

// Sizes of the candlestick chart, in logical pixels of the unzoomed chart.
struct ChartStyle {
    double topPadding = 30; // above the main pane: its text row
    double bottomPadding = 20; // the date strip
    double childPadding = 12; // above the volume and indicator panes: their text rows
    double pointWidth = 11; // distance between candle centres
    double candleWidth = 8.5;
    double candleLineWidth = 1.5; // wick width and least body height
    double volWidth = 8.5;
    double macdWidth = 3;
    double vCrossWidth = 8.5;
    double hCrossWidth = 0.5;
    double priceLineWidth = 1;
    int gridRows = 4;
    int gridColumns = 4;
};

// Every colour the candlestick chart paints (#AARRGGBB): rises green-teal, falls red, one colour per average slot.
struct ChartColors {
    std::vector<QColor> backgroundColors { QColor::fromRgba(0xFF18191D),
        QColor::fromRgba(0xFF18191D) }; // bottom to top
    QColor lineColor = QColor::fromRgba(0xFF4C86CD);
    QColor maFirstColor = QColor::fromRgba(0xFFC9B885);
    QColor maSecondColor = QColor::fromRgba(0xFF6CB0A6);
    QColor maThirdColor = QColor::fromRgba(0xFF9979C6);
    QColor riseColor = QColor::fromRgba(0xFF4DAA90);
    QColor fallColor = QColor::fromRgba(0xFFC15466);
    QColor volColor = QColor::fromRgba(0xFF4729AE);
    QColor macdColor = QColor::fromRgba(0xFF4729AE);
    QColor difColor = QColor::fromRgba(0xFFC9B885);
    QColor deaColor = QColor::fromRgba(0xFF6CB0A6);
    QColor kColor = QColor::fromRgba(0xFFC9B885);
    QColor dColor = QColor::fromRgba(0xFF6CB0A6);
    QColor jColor = QColor::fromRgba(0xFF9979C6);
    QColor rsiColor = QColor::fromRgba(0xFFC9B885);
    QColor defaultTextColor = QColor::fromRgba(0xFF60738E);
    QColor selectBorderColor = QColor::fromRgba(0xFF6C7A86);
    QColor selectFillColor = QColor::fromRgba(0xFF0D1722);
    QColor gridColor = QColor::fromRgba(0xFF4C5C74);
    QColor infoValueColor = QColor::fromRgba(0xFFFFFFFF);
    QColor infoTitleColor = QColor::fromRgba(0xFFFFFFFF);
    QColor infoRiseColor = QColor::fromRgba(0xFF00FF00);
    QColor infoFallColor = QColor::fromRgba(0xFFFF0000);
    QColor hCrossColor = QColor::fromRgba(0xFFFFFFFF);
    QColor vCrossColor = QColor::fromRgba(0x1EFFFFFF);
    QColor crossTextColor = QColor::fromRgba(0xFFFFFFFF);
    QColor maxColor = QColor::fromRgba(0xFFFFFFFF);
    QColor minColor = QColor::fromRgba(0xFFFFFFFF);

    // The colour of moving-average slot i (line and label).
    QColor maColor(size_t slot) const
    {
        const QColor colors[] = { maFirstColor, maSecondColor, maThirdColor };
        return colors[slot % 3];
    }
};

// What the main pane overlays on the candles.
enum class MainState { MA };
// The indicator of the lower pane.
enum class SecondaryState { MACD, KDJ, RSI, WR, CCI };
// Where the main pane's value labels stand.
enum class VerticalTextAlignment { left, right };

// "MainState.MA", "SecondaryState.RSI", "VerticalTextAlignment.left".
QString toString(MainState state);
QString toString(SecondaryState state);
QString toString(VerticalTextAlignment alignment);

} // namespace Trevasca
