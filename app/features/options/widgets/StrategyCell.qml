import QtQuick
import Orvantis

// One row of the strategies lists: the strategy's picture and name, optionally its trade count, market
// outlook and a check box, on a card that can be highlighted.
StrategyCellDesktop {
}
