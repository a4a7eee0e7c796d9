import QtQuick
import Orvantis

// The trades of a company and strategy (not built yet); they come as the navigation extra.
PlaceholderScreen {
    screenTitle: "Trades"
}
