/*
 * Table tests for the MarketExtremesTexts functions, which turn a market-extremes item (JSON) and
 * a section key into a row's trailing label, value text, value colour and price text. Each
 * FigureCase pairs an item, a section key and a selected index with the expected label, value and
 * colour. An invalid colour stands for "keep the row's text colour". Colours are compared by RGB
 * and by alpha within a tolerance. The price text is tested separately over a small list of items.
 */
#include "app/features/home/blocs/market_extremes_texts.h"
#include "app/widgets/charts/core/chart_colors.h"

#include <gtest/gtest.h>

namespace
{
using namespace MarketExtremesTexts;

// Returns a copy of the colour with the given opacity, used to build the shaded colours the table
// expects.
QColor alpha(const QColor &color, double opacity)
{
    QColor result = color;
    result.setAlphaF(float(opacity));
    return result;
}

// One table row. selectedIndex is the section's switch position, which picks between labels such
// as "Above MA:" and "Below MA:" and sets some colours.
struct FigureCase {
    const char *item;
    const char *sectionKey;
    int selectedIndex;
    const char *label;
    const char *value;
    QColor color; // invalid: the row's text colour
};

class RowFigures : public testing::TestWithParam<FigureCase>
{
};

TEST_P(RowFigures, LabelValueAndColourFollowTheSection)
{
    const FigureCase &c = GetParam();
    const Json item = Json::parse(c.item);
    const QString key = QLatin1String(c.sectionKey);
    // The label depends only on the section key and the switch; an unknown key gives an empty
    // label.
    EXPECT_EQ(trailingLabel(key, c.selectedIndex), QLatin1String(c.label));
    EXPECT_EQ(trailingValue(item, key), QString::fromUtf8(c.value));
    const QColor color = valueColor(item, key, c.selectedIndex);
    // Validity is compared first, because an expected "text colour" case has no RGB to compare.
    EXPECT_EQ(color.isValid(), c.color.isValid());
    if (c.color.isValid()) {
        EXPECT_EQ(color.rgb(), c.color.rgb());
        // Alpha is compared with a 0.01 tolerance because the colour stores it at limited
        // precision, so an opacity of 0.4 may not read back exactly.
        EXPECT_NEAR(color.alphaF(), c.color.alphaF(), 0.01);
    }
}

// Taken from the chart palette, so these expectations follow whatever ChartColors defines.
const QColor red = ChartColors::red;
const QColor green = ChartColors::green;

// Shading steps seen in the table: RSI 72 gives red at 0.4, 75 at 0.6, 80 at 0.8 and 85 full red.
// Below the band, 25 gives green at 0.6, 16 at 0.8 and 15 full green. A volume ratio of 2.0 keeps
// the text colour, while 3.14 is green and 0.4 red. An unknown section gives an empty label and
// value.
INSTANTIATE_TEST_SUITE_P(Table,
    RowFigures,
    testing::Values(
        // RSI: the 30 to 70 band (and a missing RSI) keeps the text colour, outside it shades in steps.
        FigureCase { R"({"rsi": 70})", "overboughtOversold", 0, "RSI:", "70.00", {} },
        FigureCase { R"({"rsi": 30})", "overboughtOversold", 0, "RSI:", "30.00", {} },
        FigureCase { R"({"rsi": 72})", "overboughtOversold", 0, "RSI:", "72.00", alpha(red, 0.4) },
        FigureCase { R"({"rsi": 75})", "overboughtOversold", 0, "RSI:", "75.00", alpha(red, 0.6) },
        FigureCase { R"({"rsi": 80})", "overboughtOversold", 0, "RSI:", "80.00", alpha(red, 0.8) },
        FigureCase { R"({"rsi": 85})", "overboughtOversold", 1, "RSI:", "85.00", red },
        FigureCase { R"({"rsi": 25})", "overboughtOversold", 0, "RSI:", "25.00", alpha(green, 0.6) },
        FigureCase { R"({"rsi": 16})", "overboughtOversold", 0, "RSI:", "16.00", alpha(green, 0.8) },
        FigureCase { R"({"rsi": 15})", "overboughtOversold", 0, "RSI:", "15.00", green },
        FigureCase { R"({})", "overboughtOversold", 0, "RSI:", "N/A", {} },
        FigureCase { R"({"rsi": null})", "overboughtOversold", 0, "RSI:", "N/A", {} },
        // Volume: ratio first, else the volume in M, K or plain.
        FigureCase { R"({"volume": 2500000})", "volumes", 0, "Volume:", "2.5M", {} },
        FigureCase { R"({"volume": 1500})", "volumes", 1, "Volume:", "1.5K", {} },
        FigureCase { R"({"volume": 1000})", "volumes", 0, "Volume:", "1000", {} },
        FigureCase { R"({"volume": 900, "volumeRatio": 3.14})", "volumes", 0, "Volume:", "3.1x", green },
        FigureCase { R"({"volumeRatio": 0.4})", "volumes", 1, "Volume:", "0.4x", red },
        FigureCase { R"({"volumeRatio": 2})", "volumes", 0, "Volume:", "2.0x", {} },
        // Change: a plus sign only above 0; "change" when there is no "changePercent".
        FigureCase { R"({"changePercent": -1.234})", "gainersLosers", 1, "Change:", "-1.23%", red },
        FigureCase { R"({"changePercent": 2})", "gainersLosers", 0, "Change:", "+2.00%", green },
        FigureCase { R"({"change": 0.5})", "gainersLosers", 0, "Change:", "+0.50%", green },
        FigureCase { R"({})", "gainersLosers", 0, "Change:", "0.00%", {} },
        FigureCase { R"({"return52Week": -12.5})", "52week", 1, "52W Return:", "-12.50%", red },
        FigureCase { R"({"return52Week": 40})", "52week", 0, "52W Return:", "+40.00%", green },
        // Distance from the moving average: "+0.00%" at 0, colour by the switch whatever the sign.
        FigureCase { R"({"percentFromMA50": 0})", "movingAverages50", 0, "Above MA:", "+0.00%", green },
        FigureCase { R"({"percentFromMA50": 3.456})", "movingAverages50", 1, "Below MA:", "+3.46%", red },
        FigureCase {
            R"({"percentFromMA200": -2.5, "percentFromMA50": 9})", "movingAverages200", 1, "Below MA:", "-2.50%", red },
        FigureCase { R"({"rsi": 90})", "somethingElse", 0, "", "", {} }));

// "price" wins over "lastPrice". Values under one dollar get three decimals and others two, so
// 0.1234 shows as "$0.123" and 187.456 as "$187.46". An item with neither field shows "$0.00".
TEST(RowPrice, ThreeDecimalsBelowOneDollar)
{
    const struct {
        const char *item;
        const char *text;
    } cases[] = {
        { R"({"price": 0.1234})", "$0.123" },
        { R"({"price": 0.5})", "$0.500" },
        { R"({"price": 12})", "$12.00" },
        { R"({"lastPrice": 187.456})", "$187.46" },
        { R"({"price": 3, "lastPrice": 5})", "$3.00" },
        { R"({})", "$0.00" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(priceText(Json::parse(c.item)), QLatin1String(c.text)) << c.item;
}
} // namespace
