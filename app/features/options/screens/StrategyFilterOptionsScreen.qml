import QtQuick
import Orvantis

// The filter options of a strategy (not built yet); its strategy comes as the navigation extra.
PlaceholderScreen {
    screenTitle: "Filter Options"
}
