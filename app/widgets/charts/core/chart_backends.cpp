/*
 * Maps an integer back-end choice to a chart preset for each chart kind, and decides bar
 * orientation from an explicit setting or, failing that, from the window width.
 */
#include "app/widgets/charts/core/chart_backends.h"

ChartBackends::ChartBackends(QObject *parent)
    : QObject(parent)
{
}

ChartBackends::View ChartBackends::lineView(int backend)
{
    switch (backend) {
    case 0:
        return View::Grammar;
    case 1:
        return View::Basic;
    case 2:
        return View::Suite;
    default:
        return View::Empty;
    }
}

ChartBackends::View ChartBackends::barView(int backend)
{
    switch (backend) {
    case 1:
        return View::Basic;
    case 2:
        return View::Suite;
    default:
        return View::Grammar;
    }
}

ChartBackends::View ChartBackends::pieView(int backend)
{
    // Pie views share the bar mapping exactly.
    return barView(backend);
}

bool ChartBackends::barsTransposed(const QVariant &transposed, double windowWidth)
{
    // An invalid or null variant counts as no setting.
    if (transposed.isValid() && !transposed.isNull())
        return transposed.toBool();
    // With no setting, width 800 gives true and exactly 1024 gives false.
    return windowWidth < wideWindow;
}
