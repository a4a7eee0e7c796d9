/*
 * Turns the two health scores into a colour and status text and into display strings, falling back
 * to grey "Unknown" or "N/A" when a score is absent.
 */
#include "app/features/company/company_details/tabs/blocs/company_quality_scales.h"

#include "app/utils/number_format.h"
#include "app/widgets/charts/core/chart_colors.h"

namespace CompanyQualityScales
{

Verdict altman(std::optional<double> zScore)
{
    if (!zScore)
        return { ChartColors::grey, QStringLiteral("Unknown") };
    // The tests are strict: exactly 3.0 is Grey Area, exactly 1.8 is Distress Zone, and a NaN
    // fails both and lands in Distress Zone.
    if (*zScore > 3.0)
        return { ChartColors::green, QStringLiteral("Safe") };
    if (*zScore > 1.8)
        return { ChartColors::orange, QStringLiteral("Grey Area") };
    return { ChartColors::red, QStringLiteral("Distress Zone") };
}

Verdict piotroski(std::optional<int64_t> fScore)
{
    if (!fScore)
        return { ChartColors::grey, QStringLiteral("Unknown") };
    // Checked from the top down, so each branch needs only a lower bound; values above 9 still
    // read Strong and negatives Weak.
    if (*fScore >= 8)
        return { ChartColors::green, QStringLiteral("Strong") };
    if (*fScore >= 6)
        return { ChartColors::lightGreen, QStringLiteral("Good") };
    if (*fScore >= 4)
        return { ChartColors::orange, QStringLiteral("Fair") };
    return { ChartColors::red, QStringLiteral("Weak") };
}

QString zScoreText(std::optional<double> zScore)
{
    return zScore ? NumberFormat::qFixed(*zScore, 2) : QStringLiteral("N/A");
}

QString fScoreText(std::optional<int64_t> fScore)
{
    return fScore ? QString::number(*fScore) : QStringLiteral("N/A");
}

} // namespace CompanyQualityScales
