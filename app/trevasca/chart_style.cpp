/*
 * Turns the chart's enum values into "Type.value" strings.
 */
#include "app/trevasca/chart_style.h"

namespace Trevasca
{

QString toString(MainState)
{
    // MainState has only MA, so the argument is never read.
    return QStringLiteral("MainState.MA");
}

QString toString(SecondaryState state)
{
    // Indexed by the enum's integer value, so the order must follow SecondaryState's declaration.
    static const char *const names[] = { "MACD", "KDJ", "RSI", "WR", "CCI" };
    return QStringLiteral("SecondaryState.") + QLatin1String(names[int(state)]);
}

QString toString(VerticalTextAlignment alignment)
{
    return alignment == VerticalTextAlignment::left ? QStringLiteral("VerticalTextAlignment.left")
                                                    : QStringLiteral("VerticalTextAlignment.right");
}

} // namespace Trevasca
