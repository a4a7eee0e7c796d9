/*
 * Builds the basic bar chart's left and bottom titles in bold Poppins, all in one colour, and
 * picks the values where left titles stand.
 */
#include "app/widgets/charts/bar/components/bar_chart_title_widgets.h"

#include "app/utils/number_format.h"

#include <cmath>

namespace BarChartTitleWidgets
{
namespace
{
const QColor titleColor { 0x75, 0x89, 0xA2 };

QFont boldPoppins(int pixelSize)
{
    QFont font(QStringLiteral("Poppins"));
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Bold);
    return font;
}
} // namespace

Title buildLeftTitle(double value)
{
    return { NumberFormat::qCompact(std::round(value)), boldPoppins(12), titleColor };
}

Title buildBottomTitle(const std::vector<BarItem> &data, double value)
{
    // The floor of x picks the item; an index outside the data or a nameless item gives "Unknown".
    const auto index = static_cast<long>(std::floor(value));
    QString name = QStringLiteral("Unknown");
    if (index >= 0 && static_cast<size_t>(index) < data.size() && data[index].name)
        name = *data[index].name;
    return { name, boldPoppins(14), titleColor };
}

std::vector<double> leftTitleValues(double axisMin, double axisMax, double largest)
{
    std::vector<double> values;
    // Written as a negation so that NaN also yields no titles.
    if (!(largest > 0))
        return values;
    const double step = largest / 3;
    // Example: axis 9 to 40, largest 40, step 13.33: k starts at ceil(9/13.33) = 1, giving 13.33,
    // 26.67 and 40. The epsilon keeps 40 despite rounding in 3 * step.
    const double epsilon = step * 1e-9;
    for (double k = std::ceil((axisMin - epsilon) / step); k * step <= axisMax + epsilon; ++k)
        values.push_back(k * step);
    return values;
}

} // namespace BarChartTitleWidgets
