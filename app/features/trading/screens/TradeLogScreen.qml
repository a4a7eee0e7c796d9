import QtQuick
import Orvantis

// The trade log (not built yet).
PlaceholderScreen {
    screenTitle: "Trade Log"
}
