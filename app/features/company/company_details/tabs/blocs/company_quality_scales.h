#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

// The two financial-health scores as the Info and Risk & Quality tabs judge them: the Altman Z-Score
// (bankruptcy risk) and the Piotroski F-Score (0 to 9), each with its verdict colour and status text.
namespace CompanyQualityScales
{

struct Verdict {
    QColor colour;
    QString status;
};

// Grey "Unknown" when absent; green "Safe" above 3; orange "Grey Area" above 1.8 up to 3; red
// "Distress Zone" at 1.8 or less.
Verdict altman(std::optional<double> zScore);
// Grey "Unknown" when absent; green "Strong" from 8; light green "Good" at 6 and 7; orange "Fair" at 4
// and 5; red "Weak" below 4.
Verdict piotroski(std::optional<int64_t> fScore);

// Two decimals, or "N/A".
QString zScoreText(std::optional<double> zScore);
// The whole number, or "N/A".
QString fScoreText(std::optional<int64_t> fScore);

} // namespace CompanyQualityScales
