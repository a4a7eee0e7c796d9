import QtQuick
import Orvantis

// The list of strategies (not built yet); reads the router's current navigation extra.
PlaceholderScreen {
    screenTitle: "Strategies"
}
